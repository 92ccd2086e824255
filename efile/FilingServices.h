#pragma once

#include "TemplateFiller.h"

#include <QList>

class QByteArray;
class QIODevice;
class QString;
class TiXmlElement;

// The outcome of a T1135 filing; written only when the reply was read.
struct T1135Result {
    int accepted = 0; // 1 when the agency accepted the statement
    QString confirmation; // the transmission number, when accepted
    QString resultCode;
    QString messagesHtml;
};

// The outcome of a T1013 or pre-authorised-debit filing.
struct T1013PadResult {
    int receivedFormsCount = 0; // T1013 only
    CString confirmationNumber;
    CString messageText;
    QList<CString> codes; // every response and error code, in document order
};

// The single-form filing services. Results: 0 the reply was read (the
// outcome is in the record), -1 the request was not assembled, -10 the post
// failed, -99 the post threw; otherwise the reply reader's code.
int sendT1135Form(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result);
int sendT1013PadForm(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result);

// Readers of the T1013 (TRIS) and pre-authorised-debit replies, from the
// reply document's root element; both return 0.
int parseTrisResponse(const TiXmlElement* root, T1013PadResult* result);
int parsePadResponse(const TiXmlElement* root, T1013PadResult* result);
// The part of a reply from the first "<?xml" through the first
// "</soapenv:Envelope>" (through the end without it); empty without "<?xml".
QByteArray cutSoapEnvelope(const QByteArray& reply);
// Cuts, parses and reads a reply into result, logging to log when given:
// the reader's result, or -100 when the reply does not parse.
int parseT1013PadReply(bool isT1013, const QByteArray& reply, T1013PadResult* result, QIODevice* log);

// The filing dialog calls the services through these; tests install
// replacements that hand back canned records. Null restores the services.
class FilingServices
{
public:
    using T1135Fn = int (*)(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result);
    using T1013PadFn = int (*)(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result);

    static void setT1135Sender(T1135Fn fn);
    static void setT1013PadSender(T1013PadFn fn);

    static int submitT1135(CStringKeyMap& keys, const QByteArray& xmlUtf8, T1135Result* result);
    static int submitT1013Pad(bool isT1013, CStringKeyMap& keys, const QString& formXml, T1013PadResult* result);
};

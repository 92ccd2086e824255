#pragma once

#include "TemplateFiller.h"

#include <QList>

class QByteArray;
class QString;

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

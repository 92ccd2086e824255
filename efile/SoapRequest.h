#pragma once

#include "TemplateFiller.h"

class QByteArray;
class QString;

// The agency's namespace base address; every namespace of its messages is
// this followed by a path. The templates name it "$$(nsbase)".
extern const char* const agencyNamespaceBase;

// SOAP requests of the filing services, filled from the templates under
// ":/net/net/" with a request-key map. Results: 0 done, -1 the element was
// not found or the opening part could not be filled, -10 the closing part
// could not be filled. On a non-zero result the request is incomplete.

// The EFILE request around element, appended to request.
int buildEfileEnvelope(QByteArray& request, const CStringKeyMap& keys, const QByteArray& element);
// Cuts the first t1:T1Return element (isT1Return) or T1135 statement out
// of builtXml and builds the EFILE request around it.
int buildEfileRequest(bool isT1Return, const CStringKeyMap& keys, const QByteArray& builtXml,
                      QByteArray& request);
// The same for the NETFILE request.
int buildNetfileEnvelope(QByteArray& request, const CStringKeyMap& keys, const QByteArray& element);
int buildNetfileRequest(bool isT1Return, const CStringKeyMap& keys, const QByteArray& builtXml,
                        QByteArray& request);
// The T1013 (isT1013) or pre-authorised debit request around formXml; 0, or
// the template filler's failure value.
int buildT1013PadEnvelope(bool isT1013, const CStringKeyMap& keys, const QString& formXml, CString& request);

// The terms request for termRequestKeyword; the filler's result.
int buildNetfileTermsRequest(QByteArray& request, const char* termRequestKeyword);

// The request as it may be kept in a log: the EFILER password and the
// NETFILE access code are replaced by asterisks.
QByteArray maskedRequestForLog(const QByteArray& request);

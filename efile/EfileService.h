#pragma once

#include "TemplateFiller.h"

class FilingResultInfo;
class QByteArray;
class QIODevice;
class TiXmlElement;

// Files a person's t1:T1Return through the agency's EFILE service: builds
// the request (the key "origip" is set in keys), posts it, rewrites the
// result file and reads the reply into result. 0 when the reply was read;
// 104 request not built, 106 post failed, 111 reply without a response or
// fault, 113 reply not XML, 190 SOAP fault, 200 the post threw.
int sendEfileReturn(CStringKeyMap& keys, const QByteArray& t1ReturnXml, FilingResultInfo& result);

// Reads an EFILE (mode 1) or T1135 (mode 101) reply into result and writes
// its messages to file when one is given. 0, 111, 113 or 190.
int parseEfileResponse(QIODevice* file, const QByteArray& reply, int mode, FilingResultInfo& result);

// Reads a refusal (rejection, system error or processing error under the
// reply's t1rsp:FileReturnResponse) into result; with clueCodesOnly only
// the processing error.
void readFilingRefusal(const TiXmlElement* fileReturnResponse, bool clueCodesOnly, FilingResultInfo& result);

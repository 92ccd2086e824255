#pragma once

#include "CString.h"

// The outcome of one call to a filing web service, made on the caller's
// stack and filled by the service and its reply reader.
class FilingResultInfo
{
public:
    // kind: 1 whole-return filing, 0 NETFILE terms request, 101 T1135 filing.
    explicit FilingResultInfo(int kind);

    // True when the result code begins with "184": the reply carries error
    // clue codes.
    bool hasClueCodes() const;

    int kind;
    bool accepted = false;
    CString resultCode;
    // Transmission number, confirmation code, or the terms link's text.
    CString confirmation;
    CString timeStamp;
    // Clue codes and failure texts, or the terms link's address.
    CString errorText;
    CString cvIndicator;
    // The agency's messages, as HTML or as lines ended by CR LF.
    CString messagesHtml;
};

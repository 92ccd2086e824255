#pragma once

#include "TemplateFiller.h"

class FilingResultInfo;
class QByteArray;
class QIODevice;
class QWidget;

// The NETFILE road: the terms step, then the return.

// Asks the agency for its terms (re-file terms when refile), shows them in
// the terms dialog and tells whether the user agreed: 0 agreed (agreement
// 1), 10 not agreed (agreement 2), otherwise the failure code of
// requestNetfileTerms after an information box (agreement untouched).
int confirmNetfileTerms(int& agreement, bool refile, QWidget* parent);

// Posts the terms request and reads the reply into result (kind 0);
// appends to the result file. 0, -9 request not built, -50 post failed,
// 51 reply not recognised, -99 the post threw.
int requestNetfileTerms(FilingResultInfo& result, bool refile);

// Reads a terms reply: 0, or -1 when it is not XML or holds no terms.
int parseNetfileTermsResponse(const QByteArray& reply, FilingResultInfo& result);

// Files a person's t1:T1Return through NETFILE: builds the request (the key
// "origip" is set in keys), posts it, rewrites the result file and reads the
// reply into result. 0 reply read, 1 reply not XML, -10 request not built,
// -20 post failed, -99 the post threw.
int sendNetfileReturn(CStringKeyMap& keys, const QByteArray& t1ReturnXml, FilingResultInfo& result);

// Reads a NETFILE return reply into result and writes its messages to file
// when one is given (and MODEDEBUG is off). 0, or 1 when it is not XML.
int parseNetfileResponse(QIODevice* file, const QByteArray& reply, FilingResultInfo& result);

// The agency's page of the re-file terms (fixed, whatever the reply names).
QString netfileRefileTermsLink();

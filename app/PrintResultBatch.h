#pragma once

#include "CString.h"

class CMultiProvsTaxMgr;
class QString;

// The batch result mode: recalculates every return named in the list file
// (one name a line, each put behind prefix) and writes, for each, the list
// line, the taxpayer's summary or the reason there is none, and an empty line
// into "./taxresult.txt". Reading stops at the end of the list or at a line of
// two characters or fewer (its line break included). False when the result
// file could not be made or written in full; the reason is then on standard
// error.
bool runPrintResultBatch(const QString& prefix, const QString& listFile);

// The summary line of the return at path after a full recalculation, or
// "cannot find return file", or "return file read error, read error <code>".
// With keepLoaded, the return's provincial libraries are also loaded there,
// so that they stay loaded after the return is freed.
CString printResultOfReturn(const QString& path, CMultiProvsTaxMgr* keepLoaded = nullptr);

// A provincial library that exports no "GetTaxManager".
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int NotTheTaxManager() { return 42; }

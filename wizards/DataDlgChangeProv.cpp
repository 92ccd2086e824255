/*
 * Registers the province code and the both-or-one choice under their names; CheckData accepts
 * anything.
 */
#include "DataDlgChangeProv.h"

DataDlgChangeProv::DataDlgChangeProv() : fld_NewTaxProv(0, 0, 0), fld_ChgBoth(0, 0)
{
    addField(&fld_NewTaxProv, "fld_NewTaxProv");
    addField(&fld_ChgBoth, "fld_ChgBoth");
}

DataDlgChangeProv::~DataDlgChangeProv() = default;

int DataDlgChangeProv::CheckData()
{
    return 0;
}

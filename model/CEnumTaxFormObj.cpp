/*
 * Each visit adds one to count and returns true so the walk goes on; begin and end always return
 * true.
 */
#include "CEnumTaxFormObj.h"

bool CEnumTaxFormObj::visit(TaxFormEntry*, void*)
{
    ++count;
    return true;
}

bool CEnumTaxFormObj::begin(void*)
{
    return true;
}

bool CEnumTaxFormObj::end(void*)
{
    return true;
}

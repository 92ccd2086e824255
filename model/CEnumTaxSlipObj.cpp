/*
 * Each slip visit adds one to count and returns true; begin and end always return true.
 */
#include "CEnumTaxSlipObj.h"

bool CEnumTaxSlipObj::visit(TaxFormEntry*, void*)
{
    ++count;
    return true;
}

bool CEnumTaxSlipObj::begin(void*)
{
    return true;
}

bool CEnumTaxSlipObj::end(void*)
{
    return true;
}

/*
 * Each wizard visit adds one to count and returns true.
 */
#include "CEnumTaxWizardObj.h"

bool CEnumTaxWizardObj::visit(TaxWizardEntry*, void*)
{
    ++count;
    return true;
}

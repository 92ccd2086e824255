/*
 * Each note visit adds one to count and returns true, so the walk never stops early.
 */
#include "CEnumTaxNoteObj.h"

bool CEnumTaxNoteObj::visit(TaxNoteEntry*, void*)
{
    ++count;
    return true;
}

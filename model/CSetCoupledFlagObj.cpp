/*
 * Sets each visited form's coupled flag from the bool param; null entries, objects or param are
 * skipped but still counted.
 */
#include "CSetCoupledFlagObj.h"

#include "TaxFormEntry.h"

#include <CTaxData_Form.h>

bool CSetCoupledFlagObj::visit(TaxFormEntry* entry, void* param)
{
    ++count;
    if (entry && entry->object && param)
        entry->object->setCoupledReturn(*static_cast<bool*>(param));
    return true;
}

/*
 * Writes the NETFILE codes of each form outside the skipped types through ModelLinks and counts
 * the T2209 forms; null entries and skipped types are still counted as visited.
 */
#include "CNetfileGenObj.h"

#include "ModelLinks.h"
#include "TaxFormEntry.h"

#include <CTaxData_Form.h>
#include <TypeTables.h>

bool CNetfileGenObj::visit(TaxFormEntry* entry, void* param)
{
    ++count;
    if (!entry || !param)
        return true;
    const int type = entry->type;
    if (type == 19 || type == 22 || type == 33 || type == 109 || ::IsSFDForm(type))
        return true;
    if (entry->object)
        ModelLinks::writeNetfileCodes(entry->object, param);
    if (type == 35)
        ModelLinks::countT2209(param);
    return true;
}

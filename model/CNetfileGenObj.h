#pragma once

#include "CEnumTaxFormObj.h"

// Asks every form (except types 19, 22, 33, 109 and the selected-financial-data
// forms) to write its NETFILE field codes into the NetfileGenObjParamStru the
// parameter points to, and counts the T2209 forms (type 35) in it.
class CNetfileGenObj : public CEnumTaxFormObj
{
public:
    bool visit(TaxFormEntry* entry, void* param) override;
};

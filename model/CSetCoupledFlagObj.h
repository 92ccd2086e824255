#pragma once

#include "CEnumTaxFormObj.h"

// Sets every visited form's coupled flag to the bool the parameter points to.
class CSetCoupledFlagObj : public CEnumTaxFormObj
{
public:
    bool visit(TaxFormEntry* entry, void* param) override;
};

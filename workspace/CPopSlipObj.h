#pragma once

#include "CEnumTaxSlipObj.h"

class TreeItem;

// Rebuilds the Tax Slips branch in place (param: the FolderView), as
// CPopFormObj does for forms, with the slip captions.
class CPopSlipObj : public CEnumTaxSlipObj
{
public:
    explicit CPopSlipObj(bool coupled) : coupled(coupled) {}
    bool visit(TaxFormEntry* entry, void* param) override;
    bool begin(void* param) override;
    bool end(void* param) override;

    bool coupled;
    TreeItem* cursor = nullptr;
};

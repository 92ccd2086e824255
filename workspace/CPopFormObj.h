#pragma once

#include "CEnumTaxFormObj.h"

class TreeItem;

// Rebuilds the Tax Forms branch in place (param: the FolderView): existing
// items are reused from the top, missing ones appended, surplus ones taken
// out. Forms 93, 159 and 165 get no item.
class CPopFormObj : public CEnumTaxFormObj
{
public:
    explicit CPopFormObj(bool coupled) : coupled(coupled) {}
    bool visit(TaxFormEntry* entry, void* param) override;
    bool begin(void* param) override;
    bool end(void* param) override;

    bool coupled;
    TreeItem* cursor = nullptr;
};

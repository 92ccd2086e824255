#pragma once

#include "CEnumTaxNoteObj.h"

// Appends one item per note to the Tax Notes branch (param: the FolderView).
class CPopNoteObj : public CEnumTaxNoteObj
{
public:
    bool visit(TaxNoteEntry* entry, void* param) override;
};

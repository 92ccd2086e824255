#pragma once

#include "CEnumTaxWizardObj.h"

// Appends one item per wizard record to the wizard branch (param: the FolderView).
class CPopWizObj : public CEnumTaxWizardObj
{
public:
    bool visit(TaxWizardEntry* entry, void* param) override;
};

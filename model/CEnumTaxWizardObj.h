#pragma once

struct TaxWizardEntry;

// Visitor over a person's wizard records (IndividualTaxData::EnumWizardData);
// the walk always reaches the end whatever the visits return.
class CEnumTaxWizardObj
{
public:
    virtual ~CEnumTaxWizardObj() = default;
    virtual bool visit(TaxWizardEntry* entry, void* param);

    int count = 0;
};

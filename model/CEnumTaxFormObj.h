#pragma once

struct TaxFormEntry;

// Visitor over a person's form entries (IndividualTaxData::EnumForms).
// Default: each visit counts and continues; begin and end do nothing.
class CEnumTaxFormObj
{
public:
    virtual ~CEnumTaxFormObj() = default;
    // Returns false to stop the walk.
    virtual bool visit(TaxFormEntry* entry, void* param);
    virtual bool begin(void* param);
    virtual bool end(void* param);

    int count = 0;
};

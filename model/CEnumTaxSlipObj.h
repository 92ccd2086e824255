#pragma once

struct TaxFormEntry;

// Visitor over a person's slip entries (IndividualTaxData::EnumSlips).
class CEnumTaxSlipObj
{
public:
    virtual ~CEnumTaxSlipObj() = default;
    virtual bool visit(TaxFormEntry* entry, void* param);
    virtual bool begin(void* param);
    virtual bool end(void* param);

    int count = 0;
};

#pragma once

struct TaxNoteEntry;

// Visitor over a person's note entries (IndividualTaxData::EnumNotes).
class CEnumTaxNoteObj
{
public:
    virtual ~CEnumTaxNoteObj() = default;
    virtual bool visit(TaxNoteEntry* entry, void* param);

    int count = 0;
};

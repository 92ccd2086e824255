#pragma once

// The choices of the prior-year import dialog: six option bytes, each 0 or 1,
// that the dialog edits in place and the carry-forward
// (FamilyTaxData::RollForwardFromPriorYear) reads. Byte 5 is not used.
struct PriorYearImportOptions
{
    enum Byte {
        KeepNotes = 0,   // "Keep all tax notes"
        IncludeSFD = 1,  // "Copy self-business tax data, e.g. T2125, T776, T2042 etc"
        KeepForms = 2,   // "Keep all tax forms/slips used in prior year's tax return, no carry-forward"
        CopyData = 3,    // "Copy all of old data" (0: "Without any data")
        MakeCoupled = 4, // "Change prior year's return from un-coupled to coupled return"
        Unused = 5,
        Count = 6
    };

    unsigned char bytes[Count] = {1, 0, 0, 0, 0, 0};

    // The dialog's defaults: notes kept, nothing else.
    void SetDefaults()
    {
        bytes[KeepNotes] = 1;
        for (int i = IncludeSFD; i < Count; ++i)
            bytes[i] = 0;
    }
    bool operator[](Byte b) const { return bytes[b] != 0; }
    unsigned char* data() { return bytes; }
};

#pragma once

class CTaxData_Form;

// An entry of a person's note list: a key chosen by the caller and the note
// object (a TaxData_TaxNote of the forms library), owned by the list.
struct TaxNoteEntry
{
    int key = 0;
    CTaxData_Form* note = nullptr;
};

#pragma once

class CTaxData_Form;

// An entry of a person's form list or slip list.
//
// type:      form type of the control library's form table (forms), or slip type 1..26 (slips)
// id:        entry id, unique within the person; 100 and above for entries made in memory
// shareLink: entry id of the counterpart in the spouse's return, 0 when not shared
// object:    the library object; owned by the person's list
struct TaxFormEntry
{
    int type = 0;
    int id = 0;
    int shareLink = 0;
    CTaxData_Form* object = nullptr;
};

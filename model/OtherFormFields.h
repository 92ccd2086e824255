#pragma once

class CTaxData_Form;

// Field ids of forms other than the T1 that the return model reads or writes.
class OtherFormFields
{
public:
    static int T1032Flag;
    static int T1032Amount;
    static int T183SignatureRequest;
    static int T183SignDate;
    static int RC71SignatureRequest;
    static int T1013Status;
    static int T1013Time;
    static int T1013Confirmation;
    static int T1013Error;
    static int T1013SignDate;
    static int T1135Status;
    static int T1135Time;
    static int T1135Confirmation;
    static int T1135Refile;
    static int T185Confirmation;
    static int T185Date;
    static int T185Note;
    static int T1MCarry;

    // The T183 or T1013 carries a signature date.
    static bool hasSignDate(const CTaxData_Form* form);
};

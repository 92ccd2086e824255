#include "OtherFormFields.h"

#include <CTaxData_Form.h>

// Provisional ids until the form classes name their own.
int OtherFormFields::T1032Flag = 910001;
int OtherFormFields::T1032Amount = 910002;
int OtherFormFields::T183SignatureRequest = 910003;
int OtherFormFields::T183SignDate = 910004;
int OtherFormFields::RC71SignatureRequest = 910005;
int OtherFormFields::T1013Status = 910006;
int OtherFormFields::T1013Time = 910007;
int OtherFormFields::T1013Confirmation = 910008;
int OtherFormFields::T1013Error = 910009;
int OtherFormFields::T1013SignDate = 910010;
int OtherFormFields::T1135Status = 910011;
int OtherFormFields::T1135Time = 910012;
int OtherFormFields::T1135Confirmation = 910013;
int OtherFormFields::T1135Refile = 910014;
int OtherFormFields::T185Confirmation = 910015;
int OtherFormFields::T185Date = 910016;
int OtherFormFields::T185Note = 910017;
int OtherFormFields::T1MCarry = 910018;

bool OtherFormFields::hasSignDate(const CTaxData_Form* form)
{
    if (!form)
        return false;
    const int id = form->getFormType() == 117 ? T1013SignDate : T183SignDate;
    return form->GetDate(id).isValid();
}

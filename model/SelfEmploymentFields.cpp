#include "SelfEmploymentFields.h"

#include <CTaxData_Form.h>

bool SelfEmploymentFields::t5013Reports(const CTaxData_Form*, Kind)
{
    return false;
}

int SelfEmploymentFields::t5013SFDCount(const CTaxData_Form*, bool)
{
    return 0;
}

double SelfEmploymentFields::t5013NonLossNetIncome(const CTaxData_Form*)
{
    return 0.0;
}

int SelfEmploymentFields::t2125Choice(const CTaxData_Form*)
{
    return 0;
}

double SelfEmploymentFields::netIncome(const CTaxData_Form*)
{
    return 0.0;
}

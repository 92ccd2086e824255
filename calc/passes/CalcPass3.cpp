#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassFieldIds.h"
#include "PassSchedules.h"

#include <CTaxData_Form.h>

// Pass 3 of the person calculation: the day counts, the spouse and dependant
// amounts (Schedule 5), tuition (Schedule 11), home accessibility
// (Schedule 12) and the preparation of Schedule 2.
int IndividualTaxData::CalcPass3(const CalcPassContext& ctx)
{
    CTaxData_Form* t1 = GetT1();
    // 1. Day counts.
    t1->SetAmount(PassIds::T1DaysInYear, ctx.daysInYear);
    t1->SetAmount(PassIds::T1BankruptDays, ctx.bankruptDays);
    t1->SetAmount(PassIds::T1ResidentDays, ctx.residentDays);
    // 2-5.
    PassSchedules::SpouseAndDependants(*this, t1, ctx);
    PassSchedules::Tuition(*this, t1);
    PassSchedules::HomeAccessibility(*this, t1);
    return 0;
}

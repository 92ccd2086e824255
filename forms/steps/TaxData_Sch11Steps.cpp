// Calculation steps of TaxData_Sch11: tuition amount (line 32300) and the
// Canada training credit (line 45350). The income field (line 11) and the
// credits before tuition (line 12) are set by the calculation.

#include "TaxData_Sch11.h"

#include "federal/ScheduleCalc.h"

void TaxData_Sch11::Calculate01()
{
    const double fees = GetAmount(L_32000);
    const ScheduleCalc::Tuition t = ScheduleCalc::Schedule11(
        fees, GetFlag(TRAINING_ALLOWED) ? GetAmount(L_32001) : 0.0, GetAmount(CTC_LIMIT), 0.0, GetAmount(TUITION_CARRY),
        GetAmount(INCOME_FIELD), GetAmount(CREDITS_BEFORE), GetAmount(L_32700));
    SetAmount(L_32020, fees);
    SetAmount(L_32300, t.line32300);
    SetAmount(L_45350, t.line45350);
    SetAmount(TUITION_CARRY_NEXT, t.carryForward);
}

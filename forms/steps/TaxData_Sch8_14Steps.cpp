// Calculation steps of TaxData_Sch8_14: Schedule 8, CPP contributions and
// overpayment, parts 2 to 5.

#include "TaxData_Sch8_14.h"

#include "federal/PensionPlanCalc.h"

namespace {
// The six amounts the T1 takes, in the order of getCPPRelatedAmounts.
const int kResultLines[6] = {TaxData_Sch8_14::L_30800, TaxData_Sch8_14::L_22215, TaxData_Sch8_14::L_31000,
                             TaxData_Sch8_14::L_22200, TaxData_Sch8_14::L_42100, TaxData_Sch8_14::L_44800};
}

void TaxData_Sch8_14::Calculate01()
{
    PensionPlanCalc::Inputs in;
    in.months = GetInt(CPP_MONTHS);
    in.pensionableEarnings = GetAmount(PENSIONABLE_EARNINGS);
    in.paidBaseAndFirst = GetAmount(L_50340);
    in.paidSecond = GetAmount(L_50341);
    in.selfEmployment = GetAmount(SELF_1) + GetAmount(SELF_2);
    in.electedNonT4 = GetAmount(L_50373);
    in.electedT4 = GetAmount(L_50399);
    SetAmount(L_50339, in.pensionableEarnings);
    const PensionPlanCalc::Result r = PensionPlanCalc::Calculate(in, PensionPlanCalc::Cpp());
    const double values[6] = {r.line30800, r.line22215, r.line31000, r.line22200, r.line42100, r.line44800};
    for (int i = 0; i < 6; ++i) {
        SetAmount(kResultLines[i], values[i]);
        SetAmount(CPP_1 + i, values[i]);
    }
}

// A return without months (no birth date yet) is counted for the whole year.
void TaxData_Sch8_14::mockCPPQPPMonthIfNeeded()
{
    if (GetInt(CPP_MONTHS) == 0 && GetInt(AGE) == 0)
        SetInt(CPP_MONTHS, 12);
}

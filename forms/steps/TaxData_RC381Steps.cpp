// Calculation steps of TaxData_RC381: CPP and QPP contributions of a person
// who worked in Quebec (QPP rates on all pensionable earnings).

#include "TaxData_RC381.h"

#include "federal/PensionPlanCalc.h"

namespace {
const int kResultLines[6] = {TaxData_RC381::L_30800, TaxData_RC381::L_22215, TaxData_RC381::L_31000,
                             TaxData_RC381::L_22200, TaxData_RC381::L_42100, TaxData_RC381::L_44800};
}

void TaxData_RC381::Calculate01()
{
    PensionPlanCalc::Inputs in;
    in.months = GetInt(QPP_MONTHS);
    in.pensionableEarnings = GetAmount(QUEBEC_EARNINGS) + GetAmount(CPP_EARNINGS);
    in.paidBaseAndFirst = GetAmount(BOX_16) + GetAmount(BOX_17);
    in.paidSecond = GetAmount(BOX_16A) + GetAmount(BOX_17A);
    in.selfEmployment = GetAmount(SELF_1) + GetAmount(SELF_2);
    in.electedNonT4 = GetAmount(ELECTION_1);
    in.electedT4 = GetAmount(ELECTION_2);
    PensionPlanCalc::Result r = PensionPlanCalc::Calculate(in, PensionPlanCalc::Qpp());
    // QPP contributions on self-employment are paid with the Quebec return.
    r.line42100 = 0.0;
    const double values[6] = {r.line30800, r.line22215, r.line31000, r.line22200, r.line42100, r.line44800};
    for (int i = 0; i < 6; ++i) {
        SetAmount(kResultLines[i], values[i]);
        SetAmount(CPP_1 + i, values[i]);
    }
}

void TaxData_RC381::mockCPPQPPMonthIfNeeded()
{
    if (GetInt(AGE) == 0) {
        if (GetInt(CPP_MONTHS) == 0)
            SetInt(CPP_MONTHS, 12);
        if (GetInt(QPP_MONTHS) == 0)
            SetInt(QPP_MONTHS, 12);
    }
}

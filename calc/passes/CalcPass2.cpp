#include "IndividualTaxData.h"

#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcPassContext.h"
#include "PassFieldIds.h"
#include "PassSchedules.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <federal/FedAmount.h>
#include <federal/FederalTax.h>
#include <federal/PensionPlanCalc.h>
#include <federal/T1Calc.h>

#include <QSet>

namespace {
using V = PassValues;
namespace T1 = FormIds::T1;

// Lines that count as earned income for the T929 when they are positive.
const int kEarnedLines[] = {12200, 12600, 13500, 13700, 13900, 14100, 14300};
}

// Pass 2 of the person calculation: total income, the deductions, the CPP
// and QPP contributions, net income and taxable income.
int IndividualTaxData::CalcPass2(const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    int result = 0;
    CTaxData_Form* t1 = GetT1();

    // 1. Fresh slip totals and the total income.
    SlipTotalsStruct st;
    QSet<int> required;
    CalculateSlipTotals(st, required);
    T1Calc::TotalIncome(t1);

    // 2-10. Deduction forms.
    double earned = t1->GetAmount(10100) + t1->GetAmount(10400);
    for (int line : kEarnedLines)
        if (FedAmount::IsPositive(t1->GetAmount(line)))
            earned += t1->GetAmount(line);
    PassSchedules::Deductions(*this, t1, FedAmount::Round(earned));

    // 11-15. Self-employment and the election kind.
    const double selfEmployment = FedAmount::Round(t1->GetAmount(12200) + T1Calc::SumLines(t1, TaxData_T1New::SelfEmploymentLines, 5));
    const int cppMonths = GetCPPContributoryMonths(0, 0);
    const int qppMonths = GetQPPContributoryMonths(0, 0);
    t1->SetAmount(PassIds::T1CppMonths, cppMonths);
    t1->SetAmount(PassIds::T1QppMonths, qppMonths);
    int kind = t1->GetInt(T1::PensionElectionKind);
    if (FedAmount::IsPositive(selfEmployment) && kind != 2) {
        if (province == 11 && qppMonths > 0)
            kind = 2;
        else if (province != 11 && cppMonths >= 1)
            kind = 1;
        t1->SetInt(T1::PensionElectionKind, kind);
        // A self-employed person without slips gets the form at once, so that
        // the contributions on self-employment are computed in this pass.
        result += EnsureCppForm(kind);
    }

    // 16-22. CPP or QPP contributions.
    PensionPlanCalc::Result cpp;
    CTaxData_Form* rc381 = FindForm(FORM_RC381);
    CTaxData_Form* sch8 = FindForm(FORM_SCH8);
    if ((kind == 2 && rc381) || (kind == 1 && sch8)) {
        PensionPlanCalc::Inputs in;
        in.months = kind == 2 ? qppMonths : cppMonths;
        in.pensionableEarnings = SumT4CppPensionableEarnings() + (kind == 2 ? SumQuebecT4CppEarnings(Tax2025::kCppYampe) : 0.0);
        in.paidBaseAndFirst = kind == 2 ? st.t4Box16 + st.t4Box17 : st.t4Box16;
        in.paidSecond = kind == 2 ? st.t4Box16A + st.t4Box17A : st.t4Box16A;
        in.selfEmployment = std::max(0.0, selfEmployment);
        cpp = PensionPlanCalc::Calculate(in, kind == 2 ? PensionPlanCalc::Qpp() : PensionPlanCalc::Cpp());
        PassSchedules::StorePensionPlan(kind == 2 ? rc381 : sch8, in, cpp);
        const TaxData_T1New* t1New = dynamic_cast<const TaxData_T1New*>(t1);
        if (t1New && t1New->IsBankrupt()) {
            cpp.line31000 = 0;
            cpp.line22200 = 0;
        }
    }
    t1->SetAmount(30800, cpp.line30800);
    t1->SetAmount(22215, cpp.line22215);
    t1->SetAmount(31000, cpp.line31000);
    t1->SetAmount(22200, cpp.line22200);
    t1->SetAmount(42100, cpp.line42100);
    t1->SetAmount(44800, cpp.line44800);

    // 20. EI premiums (T2204).
    PassSchedules::EmploymentInsurance(*this, t1, st);

    // 26-27. Split income of the person and of the spouse.
    // 31-39. Net income.
    T1Calc::NetIncomeBeforeAdjustments(t1);
    t1->SetAmount(PassIds::T1InclusionRate, Tax2025::kCapitalGainsInclusionPercent);
    PassSchedules::ChildCare(*this, t1);
    T1Calc::NetIncomeBeforeAdjustments(t1);
    PassSchedules::SocialBenefitsRepayment(*this, t1, st);
    T1Calc::NetIncome(t1);

    // 44-45. Northern residents and taxable income.
    T1Calc::TaxableIncome(t1);
    return result;
}

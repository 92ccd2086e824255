/*
 * Completes federal schedules and the T1 lines that come from them, grouped by the calculation
 * pass that calls each method (passes 2 to 6). Each method looks up one of the person's forms by
 * type, computes with the federal helpers (FedAmount, ScheduleCalc, FederalTax, CwbCalc), and
 * writes results to the T1 by line number or by a PassIds id. When the form is absent, most
 * methods zero the lines they own so values from an earlier calculation do not linger. Later
 * methods read what earlier ones wrote: WorkersBenefit reads the Schedule 6 inputs that
 * WorkersBenefitInputs stores. The provincial steps run only when QUILLORA_PROV_MANAGERS is
 * defined and the person has a manager.
 */
#include "PassSchedules.h"

#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "CalcPassContext.h"
#include "IndividualTaxData.h"
#include "PassFieldIds.h"
#include "PassValues.h"
#include "SlipTotalsStruct.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <federal/CwbCalc.h>
#include <federal/FedAmount.h>
#include <federal/FederalTax.h>
#include <federal/ScheduleCalc.h>
#include <federal/T1Calc.h>

#include <algorithm>

#include "PassProvManagers.h"

namespace {
using V = PassValues;
namespace T1 = FormIds::T1;

// Adjusted net income of the benefit charts: net income plus the UCCB and
// RDSP repayments less the UCCB and RDSP income.
double adjustedNetIncome(const CTaxData_Form* t1, int netLine)
{
    // The caller picks the net line: 23400 for the repayment charts, 23600 elsewhere. Example: net
    // 50,000 + 1,000 (21300) - 2,000 (11700) - 500 (12500) = 48,500.
    return FedAmount::Round(t1->GetAmount(netLine) + t1->GetAmount(21300) - t1->GetAmount(11700)
                            - t1->GetAmount(12500));
}

// Only these gifts are capped by the income limit in Donations; ecological gifts are added after
// the cap.
const int kSch9Gifts[] = {PassIds::Sch9Government, PassIds::Sch9Universities, PassIds::Sch9United};
}

bool PassSchedules::IsAge65(const CTaxData_Form* t1) { return CalcForms::T1AgeNotUnder65(t1); }

double PassSchedules::EligiblePension(const CTaxData_Form* t1)
{
    return FedAmount::Round(t1->GetAmount(T1::EligiblePensionIncome) + t1->GetAmount(11600));
}

// ---- pass 2 ----

void PassSchedules::Deductions(IndividualTaxData& p, CTaxData_Form* t1, double earnedIncome)
{
    // T929: disability supports, at most the earned income.
    CTaxData_Form* t929 = p.FindForm(FORM_T929);
    // Without a T929 the deduction is zero, so the line never keeps an earlier figure.
    t1->SetAmount(21500, t929 ? ScheduleCalc::DisabilitySupports(t929->GetAmount(21500), earnedIncome) : 0.0);
}

// Stores the inputs beside the computed lines, so the form records which earnings and
// contributions produced its results.
void PassSchedules::StorePensionPlan(CTaxData_Form* form, const PensionPlanCalc::Inputs& in,
                                     const PensionPlanCalc::Result& r)
{
    V::Set(form, PassIds::Sch8Earnings, in.pensionableEarnings);
    V::Set(form, PassIds::Sch8PaidBaseAndFirst, in.paidBaseAndFirst);
    V::Set(form, PassIds::Sch8PaidSecond, in.paidSecond);
    V::Set(form, 30800, r.line30800);
    V::Set(form, 22215, r.line22215);
    V::Set(form, 31000, r.line31000);
    V::Set(form, 22200, r.line22200);
    V::Set(form, 42100, r.line42100);
    V::Set(form, 44800, r.line44800);
}

void PassSchedules::EmploymentInsurance(IndividualTaxData& p, CTaxData_Form* t1, const SlipTotalsStruct& st)
{
    CTaxData_Form* t2204 = p.FindForm(FORM_T2204);
    // No T2204 means no overpayment and no premium credit; both lines are cleared.
    if (!t2204) {
        t1->SetAmount(31200, 0.0);
        t1->SetAmount(45000, 0.0);
        return;
    }
    // Insurable earnings: box 24, or box 14 of the slips that are not exempt.
    const double insurable = FedAmount::IsPresent(st.t4Box24) ? st.t4Box24 : st.t4Box14 - st.t4Box14EIExempt;
    // Province code 11 or any Quebec box 14 amount selects the Quebec rate for the overpayment.
    const bool quebec = p.province == 11 || FedAmount::IsPositive(st.t4Box14Quebec);
    // When every T4 slip is EI-exempt (and there is at least one slip), all premiums paid count as
    // overpaid.
    const double overpayment = st.t4AllEIExempt && st.GetT4SlipCount() > 0
        ? FedAmount::NonNegative(st.t4Box18)
        : PensionPlanCalc::EiOverpayment(insurable, st.t4Box18, quebec);
    t2204->SetAmount(45000, overpayment);
    t2204->SetAmount(31200, FedAmount::NonNegative(st.t4Box18 - overpayment));
    t1->SetAmount(45000, overpayment);
    t1->SetAmount(31200, FedAmount::NonNegative(st.t4Box18 - overpayment));
}

void PassSchedules::ChildCare(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* t778 = p.FindForm(FORM_T778);
    // The three trailing zeros are extra inputs left at zero here; only the claimed amount and
    // earned income drive the limit.
    t1->SetAmount(21400, t778 ? ScheduleCalc::ChildCare(t778->GetAmount(21400), p.GetEarnedIncome(), 0, 0, 0)
                              : 0.0);
}

void PassSchedules::SocialBenefitsRepayment(IndividualTaxData& p, CTaxData_Form* t1, const SlipTotalsStruct& st)
{
    CTaxData_Form* wsD1 = p.FindForm(FORM_WS_D1);
    if (!wsD1) {
        t1->SetAmount(23500, 0.0);
        return;
    }
    // EI benefits repayment (T4E repayment chart).
    const double eiBase = adjustedNetIncome(t1, 23400);
    double eiRepayment = 0.0;
    // Both T4E boxes must be positive. The repayment is the lesser of box 15 at box 7 percent
    // (10,000 at 30 gives 3,000) and the rate applied to income above the threshold.
    if (FedAmount::IsPositive(st.t4eBox7) && FedAmount::IsPositive(st.t4eBox15))
        eiRepayment = std::min(FedAmount::Percent(st.t4eBox15, st.t4eBox7 / 100.0),
                               FedAmount::Percent(std::max(0.0, eiBase - Tax2025::kEiRepaymentThreshold),
                                                  Tax2025::kEiRepaymentRate));
    // OAS recovery (Federal Worksheet chart, lines 1 to 19).
    const double oas = FedAmount::NonNegative(t1->GetAmount(11300) + t1->GetAmount(14600) - st.t4aoasBox20);
    // The OAS base is reduced by the EI repayment, so the EI part must be computed first.
    const double oasRecovery = FederalTax::OasRecovery(eiBase - eiRepayment, oas);
    t1->SetAmount(23500, FedAmount::Round(oasRecovery + eiRepayment));
}

// ---- pass 3 ----

void PassSchedules::SpouseAndDependants(IndividualTaxData& p, CTaxData_Form* t1, const CalcPassContext& ctx)
{
    Q_UNUSED(ctx);
    CTaxData_Form* sch5 = p.FindForm(FORM_SCH5);
    double spouse = 0.0;
    if (sch5 && CalcForms::T1HasSpouse(t1) && CalcForms::T1CanClaimSpouse(t1))
        spouse = FederalTax::SpouseAmount(t1->GetAmount(23600), t1->GetAmount(T1::SpouseNetIncome), false);
    t1->SetAmount(30300, spouse);
    if (!sch5) {
        t1->SetAmount(30400, 0.0);
        t1->SetAmount(30425, 0.0);
    }
}

void PassSchedules::Tuition(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* sch11 = p.FindForm(FORM_SCH11);
    if (!sch11) {
        t1->SetAmount(32300, 0.0);
        t1->SetAmount(45350, 0.0);
        return;
    }
    const double taxOnIncome = t1->GetAmount(40400) - t1->GetAmount(40424);
    const double incomeField = ScheduleCalc::TuitionIncomeField(t1->GetAmount(26000), taxOnIncome);
    // The credits that come before tuition (T1 line 101).
    const int before[] = {30000, 30100, 30300, 30400, 30425, 30450, 30500, 30800, 31000, 31200, 31205, 31210,
                          31215, 31217, 31220, 31240, 31260, 31270, 31285, 31300, 31400, 31600, 31800};
    // The element count comes from the array size, so adding a line to the list needs no other
    // change.
    const double credits = T1Calc::SumLines(t1, before, int(sizeof(before) / sizeof(before[0])));
    const ScheduleCalc::Tuition t =
        ScheduleCalc::Schedule11(sch11->GetAmount(PassIds::Sch11Fees), sch11->GetAmount(45350), 0.0,
                                 sch11->GetAmount(PassIds::Sch11ForeignFees), 0.0, incomeField, credits,
                                 sch11->GetAmount(PassIds::Sch11Transferred));
    t1->SetAmount(32300, t.line32300);
    t1->SetAmount(45350, t.line45350);
}

void PassSchedules::HomeAccessibility(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* sch12 = p.FindForm(FORM_SCH12_2016);
    // The claim is capped at the yearly maximum.
    t1->SetAmount(31285, sch12 ? std::min(Tax2025::kHomeAccessibilityMax, sch12->GetAmount(31285)) : 0.0);
}

// ---- pass 4 ----

void PassSchedules::SpouseTransfer(IndividualTaxData& p, CTaxData_Form* t1, const CalcPassContext& ctx)
{
    CTaxData_Form* sch2 = p.FindForm(FORM_SCH2);
    // A non-positive day count would make the proration divide by zero, so the transfer is cleared
    // instead.
    if (!sch2 || ctx.daysInYear <= 0) {
        t1->SetAmount(32600, 0.0);
        return;
    }
    double transferable = 0.0;
    for (int id : FormIds::Sch2::Transfer)
        transferable += sch2->GetAmount(id);
    transferable += sch2->GetAmount(FormIds::Sch2::TuitionTransfer);
    const double total = ScheduleCalc::SpouseTransfer(transferable, t1->GetAmount(T1::SpouseTaxForTransfer), 0.0);
    // Schedule 2 keeps the full transfer, while the T1 gets the prorated amount.
    sch2->SetAmount(32600, total);
    // Prorated by the days in bankruptcy, e.g. 1,000 × 73 / 365 = 200.
    t1->SetAmount(32600, FedAmount::Round(total * ctx.bankruptDays / ctx.daysInYear));
}

double PassSchedules::Donations(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* sch9 = p.FindForm(FORM_SCH9);
    if (!sch9) {
        t1->SetAmount(34900, 0.0);
        return 0.0;
    }
    double gifts = 0.0;
    for (int id : kSch9Gifts)
        gifts += sch9->GetAmount(id);
    // The limit grows by 25% of the depreciable and capital-property amounts, e.g. 4,000 + 4,000
    // adds 2,000.
    const double limit = FederalTax::DonationLimit(t1->GetAmount(23600))
        + FedAmount::Percent(sch9->GetAmount(PassIds::Sch9Depreciable) + sch9->GetAmount(PassIds::Sch9CapitalProperty),
                             0.25);
    // For a deceased filer, the gifts are allowed in full with no income limit.
    const double allowed = CalcForms::T1IsDeceasedForEfile(t1) ? gifts : std::min(gifts, limit);
    const double total = allowed + sch9->GetAmount(PassIds::Sch9Ecological);
    const double credit = FederalTax::DonationCredit(total, t1->GetAmount(26000));
    t1->SetAmount(34900, credit);
    // The caller receives the part of the total up to the low tier, at the low rate, not the full
    // credit.
    return FedAmount::Percent(std::min(total, Tax2025::kDonationLowTier), Tax2025::kDonationLowRate);
}

void PassSchedules::MinimumTaxCarryover(IndividualTaxData& p, CTaxData_Form* t1)
{
    if (!p.FindForm(FORM_T691))
        t1->SetAmount(40427, 0.0);
}

void PassSchedules::MinimumTax(IndividualTaxData& p, CTaxData_Form* t1, double taxOnIncome)
{
    Q_UNUSED(taxOnIncome);
    CTaxData_Form* t691 = p.FindForm(FORM_T691);
    // Cleared on every call so a minimum tax from an earlier run does not survive when T691 is
    // removed or the tax falls.
    t1->SetAmount(PassIds::T1MinTaxAmount, 0.0);
    if (!t691)
        return;
    // Adjusted taxable income: the other half of the capital gains comes in.
    const double adjusted = t1->GetAmount(26000) + t1->GetAmount(12700);
    const double credit = FedAmount::Percent(t1->GetAmount(33500) * Tax2025::kMinTaxCreditShare, Tax2025::kCreditRate);
    const double minimum = ScheduleCalc::MinimumTax(adjusted, credit);
    if (FedAmount::Exceeds(minimum, t1->GetAmount(42900))) {
        t1->SetAmount(PassIds::T1MinTaxAmount, minimum);
        t1->SetAmount(42900, minimum);
    }
}

void PassSchedules::BeginProvincialTax(IndividualTaxData& p, CTaxData_Form* t1)
{
#ifdef QUILLORA_PROV_MANAGERS
    // A person without a manager gets no provincial calculation.
    if (p.provMgr)
        p.provMgr->BeginProvTaxCalc(t1);
#else
    Q_UNUSED(p);
    Q_UNUSED(t1);
#endif
}

void PassSchedules::ProvincialTax(IndividualTaxData& p, CTaxData_Form* t1)
{
#ifdef QUILLORA_PROV_MANAGERS
    if (!p.provMgr)
        return;
    QList<CTaxData_Form*> t2209;
    p.GetT2209Forms(t2209);
    p.provMgr->CalcProvTax(t1, p.FindForm(FORM_SCH2), p.FindForm(FORM_SCH3), p.FindForm(FORM_WS_D1),
                           p.FindForm(FORM_SCH5), p.FindForm(FORM_SCH9), p.FindForm(FORM_SCH11),
                           p.FindForm(FORM_T1206), t2209, p.FindForm(FORM_T691), p.FindForm(FORM_T1219));
#else
    Q_UNUSED(p);
    Q_UNUSED(t1);
#endif
}

void PassSchedules::WorkersBenefitInputs(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* sch6 = p.FindForm(FORM_SCH6);
    if (!sch6)
        return;
    const double working = t1->GetAmount(10100) + t1->GetAmount(10400) + t1->GetAmount(13010)
        + p.GetNonLossSelfEmploymentIncome() + t1->GetAmount(10105);
    sch6->SetAmount(PassIds::Sch6WorkingIncome, FedAmount::Round(working));
    sch6->SetAmount(PassIds::Sch6AdjustedNet, FedAmount::NonNegative(adjustedNetIncome(t1, 23600) + t1->GetAmount(10105)));
}

// ---- pass 5 ----

void PassSchedules::ProvincialCredits(IndividualTaxData& p, CTaxData_Form* t1)
{
#ifdef QUILLORA_PROV_MANAGERS
    if (!p.provMgr)
        return;
    QList<CTaxData_Form*> t2209;
    p.GetT2209Forms(t2209);
    p.provMgr->CalcProvCredits(t1, p.FindForm(FORM_PROV_WORKSHEET), p.FindForm(FORM_SCH2), p.FindForm(FORM_SCH3),
                               p.FindForm(FORM_SCH9), p.FindForm(FORM_T1206), t2209, p.FindForm(FORM_T691),
                               p.FindForm(FORM_T1219), p.FindForm(FORM_T2017));
    // Refundable credits are computed after the non-refundable ones, with no worksheet form
    // passed.
    p.provMgr->CalcProvRefundableCredits(t1, nullptr, p.FindForm(FORM_SCH5), t2209);
#else
    Q_UNUSED(p);
    Q_UNUSED(t1);
#endif
}

void PassSchedules::WorkersBenefit(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* sch6 = p.FindForm(FORM_SCH6);
    if (!sch6) {
        t1->SetAmount(45300, 0.0);
        t1->SetAmount(41500, 0.0);
        return;
    }
    CwbCalc::Inputs in;
    // Spouse eligibility here depends only on having a spouse on the T1.
    in.eligibleSpouse = CalcForms::T1HasSpouse(t1);
    in.workingIncome = sch6->GetAmount(PassIds::Sch6WorkingIncome);
    in.adjustedNetIncome = sch6->GetAmount(PassIds::Sch6AdjustedNet);
    in.spouseWorkingIncome = sch6->GetAmount(FormIds::Sch6::SpouseWorkingIncome);
    in.spouseAdjustedNetIncome = t1->GetAmount(T1::SpouseNetIncome);
    in.acwbBasicSelf = sch6->GetAmount(PassIds::Sch6AcwbSelf);
    in.acwbBasicSpouse = sch6->GetAmount(PassIds::Sch6AcwbSpouse);
    in.acwbDisability = sch6->GetAmount(PassIds::Sch6AcwbDisability);
    in.disabled = FedAmount::IsPositive(t1->GetAmount(31600));
    const CwbCalc::Result r = CwbCalc::Calculate(in);
    t1->SetAmount(45300, r.line45300);
    t1->SetAmount(41500, r.line41500);
    t1->SetAmount(PassIds::T1CwbBasic, r.basic);
    t1->SetAmount(PassIds::T1CwbDisability, r.supplement);
}

void PassSchedules::RefundableCredits(IndividualTaxData& p, CTaxData_Form* t1)
{
    Q_UNUSED(p);
    // Refundable medical expense supplement (adjusted family net income).
    const double family = std::max(0.0, adjustedNetIncome(t1, 23600))
        + (CalcForms::T1HasSpouse(t1) ? std::max(0.0, t1->GetAmount(T1::SpouseNetIncome)) : 0.0);
    const double earned = std::max(0.0, t1->GetAmount(10100) + t1->GetAmount(10400) - t1->GetAmount(20700)
                                            - t1->GetAmount(21200) - t1->GetAmount(22900) - t1->GetAmount(23100))
        + CalcForms::T1SelfEmploymentWithoutLoss(t1);
    // Filers under 18 get no supplement.
    const bool adult = CalcForms::T1Age(t1) >= 18;
    t1->SetAmount(45200, adult ? FederalTax::MedicalSupplement(t1->GetAmount(21500), t1->GetAmount(33200), family, earned)
                               : 0.0);
}

// ---- pass 6 ----

void PassSchedules::Instalments(IndividualTaxData& p, CTaxData_Form* t1)
{
    CTaxData_Form* info = p.FindForm(FORM_T1KS);
    CTaxData_Form* form = p.FindForm(FORM_INSTALMENT);
    // Without an instalment form the quarter stays zero, and that zero still reaches the
    // information form.
    double quarter = 0.0;
    if (form) {
        double a = 0.0, b = 0.0;
#ifdef QUILLORA_PROV_MANAGERS
        if (p.provMgr) {
            // Both provincial amounts stay zero without a manager.
            p.provMgr->GetProvAmount(63855, a);
            p.provMgr->GetProvAmount(63856, b);
        }
#endif
        form->SetAmount(PassIds::InstalmentProv1, a);
        form->SetAmount(PassIds::InstalmentProv2, b);
        const double owing = t1->GetAmount(43500) - t1->GetAmount(43700);
        quarter = ScheduleCalc::QuarterlyInstalment(owing, p.province == 11);
    }
    // All four instalment fields get the same quarterly amount.
    for (int id : PassIds::InfoInstalments)
        V::Set(info, id, quarter);
}

/*
 * Fills the return-information form (FORM_T1KS) after the person's calculation passes. It sets
 * passwords, identity fields and copied T1 lines, plus estimates of next year's RRSP limit, the
 * GST/HST credit and the child benefit. FillReturnInfoForm reads the T1, Schedules 3, 7, 9 and 11,
 * the T1A and every T1M form, and for a couple the spouse's IndividualTaxData. The provincial
 * manager goes next and the form calculates its own lines last. UpdateProvReturnInfo passes the
 * GST estimate flag to the provincial manager.
 */
#include "IndividualTaxData.h"

#include "CalcDependants.h"
#include "PassForms.h"
#include "CMultiProvsTaxMgr.h"
#include "PassValues.h"

#include <Amounts.h>
#include <CClock.h>
#include <CString.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1ANew.h>
#include <TaxData_T1KSNew.h>
#include <TaxData_T1MNew.h>
#include <TaxData_T1New.h>
#include <federal/BenefitEstimates.h>

#include <QDate>

#include <algorithm>

namespace {
using T1 = TaxData_T1New;
using KS = TaxData_T1KSNew;
using V = PassValues;
using Amounts::RoundCents;

// T1 lines the return-information form shows as they are.
const int kCopiedLines[] = {KS::L_10100, KS::L_11300, KS::L_11400, KS::L_11500, KS::L_11900, KS::L_12000,
                            KS::L_12100, KS::L_12600, KS::L_12700, KS::L_13000, KS::L_13500, KS::L_15000,
                            KS::L_20800, KS::L_21400, KS::L_22900, KS::L_23600, KS::L_26000, KS::L_30000,
                            KS::L_33500, KS::L_35000, KS::L_42000, KS::L_42800, KS::L_43500, KS::L_43700,
                            KS::L_48200, KS::L_48400, KS::L_48500};

// The earned-income lines of the RRSP estimate.
const int kEarnedLines[] = {T1::L_10100, T1::L_10400, T1::L_12200, T1::L_12600, T1::L_13500, T1::L_13700,
                            T1::L_13900, T1::L_14100, T1::L_14300, T1::L_12800};

// The sections of the form copied from other forms: form type, the form's
// field and the field of the return-information form.
struct SectionCopy {
    int formType;
    int source;
    int info;
};
// Some sources fill two fields. For example, Sch7 L_20800 feeds both SCH7_SECTION and
// S7_DEDUCTION. Each entry is copied on its own.
const SectionCopy kSectionCopies[] = {
    {FORM_SCH2, TaxData_Sch2::L_32600, KS::SCH2_SECTION},       {FORM_SCH2, TaxData_Sch2::L_35100, KS::S2_AGE},
    {FORM_SCH2, TaxData_Sch2::L_35200, KS::S2_PENSION},         {FORM_SCH2, TaxData_Sch2::L_35300, KS::S2_DISABILITY},
    {FORM_SCH2, TaxData_Sch2::L_35400, KS::S2_TUITION},         {FORM_SCH2, TaxData_Sch2::L_35500, KS::S2_CAREGIVER},
    {FORM_SCH2, TaxData_Sch2::L_36000, KS::S2_TOTAL},           {FORM_SCH7, TaxData_Sch7::L_20800, KS::SCH7_SECTION},
    {FORM_SCH7, TaxData_Sch7::L_24500, KS::S7_UNUSED},          {FORM_SCH7, TaxData_Sch7::RRSP_LIMIT, KS::S7_LIMIT},
    {FORM_SCH7, TaxData_Sch7::L_24700, KS::S7_REPAYMENTS},      {FORM_SCH7, TaxData_Sch7::L_20800, KS::S7_DEDUCTION},
    {FORM_SCH7, TaxData_Sch7::UNUSED_NEXT, KS::S7_UNUSED_NEXT}, {FORM_SCH9, TaxData_Sch9::L_34900, KS::SCH9_SECTION},
    {FORM_SCH9, TaxData_Sch9::CURRENT_DONATIONS, KS::S9_DONATIONS},
    {FORM_SCH9, TaxData_Sch9::CARRIED_DONATIONS, KS::S9_CARRIED},
    {FORM_SCH9, TaxData_Sch9::L_34000, KS::S9_ALLOWABLE},       {FORM_SCH9, TaxData_Sch9::L_34900, KS::S9_CREDIT},
    {FORM_SCH11, TaxData_Sch11::L_32300, KS::SCH11_SECTION},    {FORM_SCH11, TaxData_Sch11::TUITION_CARRY, KS::S11_CARRY},
    {FORM_SCH11, TaxData_Sch11::L_32300, KS::S11_CLAIMED},      {FORM_SCH11, TaxData_Sch11::L_32700, KS::S11_TRANSFERRED},
    {FORM_SCH11, TaxData_Sch11::L_45350, KS::S11_TRAINING},
    {FORM_SCH11, TaxData_Sch11::TUITION_CARRY_NEXT, KS::S11_CARRY_NEXT},
};

// Example: net 40000 with a repayment of 500 and income of 2000 gives 38500.
double adjustedIncome(double net, double rdspRepayment, double rdspIncome)
{
    return net + rdspRepayment - rdspIncome;
}

// Next year's RRSP deduction limit estimate: 18% of the earned income, at
// most the 2026 dollar limit, less the pension adjustment.
double rrspEstimate(const T1* t1)
{
    double earned = -t1->GetAmount(T1::L_22000);
    for (int line : kEarnedLines)
        earned += t1->GetAmount(line);
    // Negative earned income gives 0 before any rate or cap is applied.
    if (earned < 0)
        return 0.0;
    const double limit = std::min(RoundCents(earned * Tax2025::kRrspEarnedRate), Tax2025::kRrspNextYearLimit);
    return std::max(0.0, RoundCents(limit - t1->GetAmount(T1::L_20600)));
}
}

// The closing fill of the return-information form after pass 6. With
// copyPassword the form's password becomes the return password; other is the
// spouse's return of a couple, none for a single return.
void IndividualTaxData::FillReturnInfoForm(bool copyPassword, IndividualTaxData* other)
{
    // 1. The form.
    auto* info = PassForms::Find<KS>(*this, FORM_T1KS);
    // Without the form, nothing is done, including the password copy.
    if (!info)
        return;

    // 2. Passwords.
    const QString pw = info->GetText(KS::PASSWORD);
    if (copyPassword)
        password = pw;
    // For a couple the spouse's object gets the same password, and so does the spouse's T1KS form
    // when it exists.
    if (other) {
        other->password = pw;
        if (CTaxData_Form* otherInfo = other->FindForm(FORM_T1KS))
            otherInfo->SetText(KS::PASSWORD, pw);
    }

    // 3-4. The T1 part; without a T1 the form's T1 part is cleared and
    // nothing else is filled.
    auto* t1 = dynamic_cast<T1*>(GetT1());
    // The passwords above are still shared when there is no T1; only the T1 part of the form is
    // cleared.
    if (!t1) {
        info->resetT1Part();
        return;
    }
    auto* t1a = PassForms::Find<TaxData_T1ANew>(*this, FORM_T1A);
    auto* sch3 = PassForms::Find<TaxData_Sch3>(*this, FORM_SCH3);
    const QString fullName = QString(t1->ConstructFullName());
    info->SetInt(KS::PROVINCE, province);
    info->SetText(KS::FIRST_NAME, t1->GetText(T1::FIRST_NAME));
    info->SetText(KS::LAST_NAME, t1->GetText(T1::LAST_NAME));
    // All three full-name fields receive the same ConstructFullName text.
    for (int id : {int(KS::FULL_NAME), int(KS::FULL_NAME_2), int(KS::FULL_NAME_3)})
        info->SetText(id, fullName);
    info->SetText(KS::PHONE, t1->GetText(T1::PHONE));
    info->SetText(KS::ADDRESS, QString(t1->GetFullAddressWithoutPostcode(0)));
    info->SetText(KS::SIN, t1->GetText(T1::SIN));
    info->SetDate(KS::BIRTH_DATE, t1->GetDate(T1::BIRTH_DATE));
    info->SetInt(KS::MARITAL_STATUS, t1->GetInt(T1::MARITAL_STATUS));
    info->SetText(KS::SPOUSE_SIN, t1->GetText(T1::SPOUSE_SIN));
    info->SetText(KS::SPOUSE_NAME, t1->GetText(T1::SPOUSE_FIRST_NAME));
    info->SetAmount(KS::SPOUSE_NET_INCOME, t1->GetAmount(T1::SPOUSE_NET_INCOME));
    // The same id reads the T1 and writes the form, so every KS id in kCopiedLines must equal the
    // matching T1 line id. The same holds for the four lines below.
    for (int line : kCopiedLines)
        info->SetAmount(line, t1->GetAmount(line));
    // The lines a re-file may not change, kept for the re-file check.
    for (int line : {KS::L_11600, KS::L_21000, KS::L_25200, KS::L_25300})
        info->SetAmount(line, t1->GetAmount(line));
    info->SetText(KS::TAX_YEAR, QStringLiteral("2025"));
    double result = 0.0;
    GetAmountById(483, result);
    // RESULT_KIND is 0 when the amount read by GetAmountById is positive, and 1 otherwise, zero
    // included.
    info->SetInt(KS::RESULT_KIND, Amounts::IsPositive(result) ? 0 : 1);
    const double total = t1->GetAmount(T1::L_15000);
    // The rate is computed only when total income is present. Example: 9000 of tax on 60000 of
    // income gives 15.00.
    info->SetAmount(KS::TAX_RATE, Amounts::IsPresent(total) ? RoundCents(t1->GetAmount(T1::L_43500) / total * 100.0) : 0.0);
    info->SetAmount(KS::RRSP_LIMIT_NEXT, rrspEstimate(t1));

    // 5. Capital loss.
    double capitalLoss = 0.0;
    if (sch3) {
        const double gain = sch3->GetAmount(TaxData_Sch3::L_19200);
        // With a T1A, the loss it applied is used; otherwise a non-positive gain is negated.
        // Without Schedule 3 the loss stays 0 even if a T1A exists.
        capitalLoss = t1a ? t1a->GetAmount(TaxData_T1ANew::CAPITAL_APPLIED) : (!Amounts::IsPositive(gain) ? -gain : 0.0);
    }
    info->SetAmount(KS::CAPITAL_LOSS, capitalLoss);

    // 6. GST/HST credit estimate.
    const double own = adjustedIncome(t1->GetAmount(T1::L_23600), t1->GetAmount(T1::L_23200), t1->GetAmount(T1::L_12500));
    const double spouseIncome = adjustedIncome(t1->GetAmount(T1::SPOUSE_NET_INCOME), t1->GetAmount(T1::SPOUSE_RDSP_REPAY),
                                               t1->GetAmount(T1::SPOUSE_RDSP));
    const int applicant = info->GetInt(KS::GST_APPLICANT);
    int children = CalcDependants::ChildrenForLine305(dependants);
    double gst = 0.0;
    bool gstEstimated = false;
    // The three credit fields are cleared first, so any path that estimates nothing leaves 0.
    // ESTIMATE_2 and ESTIMATE_3 are never set otherwise here.
    info->SetAmount(KS::GST_CREDIT, 0.0);
    info->SetAmount(KS::GST_ESTIMATE_2, 0.0);
    info->SetAmount(KS::GST_ESTIMATE_3, 0.0);
    if (t1->HasSpouse()) {
        const bool notCounted = t1->GetFlag(T1::SPOUSE_NOT_COUNTED);
        // With the spouse's return present, its own eligibility test decides; without it, the
        // spouse qualifies unless SPOUSE_NOT_COUNTED is set.
        const bool spouseQualifies = other ? other->IsGSTCreditEligible(this) : !notCounted;
        if (IsGSTCreditEligible(other)) {
            const bool higher = spouseQualifies && own > spouseIncome;
            // If the spouse qualifies and this person's income is higher, the estimate needs a
            // non-zero GST_APPLICANT; in every other case it needs 0. Example: own 50000 against
            // 30000 with a qualifying spouse is estimated only when the applicant flag is
            // non-zero.
            if (higher ? applicant != 0 : applicant == 0) {
                // The two branches call the estimate with different arguments, depending on
                // whether the spouse is counted.
                gst = notCounted ? EstimateGSTHSTCredit(own, false, spouseIncome, children > 0, children - 1)
                                 : EstimateGSTHSTCredit(own, true, spouseIncome, false, children);
                gstEstimated = true;
            }
        }
    } else if (IsGSTCreditEligible(other) && applicant == 0) {
        // For a single filer, any non-child dependant adds one to the count. Example: 0 children
        // and 1 other dependant give a count of 1, passing true and 0 to the estimate.
        if (CalcDependants::OtherThanChildrenForLine305(dependants) > 0)
            ++children;
        gst = EstimateGSTHSTCredit(own, false, 0.0, children > 0, children - 1);
        gstEstimated = true;
    }
    info->SetAmount(KS::GST_CREDIT, RoundCents(gst));

    // Child benefit estimate.
    double ccb = 0.0;
    // A non-zero CCB_OPT_OUT leaves the benefit at 0.
    if (info->GetInt(KS::CCB_OPT_OUT) == 0) {
        // Family income adds the spouse's adjusted income only when the T1 has a spouse.
        const double family = t1->HasSpouse() ? own + spouseIncome : own;
        ccb = EstimateChildBenefit(province, CalcDependants::BetweenAges(dependants, 0, 5),
                                   CalcDependants::BetweenAges(dependants, 6, 17),
                                   CalcDependants::InfirmUnder18(dependants), family);
    }
    info->SetAmount(KS::CCB, RoundCents(ccb));
    // OTHER_ESTIMATE is cleared before the provincial update runs.
    info->SetAmount(KS::OTHER_ESTIMATE, 0.0);
    UpdateProvReturnInfo(gstEstimated, other);

    // 7. Moving expenses carried forward.
    double t1m = 0.0;
    // Negative carry amounts are ignored. Example: forms carrying 1200 and -300 give 1200.
    for (TaxData_T1MNew* f : PassForms::All<TaxData_T1MNew>(*this, FORM_T1M))
        t1m += std::max(0.0, f->GetAmount(TaxData_T1MNew::CARRY_AMOUNT));
    info->SetAmount(KS::T1M_CARRY, RoundCents(t1m));

    // 8. Sections fed by other forms (0 without the form); the date of a
    // loss carry-back.
    for (const SectionCopy& c : kSectionCopies)
        info->SetAmount(c.info, V::Get(FindForm(c.formType), c.source));
    const auto* sch7 = PassForms::Find<TaxData_Sch7>(*this, FORM_SCH7);
    info->SetInt(KS::SCH7_CODE_1, V::GetInt(sch7, TaxData_Sch7::CODE_1));
    info->SetInt(KS::SCH7_CODE_2, V::GetInt(sch7, TaxData_Sch7::CODE_2));
    // Prior and current contributions, own, spousal and PRPP, are summed. Without Schedule 7 the
    // total is 0.
    info->SetAmount(KS::S7_CONTRIBUTIONS,
                    sch7 ? RoundCents(sch7->GetAmount(TaxData_Sch7::OWN_PRIOR) + sch7->GetAmount(TaxData_Sch7::SPOUSAL_PRIOR)
                                      + sch7->GetAmount(TaxData_Sch7::OWN_CURRENT) + sch7->GetAmount(TaxData_Sch7::SPOUSAL_CURRENT)
                                      + sch7->GetAmount(TaxData_Sch7::PRPP_CURRENT) + sch7->GetAmount(TaxData_Sch7::PRPP_PRIOR))
                         : 0.0);
    const auto* sch11 = PassForms::Find<TaxData_Sch11>(*this, FORM_SCH11);
    info->SetAmount(KS::S11_FEES, sch11 ? sch11->getF59140() : 0.0);
    info->SetAmount(KS::SCH3_SECTION, sch3 ? sch3->GetAmount(TaxData_Sch3::L_19200) : 0.0);
    info->SetAmount(KS::T1A_SECTION, t1a ? t1a->GetAmount(TaxData_T1ANew::CAPITAL_LOSS) : 0.0);
    // The date is today when a T1A exists and a null QDate otherwise.
    info->SetDate(KS::DATE, t1a ? gToday() : QDate());

    // 9. The provincial managers' part.
    if (provMgr)
        provMgr->FinishProvReturnInfo(info, 0, FindForm(FORM_SCH5), t1);

    // 10. The form's own lines.
    info->Calculate01();
}

// The spouse parameter is unused. Nothing happens unless provMgr, the T1 and the T1KS form all
// exist.
void IndividualTaxData::UpdateProvReturnInfo(bool gstEstimated, IndividualTaxData*)
{
    CTaxData_Form* t1 = GetT1();
    CTaxData_Form* info = FindForm(FORM_T1KS);
    if (provMgr && t1 && info)
        provMgr->UpdateProvReturnInfo(gstEstimated, t1, info);
}

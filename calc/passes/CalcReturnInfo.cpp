#include "IndividualTaxData.h"

#include "CalcDependants.h"
#include "CalcFieldIds.h"
#include "CalcForms.h"
#include "PassFieldIds.h"
#include "PassValues.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxConstants2025.h>
#include <federal/BenefitEstimates.h>
#include <federal/FedAmount.h>
#include <federal/T1Calc.h>

#include <QDate>

#include "PassProvManagers.h"

namespace {
using V = PassValues;
namespace Info = PassIds::Info;

// T1 lines the return-information form shows as they are.
const int kCopiedLines[] = {10100, 11300, 11400, 11500, 11900, 12000, 12100, 12600, 12700, 13000, 13500,
                            15000, 20800, 21400, 22215, 23600, 26000, 30000, 30300, 30800, 31200, 33500,
                            35000, 40425, 42000, 42100, 42800, 42900, 43500, 43700, 44000, 44800, 45000,
                            45300, 47600, 48200, 48400, 48500};

// The ten earned-income lines of the RRSP estimate.
const int kEarnedLines[] = {10100, 10400, 12200, 12600, 13500, 13700, 13900, 14100, 14300, 12800};

double adjustedIncome(double net, double rdspRepayment, double rdspIncome)
{
    return net + rdspRepayment - rdspIncome;
}

// Next year's RRSP deduction limit estimate.
double rrspEstimate(const CTaxData_Form* t1)
{
    const double earned = T1Calc::SumLines(t1, kEarnedLines, int(sizeof(kEarnedLines) / sizeof(int)))
        - t1->GetAmount(22000);
    if (earned < 0)
        return 0.0;
    const double limit = std::min(FedAmount::Percent(earned, Tax2025::kRrspEarnedRate), Tax2025::kRrspNextYearLimit);
    return std::max(0.0, limit - t1->GetAmount(20600));
}
}

// The closing fill of the return-information form after pass 6. With
// copyPassword the form's password becomes the return password; other is the
// spouse's return of a couple, none for a single return.
void IndividualTaxData::FillReturnInfoForm(bool copyPassword, IndividualTaxData* other)
{
    // 1. The form.
    CTaxData_Form* info = FindForm(FORM_T1KS);
    if (!info)
        return;

    // 2. Passwords.
    const QString pw = info->GetText(Info::Password);
    if (copyPassword)
        password = pw;
    if (other) {
        other->password = pw;
        V::SetText(other->FindForm(FORM_T1KS), Info::Password, pw);
    }

    // 3-4. The T1 part.
    CTaxData_Form* t1 = GetT1();
    CTaxData_Form* t1a = FindForm(FORM_T1A);
    CTaxData_Form* sch3 = FindForm(FORM_SCH3);
    if (!t1)
        return;
    info->SetText(Info::FirstName, GetFirstName());
    info->SetText(Info::LastName, GetLastName());
    info->SetText(Info::FullName, CalcForms::T1ConstructFullName(t1));
    info->SetText(Info::Sin, GetSIN());
    info->SetDate(Info::BirthDate, GetBirthDate());
    info->SetInt(Info::MaritalStatus, GetMaritalStatus());
    info->SetInt(Info::Province, province);
    info->SetText(Info::Address, CalcForms::T1FullAddressWithoutPostcode(t1));
    info->SetAmount(Info::SpouseNetIncome, t1->GetAmount(FormIds::T1::SpouseNetIncome));
    for (int line : kCopiedLines)
        info->SetAmount(line, t1->GetAmount(line));
    info->SetText(Info::TaxYear, QStringLiteral("2025"));
    info->SetInt(Info::ResultKind, FedAmount::IsPositive(t1->GetAmount(48500) - t1->GetAmount(48400)) ? 0 : 1);
    const double total = t1->GetAmount(15000);
    info->SetAmount(Info::TaxRate, FedAmount::IsPresent(total)
                                       ? FedAmount::Round((t1->GetAmount(42000) + t1->GetAmount(42800)) / total * 100.0)
                                       : 0.0);
    info->SetAmount(Info::RrspEstimate, FedAmount::Round(rrspEstimate(t1)));

    // 5. Capital loss.
    double capitalLoss = 0.0;
    if (sch3) {
        const double gain = sch3->GetAmount(PassIds::Sch3NetGain);
        capitalLoss = t1a ? t1a->GetAmount(Info::T1ACarryBack) : (gain < 0.009 ? -gain : 0.0);
    }
    info->SetAmount(Info::CapitalLoss, capitalLoss);

    // 6. GST/HST credit estimate.
    const double own = adjustedIncome(t1->GetAmount(23600), t1->GetAmount(FormIds::T1::RdspRepayment),
                                      t1->GetAmount(12500));
    const double spouseIncome = adjustedIncome(t1->GetAmount(FormIds::T1::SpouseNetIncome),
                                               t1->GetAmount(FormIds::T1::SpouseRdspRepayment),
                                               t1->GetAmount(FormIds::T1::SpouseRdspIncome));
    const int applicant = info->GetInt(Info::GstApplicant);
    int children = CalcDependants::ChildrenForLine305(dependants);
    double gst = 0.0;
    bool gstEstimated = false;
    if (CalcForms::T1HasSpouse(t1)) {
        const bool notCounted = t1->GetInt(TaxData_T1New::SPOUSE_NOT_COUNTED) != 0;
        const bool spouseQualifies = other ? other->IsGSTCreditEligible(this) : !notCounted;
        if (IsGSTCreditEligible(other)) {
            const bool higher = spouseQualifies && own > spouseIncome;
            if (higher ? applicant != 0 : applicant == 0) {
                gst = notCounted ? EstimateGSTHSTCredit(own, false, spouseIncome, children > 0, children - 1)
                                 : EstimateGSTHSTCredit(own, true, spouseIncome, false, children);
                gstEstimated = true;
            }
        }
    } else if (IsGSTCreditEligible(other) && applicant == 0) {
        if (CalcDependants::OtherThanChildrenForLine305(dependants) > 0)
            ++children;
        gst = EstimateGSTHSTCredit(own, false, 0.0, children > 0, children - 1);
        gstEstimated = true;
    }
    info->SetAmount(Info::GstEstimate, FedAmount::Round(gst));

    // Child benefit estimate.
    double ccb = 0.0;
    if (info->GetInt(Info::ChildBenefitOptOut) == 0) {
        const double family = CalcForms::T1HasSpouse(t1) ? own + spouseIncome : own;
        ccb = EstimateChildBenefit(province, CalcDependants::BetweenAges(dependants, 0, 5),
                                   CalcDependants::BetweenAges(dependants, 6, 17), 0, family);
    }
    info->SetAmount(Info::ChildBenefitEstimate, FedAmount::Round(ccb));

    // 7. Moving expenses carried forward.
    QList<TaxFormEntry*> t1ms;
    GetFormEntriesOfType(FORM_T1M, t1ms);
    double t1m = 0.0;
    for (TaxFormEntry* e : t1ms)
        if (e->object)
            t1m += std::max(0.0, e->object->GetAmount(Info::T1MExpenses) - e->object->GetAmount(21900));
    info->SetAmount(Info::T1MCarry, FedAmount::Round(t1m));

    // 8. Date of a loss carry-back.
    info->SetDate(Info::T1ADate, t1a ? QDate::currentDate() : QDate());

#ifdef QUILLORA_PROV_MANAGERS
    // 9. The provincial managers' part.
    if (provMgr) {
        provMgr->FinishProvReturnInfo(info, 0, FindForm(FORM_SCH5), t1);
        provMgr->UpdateProvReturnInfo(gstEstimated, t1, info);
    }
#else
    Q_UNUSED(gstEstimated);
#endif
}

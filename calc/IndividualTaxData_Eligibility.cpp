/*
 * Answers eligibility questions from T1 values: the working income benefit for one person or a
 * couple, whether spouse information exists, the GST credit and the RRSP age limit. Small helpers
 * sum T1 lines into employment, adjusted net and working income, and spousePart reads the spouse
 * section that ExchangeSpouseData fills. Each question answers false when a T1 it needs is
 * missing.
 */
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"

#include "CalcDependants.h"
#include "CalcForms.h"
#include "CalcRules.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_Sch5.h>
#include <TaxData_T1New.h>

namespace {

double employment(const CTaxData_Form* t1)
{
    return t1->GetAmount(TaxData_T1New::L_10100) + t1->GetAmount(TaxData_T1New::L_10400);
}

// Adjusted net income of the person's own part of the T1.
double adjustedNetIncome(const CTaxData_Form* t1)
{
    // Net income 23600 plus the 21300 and 23200 repayments, less 11700 and 12500.
    return t1->GetAmount(TaxData_T1New::L_23600) + t1->GetAmount(TaxData_T1New::L_21300) + t1->GetAmount(TaxData_T1New::L_23200)
        - t1->GetAmount(TaxData_T1New::L_11700) - t1->GetAmount(TaxData_T1New::L_12500);
}

// The same from the T1's spouse section.
double spousePart(const CTaxData_Form* t1)
{
    return t1->GetAmount(TaxData_T1New::SPOUSE_NET_INCOME) + t1->GetAmount(TaxData_T1New::SPOUSE_UCCB_REPAY)
        + t1->GetAmount(TaxData_T1New::SPOUSE_RDSP_REPAY) - t1->GetAmount(TaxData_T1New::SPOUSE_UCCB)
        - t1->GetAmount(TaxData_T1New::SPOUSE_RDSP);
}

double workingIncome(const IndividualTaxData& person, const CTaxData_Form* t1)
{
    return employment(t1) + person.GetNonLossSelfEmploymentIncome();
}
}

bool IndividualTaxData::MayClaimCWB() const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    // The rule sees whether any dependant is between 0 and 18 along with the person's and spouse's
    // income sums.
    return CalcRules::MayClaimCwb(CalcForms::T1Age(t1), CalcForms::T1IsImmigrant(t1), GetMaritalStatus(),
                                  GetT1Option(), CalcDependants::BetweenAges(dependants, 0, 18) > 0,
                                  province, workingIncome(*this, t1), adjustedNetIncome(t1), spousePart(t1));
}

bool IndividualTaxData::IsLikelyCWBEligible() const
{
    const CTaxData_Form* t1 = GetT1();
    // Anyone 18 or under, an immigrant or an emigrant is ruled out before any income is summed.
    if (!t1 || CalcForms::T1Age(t1) <= 18 || CalcForms::T1IsImmigrant(t1) || CalcForms::T1IsEmigrant(t1))
        return false;
    double w2 = employment(t1) + t1->GetAmount(TaxData_T1New::EXEMPT_WORKING_INCOME) + CalcForms::T1SelfEmploymentWithoutLoss(t1);
    double n2 = adjustedNetIncome(t1) - t1->GetAmount(TaxData_T1New::CWB_ADJUSTMENT);
    const bool children = CalcDependants::ChildrenForLine305(dependants) > 0;
    const bool withSpouse = CalcForms::T1HasSpouse(t1);
    // For a couple the spouse's net income joins w2, and the spouse's adjusted net income less its
    // CWB adjustment joins n2.
    if (withSpouse) {
        w2 += t1->GetAmount(TaxData_T1New::SPOUSE_NET_INCOME);
        n2 += spousePart(t1) - t1->GetAmount(TaxData_T1New::SPOUSE_CWB_ADJUSTMENT);
    }
    double floor = 0.0, ceiling = 0.0;
    // LikelyCwbLimits writes floor and ceiling through its reference arguments; both start at 0.
    CalcRules::LikelyCwbLimits(province, withSpouse, children, GetT1Option(), floor, ceiling);
    return CalcRules::LikelyCwbPasses(w2, n2, floor, ceiling);
}

bool IndividualTaxData::HasSpouseInfo() const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return false;
    // A spouse on the T1 or any T1032 is enough; otherwise only a Schedule 5 spouse claim counts,
    // and only when the T1 allows claiming a spouse.
    if (CalcForms::T1HasSpouse(t1) || FindForm(FORM_T1032))
        return true;
    const CTaxData_Form* sch5 = FindForm(FORM_SCH5);
    if (!CalcForms::T1CanClaimSpouse(t1) || !sch5)
        return false;
    return sch5->GetInt(TaxData_Sch5::SPOUSE_CLAIM) != 0;
}

// The other person's pointer is not read.
bool IndividualTaxData::IsGSTCreditEligible(const IndividualTaxData*) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1 || CalcForms::T1IsDeceasedForEfile(t1) || CalcForms::T1IsEmigrant(t1))
        return false;
    const bool byAge = CalcRules::GstEligibleByAge(CalcForms::T1Age(t1), CalcForms::T1BirthMonth(t1));
    const bool hasSpouse = CalcForms::T1HasSpouse(t1);
    int count = CalcDependants::ChildrenForLine305(dependants);
    // Without a spouse, other dependants add one to count however many there are: 0 children and 2
    // others give 1.
    if (!hasSpouse && CalcDependants::OtherThanChildrenForLine305(dependants) > 0)
        ++count;
    // A spouse or any counted dependant makes the person eligible; only with neither does the age
    // rule decide.
    if (count > 0 || hasSpouse)
        return true;
    return byAge;
}

bool IndividualTaxData::IsUnderRRSPAgeLimit() const
{
    const CTaxData_Form* t1 = GetT1();
    return t1 && CalcRules::IsUnderRrspAgeLimit(CalcForms::T1Age(t1));
}

bool FamilyTaxData::MayClaimCWB() const
{
    const IndividualTaxData* current = GetCurrentPerson();
    // A Schedule 6 on the current person answers false before anything else, for single and
    // coupled returns alike.
    if (current && current->FindForm(FORM_SCH6))
        return false;
    if (!IsCoupled())
        return self->MayClaimCWB();
    const CTaxData_Form* t1Self = self->GetT1();
    const CTaxData_Form* t1Spouse = spouse->GetT1();
    if (!t1Self || !t1Spouse)
        return false;
    const int p = self->province;
    // The couple qualifies only when combined working income reaches threshold 1 and combined
    // adjusted net income stays at or under threshold 3, both taken for the taxpayer's province.
    if (CalcRules::CwbThreshold(p, 1) > workingIncome(*self, t1Self) + workingIncome(*spouse, t1Spouse))
        return false;
    return adjustedNetIncome(t1Self) + adjustedNetIncome(t1Spouse) <= CalcRules::CwbThreshold(p, 3);
}

/*
 * Gives the calculation helpers form-specific answers on objects they hold as CTaxData_Form. Each
 * function downcasts with dynamic_cast and, when the object is of the expected class, calls that
 * class's own method. For several T1 questions a fallback reads the stored fields directly when
 * the object is not a TaxData_T1New. Other functions answer 0, false or an empty string, or do
 * nothing, on a null or mismatched object. T1032CopyElection copies shared form data and then
 * writes three of the receiving form's own fields back.
 */
#include "CalcForms.h"

#include "Amounts.h"

#include <CString.h>
#include <CTaxData_Form.h>
#include <TaxData_T1New.h>
#include <FormTypes.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4FHSA.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1198.h>
#include <TaxData_T1248SchD.h>
#include <TaxData_T2209_2036.h>

#include <QList>

namespace {

// dynamic_cast yields null both for a null pointer and for a form of another class, so one test
// covers both.
const TaxData_T1New* asT1(const CTaxData_Form* form)
{
    return dynamic_cast<const TaxData_T1New*>(form);
}
}

int CalcForms::T1Age(const CTaxData_Form* t1)
{
    if (const TaxData_T1New* t = asT1(t1))
        return t->GetAge();
    // The fallback computes the age at year end from the stored birth date; a null form gives 0.
    return t1 ? TaxData_T1New::AgeAtYearEnd(t1->GetDate(TaxData_T1New::BIRTH_DATE)) : 0;
}

bool CalcForms::T1AgeNotUnder65(const CTaxData_Form* t1)
{
    return T1Age(t1) >= 65;
}

int CalcForms::T1BirthMonth(const CTaxData_Form* t1)
{
    if (const TaxData_T1New* t = asT1(t1))
        return t->GetBirthMonth();
    const QDate birth = t1 ? t1->GetDate(TaxData_T1New::BIRTH_DATE) : QDate();
    // A missing or invalid birth date gives 0, so 0 means the month is unknown.
    return birth.isValid() ? birth.month() : 0;
}

int CalcForms::T1DeathMonthInYear(const CTaxData_Form* t1)
{
    const QDate death = t1 ? t1->GetDate(TaxData_T1New::DEATH_DATE) : QDate();
    // Only a death in the tax year counts: a death in June of TaxYear gives 6, one in the year
    // before gives 0.
    return death.isValid() && death.year() == TaxData_T1New::TaxYear ? death.month() : 0;
}

bool CalcForms::T4ContainsIndianItem(const CTaxData_Form* slip)
{
    if (const auto* t4 = dynamic_cast<const TaxData_Slip_T4*>(slip))
        return t4->containIndianItem();
    // For an object that is not of the T4 class, a positive box 71 amount answers yes.
    return slip && Amounts::IsPositive(slip->GetAmount(TaxData_Slip_T4::BOX_71));
}

bool CalcForms::IsSlipOfType(const CTaxData_Form* slip, int slipType)
{
    switch (slipType) {
    // T2202 and T4FHSA are tested by class alone, whatever kind or form type the object reports;
    // every other type needs both the slip kind and a matching form type, and null gives false.
    case SLIP_T2202: return dynamic_cast<const TaxData_Slip_T2202*>(slip) != nullptr;
    case SLIP_T4FHSA: return dynamic_cast<const TaxData_Slip_T4FHSA*>(slip) != nullptr;
    default: return slip && slip->getKind() == CTaxData_Form::KindSlip && slip->getFormType() == slipType;
    }
}

bool CalcForms::T1IsImmigrant(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    // QDate::year() is 0 for an invalid date, so a form with no entry date is not an immigrant in
    // the fallback.
    return t ? t->IsImmigrant() : t1 && t1->GetDate(TaxData_T1New::ENTRY_DATE).year() == TaxData_T1New::TaxYear;
}

bool CalcForms::T1IsEmigrant(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t ? t->IsEmmigrant() : t1 && t1->GetDate(TaxData_T1New::DEPARTURE_DATE).year() == TaxData_T1New::TaxYear;
}

bool CalcForms::T1ShouldProrateAsImmigrant(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    // Without the T1 class, proration applies when the person entered or left the country in the
    // tax year.
    return t ? t->shouldProrateAsImmigrant() : T1IsImmigrant(t1) || T1IsEmigrant(t1);
}

int CalcForms::T1BankruptDaysInTaxYear(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    // No fallback exists here: a form that is not a T1 reports 0 bankrupt days.
    return t ? t->GetBankruptDaysInTaxYear() : 0;
}

bool CalcForms::T1IsDeceasedForEfile(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    // The fallback treats any death month in the tax year as deceased.
    return t ? t->IsDeceasedForEfileReporting() : T1DeathMonthInYear(t1) > 0;
}

bool CalcForms::T1HasSpouse(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->HasSpouse();
}

bool CalcForms::T1CanClaimSpouse(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->CanClaimSpouse();
}

bool CalcForms::T1IsWidowedInTaxYear(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->IsWidowedInTaxYear();
}

int CalcForms::T1SpouseAge(const CTaxData_Form* t1)
{
    if (const TaxData_T1New* t = asT1(t1))
        return t->GetSpouseAge();
    return t1 ? TaxData_T1New::AgeAtYearEnd(t1->GetDate(TaxData_T1New::SPOUSE_BIRTH_DATE)) : 0;
}

double CalcForms::T1SelfEmploymentWithoutLoss(const CTaxData_Form* t1)
{
    if (const TaxData_T1New* t = asT1(t1))
        return t->getSelfEmploymentIncomeWithoutLoss();
    double sum = 0.0;
    if (t1)
        for (int line : TaxData_T1New::SelfEmploymentLines)
            sum += Amounts::PositiveOrZero(t1->GetAmount(line));
    return sum;
}

QString CalcForms::T1ConstructFullName(const CTaxData_Form* t1)
{
    if (const TaxData_T1New* t = asT1(t1))
        return t->ConstructFullName();
    return t1 ? t1->GetText(TaxData_T1New::FIRST_NAME) + QLatin1Char(' ') + t1->GetText(TaxData_T1New::LAST_NAME) : QString();
}

QString CalcForms::T1FullAddressWithoutPostcode(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t ? QString(t->GetFullAddressWithoutPostcode(0)) : QString();
}

void CalcForms::T1GetIncomeThresholds(const CTaxData_Form* t1, QList<double>& thresholds)
{
    if (const TaxData_T1New* t = asT1(t1))
        t->GetIncomeThresholds(thresholds);
}

namespace {
// T may carry const, so a const form is cast to a const target class without casting away const.
template <typename T, typename Form>
T* as(Form* form)
{
    return dynamic_cast<T*>(form);
}
}

bool CalcForms::T1248IsFactualResident(const CTaxData_Form* schD)
{
    const auto* f = as<const TaxData_T1248SchD>(schD);
    return f && f->isFactualResident();
}

void CalcForms::T1198Calculate01(CTaxData_Form* t1198)
{
    if (auto* f = as<TaxData_T1198>(t1198))
        f->Calculate01();
}

void CalcForms::T2209Adjust15Percent(CTaxData_Form* t2209)
{
    if (auto* f = as<TaxData_T2209_2036>(t2209))
        f->Adjust15Percent();
}

void CalcForms::T2209Calculate01(CTaxData_Form* t2209)
{
    if (auto* f = as<TaxData_T2209_2036>(t2209))
        f->Calculate01();
}

void CalcForms::T1032CalculateMaxSplitInc(CTaxData_Form* t1032)
{
    if (auto* f = as<TaxData_T1032_New>(t1032))
        f->CalculateMaxSplitInc();
}

void CalcForms::T1032CalculatePensionInc(CTaxData_Form* t1032)
{
    if (auto* f = as<TaxData_T1032_New>(t1032))
        f->CalculatePensionInc();
}

void CalcForms::T1032CalculateIncomeTax(CTaxData_Form* t1032)
{
    if (auto* f = as<TaxData_T1032_New>(t1032))
        f->CalculateIncomeTax();
}

double CalcForms::T1032F5344(const CTaxData_Form* t1032)
{
    const auto* f = as<const TaxData_T1032_New>(t1032);
    return f ? f->getF5344() : 0.0;
}

void CalcForms::T1032CopyElection(CTaxData_Form* to, const CTaxData_Form* from)
{
    // A null form on either side, or a copy onto itself, changes nothing.
    if (!to || !from || to == from)
        return;
    // The role, the election choice and the elected amount are each form's own.
    const int role = to->GetInt(TaxData_T1032_New::ROLE);
    const int choice = to->GetInt(TaxData_T1032_New::FLAG);
    const double elected = to->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT);
    // The three values were read before this call and are written back after it, so whatever
    // CopyFromShared does to them, the receiving form ends with its own.
    to->CopyFromShared(from);
    to->SetInt(TaxData_T1032_New::ROLE, role);
    to->SetInt(TaxData_T1032_New::FLAG, choice);
    to->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, elected);
}

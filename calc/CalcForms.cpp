#include "CalcForms.h"

#include "CalcFieldIds.h"

#include <CTaxData_Form.h>

#include <QList>

namespace {
namespace T1 = FormIds::T1;
const int kTaxYear = 2025;
}

int CalcForms::T1Age(const CTaxData_Form* t1)
{
    if (!t1)
        return 0;
    const QDate birth = t1->GetDate(T1::BirthDate);
    return birth.isValid() ? kTaxYear - birth.year() : 0;
}

bool CalcForms::T1AgeNotUnder65(const CTaxData_Form* t1)
{
    return T1Age(t1) >= 65;
}

int CalcForms::T1BirthMonth(const CTaxData_Form* t1)
{
    if (!t1)
        return 0;
    const QDate birth = t1->GetDate(T1::BirthDate);
    return birth.isValid() ? birth.month() : 0;
}

int CalcForms::T1DeathMonthInYear(const CTaxData_Form* t1)
{
    if (!t1)
        return 0;
    const QDate death = t1->GetDate(T1::DateOfDeath);
    return death.isValid() && death.year() == kTaxYear ? death.month() : 0;
}

bool CalcForms::T4ContainsIndianItem(const CTaxData_Form* slip)
{
    return slip && slip->GetAmount(71) >= 0.009;
}

bool CalcForms::IsSlipOfType(const CTaxData_Form* slip, int slipType)
{
    return slip && slip->getKind() == CTaxData_Form::KindSlip && slip->getFormType() == slipType;
}

bool CalcForms::T1IsImmigrant(const CTaxData_Form* t1)
{
    return t1 && t1->GetDate(T1::DateOfEntry).year() == kTaxYear;
}

bool CalcForms::T1IsEmigrant(const CTaxData_Form* t1)
{
    return t1 && t1->GetDate(T1::DateOfDeparture).year() == kTaxYear;
}

bool CalcForms::T1ShouldProrateAsImmigrant(const CTaxData_Form* t1)
{
    return T1IsImmigrant(t1) || T1IsEmigrant(t1);
}

int CalcForms::T1BankruptDaysInTaxYear(const CTaxData_Form*)
{
    return 0;
}

bool CalcForms::T1IsDeceasedForEfile(const CTaxData_Form* t1)
{
    return T1DeathMonthInYear(t1) > 0;
}

bool CalcForms::T1HasSpouse(const CTaxData_Form* t1)
{
    return T1Fields::hasSpouse(t1);
}

bool CalcForms::T1CanClaimSpouse(const CTaxData_Form* t1)
{
    return T1Fields::canClaimSpouse(t1);
}

bool CalcForms::T1IsWidowedInTaxYear(const CTaxData_Form* t1)
{
    return T1Fields::isWidowedInTaxYear(t1);
}

int CalcForms::T1SpouseAge(const CTaxData_Form* t1)
{
    if (!t1)
        return 0;
    const QDate birth = t1->GetDate(T1::SpouseBirthDate);
    return birth.isValid() ? kTaxYear - birth.year() : 0;
}

double CalcForms::T1SelfEmploymentWithoutLoss(const CTaxData_Form* t1)
{
    double sum = 0.0;
    if (t1)
        for (int line : {13500, 13700, 13900, 14100, 14300})
            sum += t1->GetAmount(line) >= 0.009 ? t1->GetAmount(line) : 0.0;
    return sum;
}

QString CalcForms::T1ConstructFullName(const CTaxData_Form* t1)
{
    return T1Fields::fullName(t1);
}

QString CalcForms::T1FullAddressWithoutPostcode(const CTaxData_Form* t1)
{
    if (!t1)
        return QString();
    return t1->GetText(T1Fields::MailingStreet) + QStringLiteral(", ") + t1->GetText(T1Fields::MailingCity);
}

void CalcForms::T1GetIncomeThresholds(const CTaxData_Form*, QList<double>&)
{
}

bool CalcForms::T1248IsFactualResident(const CTaxData_Form*)
{
    return false;
}

void CalcForms::T1198Calculate01(CTaxData_Form* form)
{
    if (form)
        form->Update();
}

void CalcForms::T2209Adjust15Percent(CTaxData_Form*)
{
}

void CalcForms::T2209Calculate01(CTaxData_Form*)
{
}

void CalcForms::T1032CalculateMaxSplitInc(CTaxData_Form*)
{
}

void CalcForms::T1032CalculatePensionInc(CTaxData_Form*)
{
}

void CalcForms::T1032CalculateIncomeTax(CTaxData_Form*)
{
}

double CalcForms::T1032F5344(const CTaxData_Form*)
{
    return 0.0;
}

void CalcForms::T1032CopyElection(CTaxData_Form* to, const CTaxData_Form* from)
{
    if (!to || !from || to == from)
        return;
    // The role, the election choice and the elected amount are each form's own.
    namespace F = FormIds::T1032;
    const int role = to->GetInt(F::Role);
    const int choice = to->GetInt(F::ElectionChoice);
    const double elected = to->GetAmount(F::ElectedAmount);
    to->CopyFromShared(from);
    to->SetInt(F::Role, role);
    to->SetInt(F::ElectionChoice, choice);
    to->SetAmount(F::ElectedAmount, elected);
}

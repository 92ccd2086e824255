#pragma once

#include <QList>
#include <QString>

class CTaxData_Form;

// The named steps of the forms library's classes that the calculation helpers
// call on objects they hold as CTaxData_Form (the T1 age tests, the T4's
// Indian-exempt test, class checks). Null objects answer as "nothing".
class CalcForms
{
public:
    static int T1Age(const CTaxData_Form* t1);
    static bool T1AgeNotUnder65(const CTaxData_Form* t1);
    static int T1BirthMonth(const CTaxData_Form* t1);
    // Month of a death in the tax year, 0 when none.
    static int T1DeathMonthInYear(const CTaxData_Form* t1);
    static bool T1IsImmigrant(const CTaxData_Form* t1);
    static bool T1IsEmigrant(const CTaxData_Form* t1);
    static bool T1ShouldProrateAsImmigrant(const CTaxData_Form* t1);
    static int T1BankruptDaysInTaxYear(const CTaxData_Form* t1);
    static bool T1IsDeceasedForEfile(const CTaxData_Form* t1);
    static bool T1HasSpouse(const CTaxData_Form* t1);
    static bool T1CanClaimSpouse(const CTaxData_Form* t1);
    static bool T1IsWidowedInTaxYear(const CTaxData_Form* t1);
    static int T1SpouseAge(const CTaxData_Form* t1);
    static double T1SelfEmploymentWithoutLoss(const CTaxData_Form* t1);
    static QString T1ConstructFullName(const CTaxData_Form* t1);
    static QString T1FullAddressWithoutPostcode(const CTaxData_Form* t1);
    static void T1GetIncomeThresholds(const CTaxData_Form* t1, QList<double>& thresholds);

    static bool T1248IsFactualResident(const CTaxData_Form* schD);
    static void T1198Calculate01(CTaxData_Form* t1198);
    static void T2209Adjust15Percent(CTaxData_Form* t2209);
    static void T2209Calculate01(CTaxData_Form* t2209);
    static void T1032CalculateMaxSplitInc(CTaxData_Form* t1032);
    static void T1032CalculatePensionInc(CTaxData_Form* t1032);
    static void T1032CalculateIncomeTax(CTaxData_Form* t1032);
    static double T1032F5344(const CTaxData_Form* t1032);
    // The pensioner's shared election data into the other form.
    static void T1032CopyElection(CTaxData_Form* to, const CTaxData_Form* from);

    static bool T4ContainsIndianItem(const CTaxData_Form* slip);
    // The object is a slip of that slip type (for the T2202 and the T4FHSA:
    // an object of that slip's class).
    static bool IsSlipOfType(const CTaxData_Form* slip, int slipType);
};

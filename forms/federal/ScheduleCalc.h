#pragma once

// The inner rules of the schedules and forms the passes complete, from
// amounts alone (Schedule 2, 3, 7, 11, T691, T2209, T778, T929, T1-M,
// instalments).
class ScheduleCalc
{
public:
    // Schedule 3: taxable capital gains from the net gain (50% inclusion).
    static double TaxableCapitalGains(double netGain);

    // Schedule 7: the RRSP deduction (line 20800) from the contributions
    // available and the deduction limit; a chosen lower claim is kept.
    static double RrspDeduction(double contributionsAvailable, double deductionLimit, double chosen = -1);

    struct Tuition {
        double line32300 = 0;      // tuition amount claimed
        double line45350 = 0;      // Canada training credit
        double transferable = 0;   // line 23
        double carryForward = 0;   // line 25
    };
    // Schedule 11. incomeField is line 11 (taxable income, or tax / 14.5%),
    // creditsBefore line 12 (the credits that come before tuition).
    static Tuition Schedule11(double eligibleFees, double trainingClaim, double trainingLimit, double foreignFees,
                              double unusedPrior, double incomeField, double creditsBefore, double transferRequested);
    // Line 11 of Schedule 11 from the taxable income and the tax on it.
    static double TuitionIncomeField(double taxableIncome, double taxOnIncome);

    // Schedule 2: the spouse's transferable amounts less the spouse's income
    // above the credits the spouse needs.
    static double SpouseTransfer(double transferable, double spouseIncomeField, double spouseCreditsUsed);

    // T778: the child-care deduction.
    static double ChildCare(double expenses, double earnedIncome, int under7, int from7To16, int disabled);
    // T929: disability supports deduction.
    static double DisabilitySupports(double expenses, double earnedIncome);
    // T1-M: moving expenses deductible against income at the new location.
    static double MovingExpenses(double expenses, double incomeAtNewLocation);

    // T691: the federal minimum tax before the foreign tax credit.
    static double MinimumTax(double adjustedTaxableIncome, double basicMinimumTaxCredit);
    // T2209: the federal foreign tax credit on non-business income.
    static double ForeignTaxCredit(double foreignTaxPaid, double foreignIncome, double propertyIncome,
                                   double netIncome, double basicFederalTax);

    // Quarterly instalments when the net tax owing is above the threshold.
    static double QuarterlyInstalment(double netTaxOwing, bool quebec);
};

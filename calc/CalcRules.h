#pragma once

// Small pure rules of the person calculation: contribution months, benefit
// eligibility thresholds, the whole-dollar rounding of the foreign tax credit
// totals and the pension split cap. They take plain values so that the
// person-return operations stay thin and the rules can be checked directly.
class CalcRules
{
public:
    // Whole dollars as the foreign tax credit totals use them: add 0.5 (or
    // take off 0.5 when the value is -0.009 or less) and drop the fraction.
    static double RoundWholeDollars(double a);

    // CPP contributory months in the tax year (ages 18 to 70). deathMonth is
    // the month of a death in the tax year, 0 when none.
    static int CppContributoryMonths(int age, int birthMonth, int deathMonth, int excludedMonths);
    // QPP contributory months (ages 18 to 72); never negative.
    static int QppContributoryMonths(int age, int birthMonth, int deathMonth, int excludedMonths);

    // Canada workers benefit threshold table: 8 columns per main province
    // (0..3 with the T1 option set, 4..7 without: working-income floor
    // single, floor with family, net-income ceiling single, ceiling family).
    static double CwbThreshold(int province, int column);
    // The person test behind the household reminder. maritalStatus < 2 means a
    // spouse; n is the adjusted net income, s the spouse part, w the working
    // income, hasYoungDependant a dependant aged 0 to 18.
    static bool MayClaimCwb(int age, bool immigrant, int maritalStatus, bool option,
                            bool hasYoungDependant, int province, double w, double n, double s);
    // The floor and ceiling of the likely-eligible test.
    static void LikelyCwbLimits(int province, bool withSpouse, bool children, bool option,
                                double& floor, double& ceiling);
    // w2 must exceed the floor and n2 stay below the ceiling by at least 0.009.
    static bool LikelyCwbPasses(double w2, double n2, double floor, double ceiling);

    // GST/HST credit eligibility by age alone (17-year-olds born January to June).
    static bool GstEligibleByAge(int age, int birthMonth);
    // Ages 18 to 71 inclusive.
    static bool IsUnderRrspAgeLimit(int age);

    // The pension income amount a pension split leaves on line 31400.
    static double PensionSplitCap(double pensionAmount);
    // Taxable part of code-0 scholarships: the exemption is taken once per person.
    static double TaxableScholarships(double code0Total, double otherTotal);
    // One T4A slip's scholarships counted as income with tax deducted.
    static double ScholarshipsWithTax(double box105, int code);
    // Tax deducted on the pension part of a T4A (box 22 x box 16 / (box 16 + box 18)).
    static double T4APensionTaxDeducted(double box22, double box16, double box18);
};

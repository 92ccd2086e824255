#pragma once

// CPP and QPP contributions (Schedule 8 parts 2 to 5, RC381 for the QPP),
// EI premiums (T2204) and PPIP premiums, from amounts alone.
class PensionPlanCalc
{
public:
    // Contribution rates of one plan: the CPP (Schedule 8) or the QPP (RC381).
    struct Plan {
        double baseRate;      // employee base rate
        double firstRate;     // employee first additional rate
        double secondRate;    // employee second additional rate
    };
    static Plan Cpp();
    static Plan Qpp();

    struct Inputs {
        int months = 12;                  // Part 2 line A
        double pensionableEarnings = 0;   // Part 3 line 1 (T4 box 26, else box 14; capped per slip)
        double paidBaseAndFirst = 0;      // Part 3 line 8 (box 16 / box 17)
        double paidSecond = 0;            // Part 3 line 21 (box 16A / box 17A)
        double selfEmployment = 0;        // Part 4/5 line 1 (line 12200 plus T1 line 27)
        double electedNonT4 = 0;          // line 50373 (CPT20)
        double electedT4 = 0;             // line 50399 (CPT20)
    };
    struct Result {
        double line30800 = 0;   // base contributions through employment
        double line22215 = 0;   // enhanced contributions deduction on employment
        double line31000 = 0;   // base contributions on self-employment
        double line22200 = 0;   // deduction on self-employment
        double line42100 = 0;   // contributions payable on self-employment
        double line44800 = 0;   // overpayment
        double requiredBase = 0;      // Part 3 line 11
        double requiredFirst = 0;     // Part 3 line 12
        double requiredSecond = 0;    // Part 3 line 22
        double maxPensionable = 0;    // Part 2 line B
        double maxExemption = 0;      // Part 2 line E
    };
    // Schedule 8 (CPP) or RC381 (QPP rates) for one person.
    static Result Calculate(const Inputs& in, const Plan& plan);

    // Part 2 proration of a 12-month figure, rounded to the cent.
    static double Prorate(double yearly, int months);

    // T2204: the premium required on insurable earnings.
    static double EiRequired(double insurableEarnings, bool quebec);
    // T2204 overpayment (line 45000): premiums paid beyond those required
    // (all premiums when the earnings are 2,000 or less).
    static double EiOverpayment(double insurableEarnings, double premiumsPaid, bool quebec);
    // PPIP premium required on employment earnings.
    static double PpipRequired(double insurableEarnings);

    // PPIP premiums on self-employment income (Schedule 10 Part 2) of a
    // resident of Quebec: the earnings within the maximum insurable earnings
    // left after employment, the premium at the self-employed rate, and its
    // split into the credit (the employee's premium on the same earnings,
    // line 31215) and the deduction (the rest, line 22300).
    struct PpipSelf {
        double insurable = 0;   // self-employment earnings subject to the premium
        double premium = 0;     // premium payable at the self-employed rate
        double credit = 0;      // line 31215
        double deduction = 0;   // line 22300
    };
    static PpipSelf PpipSelfEmployed(double selfEmployment, double employmentInsurable);
};

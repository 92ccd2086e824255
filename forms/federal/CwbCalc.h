#pragma once

// Schedule 6, Canada workers benefit, from amounts alone.
class CwbCalc
{
public:
    struct Inputs {
        bool eligibleSpouse = false;      // an eligible spouse on December 31
        bool eligibleDependant = false;   // an eligible dependant
        bool disabled = false;            // eligible for the disability tax credit
        bool spouseDisabled = false;
        bool spouseClaimsBasic = false;   // the eligible spouse claims the family's basic amount
        double workingIncome = 0;         // line 5, column 1
        double spouseWorkingIncome = 0;   // line 5, column 2
        double adjustedNetIncome = 0;     // line 12, column 1
        double spouseAdjustedNetIncome = 0;
        double acwbBasicSelf = 0;         // RC210 box 10 (line 44)
        double acwbBasicSpouse = 0;       // line 45
        double acwbDisability = 0;        // RC210 box 11 (line 47)
    };
    struct Result {
        double familyWorkingIncome = 0;   // line 6
        double adjustedFamilyNetIncome = 0;   // line 15
        double basic = 0;                 // line 28
        double supplement = 0;            // line 40
        double line45300 = 0;             // line 42 (or 28)
        double line41500 = 0;             // line 49
    };
    static Result Calculate(const Inputs& in);
};

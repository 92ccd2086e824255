#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 8: CPP contributions and overpayment.
class TaxData_Sch8_14 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AGE = 13,
        DECEASED = 14,
        PENSIONABLE_EARNINGS = 20,
        CPP_MONTHS = 21,
        CHOICE = 22,
        CPT20_ELECTION = 23,
        ELECTION_ANSWER = 24,
        ELECTED_AMOUNT = 32,
        CPT30_NEEDED = 33,
        F372_ALLOWED = 34,
        F374_ALLOWED = 35,
        CPP_RETIREMENT = 25,
        T4_INCOME = 26,
        RETIREMENT_MONTHS = 27,
        DISABILITY_MONTHS = 28,
        AMOUNT_K = 29,
        SELF_1 = 30,
        SELF_2 = 31,
        L_50339 = 50339,
        L_50340 = 50340,
        L_50341 = 50341,
        L_50372 = 50372,
        L_50373 = 50373,
        L_50374 = 50374,
        L_50399 = 50399,
        L_22200 = 22200,
        L_22215 = 22215,
        L_30800 = 30800,
        L_31000 = 31000,
        L_42100 = 42100,
        L_44800 = 44800,
        CPP_1 = 900,
        CPP_2 = 901,
        CPP_3 = 902,
        CPP_4 = 903,
        CPP_5 = 904,
        CPP_6 = 905,
        EMPLOYMENT_PRESENT = 40,
        CPP_EXEMPT = 45,
        CPP_SLIPS = 47,
        OTHER_SLIPS = 48,
        CHOICE_CODE_SEEN = 49,
    };

    TaxData_Sch8_14();
    static const FieldTable& Fields();
    // The object's own checks (forms/validation/); non-zero when it found a problem.
    int Validate(int edition, QStringList& messages) const override;

    void getCPPRelatedAmounts(double amounts[6]) const;
    // Part 5 for a working CPP pensioner, else part 3.
    int doWeUsePart3or5() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
    void mockCPPQPPMonthIfNeeded();
};

/*
 * Declares the RC381 form: its field ids, an accessor for the six CPP-related amounts and two
 * further methods.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// RC381: CPP and QPP contributions across provinces.
class TaxData_RC381 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        AGE = 13,
        DECEASED = 14,
        QUEBEC_EARNINGS = 20,
        CPP_EARNINGS = 21,
        CPP_MONTHS = 22,
        QPP_MONTHS = 23,
        SELF_1 = 24,
        SELF_2 = 25,
        ELECTION_1 = 26,
        ELECTION_2 = 27,
        CHOICE = 28,
        CPT20_ELECTION = 32,
        ELECTION_ANSWER = 33,
        ELECTED_AMOUNT = 34,
        // CPT30_NEEDED, F372_ALLOWED and F374_ALLOWED take 29 to 31 even though they are listed
        // after 34; the order in the enum does not set the values.
        CPT30_NEEDED = 29,
        F372_ALLOWED = 30,
        F374_ALLOWED = 31,
        // CPP_1 to CPP_6 must stay consecutive, 900 to 905, since getCPPRelatedAmounts reads CPP_1
        // + 0 through CPP_1 + 5.
        CPP_1 = 900,
        CPP_2 = 901,
        CPP_3 = 902,
        CPP_4 = 903,
        CPP_5 = 904,
        CPP_6 = 905,
        EMPLOYMENT_PRESENT = 40,
        BOX_16 = 41,
        BOX_16A = 42,
        BOX_17 = 43,
        BOX_17A = 44,
        CPP_EXEMPT = 45,
        QPP_EXEMPT = 46,
        CPP_SLIPS = 47,
        QPP_SLIPS = 48,
        CHOICE_CODE_SEEN = 49,
        // These ids are the line numbers in their names, unlike the small ids above.
        L_22200 = 22200,
        L_22215 = 22215,
        L_30800 = 30800,
        L_31000 = 31000,
        L_42100 = 42100,
        L_44800 = 44800,
    };

    TaxData_RC381();
    static const FieldTable& Fields();

    // The six CPP contribution amounts the T1 takes.
    void getCPPRelatedAmounts(double amounts[6]) const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
    void mockCPPQPPMonthIfNeeded();
};

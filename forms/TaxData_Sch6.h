/*
 * Declares the Schedule 6 form as a CFieldForm whose Field enum gives the numeric id under which
 * each value is stored, and Fields() returns the table that describes those ids. Ids named after
 * return lines equal the line number itself, as in L_38100 = 38100, while the other values use
 * small ids from 3 to 28 or ids in the 900s. setACWBAmounts takes the basic and disability amounts
 * as two separate values.
 */
#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Schedule 6: Canada workers benefit.
class TaxData_Sch6 : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        PROVINCE = 7,
        CLAIM_SPOUSE_NO = 20,
        EMIGRANT = 21,
        ANSWER_1 = 22,
        STUDENT_ELIGIBLE = 23,
        U19_NO_SPOUSE = 26,
        U19_NO_DEPENDANT = 27,
        SPOUSE_CLAIMS_BASIC = 28,
        // The listing order is not the id order: ACWB_BASIC and ACWB_DISABILITY take 24 and 25,
        // between STUDENT_ELIGIBLE and U19_NO_SPOUSE, and SIN (3) is listed after FULL_NAME (4).
        ACWB_BASIC = 24,
        ACWB_DISABILITY = 25,
        L_38100 = 38100,
        L_38101 = 38101,
        L_38102 = 38102,
        L_38103 = 38103,
        L_38104 = 38104,
        L_38105 = 38105,
        L_38106 = 38106,
        L_38107 = 38107,
        L_38108 = 38108,
        L_38109 = 38109,
        L_38110 = 38110,
        L_38120 = 38120,
        L_38121 = 38121,
        L_38122 = 38122,
        L_41500 = 41500,
        L_45300 = 45300,
        CWB = 900,
        CWB_DISABILITY = 901,
        SPOUSE_AMOUNT_1 = 910,
        SPOUSE_AMOUNT_2 = 911,
        SPOUSE_AMOUNT_3 = 912,
        SPOUSE_FURTHER = 913,
        OWN_AMOUNT_1 = 914,
        OWN_AMOUNT_2 = 915,
        OWN_AMOUNT_3 = 916,
        OWN_FURTHER = 917,
        SPOUSE_ANSWER = 918,
        OWN_ANSWER = 919,
        SPOUSE_WORKING_INCOME = 920,
        SPOUSE_FURTHER_INCOME = 921,
        SPOUSE_SELF_EMPLOYMENT = 922,
        MARITAL_STATUS = 923,
        OWN_EXEMPT = 924,
        SPOUSE_EXEMPT = 925,
        DISABLED = 926,
        SELF_EMPLOYMENT = 927,
    };

    TaxData_Sch6();
    static const FieldTable& Fields();

    void setACWBAmounts(double basic, double disability);
    // The first part of the schedule is filled.
    bool isFirstPartInNetfile() const;

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    void Calculate01();
};

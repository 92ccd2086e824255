#pragma once

#include "CFieldForm.h"
#include "FormTypes.h"

// Return-information form: the summary of the return,
// last year's summary (165), the re-file copy (159) and the other uses of the class.
class TaxData_T1KSNew : public CFieldForm
{
public:
    enum Field : int {
        FULL_NAME = 4,
        SIN = 3,
        ADDRESS = 5,
        DATE = 11,
        SPOUSE_NAME = 20,
        SPOUSE_SIN = 21,
        REFILE_STATUS = 22,
        L_10100 = 10100,
        L_11300 = 11300,
        L_11400 = 11400,
        L_11500 = 11500,
        L_11900 = 11900,
        L_12000 = 12000,
        L_12100 = 12100,
        L_12600 = 12600,
        L_12700 = 12700,
        L_13000 = 13000,
        L_13500 = 13500,
        L_15000 = 15000,
        L_20800 = 20800,
        L_21400 = 21400,
        L_22900 = 22900,
        L_23600 = 23600,
        L_26000 = 26000,
        L_30000 = 30000,
        L_33500 = 33500,
        L_35000 = 35000,
        L_42000 = 42000,
        L_42800 = 42800,
        L_43500 = 43500,
        L_43700 = 43700,
        L_48200 = 48200,
        L_48400 = 48400,
        L_48500 = 48500,
        // Lines a re-file may not change: pension split and loss claims.
        L_11600 = 11600,
        L_21000 = 21000,
        L_25200 = 25200,
        L_25300 = 25300,
        SCH2_SECTION = 30,
        SCH3_SECTION = 31,
        SCH7_SECTION = 32,
        SCH7_CODE_1 = 33,
        SCH7_CODE_2 = 34,
        SCH9_SECTION = 35,
        SCH11_SECTION = 36,
        T1A_SECTION = 37,
        INSTALMENT_1 = 40,
        INSTALMENT_2 = 41,
        INSTALMENT_3 = 42,
        INSTALMENT_4 = 43,
        GST_CREDIT = 44,
        CCB = 45,
        CARBON_REBATE = 46,
        RRSP_LIMIT_NEXT = 47,
        FIRST_NAME = 60,
        LAST_NAME = 61,
        FULL_NAME_2 = 62,
        FULL_NAME_3 = 63,
        BIRTH_DATE = 64,
        MARITAL_STATUS = 65,
        PROVINCE = 66,
        SPOUSE_NET_INCOME = 67,
        TAX_YEAR = 68,
        RESULT_KIND = 69,
        TAX_RATE = 70,
        CAPITAL_LOSS = 71,
        T1M_CARRY = 72,
        GST_APPLICANT = 73,
        CCB_OPT_OUT = 74,
        PASSWORD = 75,
        PHONE = 76,
        GST_ESTIMATE_2 = 77,
        GST_ESTIMATE_3 = 78,
        OTHER_ESTIMATE = 79,
        // Schedule 2 section.
        S2_AGE = 100,
        S2_PENSION = 101,
        S2_DISABILITY = 102,
        S2_TUITION = 103,
        S2_CAREGIVER = 104,
        S2_TOTAL = 105,
        // Schedule 7 section.
        S7_UNUSED = 110,
        S7_LIMIT = 111,
        S7_CONTRIBUTIONS = 112,
        S7_REPAYMENTS = 113,
        S7_DEDUCTION = 114,
        S7_UNUSED_NEXT = 115,
        // Schedule 9 section.
        S9_DONATIONS = 120,
        S9_CARRIED = 121,
        S9_ALLOWABLE = 122,
        S9_CREDIT = 123,
        // Schedule 11 section.
        S11_FEES = 130,
        S11_CARRY = 131,
        S11_CLAIMED = 132,
        S11_TRANSFERRED = 133,
        S11_TRAINING = 134,
        S11_CARRY_NEXT = 135,
        // Totals the form computes itself.
        INSTALMENT_TOTAL = 140,
        ESTIMATES_TOTAL = 141,
    };

    explicit TaxData_T1KSNew(quint16 formType = FORM_T1KS);
    static const FieldTable& Fields();

    // Member-by-member copy.
    TaxData_T1KSNew& operator=(const TaxData_T1KSNew& other);
    // Clears the copied T1 lines.
    void resetT1Part();

    // ---- calculation steps (computed in forms/federal/, see the steps file) ----
    // The totals of the instalments and of the benefit estimates.
    void Calculate01();
};

/*
 * Defines the return-information summary form: copies of the T1's identity and line amounts,
 * schedule sections, instalments and benefit estimates. One class serves several form types
 * through its constructor argument, and all of them use the same field table. Copy assignment goes
 * through the base's CopyFrom. resetT1Part clears only the copied T1 lines, keeping identity,
 * schedule sections, instalments and estimates.
 */
#include "TaxData_T1KSNew.h"

// Built once as a function-local static and shared by reference with every instance, whatever form
// type it was constructed with.
const FieldTable& TaxData_T1KSNew::Fields()
{
    // The T1 line fields use their line number as id (10100 to 48500), which resetT1Part relies on
    // to find them. Identity, schedule sections, instalments and estimates use ids below 150. The
    // explicit FieldDef entries mark the name copies, marital status, province, tax year, result
    // kind and phone as computed; by its label, RESULT_KIND is 0 for a refund and 1 for a balance
    // owing.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(ADDRESS, Text, FieldComputed, "Address"),
        QF_FIELD(DATE, Date, FieldComputed, "Date"),
        QF_FIELD(SPOUSE_NAME, Text, FieldComputed, "Spouse's name"),
        QF_FIELD(SPOUSE_SIN, Text, FieldComputed, "Spouse's SIN"),
        QF_INT(REFILE_STATUS, "Re-file status"),
        QF_AMTC(L_10100, "Line 10100 - Employment income"),
        QF_AMTC(L_11300, "Line 11300 - Old age security pension"),
        QF_AMTC(L_11400, "Line 11400 - CPP or QPP benefits"),
        QF_AMTC(L_11500, "Line 11500 - Other pensions and superannuation"),
        QF_AMTC(L_11900, "Line 11900 - Employment insurance and other benefits"),
        QF_AMTC(L_12000, "Line 12000 - Taxable amount of dividends"),
        QF_AMTC(L_12100, "Line 12100 - Interest and other investment income"),
        QF_AMTC(L_12600, "Line 12600 - Net rental income"),
        QF_AMTC(L_12700, "Line 12700 - Taxable capital gains"),
        QF_AMTC(L_13000, "Line 13000 - Other income"),
        QF_AMTC(L_13500, "Line 13500 - Net business income"),
        QF_AMTC(L_15000, "Line 15000 - Total income"),
        QF_AMTC(L_20800, "Line 20800 - RRSP deduction"),
        QF_AMTC(L_21400, "Line 21400 - Child care expenses"),
        QF_AMTC(L_22900, "Line 22900 - Other employment expenses"),
        QF_AMTC(L_23600, "Line 23600 - Net income"),
        QF_AMTC(L_26000, "Line 26000 - Taxable income"),
        QF_AMTC(L_30000, "Line 30000 - Basic personal amount"),
        QF_AMTC(L_33500, "Line 33500 - Federal non-refundable tax credit amounts"),
        QF_AMTC(L_35000, "Line 35000 - Total federal non-refundable tax credits"),
        QF_AMTC(L_42000, "Line 42000 - Net federal tax"),
        QF_AMTC(L_42800, "Line 42800 - Provincial or territorial tax"),
        QF_AMTC(L_43500, "Line 43500 - Total payable"),
        QF_AMTC(L_43700, "Line 43700 - Total income tax deducted"),
        QF_AMTC(L_48200, "Line 48200 - Total credits"),
        QF_AMTC(L_48400, "Line 48400 - Refund"),
        QF_AMTC(L_48500, "Line 48500 - Balance owing"),
        QF_AMTC(L_11600, "Line 11600 - Elected split-pension amount"),
        QF_AMTC(L_21000, "Line 21000 - Deduction for elected split-pension amount"),
        QF_AMTC(L_25200, "Line 25200 - Non-capital losses of other years"),
        QF_AMTC(L_25300, "Line 25300 - Net capital losses of other years"),
        QF_AMTC(SCH2_SECTION, "Amounts transferred from your spouse (Schedule 2, line 32600)"),
        QF_AMTC(S2_AGE, "Spouse's age amount"),
        QF_AMTC(S2_PENSION, "Spouse's pension income amount"),
        QF_AMTC(S2_DISABILITY, "Spouse's disability amount"),
        QF_AMTC(S2_TUITION, "Spouse's tuition amount"),
        QF_AMTC(S2_CAREGIVER, "Spouse's Canada caregiver amount for infirm children"),
        QF_AMTC(S2_TOTAL, "Total of the spouse's amounts"),
        QF_AMTC(SCH3_SECTION, "Schedule 3 section"),
        QF_AMTC(SCH7_SECTION, "RRSP deduction (Schedule 7, line 20800)"),
        QF_FIELD(SCH7_CODE_1, Int, FieldComputed, "Schedule 7 code 1"),
        QF_FIELD(SCH7_CODE_2, Int, FieldComputed, "Schedule 7 code 2"),
        QF_AMTC(S7_UNUSED, "Unused RRSP contributions from previous years"),
        QF_AMTC(S7_LIMIT, "RRSP deduction limit for 2025"),
        QF_AMTC(S7_CONTRIBUTIONS, "RRSP, PRPP and SPP contributions"),
        QF_AMTC(S7_REPAYMENTS, "Repayments under the HBP and the LLP"),
        QF_AMTC(S7_DEDUCTION, "RRSP deduction"),
        QF_AMTC(S7_UNUSED_NEXT, "Unused contributions available for 2026"),
        QF_AMTC(SCH9_SECTION, "Donations and gifts credit (Schedule 9, line 34900)"),
        QF_AMTC(S9_DONATIONS, "Donations made in 2025"),
        QF_AMTC(S9_CARRIED, "Donations carried forward"),
        QF_AMTC(S9_ALLOWABLE, "Allowable charitable donations and government gifts"),
        QF_AMTC(S9_CREDIT, "Donations and gifts credit"),
        QF_AMTC(SCH11_SECTION, "Federal tuition amount claimed (Schedule 11, line 32300)"),
        QF_AMTC(S11_FEES, "Eligible tuition fees"),
        QF_AMTC(S11_CARRY, "Unused tuition amounts from previous years"),
        QF_AMTC(S11_CLAIMED, "Federal tuition amount claimed"),
        QF_AMTC(S11_TRANSFERRED, "Tuition amount transferred"),
        QF_AMTC(S11_TRAINING, "Canada training credit"),
        QF_AMTC(S11_CARRY_NEXT, "Unused tuition amounts available for 2026"),
        QF_AMTC(INSTALMENT_TOTAL, "Instalments for 2026"),
        QF_AMTC(ESTIMATES_TOTAL, "Estimated benefits"),
        QF_AMTC(T1A_SECTION, "T1A section"),
        QF_AMTC(INSTALMENT_1, "Instalment due March 15"),
        QF_AMTC(INSTALMENT_2, "Instalment due June 15"),
        QF_AMTC(INSTALMENT_3, "Instalment due September 15"),
        QF_AMTC(INSTALMENT_4, "Instalment due December 15"),
        QF_AMTC(GST_CREDIT, "Estimated GST/HST credit"),
        QF_AMTC(CCB, "Estimated Canada child benefit"),
        QF_AMT(CARBON_REBATE, "Estimated other benefits"),
        QF_AMTC(RRSP_LIMIT_NEXT, "RRSP deduction limit for 2026"),
        FieldDef{FIRST_NAME, FieldKind::Text, quint8(FieldComputed), "First name", nullptr, nullptr, 0.0},
        FieldDef{LAST_NAME, FieldKind::Text, quint8(FieldComputed), "Last name", nullptr, nullptr, 0.0},
        FieldDef{FULL_NAME_2, FieldKind::Text, quint8(FieldComputed), "Name (second copy)", nullptr, nullptr, 0.0},
        FieldDef{FULL_NAME_3, FieldKind::Text, quint8(FieldComputed), "Name (third copy)", nullptr, nullptr, 0.0},
        QF_FIELD(BIRTH_DATE, Date, FieldComputed, "Date of birth"),
        FieldDef{MARITAL_STATUS, FieldKind::Int, quint8(FieldComputed), "Marital status", nullptr, nullptr, 0.0},
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldComputed), "Province or territory", nullptr, nullptr, 0.0},
        QF_AMTC(SPOUSE_NET_INCOME, "Spouse's net income"),
        FieldDef{TAX_YEAR, FieldKind::Text, quint8(FieldComputed), "Tax year", nullptr, nullptr, 0.0},
        FieldDef{RESULT_KIND, FieldKind::Int, quint8(FieldComputed), "Result kind (0 refund, 1 balance)", nullptr, nullptr, 0.0},
        QF_AMTC(TAX_RATE, "Tax as a percentage of total income"),
        QF_AMTC(CAPITAL_LOSS, "Net capital loss"),
        QF_AMTC(T1M_CARRY, "Moving expenses to carry forward"),
        QF_INT(GST_APPLICANT, "This return applies for the GST/HST credit of the couple"),
        QF_INT(CCB_OPT_OUT, "No Canada child benefit estimate on this return"),
        QF_FIELD(PASSWORD, Text, FieldComputed, "Return password"),
        FieldDef{PHONE, FieldKind::Text, quint8(FieldComputed), "Telephone number", nullptr, nullptr, 0.0},
        QF_AMTC(GST_ESTIMATE_2, "Further estimate 1"),
        QF_AMTC(GST_ESTIMATE_3, "Further estimate 2"),
        QF_AMTC(OTHER_ESTIMATE, "Further estimate 3"),
    };
    return table;
}

// formType defaults to FORM_T1KS; other form types reuse the same table and title.
TaxData_T1KSNew::TaxData_T1KSNew(quint16 formType) : CFieldForm(KindForm, formType, Fields(), "Return Information (Summary)")
{
    // Sets CarryNever, whereas the T1 form sets CarryAlways.
    setCarryMode(CarryNever);
}

// Hands the whole copy to the base's CopyFrom with a pointer to the other form, then returns *this
// for chaining.
TaxData_T1KSNew& TaxData_T1KSNew::operator=(const TaxData_T1KSNew& other)
{
    CopyFrom(&other);
    return *this;
}

// Resets every field whose id lies in [10000, 50000). That covers each line from 10100 to 48500,
// including 11600, 21000, 25200 and 25300. Fields such as SCH2_SECTION (30), S2_AGE (100) and
// INSTALMENT_TOTAL (140) keep their values.
void TaxData_T1KSNew::resetT1Part()
{
    // resetAt takes a position, so each id is first turned back into its index in the table with
    // indexOf.
    for (const FieldDef& f : fieldTable())
        if (f.id >= 10000 && f.id < 50000)
            values().resetAt(fieldTable().indexOf(f.id));
}

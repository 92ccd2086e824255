/*
 * Describes Schedule 6, the Canada workers benefit, to the field framework and adds two helpers.
 * Fields defines the province, eligibility answers, the 381xx question and amount lines, the
 * benefit results, and paired spouse and own amounts that the labels tie to the spouse's schedule;
 * the constructor registers it under FORM_SCH6. setACWBAmounts stores the two RC210 advance
 * amounts, and isFirstPartInNetfile reports whether any part-one answer is present.
 */
#include "TaxData_Sch6.h"

#include "Amounts.h"

const FieldTable& TaxData_Sch6::Fields()
{
    // PROVINCE's option list has fourteen entries with None first. Questions 38100 to 38104 are
    // stored as amounts, 1 meaning yes and 2 no per their labels, while 38105 is an Int choice
    // whose trailing 2.0 equals the index of its last option.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldComputed), "Province or territory", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_FLAG(CLAIM_SPOUSE_NO, "You do not have an eligible spouse"),
        QF_FIELD(EMIGRANT, Flag, FieldComputed, "Emigrant"),
        FieldDef{ANSWER_1, FieldKind::Int, quint8(FieldEntered), "Full-time student for more than 13 weeks", "Not answered|Yes|No", nullptr, 0.0},
        QF_INT(STUDENT_ELIGIBLE, "Student eligibility"),
        QF_FLAG(U19_NO_SPOUSE, "You had no eligible spouse on December 31, 2025"),
        QF_FLAG(U19_NO_DEPENDANT, "You had no eligible dependant on December 31, 2025"),
        QF_FLAG(SPOUSE_CLAIMS_BASIC, "Your eligible spouse claims the basic Canada workers benefit for your family"),
        QF_AMTC(ACWB_BASIC, "ACWB received (RC210 box 10)"),
        QF_AMTC(ACWB_DISABILITY, "ACWB disability supplement (RC210 box 11)"),
        QF_AMT(L_38100, "Line 38100 - Do you have an eligible dependant? (1 yes, 2 no)"),
        QF_AMT(L_38101, "Line 38101 - Do you have an eligible spouse? (1 yes, 2 no)"),
        QF_AMT(L_38102, "Line 38102 - Are you claiming the basic CWB? (1 yes, 2 no)"),
        QF_AMT(L_38103, "Line 38103 - Are you eligible for the disability tax credit? (1 yes, 2 no)"),
        QF_AMT(L_38104, "Line 38104 - Is your eligible spouse eligible for the DTC? (1 yes, 2 no)"),
        FieldDef{L_38105, FieldKind::Int, quint8(FieldEntered), "Include tax-exempt income in working income (field 38105)", "Yes|No|Not answered", nullptr, 2.0},
        QF_AMT(L_38106, "Line 38106 - Taxable scholarships, fellowships, bursaries and artists' project grants"),
        QF_AMT(L_38107, "Line 38107 - Tax-exempt working income earned on a reserve and emergency volunteer allowance"),
        QF_AMT(L_38108, "Line 38108 - Working income"),
        QF_AMT(L_38109, "Line 38109 - Net exempt income earned on a reserve and emergency volunteer allowance"),
        QF_AMT(L_38110, "Line 38110 - Adjusted net income"),
        QF_AMT(L_38120, "Line 38120 - Total basic ACWB paid to you (RC210 box 10)"),
        QF_AMT(L_38121, "Line 38121 - Total basic ACWB paid to your spouse (RC210 box 10)"),
        QF_AMT(L_38122, "Line 38122 - Total ACWB disability supplement paid to you (RC210 box 11)"),
        QF_AMTC(L_41500, "Advanced Canada workers benefit"),
        QF_AMTC(L_45300, "Canada workers benefit"),
        QF_AMTC(CWB, "Canada workers benefit"),
        QF_AMTC(CWB_DISABILITY, "Disability supplement"),
        QF_AMTC(SPOUSE_AMOUNT_1, "Spouse's working income (from the spouse's schedule)"),
        QF_AMTC(SPOUSE_AMOUNT_2, "Spouse's adjusted net income (from the spouse's schedule)"),
        QF_AMTC(SPOUSE_AMOUNT_3, "Spouse's exempt income (from the spouse's schedule)"),
        QF_AMTC(SPOUSE_FURTHER, "Spouse's disability supplement income (from the spouse's schedule)"),
        QF_AMTC(OWN_AMOUNT_1, "Your working income (for the spouse's schedule)"),
        QF_AMTC(OWN_AMOUNT_2, "Your adjusted net income (for the spouse's schedule)"),
        QF_AMTC(OWN_AMOUNT_3, "Your exempt income (for the spouse's schedule)"),
        QF_AMTC(OWN_FURTHER, "Your disability supplement income (for the spouse's schedule)"),
        QF_FIELD(SPOUSE_ANSWER, Int, FieldComputed, "Spouse's answer: the spouse claims the basic amount"),
        FieldDef{OWN_ANSWER, FieldKind::Int, quint8(FieldEntered), "You claim the basic amount for the family", "Not answered|Yes|No", nullptr, 0.0},
        QF_AMTC(SPOUSE_WORKING_INCOME, "Spouse's employment income"),
        QF_AMTC(SPOUSE_FURTHER_INCOME, "Spouse's other working income"),
        QF_AMTC(SPOUSE_SELF_EMPLOYMENT, "Spouse's self-employment income"),
        FieldDef{MARITAL_STATUS, FieldKind::Int, quint8(FieldComputed), "Marital status", nullptr, nullptr, 0.0},
        QF_AMTC(OWN_EXEMPT, "Tax-exempt income"),
        QF_AMTC(SPOUSE_EXEMPT, "Spouse's tax-exempt income"),
        FieldDef{DISABLED, FieldKind::Flag, quint8(FieldComputed), "Eligible for the disability tax credit", nullptr, nullptr, 0.0},
        QF_AMTC(SELF_EMPLOYMENT, "Self-employment income"),
    };
    // Shared by every instance; the table is built once, on the first call.
    return table;
}

TaxData_Sch6::TaxData_Sch6() : CFieldForm(KindForm, FORM_SCH6, Fields(), "Schedule 6 - Canada Workers Benefit")
{
}

// Overwrites both amounts on every call, zero included.
void TaxData_Sch6::setACWBAmounts(double basic, double disability)
{
    SetAmount(ACWB_BASIC, basic);
    SetAmount(ACWB_DISABILITY, disability);
}

bool TaxData_Sch6::isFirstPartInNetfile() const
{
    // Walks every integer id from L_38100 to L_38110 inclusive and counts only ids whose kind is
    // Amount, so an Int field in the range, such as L_38105 if its id falls there, is skipped; the
    // first amount that Amounts::IsPresent accepts ends the loop with true.
    for (int id = L_38100; id <= L_38110; ++id)
        if (values().kindOf(id) == FieldKind::Amount && Amounts::IsPresent(GetAmount(id)))
            return true;
    // With no amount present, any non-zero ANSWER_1 still counts; in its option list Not
    // answered|Yes|No, 0 is the first entry.
    return GetInt(ANSWER_1) != 0;
}

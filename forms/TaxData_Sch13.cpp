/*
 * Defines Schedule 13's fields, registers them under FORM_SCH13 and exposes the RESULT amount
 * through getResult.
 */
#include "TaxData_Sch13.h"

const FieldTable& TaxData_Sch13::Fields()
{
    // Local ids 20 to 23 and 900 sit apart from the five-digit ids 53550, 54493 and 54494, so the
    // two numbering schemes cannot collide.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(SELF_EMPLOYMENT, "Self-employment income"),
        QF_AMT(OTHER, "Other eligible earnings"),
        QF_AMT(T4_INSURABLE, "Insurable earnings from employment (T4 box 24)"),
        QF_FLAG(OWN_INSURABLE, "Enter the insurable earnings from employment here"),
        QF_AMT(L_53550, "Field 53550 - Insurable earnings from employment (box 24 of all T4 slips)"),
        QF_AMT(L_54493, "Employment income with PPIP premiums on EI-exempt T4 slips (field 54493)"),
        QF_AMT(L_54494, "Tax-exempt employment income (field 54494)"),
        QF_AMTC(RESULT, "EI premiums payable"),
    };
    return table;
}

TaxData_Sch13::TaxData_Sch13() : CFieldForm(KindForm, FORM_SCH13, Fields(), "Schedule 13 - Employment Insurance Premiums on Self-Employment and Other Eligible Earnings")
{
}

// Returns the RESULT amount (id 900) as stored; it computes nothing itself.
double TaxData_Sch13::getResult() const
{
    return GetAmount(RESULT);
}

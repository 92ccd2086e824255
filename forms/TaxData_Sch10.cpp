#include "TaxData_Sch10.h"

const FieldTable& TaxData_Sch10::Fields()
{
    // Name and SIN go through QF_FIELD with FieldComputed here, where the other schedules in these
    // files use QF_TEXT.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_AMTC(SELF_EMPLOYMENT, "Net self-employment income (lines 12200, 13500, 13700, 13900, 14100 and 14300)"),
        QF_AMTC(EMPLOYMENT_INSURABLE, "PPIP insurable earnings from employment (box 56 of all T4 slips)"),
        QF_AMTC(INSURABLE, "Self-employment income subject to PPIP premiums"),
        QF_AMTC(PREMIUM, "PPIP premiums payable on self-employment income"),
        QF_AMTC(L_22300, "Deduction for PPIP premiums on self-employment income"),
        QF_AMTC(L_31215, "PPIP premiums on self-employment income (credit)"),
    };
    return table;
}

TaxData_Sch10::TaxData_Sch10() : CFieldForm(KindForm, FORM_SCH10, Fields(), "Schedule 10 - Provincial Parental Insurance Plan (PPIP) Premiums on Self-Employment Income")
{
}

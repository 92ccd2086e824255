#include "TaxData_Sch10.h"

const FieldTable& TaxData_Sch10::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(SELF_EMPLOYMENT, "Net self-employment income"),
        QF_AMTC(L_22300, "Deduction for PPIP premiums on self-employment income"),
        QF_AMTC(L_31215, "PPIP premiums payable on self-employment income"),
    };
    return table;
}

TaxData_Sch10::TaxData_Sch10() : CFieldForm(KindForm, FORM_SCH10, Fields(), "Schedule 10 - Employment Insurance Premiums on Self-Employment and Other Eligible Earnings")
{
}

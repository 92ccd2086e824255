#include "TaxData_T777Covid19.h"

const FieldTable& TaxData_T777Covid19::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_INT(DAYS, "Days worked at home"),
        QF_AMT(EXPENSES, "Expenses"),
        QF_AMTC(RESULT, "Deduction"),
    };
    return table;
}

TaxData_T777Covid19::TaxData_T777Covid19() : CFieldForm(KindForm, FORM_T777S, Fields(), "T777S - Statement of Employment Expenses for Working at Home")
{
}

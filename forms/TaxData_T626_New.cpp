#include "TaxData_T626_New.h"

const FieldTable& TaxData_T626_New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(OVERSEAS_INCOME, "Overseas employment income"),
        QF_INT(DAYS, "Days of overseas employment"),
        QF_AMTC(CREDIT, "Overseas employment tax credit (nil: the credit ended after 2015)"),
    };
    return table;
}

TaxData_T626_New::TaxData_T626_New() : CFieldForm(KindForm, FORM_T626, Fields(), "T626 - Overseas Employment Tax Credit (no credit for 2016 and later years)")
{
}

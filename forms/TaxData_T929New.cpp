#include "TaxData_T929New.h"

const FieldTable& TaxData_T929New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENSES, "Disability supports expenses"),
        QF_AMTC(EARNED_INCOME, "Earned income"),
        QF_AMTC(L_21500, "Disability supports deduction"),
    };
    return table;
}

TaxData_T929New::TaxData_T929New() : CFieldForm(KindForm, FORM_T929, Fields(), "T929 - Disability Supports Deduction")
{
}

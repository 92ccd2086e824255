#include "TaxData_Sch12_2016.h"

const FieldTable& TaxData_Sch12_2016::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENSES, "Eligible expenses"),
        QF_AMTC(L_31285, "Home accessibility expenses"),
    };
    return table;
}

TaxData_Sch12_2016::TaxData_Sch12_2016() : CFieldForm(KindForm, FORM_SCH12_2016, Fields(), "Schedule 12 - Home Accessibility Expenses")
{
}

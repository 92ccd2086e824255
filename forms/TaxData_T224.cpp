#include "TaxData_T224.h"

const FieldTable& TaxData_T224::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(CHILD_CARE_DEDUCTION, "Child care expenses deduction (line 21400 of your return)"),
        QF_AMTC(FAMILY_INCOME, "Adjusted family income"),
        QF_AMTC(RATE, "Credit rate (%)"),
        QF_AMTC(CARE_CREDIT, "Ontario CARE tax credit (line 63050 of Form ON479)"),
    };
    return table;
}

TaxData_T224::TaxData_T224()
    : CFieldForm(KindForm, FORM_T224, Fields(),
                 "ON479-A - Ontario Childcare Access and Relief from Expenses (CARE) Tax Credit")
{
}

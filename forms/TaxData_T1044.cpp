/*
 * Defines the T1044 form with a three-field static table (name, date, business number) and a
 * constructor that registers that table with CFieldForm.
 */
#include "TaxData_T1044.h"

const FieldTable& TaxData_T1044::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_DATE(DATE, "Date"),
        QF_TEXT(BUSINESS_NUMBER, "Business number"),
    };
    return table;
}

TaxData_T1044::TaxData_T1044() : CFieldForm(KindForm, FORM_T1044, Fields(), "T1044 - Non-Profit Organization Information Return")
{
}

#include "TaxData_T777New.h"

const FieldTable& TaxData_T777New::Fields()
{
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(EMPLOYMENT_INCOME, "Employment income"),
        FieldDef{EXPENSES, FieldKind::Table, quint8(FieldEntered), "Expenses", nullptr, &expRows, 0.0},
        QF_AMTC(L_22900, "Employment expenses"),
        QF_AMTC(RESULT, "Employment expenses"),
        QF_AMTC(RESULT_MINTAX, "Expenses for minimum tax"),
    };
    return table;
}

TaxData_T777New::TaxData_T777New() : CFieldForm(KindForm, FORM_T777, Fields(), "T777 - Statement of Employment Expenses")
{
}

#include "TaxData_T225.h"

const FieldTable& TaxData_T225::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{AGE, FieldKind::Int, quint8(FieldComputed), "Age at the end of the year", nullptr, nullptr, 0.0},
        QF_AMT(AMOUNT, "Amount"),
        QF_AMTC(RESULT, "Result"),
    };
    return table;
}

TaxData_T225::TaxData_T225() : CFieldForm(KindForm, FORM_T225, Fields(), "T225 - Ontario Support Amounts (second)")
{
}

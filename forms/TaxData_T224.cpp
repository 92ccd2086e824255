#include "TaxData_T224.h"

const FieldTable& TaxData_T224::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(AMOUNT, "Amount"),
        QF_AMTC(RESULT, "Result"),
    };
    return table;
}

TaxData_T224::TaxData_T224() : CFieldForm(KindForm, FORM_T224, Fields(), "T224 - Ontario Support Amounts")
{
}

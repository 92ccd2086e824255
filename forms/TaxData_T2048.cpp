#include "TaxData_T2048.h"

const FieldTable& TaxData_T2048::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(AMOUNT, "Eligible amount"),
        QF_AMTC(L_25395, "Deduction for qualifying cooperative conversions"),
    };
    return table;
}

TaxData_T2048::TaxData_T2048() : CFieldForm(KindForm, FORM_T2048, Fields(), "T2048 - Capital Gains Deferral for Qualifying Cooperative Conversions")
{
}

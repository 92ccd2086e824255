#include "TaxData_T936New.h"

const FieldTable& TaxData_T936New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(L_67650, "Field 67650"),
        QF_AMT(L_67820, "Field 67820"),
        QF_AMT(L_67830, "Field 67830"),
        QF_AMT(L_67840, "Field 67840"),
        QF_AMT(L_67860, "Field 67860"),
        QF_AMT(L_68080, "Field 68080"),
        QF_AMT(L_68100, "Field 68100"),
        QF_AMT(L_68110, "Field 68110"),
        QF_AMT(L_68140, "Capital gains from mutual funds and shares (field 68140)"),
        QF_AMT(L_68150, "Field 68150"),
        QF_AMTC(CNIL, "Cumulative net investment loss"),
    };
    return table;
}

TaxData_T936New::TaxData_T936New() : CFieldForm(KindForm, FORM_T936, Fields(), "T936 - Calculation of Cumulative Net Investment Loss")
{
}

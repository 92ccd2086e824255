#include "TaxData_T1170.h"

const FieldTable& TaxData_T1170::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(AMOUNT_1, "Amount 1"),
        QF_AMT(AMOUNT_2, "Amount 2"),
        QF_AMT(AMOUNT_3, "Amount 3"),
        QF_AMT(AMOUNT_4, "Amount 4"),
        QF_AMT(AMOUNT_5, "Amount 5"),
        QF_AMT(AMOUNT_6, "Amount 6"),
        QF_AMT(AMOUNT_7, "Amount 7"),
        QF_AMT(AMOUNT_8, "Amount 8"),
        QF_AMTC(L_67890, "Field 67890"),
    };
    return table;
}

TaxData_T1170::TaxData_T1170() : CFieldForm(KindForm, FORM_T1170, Fields(), "T1170 - Capital Gains on Gifts of Certain Capital Property")
{
}

double TaxData_T1170::getF67890() const
{
    return GetAmount(L_67890);
}

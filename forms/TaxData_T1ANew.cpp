#include "TaxData_T1ANew.h"

const FieldTable& TaxData_T1ANew::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_DATE(DATE, "Date"),
        QF_AMT(AMOUNT_1, "Amount 1"),
        QF_AMT(AMOUNT_2, "Amount 2"),
        QF_AMT(AMOUNT_3, "Amount 3"),
        QF_AMT(AMOUNT_4, "Amount 4"),
        QF_AMT(AMOUNT_5, "Amount 5"),
        QF_AMT(AMOUNT_6, "Amount 6"),
        QF_AMT(AMOUNT_7, "Amount 7"),
        QF_AMT(AMOUNT_8, "Amount 8"),
        QF_AMT(AMOUNT_9, "Amount 9"),
        QF_AMT(AMOUNT_10, "Amount 10"),
        QF_AMT(AMOUNT_11, "Amount 11"),
        QF_AMT(AMOUNT_12, "Amount 12"),
        QF_AMT(AMOUNT_13, "Amount 13"),
        QF_AMT(AMOUNT_14, "Amount 14"),
        QF_AMT(AMOUNT_15, "Amount 15"),
    };
    return table;
}

TaxData_T1ANew::TaxData_T1ANew() : CFieldForm(KindForm, FORM_T1A, Fields(), "T1A - Request for Loss Carryback")
{
}

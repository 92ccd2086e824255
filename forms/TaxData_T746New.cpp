#include "TaxData_T746New.h"

const FieldTable& TaxData_T746New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(REFUND_AMOUNT, "Refund of unused contributions included in income"),
        QF_AMT(UNUSED_PRIOR, "Unused contributions at the end of 2024"),
        QF_AMT(CONTRIBUTIONS, "Contributions made for 2025"),
        QF_AMT(DEDUCTED, "Contributions deducted, designated as repayments or transferred for 2025"),
        QF_AMTC(UNDEDUCTED, "Contributions not deducted"),
        QF_AMTC(DEDUCTION, "Deduction"),
    };
    return table;
}

TaxData_T746New::TaxData_T746New() : CFieldForm(KindForm, FORM_T746, Fields(), "T746 - Calculating Your Deduction for Refund of Unused RRSP, PRPP and SPP Contributions")
{
}

/*
 * Builds the T5006 slip's table of two cost and reduction pairs plus another amount, and hands it
 * to CSlipForm with the slip kind, the SLIP_T5006 id and the title.
 */
#include "TaxData_Slip_T5006.h"

const FieldTable& TaxData_Slip_T5006::Fields()
{
    // The pairs are kept apart by id: series 1 is 1051 and 1052, and series 2 is 1053 and 1054.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(CLASS_A_COST_1, "Cost of class A shares, first series"),
        QF_AMT(REDUCTION_1, "Reduction of the first series"),
        QF_AMT(CLASS_A_COST_2, "Cost of class A shares, second series"),
        QF_AMT(REDUCTION_2, "Reduction of the second series"),
        QF_AMT(AMOUNT, "Other amount"),
    };
    return table;
}

TaxData_Slip_T5006::TaxData_Slip_T5006() : CSlipForm(KindSlip, SLIP_T5006, Fields(), "T5006 - Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares")
{
}

/*
 * Defines the RC62 slip's table, a payer name plus box 10 and box 12 amounts whose ids equal their
 * box numbers, and registers it under SLIP_RC62.
 */
#include "TaxData_Slip_RC62.h"

const FieldTable& TaxData_Slip_RC62::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_10, "Box 10 - UCCB payment"),
        QF_AMT(BOX_12, "Box 12 - UCCB repayment"),
    };
    return table;
}

TaxData_Slip_RC62::TaxData_Slip_RC62() : CSlipForm(KindSlip, SLIP_RC62, Fields(), "RC62 - Universal Child Care Benefit Statement")
{
}

/*
 * Defines the RC210 slip's table, a payer name plus box 10 and box 11 amounts whose ids equal
 * their box numbers, and registers it under SLIP_RC210.
 */
#include "TaxData_Slip_RC210.h"

const FieldTable& TaxData_Slip_RC210::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_10, "Box 10 - Basic ACWB"),
        QF_AMT(BOX_11, "Box 11 - ACWB disability supplement"),
    };
    return table;
}

TaxData_Slip_RC210::TaxData_Slip_RC210() : CSlipForm(KindSlip, SLIP_RC210, Fields(), "RC210 - Advanced Canada Workers Benefit Statement")
{
}

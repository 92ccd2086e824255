/*
 * Defines the T1204 slip's table and registers it under SLIP_T1204. Only the BOX_82 and BOX_84
 * names appear, since the header's aliases share those ids.
 */
#include "TaxData_Slip_T1204.h"

const FieldTable& TaxData_Slip_T1204::Fields()
{
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_82, "Box 82 - Contract service payments"),
        QF_AMT(BOX_84, "Box 84 - Service and goods payments"),
    };
    return table;
}

TaxData_Slip_T1204::TaxData_Slip_T1204() : CSlipForm(KindSlip, SLIP_T1204, Fields(), "T1204 - Government Service Contract Payments")
{
}

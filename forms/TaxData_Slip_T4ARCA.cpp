/*
 * Builds the T4A-RCA slip's table of seven amount boxes and a payer name, and hands it to
 * CSlipForm with the slip kind, the SLIP_T4ARCA id and the title.
 */
#include "TaxData_Slip_T4ARCA.h"

const FieldTable& TaxData_Slip_T4ARCA::Fields()
{
    // Built on the first call only; later calls return the same static table.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_12, "Box 12 - Distributions"),
        QF_AMT(BOX_14, "Box 14 - Other amounts"),
        QF_AMT(BOX_16, "Box 16 - Amounts from the purchase of an interest"),
        QF_AMT(BOX_18, "Box 18 - Contribution refunds"),
        QF_AMT(BOX_20, "Box 20 - Amounts to a non-resident"),
        QF_AMT(BOX_22, "Box 22 - Income tax deducted"),
        QF_AMT(BOX_24, "Box 24 - Eligible amount for pension splitting"),
    };
    return table;
}

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : CSlipForm(KindSlip, SLIP_T4ARCA, Fields(), "T4A-RCA - Statement of Distributions from a Retirement Compensation Arrangement")
{
}

/*
 * The T4A(OAS) field table holds a payer-name text and six amount boxes. It is built once on first
 * call and shared by every slip object.
 */
#include "CSlipData_T4AOAS.h"

const FieldTable& CSlipData_T4AOAS::Fields()
{
    // This is a function-local static: it is built on first use and lives until the program ends.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_18, "Box 18 - Taxable pension paid"),
        QF_AMT(BOX_19, "Box 19 - Gross pension paid"),
        QF_AMT(BOX_20, "Box 20 - Overpayment recovered"),
        QF_AMT(BOX_21, "Box 21 - Net supplements paid"),
        QF_AMT(BOX_22, "Box 22 - Income tax deducted"),
        QF_AMT(BOX_23, "Box 23 - Non-resident tax deducted"),
    };
    return table;
}

CSlipData_T4AOAS::CSlipData_T4AOAS() : CSlipForm(KindSlip, SLIP_T4AOAS, Fields(), "T4A(OAS) - Statement of Old Age Security")
{
}

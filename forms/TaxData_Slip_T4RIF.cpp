/*
 * Builds the T4RIF slip's field table and hands it to CSlipForm with the slip kind, the SLIP_T4RIF
 * id and the title. The table holds amount boxes, a text box, a flag box, two qualifying flags and
 * an other-information amount.
 */
#include "TaxData_Slip_T4RIF.h"

const FieldTable& TaxData_Slip_T4RIF::Fields()
{
    // Not every box is an amount: BOX_26 is text and BOX_36 is a flag. Reading those ids with
    // GetAmount would not read a money value.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_16, "Box 16 - Taxable amounts"),
        QF_AMT(BOX_18, "Box 18 - Amounts deemed received by the annuitant - deceased"),
        QF_AMT(BOX_20, "Box 20 - Amounts deemed received by the annuitant - deregistration"),
        QF_AMT(BOX_22, "Box 22 - Other income or deductions"),
        QF_AMT(BOX_24, "Box 24 - Excess amount"),
        QF_TEXT(BOX_26, "Box 26 - Spouse's SIN"),
        QF_AMT(BOX_28, "Box 28 - Income tax deducted"),
        QF_AMT(BOX_35, "Box 35 - Transfers on breakdown of marriage or common-law partnership"),
        QF_FLAG(BOX_36, "Box 36 - Contributor spouse"),
        QF_FLAG(FLAG_QUALIFYING, "Payments are qualifying pension income"),
        QF_FLAG(FLAG_SECOND, "Other income is pension income at 65 or older"),
        QF_AMT(AMOUNT_X, "Other information amount (X)"),
    };
    return table;
}

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF() : CSlipForm(KindSlip, SLIP_T4RIF, Fields(), "T4RIF - Statement of Income from a Registered Retirement Income Fund")
{
}

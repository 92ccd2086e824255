/*
 * Builds the T4E slip's field table and hands it to CSlipForm with the slip kind, the SLIP_T4E id
 * and the title. The table holds the benefit and deduction boxes, two other-information amounts
 * and an Indian Act exemption flag.
 */
#include "TaxData_Slip_T4E.h"

const FieldTable& TaxData_Slip_T4E::Fields()
{
    // BOX_7 holds a repayment rate in percent, yet it is declared with QF_AMT like the dollar
    // boxes. Code that sums every amount field on this slip would therefore include it.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_7, "Box 7 - Repayment rate (%)"),
        QF_AMT(BOX_14, "Box 14 - Total benefits paid"),
        QF_AMT(BOX_15, "Box 15 - Regular and other benefits paid"),
        QF_AMT(BOX_17, "Box 17 - Employment support payments"),
        QF_AMT(BOX_18, "Box 18 - Tax-exempt benefits"),
        QF_AMT(BOX_20, "Box 20 - Taxable tuition assistance"),
        QF_AMT(BOX_21, "Box 21 - Non-taxable tuition assistance"),
        QF_AMT(BOX_22, "Box 22 - Income tax deducted"),
        QF_AMT(BOX_23, "Box 23 - Quebec income tax deducted"),
        QF_AMT(BOX_24, "Box 24 - Non-resident tax deducted"),
        QF_AMT(BOX_26, "Box 26 - Overpayment of benefits repaid"),
        QF_AMT(BOX_27, "Box 27 - Cheque for the overpayment"),
        QF_AMT(BOX_30, "Box 30 - Repayment amount"),
        QF_AMT(BOX_33, "Box 33 - Consolidated Revenue Fund payment"),
        QF_AMT(BOX_37, "Box 37 - Maternity and parental benefits"),
        QF_AMT(AMOUNT_R, "Other information amount (R)"),
        QF_AMT(AMOUNT_S, "Other information amount (S)"),
        QF_FLAG(FLAG_EXEMPT, "Benefits are exempt under the Indian Act"),
    };
    return table;
}

// Fields() is evaluated before the base constructor runs, so the static table is ready when
// CSlipForm receives it.
TaxData_Slip_T4E::TaxData_Slip_T4E() : CSlipForm(KindSlip, SLIP_T4E, Fields(), "T4E - Statement of Employment Insurance and Other Benefits")
{
}

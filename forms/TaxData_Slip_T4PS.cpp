/*
 * Builds the T4PS slip's field table and hands it to CSlipForm with the slip kind, the SLIP_T4PS
 * id and the title. The table holds dividend, capital gain, income and contribution boxes, plus a
 * flag that qualifies box 30.
 */
#include "TaxData_Slip_T4PS.h"

const FieldTable& TaxData_Slip_T4PS::Fields()
{
    // Entries are not in box order (box 41 follows 38, and the flag comes last), so fields are
    // looked up by id, not by position.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_24, "Box 24 - Actual amount of eligible dividends"),
        QF_AMT(BOX_25, "Box 25 - Taxable amount of eligible dividends"),
        QF_AMT(BOX_26, "Box 26 - Dividend tax credit for eligible dividends"),
        QF_AMT(BOX_30, "Box 30 - Capital gains or losses"),
        QF_AMT(BOX_31, "Box 31 - Other employment income"),
        QF_AMT(BOX_32, "Box 32 - Foreign capital gains or losses"),
        QF_AMT(BOX_33, "Box 33 - Other income"),
        QF_AMT(BOX_34, "Box 34 - Actual amount of dividends other than eligible dividends"),
        QF_AMT(BOX_35, "Box 35 - Taxable amount of dividends other than eligible dividends"),
        QF_AMT(BOX_36, "Box 36 - Dividend tax credit for dividends other than eligible dividends"),
        QF_AMT(BOX_37, "Box 37 - Foreign non-business income"),
        QF_AMT(BOX_38, "Box 38 - Foreign capital gains"),
        QF_AMT(BOX_41, "Box 41 - Employee profit sharing plan contributions"),
        QF_FLAG(FLAG_BOX30, "Capital gains are from qualified property"),
    };
    return table;
}

TaxData_Slip_T4PS::TaxData_Slip_T4PS() : CSlipForm(KindSlip, SLIP_T4PS, Fields(), "T4PS - Statement of Employees Profit Sharing Plan Allocations and Payments")
{
}

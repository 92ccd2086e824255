/*
 * Builds the T4RSP slip's field table and hands it to CSlipForm with the slip kind, the SLIP_T4RSP
 * id and the title. Most boxes are amounts; box 24 is a flag and box 36 is text.
 */
#include "TaxData_Slip_T4RSP.h"

const FieldTable& TaxData_Slip_T4RSP::Fields()
{
    // Entries are not in box order (box 37 comes before 35), so lookups depend on ids. Box 24 is
    // declared with QF_FLAG and box 36 with QF_TEXT.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_16, "Box 16 - Annuity payments"),
        QF_AMT(BOX_18, "Box 18 - Refund of premiums"),
        QF_AMT(BOX_20, "Box 20 - Refund of excess contributions"),
        QF_AMT(BOX_22, "Box 22 - Withdrawal and commutation payments"),
        QF_FLAG(BOX_24, "Box 24 - Contributor spouse or common-law partner"),
        QF_AMT(BOX_25, "Box 25 - LLP withdrawal"),
        QF_AMT(BOX_26, "Box 26 - Amounts deemed received on deregistration"),
        QF_AMT(BOX_27, "Box 27 - HBP withdrawal"),
        QF_AMT(BOX_28, "Box 28 - Other income or deductions"),
        QF_AMT(BOX_30, "Box 30 - Income tax deducted"),
        QF_AMT(BOX_34, "Box 34 - Amounts deemed received on death"),
        QF_AMT(BOX_37, "Box 37 - Advanced life deferred annuity purchase"),
        QF_AMT(BOX_35, "Box 35 - Transfers on breakdown of marriage or common-law partnership"),
        QF_TEXT(BOX_36, "Box 36 - Spouse's SIN"),
        QF_AMT(BOX_40, "Box 40 - Tax-paid amount"),
        QF_FLAG(FLAG_QUALIFYING, "Annuity payments are qualifying pension income"),
    };
    return table;
}

// The static table from Fields() already exists when the CSlipForm base receives it.
TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : CSlipForm(KindSlip, SLIP_T4RSP, Fields(), "T4RSP - Statement of RRSP Income")
{
}

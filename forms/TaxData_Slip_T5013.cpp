/*
 * Builds the T5013 slip's field table and hands it to CSlipForm with the slip kind, the SLIP_T5013
 * id and the title. The table holds a payer name, a partnership share percentage, two identifiers,
 * four numbered boxes, a flag and the lettered amounts A to W. Unlike the T5, the constructor uses
 * the plain CSlipForm base and names no share field, so BOX_5 is just an entered amount.
 */
#include "TaxData_Slip_T5013.h"

const FieldTable& TaxData_Slip_T5013::Fields()
{
    // BOX_5 is written as a full FieldDef so it can default to 100.0, meaning a full share. It is
    // marked FieldEntered, not FieldOwn as the T5's SHARE_PERCENT is. PARTNERSHIP_ID and
    // TAX_SHELTER_ID are text fields.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        FieldDef{BOX_5, FieldKind::Amount, quint8(FieldEntered), "Box 005 - Recipient's share of partnership (%)", nullptr, nullptr, 100.0},
        QF_TEXT(PARTNERSHIP_ID, "Partnership's account number"),
        QF_TEXT(TAX_SHELTER_ID, "Tax shelter identification number"),
        QF_AMT(BOX_137, "Box 137 - Business investment loss"),
        QF_AMT(BOX_151, "Box 151 - Capital gains (losses)"),
        QF_AMT(BOX_209, "Box 209 - Part XII.2 tax credit"),
        QF_AMT(BOX_236, "Box 236 - Canadian journalism labour tax credit"),
        QF_FLAG(FLAG_N, "Amount N is from a limited partnership"),
        QF_AMT(AMOUNT_A, "Partnership amount (A)"),
        QF_AMT(AMOUNT_B, "Partnership amount (B)"),
        QF_AMT(AMOUNT_C, "Partnership amount (C)"),
        QF_AMT(AMOUNT_D, "Partnership amount (D)"),
        QF_AMT(AMOUNT_E, "Partnership amount (E)"),
        QF_AMT(AMOUNT_F, "Partnership amount (F)"),
        QF_AMT(AMOUNT_G, "Partnership amount (G)"),
        QF_AMT(AMOUNT_H, "Partnership amount (H)"),
        QF_AMT(AMOUNT_I, "Partnership amount (I)"),
        QF_AMT(AMOUNT_J, "Partnership amount (J)"),
        QF_AMT(AMOUNT_K, "Partnership amount (K)"),
        QF_AMT(AMOUNT_L, "Partnership amount (L)"),
        QF_AMT(AMOUNT_M, "Partnership amount (M)"),
        QF_AMT(AMOUNT_N, "Partnership amount (N)"),
        QF_AMT(AMOUNT_O, "Partnership amount (O)"),
        QF_AMT(AMOUNT_P, "Partnership amount (P)"),
        QF_AMT(AMOUNT_Q, "Partnership amount (Q)"),
        QF_AMT(AMOUNT_R, "Partnership amount (R)"),
        QF_AMT(AMOUNT_S, "Partnership amount (S)"),
        QF_AMT(AMOUNT_T, "Partnership amount (T)"),
        QF_AMT(AMOUNT_U, "Partnership amount (U)"),
        QF_AMT(AMOUNT_V, "Partnership amount (V)"),
        QF_AMT(AMOUNT_W, "Partnership amount (W)"),
    };
    return table;
}

// The static table from Fields() is built before the base constructor stores it.
TaxData_Slip_T5013::TaxData_Slip_T5013() : CSlipForm(KindSlip, SLIP_T5013, Fields(), "T5013 - Statement of Partnership Income")
{
}

/*
 * Builds the T5 slip's table: entered boxes and interest amounts, two flags, a share percentage,
 * and one "your share" field for each entered amount. The constructor uses CSharableTaxData_Form
 * instead of CSlipForm. It passes SHARE_PERCENT as the base's last argument, so the base is told
 * which field holds the share. Every share field has an id that is its source id plus 2000. For
 * example, BOX_13 (13) pairs with CALC_BOX_13 (2013), and INTEREST (1101) pairs with CALC_INTEREST
 * (3101).
 */
#include "TaxData_Slip_T5.h"

// The table is a function-local static, built once and shared by reference among all instances and
// callers.
const FieldTable& TaxData_Slip_T5::Fields()
{
    // SHARE_PERCENT is a FieldOwn Amount that defaults to 100.0, so a new slip starts with the
    // whole slip as the recipient's share. The share fields use QF_AMTC, not QF_AMT. Each of the
    // sixteen entered amounts (fourteen boxes and four interest lines) has exactly one such field.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_10, "Box 10 - Actual amount of dividends other than eligible dividends"),
        QF_AMT(BOX_11, "Box 11 - Taxable amount of dividends other than eligible dividends"),
        QF_AMT(BOX_12, "Box 12 - Dividend tax credit for dividends other than eligible dividends"),
        QF_AMT(BOX_13, "Box 13 - Interest from Canadian sources"),
        QF_AMT(BOX_14, "Box 14 - Other income from Canadian sources"),
        QF_AMT(BOX_15, "Box 15 - Foreign income"),
        QF_AMT(BOX_16, "Box 16 - Foreign tax paid"),
        QF_AMT(BOX_17, "Box 17 - Royalties from Canadian sources"),
        QF_AMT(BOX_18, "Box 18 - Capital gains dividends"),
        QF_AMT(BOX_19, "Box 19 - Accrued income: annuities"),
        QF_AMT(BOX_24, "Box 24 - Actual amount of eligible dividends"),
        QF_AMT(BOX_25, "Box 25 - Taxable amount of eligible dividends"),
        QF_AMT(BOX_26, "Box 26 - Dividend tax credit for eligible dividends"),
        QF_AMT(BOX_34, "Box 34 - Capital gains dividends before June 25, 2024"),
        QF_AMT(INTEREST, "Interest income"),
        QF_AMT(INTEREST_B, "Interest income (second amount)"),
        QF_AMT(INTEREST_C, "Interest income (third amount)"),
        QF_AMT(INTEREST_D, "Interest income (fourth amount)"),
        QF_FLAG(FLAG_BOX17, "Royalties are business income"),
        QF_FLAG(FLAG_BOX19, "Annuity income is qualifying pension income"),
        FieldDef{SHARE_PERCENT, FieldKind::Amount, quint8(FieldOwn), "Your share of the slip (%)", nullptr, nullptr, 100.0},
        QF_AMTC(CALC_BOX_10, "Box 10 - Actual amount of dividends other than eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_11, "Box 11 - Taxable amount of dividends other than eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_12, "Box 12 - Dividend tax credit for dividends other than eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_13, "Box 13 - Interest from Canadian sources (your share)"),
        QF_AMTC(CALC_BOX_14, "Box 14 - Other income from Canadian sources (your share)"),
        QF_AMTC(CALC_BOX_15, "Box 15 - Foreign income (your share)"),
        QF_AMTC(CALC_BOX_16, "Box 16 - Foreign tax paid (your share)"),
        QF_AMTC(CALC_BOX_17, "Box 17 - Royalties from Canadian sources (your share)"),
        QF_AMTC(CALC_BOX_18, "Box 18 - Capital gains dividends (your share)"),
        QF_AMTC(CALC_BOX_19, "Box 19 - Accrued income: annuities (your share)"),
        QF_AMTC(CALC_BOX_24, "Box 24 - Actual amount of eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_25, "Box 25 - Taxable amount of eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_26, "Box 26 - Dividend tax credit for eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_34, "Box 34 - Capital gains dividends before June 25, 2024 (your share)"),
        QF_AMTC(CALC_INTEREST, "Interest income (your share)"),
        QF_AMTC(CALC_INTEREST_B, "Interest income (second amount) (your share)"),
        QF_AMTC(CALC_INTEREST_C, "Interest income (third amount) (your share)"),
        QF_AMTC(CALC_INTEREST_D, "Interest income (fourth amount) (your share)"),
    };
    return table;
}

// Passes SHARE_PERCENT to the sharable base as the id of the percentage field. Changing that id in
// the enum is enough to keep the two in step.
TaxData_Slip_T5::TaxData_Slip_T5() : CSharableTaxData_Form(KindSlip, SLIP_T5, Fields(), "T5 - Statement of Investment Income", SHARE_PERCENT)
{
}

/*
 * Defines the T3 slip's field table and registers it with the CSharableTaxData_Form base under
 * SLIP_T3, naming SHARE_PERCENT as the field that holds the filer's share. The table has three
 * groups: entered boxes whose ids equal their box numbers, five flags that qualify boxes 21, 24
 * and 26, and one CALC_BOX_ entry per entered box, labelled as the filer's share and declared with
 * QF_AMTC. There are 22 entered boxes and 22 matching CALC_BOX_ entries, so adding a box needs
 * both table entries and both enum values. SHARE_PERCENT is FieldOwn and carries 100.0 in its
 * FieldDef's trailing slot, meaning the whole slip.
 */
#include "TaxData_Slip_T3.h"

const FieldTable& TaxData_Slip_T3::Fields()
{
    // Built once on the first call, and the base constructor receives this same table for every T3
    // slip.
    static const FieldTable table{
        QF_TEXT(PAYER_NAME, "Payer name"),
        QF_AMT(BOX_21, "Box 21 - Capital gains"),
        QF_AMT(BOX_22, "Box 22 - Lump-sum pension benefits"),
        QF_AMT(BOX_23, "Box 23 - Actual amount of dividends other than eligible dividends"),
        QF_AMT(BOX_24, "Box 24 - Foreign business income"),
        QF_AMT(BOX_25, "Box 25 - Foreign non-business income"),
        QF_AMT(BOX_26, "Box 26 - Other income"),
        QF_AMT(BOX_30, "Box 30 - Capital gains eligible for deduction"),
        QF_AMT(BOX_31, "Box 31 - Qualifying pension income"),
        QF_AMT(BOX_32, "Box 32 - Taxable amount of dividends other than eligible dividends"),
        QF_AMT(BOX_33, "Box 33 - Foreign business income tax paid"),
        QF_AMT(BOX_34, "Box 34 - Foreign non-business income tax paid"),
        QF_AMT(BOX_35, "Box 35 - Eligible death benefits"),
        QF_AMT(BOX_37, "Box 37 - Insurance segregated fund capital losses"),
        QF_AMT(BOX_38, "Box 38 - Part XII.2 tax credit"),
        QF_AMT(BOX_39, "Box 39 - Dividend tax credit for dividends other than eligible dividends"),
        QF_AMT(BOX_49, "Box 49 - Actual amount of eligible dividends"),
        QF_AMT(BOX_50, "Box 50 - Taxable amount of eligible dividends"),
        QF_AMT(BOX_51, "Box 51 - Dividend tax credit for eligible dividends"),
        QF_AMT(BOX_52, "Box 52 - Capital gains before June 25, 2024"),
        QF_AMT(BOX_55, "Box 55 - Capital losses brought in"),
        QF_AMT(BOX_57, "Box 57 - Capital gains reported elsewhere"),
        QF_AMT(BOX_59, "Box 59 - Other capital reductions"),
        QF_FLAG(FLAG_BOX21, "Capital gains are from qualified property"),
        QF_FLAG(FLAG_BOX24, "Foreign business income is from a partnership"),
        QF_FLAG(FLAG_BOX26_A, "Other income is reported elsewhere"),
        QF_FLAG(FLAG_BOX26_B, "Other income is pension income"),
        QF_FLAG(FLAG_BOX26_C, "Other income is retiring allowance"),
        FieldDef{SHARE_PERCENT, FieldKind::Amount, quint8(FieldOwn), "Your share of the slip (%)", nullptr, nullptr, 100.0},
        QF_AMTC(CALC_BOX_21, "Box 21 - Capital gains (your share)"),
        QF_AMTC(CALC_BOX_22, "Box 22 - Lump-sum pension benefits (your share)"),
        QF_AMTC(CALC_BOX_23, "Box 23 - Actual amount of dividends other than eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_24, "Box 24 - Foreign business income (your share)"),
        QF_AMTC(CALC_BOX_25, "Box 25 - Foreign non-business income (your share)"),
        QF_AMTC(CALC_BOX_26, "Box 26 - Other income (your share)"),
        QF_AMTC(CALC_BOX_30, "Box 30 - Capital gains eligible for deduction (your share)"),
        QF_AMTC(CALC_BOX_31, "Box 31 - Qualifying pension income (your share)"),
        QF_AMTC(CALC_BOX_32, "Box 32 - Taxable amount of dividends other than eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_33, "Box 33 - Foreign business income tax paid (your share)"),
        QF_AMTC(CALC_BOX_34, "Box 34 - Foreign non-business income tax paid (your share)"),
        QF_AMTC(CALC_BOX_35, "Box 35 - Eligible death benefits (your share)"),
        QF_AMTC(CALC_BOX_37, "Box 37 - Insurance segregated fund capital losses (your share)"),
        QF_AMTC(CALC_BOX_38, "Box 38 - Part XII.2 tax credit (your share)"),
        QF_AMTC(CALC_BOX_39, "Box 39 - Dividend tax credit for dividends other than eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_49, "Box 49 - Actual amount of eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_50, "Box 50 - Taxable amount of eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_51, "Box 51 - Dividend tax credit for eligible dividends (your share)"),
        QF_AMTC(CALC_BOX_52, "Box 52 - Capital gains before June 25, 2024 (your share)"),
        QF_AMTC(CALC_BOX_55, "Box 55 - Capital losses brought in (your share)"),
        QF_AMTC(CALC_BOX_57, "Box 57 - Capital gains reported elsewhere (your share)"),
        QF_AMTC(CALC_BOX_59, "Box 59 - Other capital reductions (your share)"),
    };
    // Returned by reference, so a change to the table shows up in every T3 slip at once.
    return table;
}

// SHARE_PERCENT is passed as the last argument so the base knows which field holds the percentage.
// Fields() is static, so calling it in the initialiser list touches no member that is not yet
// built.
TaxData_Slip_T3::TaxData_Slip_T3() : CSharableTaxData_Form(KindSlip, SLIP_T3, Fields(), "T3 - Statement of Trust Income Allocations and Designations", SHARE_PERCENT)
{
}

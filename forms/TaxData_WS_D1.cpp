/*
 * Describes the federal dividends and interest worksheet: amount lines, the supporting figures for
 * the social benefits repayment, and a DIV_DETAILS table whose rows use the separate divRows
 * column set. The getters read single stored amounts by field id. resetDivDetailsAmounts zeroes
 * the two dividend columns of every row and leaves the payer text. Both tables are function-local
 * statics, built on the first call and shared by every instance.
 */
#include "TaxData_WS_D1.h"

const FieldTable& TaxData_WS_D1::Fields()
{
    // Column set for DIV_DETAILS rows. The table entry holds its address, and static storage keeps
    // it alive for as long as the form. Its ids 1 to 3 are used on the rows that GetRow returns,
    // not on the form itself.
    static const FieldTable divRows{
        QF_TEXT(DIV_PAYER, "Payer"),
        QF_AMTC(DIV_ELIGIBLE, "Eligible dividends"),
        QF_AMTC(DIV_OTHER, "Other than eligible dividends"),
    };
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMTC(L_12000, "Taxable amount of dividends"),
        QF_AMTC(L_12010, "Taxable amount of other than eligible dividends"),
        QF_AMTC(L_12100, "Interest and other investment income"),
        QF_AMT(L_22100, "Carrying charges"),
        QF_AMTC(L_23500, "Social benefits repayment"),
        FieldDef{DIV_DETAILS, FieldKind::Table, quint8(FieldEntered), "Dividend details", nullptr, &divRows, 0.0},
        QF_AMTC(OAS_PENSION, "OAS pension (line 11300)"),
        QF_AMTC(NET_FEDERAL_SUPPLEMENTS, "Net federal supplements paid (line 14600)"),
        QF_AMTC(OAS_OVERPAYMENT, "OAS overpayment recovered (T4A(OAS) box 20)"),
        QF_AMTC(NET_INCOME_BEFORE_ADJUSTMENTS, "Net income before adjustments (line 23400)"),
        QF_AMTC(EI_BENEFITS, "EI and other benefits (line 11900)"),
        QF_AMTC(REGULAR_EI_BENEFITS, "Regular EI benefits (T4E box 15)"),
        QF_AMTC(EI_REPAYMENT_RATE, "EI repayment rate (T4E box 7, %)"),
        QF_AMTC(UCCB_INCOME, "Universal child care benefit (line 11700)"),
        QF_AMTC(RDSP_INCOME, "RDSP income (line 12500)"),
        QF_AMTC(UCCB_REPAYMENT, "UCCB repayment (line 21300)"),
        QF_AMTC(RDSP_REPAYMENT, "RDSP income repayment (part of line 23200)"),
        QF_AMTC(SPLIT_INCOME, "Split income"),
        QF_AMTC(FORECLOSURES, "Mortgage foreclosures and conditional sales repossessions"),
        QF_AMT(RESERVED_14, "Reserved (not used for 2025)"),
        QF_AMTC(INTEREST, "Interest amount"),
        QF_AMTC(SUPPORT_1, "Supporting amount 1"),
        QF_AMTC(SUPPORT_2, "Supporting amount 2"),
        QF_AMTC(SUPPORT_3, "Supporting amount 3"),
        QF_AMTC(SUPPORT_4, "Supporting amount 4"),
        QF_AMTC(SUPPORT_5, "Supporting amount 5"),
        QF_AMTC(MIN_TAX_RENTAL, "Rental loss and capital cost allowance for minimum tax"),
        QF_AMTC(SLIP_OTHER_TAXABLE, "Taxable other than eligible dividends from T3 slips"),
        QF_AMTC(SLIP_ELIGIBLE_TAXABLE, "Taxable eligible dividends from T3 slips"),
        QF_AMTC(SLIP_INTEREST, "Interest and other investment income from slips"),
    };
    return table;
}

TaxData_WS_D1::TaxData_WS_D1() : CFieldForm(KindForm, FORM_WS_D1, Fields(), "Federal Worksheet - Dividends, Interest and Social Benefits Repayment")
{
}

double TaxData_WS_D1::getF12000() const
{
    return GetAmount(L_12000);
}

double TaxData_WS_D1::getF12010() const
{
    return GetAmount(L_12010);
}

double TaxData_WS_D1::getF23500() const
{
    return GetAmount(L_23500);
}

void TaxData_WS_D1::resetDivDetailsAmounts()
{
    // The row count is read again on each pass. This loop only changes amounts, so the count stays
    // fixed. With no rows, nothing happens.
    for (int i = 0; i < GetRowCount(DIV_DETAILS); ++i) {
        // Only the two amount columns go to 0.0. DIV_PAYER keeps its text, so each row keeps its
        // payer through the reset.
        GetRow(DIV_DETAILS, i)->setAmount(DIV_ELIGIBLE, 0.0);
        GetRow(DIV_DETAILS, i)->setAmount(DIV_OTHER, 0.0);
    }
}

/*
 * Sets up the T2121 fishing statement in the same layout as the farming statement: identity,
 * fiscal period, expense rows, income and totals, barcode identification, and partners from
 * SfdRecordWriter. It adds field 5345 for T4F box 14 income and a tax shelter number, and captions
 * each object by its business name.
 */
#include "TaxData_T2121New.h"

#include "SfdRecordWriter.h"

const FieldTable& TaxData_T2121New::Fields()
{
    // Static and declared before table, so the pointer that EXPENSES keeps to these columns
    // remains valid.
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    // Unlike the farming form, SIN here is FieldOwn without FieldComputed, and POSTCODE is plain
    // text. PARTNERSHIP_PERCENT carries 100.0 in the slot where the other FieldDef entries carry
    // 0.0.
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldOwn | FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldOwn | FieldComputed, "Last name"),
        QF_FIELD(SIN, Text, FieldOwn, "Social insurance number"),
        QF_TEXT(POSTCODE, "Postal code"),
        QF_TEXT(BUSINESS_NAME, "Name of the farm or business"),
        QF_DATE(FISCAL_START, "Fiscal period start"),
        QF_DATE(FISCAL_END, "Fiscal period end"),
        FieldDef{PARTNERSHIP_PERCENT, FieldKind::Amount, quint8(FieldOwn), "Your percentage of the partnership", nullptr, nullptr, 100.0},
        FieldDef{EXPENSES, FieldKind::Table, quint8(FieldEntered), "Expenses", nullptr, &expRows, 0.0},
        QF_AMT(L_9936, "Capital cost allowance (CCA) claimed (field 9936)"),
        QF_AMT(GROSS_INCOME, "Gross income"),
        QF_AMTC(TOTAL_EXPENSES, "Total expenses"),
        QF_AMTC(NET_INCOME, "Net income (loss)"),
        QF_AMTC(YOUR_SHARE, "Your share"),
        QF_AMT(L_5345, "Fishing income with income tax withheld, box 14 of the T4F slip (field 5345)"),
        QF_TEXT(INDUSTRY_CODE, "Industry code (six characters)"),
        QF_TEXT(BUSINESS_NUMBER, "Business number (nine characters)"),
        QF_TEXT(TAX_SHELTER, "Tax shelter identification number (eight characters)"),
        QF_FLAG(LAST_YEAR, "This is the last year of the business"),
        QF_TEXT(PARTNERSHIP_ID, "Partnership business number (fifteen characters)"),
        QF_FLAG(ACCRUAL, "Income reported on the accrual method"),
        QF_ROWS(PARTNERS, "Partners", SfdRecordWriter::partnerRows()),
    };
    return table;
}

TaxData_T2121New::TaxData_T2121New() : CFieldForm(KindForm, FORM_T2121, Fields(), "T2121 - Statement of Fishing Activities")
{
    setCaptionField(BUSINESS_NAME);
}

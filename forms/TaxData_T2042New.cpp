/*
 * Sets up the T2042 farming statement: identity fields, the fiscal period, a table of expense
 * rows, income and computed totals, plus barcode identification and partner rows. SfdRecordWriter
 * supplies the layout of the partner rows, and the constructor takes the caption from the business
 * name.
 */
#include "TaxData_T2042New.h"

#include "SfdRecordWriter.h"

const FieldTable& TaxData_T2042New::Fields()
{
    // Columns of each expense row. This table is declared static before table, so the &expRows
    // pointer stored in EXPENSES stays valid for the whole program.
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    // The name and SIN fields are FieldOwn and FieldComputed, while POSTCODE is only
    // FieldComputed. PARTNERSHIP_PERCENT carries 100.0 in the last slot, where the other FieldDef
    // entries carry 0.0.
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldOwn | FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldOwn | FieldComputed, "Last name"),
        QF_FIELD(SIN, Text, FieldOwn | FieldComputed, "Social insurance number"),
        QF_FIELD(POSTCODE, Text, FieldComputed, "Postal code"),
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
        QF_TEXT(ADDRESS, "Address"),
        QF_TEXT(INDUSTRY_CODE, "Industry code (six characters)"),
        QF_TEXT(BUSINESS_NUMBER, "Business number (nine characters)"),
        QF_FLAG(LAST_YEAR, "This is the last year of the business"),
        QF_TEXT(PARTNERSHIP_ID, "Partnership business number (fifteen characters)"),
        QF_FLAG(ACCRUAL, "Income reported on the accrual method"),
        QF_ROWS(PARTNERS, "Partners", SfdRecordWriter::partnerRows()),
    };
    return table;
}

TaxData_T2042New::TaxData_T2042New() : CFieldForm(KindForm, FORM_T2042, Fields(), "T2042 - Statement of Farming Activities")
{
    setCaptionField(BUSINESS_NAME);
}

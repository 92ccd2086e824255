#include "TaxData_T776New.h"

#include "SfdRecordWriter.h"

const FieldTable& TaxData_T776New::Fields()
{
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn | FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldOwn | FieldComputed, "Social insurance number"),
        QF_TEXT(POSTCODE, "Postal code"),
        QF_TEXT(ADDRESS, "Address"),
        QF_TEXT(BUSINESS_NAME, "Name of the business or property"),
        QF_DATE(FISCAL_START, "Fiscal period start"),
        QF_DATE(FISCAL_END, "Fiscal period end"),
        FieldDef{PARTNERSHIP_PERCENT, FieldKind::Amount, quint8(FieldOwn), "Your percentage of the partnership", nullptr, nullptr, 100.0},
        FieldDef{EXPENSES, FieldKind::Table, quint8(FieldEntered), "Expenses", nullptr, &expRows, 0.0},
        QF_AMT(GROSS_INCOME, "Gross income"),
        QF_AMTC(TOTAL_EXPENSES, "Total expenses"),
        QF_AMTC(NET_INCOME, "Net income (loss)"),
        QF_AMTC(YOUR_SHARE, "Your share of the net income (loss)"),
        QF_AMTC(TOTAL_RENTAL, "Rental total of earlier T776 forms"),
        QF_AMT(L_9936, "Capital cost allowance (CCA) claimed (field 9936)"),
        QF_AMTC(CCA_ALLOWED, "Capital cost allowance deducted (it cannot make or increase a rental loss)"),
        QF_TEXT(INDUSTRY_CODE, "Industry code (six characters)"),
        QF_TEXT(BUSINESS_NUMBER, "Business number (nine characters)"),
        QF_TEXT(TAX_SHELTER, "Tax shelter identification number (eight characters)"),
        QF_FLAG(LAST_YEAR, "This is the last year of the business"),
        QF_TEXT(PARTNERSHIP_ID, "Partnership business number (fifteen characters)"),
        QF_ROWS(PARTNERS, "Partners", SfdRecordWriter::partnerRows()),
    };
    return table;
}

TaxData_T776New::TaxData_T776New() : CFieldForm(KindForm, FORM_T776, Fields(), "T776 - Statement of Real Estate Rentals")
{
    setCaptionField(BUSINESS_NAME);
}

/*
 * Defines the T2125 business or professional statement, which the business (125) and commission
 * (131) forms share through the constructor's form type. Sales, other income, expense rows, meals,
 * CCA and home-office costs feed the computed total expenses, net income and the person's share,
 * which Calculate01 in the header works out. The remaining fields identify the business for its
 * barcode page. One static table serves every object.
 */
#include "TaxData_T2125_New.h"

#include "SfdRecordWriter.h"

const FieldTable& TaxData_T2125_New::Fields()
{
    // Columns of one expense row. ITEM_DESCRIPTION and ITEM_AMOUNT are column ids inside this
    // sub-table, not fields of the form, so they may reuse small numbers.
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    // BUSINESS_PROVINCE offers 14 choices: None, followed by the thirteen provinces and
    // territories. BUSINESS_OR_PROFESSIONAL is an Int whose choice string lists Business,
    // Professional and Commission, and PARTNERSHIP_PERCENT carries 100.0 where the other entries
    // carry 0.0. The meals label asks for the whole amount paid.
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldOwn | FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldOwn | FieldComputed, "Social insurance number"),
        QF_FIELD(POSTCODE, Text, FieldComputed, "Postal code"),
        QF_TEXT(ADDRESS, "Address"),
        QF_TEXT(BUSINESS_NAME, "Business name"),
        QF_TEXT(BUSINESS_CITY, "City of the business address"),
        QF_CHOICE(BUSINESS_PROVINCE, "Province or territory of the business address", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon"),
        FieldDef{BUSINESS_OR_PROFESSIONAL, FieldKind::Int, quint8(FieldEntered), "Kind of income", "Business|Professional|Commission", nullptr, 0.0},
        QF_TEXT(INDUSTRY_CODE, "Industry code"),
        QF_DATE(FISCAL_START, "Fiscal period start"),
        QF_DATE(FISCAL_END, "Fiscal period end"),
        FieldDef{PARTNERSHIP_PERCENT, FieldKind::Amount, quint8(FieldOwn), "Your percentage of the partnership", nullptr, nullptr, 100.0},
        QF_AMT(GROSS_SALES, "Gross sales, commissions or fees"),
        QF_AMT(GST_INCLUDED, "GST/HST included in sales"),
        QF_AMT(OTHER_INCOME, "Other income"),
        FieldDef{EXPENSES, FieldKind::Table, quint8(FieldEntered), "Expenses", nullptr, &expRows, 0.0},
        QF_AMT(MEALS, "Meals and entertainment (the whole amount paid; half is deducted)"),
        QF_AMT(L_9936, "Capital cost allowance (CCA) claimed (field 9936)"),
        QF_AMT(HOME_OFFICE, "Business-use-of-home expenses"),
        QF_AMTC(HOME_OFFICE_CARRY, "Business-use-of-home expenses to carry forward to next year"),
        QF_AMTC(TOTAL_EXPENSES, "Total expenses"),
        QF_AMTC(NET_INCOME, "Net income (loss) before adjustments"),
        QF_AMTC(YOUR_SHARE, "Your net income (loss)"),
        QF_FLAG(PLACEMENT_AGENCY, "The income comes through a placement or employment agency"),
        QF_TEXT(BUSINESS_NUMBER, "Business number (nine characters)"),
        QF_TEXT(TAX_SHELTER, "Tax shelter identification number (eight characters)"),
        QF_FLAG(LAST_YEAR, "This is the last year of the business"),
        QF_TEXT(PARTNERSHIP_ID, "Partnership business number (fifteen characters)"),
        QF_TEXT(PRODUCT, "Main product or service"),
        QF_TEXT(WEBSITES, "Web pages and websites of the business"),
        QF_AMT(WEBSITE_COUNT, "Number of web pages and websites"),
        QF_AMT(INTERNET_PERCENT, "Percentage of gross income from web pages and websites"),
        QF_ROWS(PARTNERS, "Partners", SfdRecordWriter::partnerRows()),
    };
    return table;
}

// formType defaults to FORM_T2125 in the header, and the title stays the same for every type
// passed. The caption of each object comes from BUSINESS_NAME.
TaxData_T2125_New::TaxData_T2125_New(quint16 formType) : CFieldForm(KindForm, formType, Fields(), "T2125 - Statement of Business or Professional Activities")
{
    setCaptionField(BUSINESS_NAME);
}

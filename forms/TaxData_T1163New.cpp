/*
 * Defines the T1163 farming-statement form: a field table with an expense sub-table, and a
 * constructor that registers the table with CFieldForm and sets BUSINESS_NAME as the caption
 * field.
 */
#include "TaxData_T1163New.h"

const FieldTable& TaxData_T1163New::Fields()
{
    // Row layout of EXPENSES; ITEM_DESCRIPTION and ITEM_AMOUNT are column ids within a row,
    // separate from the top-level ids 1 and 2.
    static const FieldTable expRows{
        QF_TEXT(ITEM_DESCRIPTION, "Description"),
        QF_AMT(ITEM_AMOUNT, "Amount"),
    };
    // Only the PARTNERSHIP_PERCENT entry passes 100.0 as its last argument; the other explicit
    // FieldDef entries here pass 0.0.
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldOwn | FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldOwn | FieldComputed, "Last name"),
        QF_FIELD(SIN, Text, FieldOwn | FieldComputed, "Social insurance number"),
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
        FieldDef{FARMSTEAD_PROVINCE, FieldKind::Int, quint8(FieldEntered), "Province of the main farmstead", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
    };
    return table;
}

TaxData_T1163New::TaxData_T1163New() : CFieldForm(KindForm, FORM_T1163, Fields(), "T1163 - Statement A - AgriStability and AgriInvest Programs Information")
{
    setCaptionField(BUSINESS_NAME);
}

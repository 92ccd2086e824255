/*
 * Sets up the RC359 form's field table for the CFieldForm base: the name, the SIN, a province
 * choice, the excess amount, the count of months and the tax.
 */
#include "TaxData_RC359.h"

const FieldTable& TaxData_RC359::Fields()
{
    // PROVINCE is an Int whose option string holds 14 choices split by |, the first being None.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        FieldDef{PROVINCE, FieldKind::Int, quint8(FieldEntered), "Province or territory", "None|Alberta|British Columbia|Manitoba|New Brunswick|Newfoundland and Labrador|Nova Scotia|Northwest Territories|Nunavut|Ontario|Prince Edward Island|Quebec|Saskatchewan|Yukon", nullptr, 0.0},
        QF_AMT(EXCESS, "Highest excess FHSA amount in the month"),
        QF_INT(MONTHS, "Months with an excess FHSA amount"),
        QF_AMTC(TAX, "Tax payable"),
    };
    return table;
}

TaxData_RC359::TaxData_RC359() : CFieldForm(KindForm, FORM_RC359, Fields(), "RC359 - Tax on Excess FHSA Amounts")
{
}

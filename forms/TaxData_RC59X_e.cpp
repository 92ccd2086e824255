/*
 * Gives RC59X its name, SIN, date and business number fields and registers them with CFieldForm
 * under FORM_RC59X.
 */
#include "TaxData_RC59X_e.h"

const FieldTable& TaxData_RC59X_e::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_DATE(DATE, "Date"),
        QF_TEXT(BUSINESS_NUMBER, "Business number"),
    };
    return table;
}

TaxData_RC59X_e::TaxData_RC59X_e() : CFieldForm(KindForm, FORM_RC59X, Fields(), "RC59X - Cancel Business Consent")
{
}

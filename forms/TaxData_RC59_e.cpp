/*
 * Gives RC59 the same four fields and ids as RC59X, registered under FORM_RC59 with its own title.
 */
#include "TaxData_RC59_e.h"

const FieldTable& TaxData_RC59_e::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_DATE(DATE, "Date"),
        QF_TEXT(BUSINESS_NUMBER, "Business number"),
    };
    return table;
}

TaxData_RC59_e::TaxData_RC59_e() : CFieldForm(KindForm, FORM_RC59, Fields(), "RC59 - Business Consent")
{
}

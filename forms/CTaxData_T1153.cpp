/*
 * Declares the nine fields of the discounter details form and builds the form from them: name and
 * SIN are marked computed, while the business name, discounter code, EFILE number and business
 * address are entered as text.
 */
#include "CTaxData_T1153.h"

const FieldTable& CTaxData_T1153::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_TEXT(BUSINESS_NAME, "Business name"),
        QF_TEXT(DISCOUNTER_CODE, "Discounter code"),
        QF_TEXT(STREET, "Street address"),
        QF_TEXT(EFILE_NUM, "EFILE number"),
        QF_TEXT(BUSINESS_CITY, "City"),
        QF_TEXT(BUSINESS_PROVINCE, "Province"),
        QF_TEXT(BUSINESS_POSTCODE, "Postal code"),
    };
    return table;
}

CTaxData_T1153::CTaxData_T1153() : CFieldForm(KindForm, FORM_T1153, Fields(), "T1153 - Authorization or Cancellation of a Representative (Discounter)")
{
}

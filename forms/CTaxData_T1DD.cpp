/*
 * Declares the direct deposit fields: name, SIN and address are marked computed, while the branch,
 * institution and account numbers are entered as text, so any leading zeros are kept.
 */
#include "CTaxData_T1DD.h"

const FieldTable& CTaxData_T1DD::Fields()
{
    static const FieldTable table{
        QF_FIELD(FULL_NAME, Text, FieldComputed, "Name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(ADDRESS, Text, FieldComputed, "Address"),
        QF_FIELD(PROVINCE, Text, FieldComputed, "Province or territory"),
        QF_FIELD(POSTCODE, Text, FieldComputed, "Postal code"),
        QF_TEXT(BRANCH, "Branch number"),
        QF_TEXT(INSTITUTION, "Institution number"),
        QF_TEXT(ACCOUNT, "Account number"),
    };
    return table;
}

CTaxData_T1DD::CTaxData_T1DD() : CFieldForm(KindForm, FORM_T1DD, Fields(), "T1-DD - Direct Deposit Request")
{
}

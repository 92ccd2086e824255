/*
 * Declares the clergy residence deduction fields: identity and address are marked computed, rent,
 * utilities, remuneration and months are entered, and the housing benefit, both part deductions
 * and the result are marked computed.
 */
#include "CTaxData_T1223.h"

const FieldTable& CTaxData_T1223::Fields()
{
    // MONTHS starts at 12 when the form is new or the field is cleared, through the initial value
    // QF_AMT_INIT sets.
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldComputed, "Last name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_FIELD(TAX_YEAR, Text, FieldComputed, "Tax year"),
        QF_FIELD(ADDRESS, Text, FieldComputed, "Address"),
        QF_AMTC(HOUSING_BENEFIT, "Housing benefit included in income (T4 box 30)"),
        QF_AMT(RENT, "Rent paid or fair rental value"),
        QF_AMT(UTILITIES, "Utilities"),
        QF_AMT(REMUNERATION, "Remuneration from the office or employment"),
        QF_AMT_INIT(MONTHS, "Months as a member of the clergy", 12.0),
        QF_AMTC(PROVIDED_PART, "Deduction for a residence provided"),
        QF_AMTC(RENTED_PART, "Deduction for a residence rented or owned"),
        QF_AMTC(RESULT, "Clergy residence deduction"),
    };
    return table;
}

CTaxData_T1223::CTaxData_T1223() : CFieldForm(KindForm, FORM_T1223, Fields(), "T1223 - Clergy Residence Deduction")
{
}

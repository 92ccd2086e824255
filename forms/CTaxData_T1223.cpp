#include "CTaxData_T1223.h"

const FieldTable& CTaxData_T1223::Fields()
{
    static const FieldTable table{
        QF_TEXT(FIRST_NAME, "First name"),
        QF_TEXT(LAST_NAME, "Last name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_TEXT(TAX_YEAR, "Tax year"),
        QF_TEXT(ADDRESS, "Address"),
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

#include "CTaxData_T1223.h"

const FieldTable& CTaxData_T1223::Fields()
{
    static const FieldTable table{
        QF_TEXT(FIRST_NAME, "First name"),
        QF_TEXT(LAST_NAME, "Last name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_TEXT(TAX_YEAR, "Tax year"),
        QF_TEXT(ADDRESS, "Address"),
        QF_AMT(RENT, "Rent or fair rental value"),
        QF_AMT(REMUNERATION, "Remuneration"),
        QF_AMTC(RESULT, "Clergy residence deduction"),
    };
    return table;
}

CTaxData_T1223::CTaxData_T1223() : CFieldForm(KindForm, FORM_T1223, Fields(), "T1223 - Clergy Residence Deduction")
{
}

#include "CTaxData_T1229.h"

const FieldTable& CTaxData_T1229::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENSES, "Expenses"),
        QF_AMTC(L_22400, "Exploration and development expenses"),
    };
    return table;
}

CTaxData_T1229::CTaxData_T1229() : CFieldForm(KindForm, FORM_T1229, Fields(), "T1229 - Statement of Exploration and Development Expenses and Depletion Allowance")
{
}

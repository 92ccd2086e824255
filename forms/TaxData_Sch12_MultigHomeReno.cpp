#include "TaxData_Sch12_MultigHomeReno.h"

const FieldTable& TaxData_Sch12_MultigHomeReno::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXPENSES, "Eligible expenses"),
        QF_TEXT(QUALIFYING_RELATION, "Qualifying relation"),
        QF_AMT(OTHERS_CLAIMED, "Expenses of the renovation claimed by others"),
        QF_AMTC(ELIGIBLE, "Expenses claimed"),
        QF_AMTC(L_45355, "Multigenerational home renovation tax credit"),
    };
    return table;
}

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CFieldForm(KindForm, FORM_SCH12_MHRTC, Fields(), "Schedule 12 - Multigenerational Home Renovation Tax Credit")
{
}

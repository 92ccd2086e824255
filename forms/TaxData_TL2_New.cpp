#include "TaxData_TL2_New.h"

const FieldTable& TaxData_TL2_New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FIRST_NAME, "First name"),
        QF_TEXT(LAST_NAME, "Last name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(MEALS, "Meal expenses"),
        QF_AMT(LODGING, "Lodging expenses"),
        QF_AMTC(RESULT, "Meals and lodging expenses"),
    };
    return table;
}

TaxData_TL2_New::TaxData_TL2_New() : CFieldForm(KindForm, FORM_TL2, Fields(), "TL2 - Claim for Meals and Lodging Expenses")
{
}

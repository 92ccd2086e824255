/*
 * Builds the TL2 field table once, as a function-local static, and hands it to CFieldForm with
 * FORM_TL2 and the title. The name and SIN fields carry the FieldComputed flag.
 */
#include "TaxData_TL2_New.h"

const FieldTable& TaxData_TL2_New::Fields()
{
    static const FieldTable table{
        QF_FIELD(FIRST_NAME, Text, FieldComputed, "First name"),
        QF_FIELD(LAST_NAME, Text, FieldComputed, "Last name"),
        QF_FIELD(SIN, Text, FieldComputed, "Social insurance number"),
        QF_AMT(MEALS, "Meal expenses"),
        QF_AMT(LODGING, "Lodging expenses"),
        QF_AMTC(RESULT, "Meals and lodging expenses"),
    };
    return table;
}

TaxData_TL2_New::TaxData_TL2_New() : CFieldForm(KindForm, FORM_TL2, Fields(), "TL2 - Claim for Meals and Lodging Expenses")
{
}

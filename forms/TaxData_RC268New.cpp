#include "TaxData_RC268New.h"

const FieldTable& TaxData_RC268New::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(CONTRIBUTIONS, "Contributions"),
        QF_AMTC(DEDUCTION, "Deduction"),
    };
    return table;
}

TaxData_RC268New::TaxData_RC268New() : CFieldForm(KindForm, FORM_RC268, Fields(), "RC268 - Employee Contributions to a United States Retirement Plan - Cross-Border Commuters")
{
}

/*
 * Sets up the RC268 form's field table for the CFieldForm base. It holds the name, the SIN, both
 * sides' contributions, the US employment income, the Schedule 7 room, and the pension adjustment
 * and deduction rows.
 */
#include "TaxData_RC268New.h"

const FieldTable& TaxData_RC268New::Fields()
{
    // Built once on the first call and shared by all instances.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(CONTRIBUTIONS, "Your contributions to the US plan"),
        QF_AMT(EMPLOYER_CONTRIBUTIONS, "Your employer's contributions to the US plan"),
        QF_AMT(US_INCOME, "Income from the US employment"),
        QF_AMTC(SCH7_ROOM, "RRSP deduction room left (Schedule 7)"),
        QF_AMTC(PENSION_ADJUSTMENT, "Pension adjustment"),
        QF_AMTC(DEDUCTION, "Deduction"),
    };
    return table;
}

TaxData_RC268New::TaxData_RC268New() : CFieldForm(KindForm, FORM_RC268, Fields(), "RC268 - Employee Contributions to a United States Retirement Plan - Cross-Border Commuters")
{
}

/*
 * Sets up the RC267 form's field table for the CFieldForm base. It holds the name, the SIN, both
 * sides' contributions, the RRSP limit, and the pension adjustment and deduction rows.
 */
#include "TaxData_RC267New.h"

const FieldTable& TaxData_RC267New::Fields()
{
    // A function static built on first use, so the reference given to the base stays valid.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(CONTRIBUTIONS, "Your contributions to the US plan"),
        QF_AMT(EMPLOYER_CONTRIBUTIONS, "Your employer's contributions to the US plan"),
        QF_AMT(LIMIT, "RRSP deduction limit for 2025"),
        QF_AMTC(PENSION_ADJUSTMENT, "Pension adjustment"),
        QF_AMTC(DEDUCTION, "Deduction"),
    };
    return table;
}

TaxData_RC267New::TaxData_RC267New() : CFieldForm(KindForm, FORM_RC267, Fields(), "RC267 - Employee Contributions to a United States Retirement Plan - Temporary Assignments")
{
}

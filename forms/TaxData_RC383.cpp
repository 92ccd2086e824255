/*
 * Describes the RC383 form to the field framework: the table maps each enum id to a kind and a
 * label, and the constructor hands that table, FORM_RC383 and the title to CFieldForm as a
 * KindForm.
 */
#include "TaxData_RC383.h"

const FieldTable& TaxData_RC383::Fields()
{
    // A function-local static, so it is built once on the first call, thread-safely under C++11,
    // and the returned reference stays valid for every instance.
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXEMPT_INCOME, "Tax-exempt earned income"),
        QF_AMTC(EXEMPT_CONTRIB_1, "Field 58750 - PRPP exempt contributions of the year"),
        QF_AMTC(EXEMPT_CONTRIB_2, "Field 58810 - PRPP exempt contributions of the prior period"),
        QF_DATE(ELECTION_DATE, "Election date"),
        QF_AMTC(TOTAL_CONTRIB, "Total exempt contributions (fields 58750 and 58810)"),
        QF_AMTC(RESULT, "Exempt contributions within the tax-exempt earned income"),
        QF_AMTC(EXCESS, "Exempt contributions above the tax-exempt earned income"),
    };
    return table;
}

TaxData_RC383::TaxData_RC383() : CFieldForm(KindForm, FORM_RC383, Fields(), "RC383 - Tax-Exempt Earned Income and Contributions for a Pooled Registered Pension Plan")
{
}

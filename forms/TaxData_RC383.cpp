#include "TaxData_RC383.h"

const FieldTable& TaxData_RC383::Fields()
{
    static const FieldTable table{
        QF_TEXT(FULL_NAME, "Name"),
        QF_TEXT(SIN, "Social insurance number"),
        QF_AMT(EXEMPT_INCOME, "Tax-exempt earned income"),
        QF_AMT(EXEMPT_CONTRIB_1, "Exempt contributions 1"),
        QF_AMT(EXEMPT_CONTRIB_2, "Exempt contributions 2"),
        QF_DATE(ELECTION_DATE, "Election date"),
        QF_AMTC(RESULT, "Contributions"),
    };
    return table;
}

TaxData_RC383::TaxData_RC383() : CFieldForm(KindForm, FORM_RC383, Fields(), "RC383 - Tax-Exempt Earned Income and Contributions for the CPP and QPP")
{
}

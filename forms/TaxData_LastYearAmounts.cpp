/*
 * Sets up the last-year amounts as a wizard record (KindWizard, WIZ_LAST_YEAR) rather than a form,
 * with nine amounts and no name or SIN rows.
 */
#include "TaxData_LastYearAmounts.h"

const FieldTable& TaxData_LastYearAmounts::Fields()
{
    // Built once on the first call; the returned reference outlives every instance that the
    // constructor passes it to.
    static const FieldTable table{
        QF_AMT(RRSP_LIMIT, "RRSP deduction limit for 2025"),
        QF_AMT(RRSP_UNUSED, "Unused RRSP contributions"),
        QF_AMT(HBP_REPAYMENT, "Home buyers' plan repayment"),
        QF_AMT(LLP_REPAYMENT, "Lifelong learning plan repayment"),
        QF_AMT(TUITION_FED, "Federal tuition carried forward"),
        QF_AMT(TUITION_PROV, "Provincial tuition carried forward"),
        QF_AMT(T1212_AMOUNT, "Deferred security option benefits balance"),
        QF_AMT(FURTHER_1, "Last-year amount 1"),
        QF_AMT(FURTHER_2, "Last-year amount 2"),
    };
    return table;
}

TaxData_LastYearAmounts::TaxData_LastYearAmounts() : CFieldForm(KindWizard, WIZ_LAST_YEAR, Fields(), "Last Year's Amounts")
{
}

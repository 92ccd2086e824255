// Calculation steps of TaxData_T778New: the child care expenses deduction
// (line 21400) of the lower-income parent: the expenses, at most the
// per-child limits and two-thirds of the earned income.

#include "TaxData_T778New.h"

#include "TaxData_T1New.h"
#include "federal/ScheduleCalc.h"

void TaxData_T778New::Calculate01()
{
    int under7 = 0, from7To16 = 0, disabled = 0;
    for (int i = 0, n = GetRowCount(CHILDREN); i < n; ++i) {
        const FieldValues* row = GetRow(CHILDREN, i);
        const int age = TaxData_T1New::AgeAtYearEnd(row->date(DEP_BIRTH_DATE));
        if (row->flag(DEP_INFIRM))
            ++disabled;
        else if (age < 7)
            ++under7;
        else if (age <= 16)
            ++from7To16;
    }
    SetAmount(L_21400, ScheduleCalc::ChildCare(GetAmount(TOTAL_EXPENSES), GetAmount(EARNED_INCOME), under7, from7To16,
                                               disabled));
}

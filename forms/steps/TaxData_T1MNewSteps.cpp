// Calculation steps of TaxData_T1MNew: the moving expenses deductible
// against the income earned at the new location; the rest carries forward.

#include "TaxData_T1MNew.h"

#include "Amounts.h"
#include "federal/ScheduleCalc.h"

#include <algorithm>

void TaxData_T1MNew::Calculate01()
{
    double expenses = 0.0;
    for (int i = 0, n = GetRowCount(EXPENSES); i < n; ++i)
        expenses += GetRow(EXPENSES, i)->amount(ITEM_AMOUNT);
    expenses = Amounts::RoundCents(std::max(0.0, expenses));
    const double result = ScheduleCalc::MovingExpenses(expenses, GetAmount(INCOME_AT_NEW));
    SetAmount(RESULT, result);
    SetAmount(CARRY_AMOUNT, Amounts::RoundCents(expenses - result));
}

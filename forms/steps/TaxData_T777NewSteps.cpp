// Calculation steps of TaxData_T777New: the employment expenses (line 22900).

#include "TaxData_T777New.h"

#include "Amounts.h"

#include <algorithm>

void TaxData_T777New::Calculate01()
{
    double expenses = 0.0;
    for (int i = 0, n = GetRowCount(EXPENSES); i < n; ++i)
        expenses += GetRow(EXPENSES, i)->amount(ITEM_AMOUNT);
    const double result = Amounts::RoundCents(std::max(0.0, expenses));
    SetAmount(L_22900, result);
    SetAmount(RESULT, result);
    SetAmount(RESULT_MINTAX, 0.0);
}

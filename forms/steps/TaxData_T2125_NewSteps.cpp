// Calculation steps of TaxData_T2125_New: the income statement.

#include "TaxData_T2125_New.h"

#include "federal/StatementCalc.h"

void TaxData_T2125_New::Calculate01()
{
    StatementCalc::Calculate(this, {GROSS_SALES, GST_INCLUDED, OTHER_INCOME, EXPENSES, ITEM_AMOUNT, HOME_OFFICE, TOTAL_EXPENSES, NET_INCOME, PARTNERSHIP_PERCENT, YOUR_SHARE});
}

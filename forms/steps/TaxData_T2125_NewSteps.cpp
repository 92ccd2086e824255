// Calculation steps of TaxData_T2125_New: the income statement.

#include "TaxData_T2125_New.h"

#include "federal/StatementCalc.h"

void TaxData_T2125_New::Calculate01()
{
    // The braces fill Ids members by position, so this order must match the declaration. The 0
    // leaves the sixth slot unset.
    StatementCalc::Ids ids{GROSS_SALES, GST_INCLUDED, OTHER_INCOME, EXPENSES, ITEM_AMOUNT, 0, TOTAL_EXPENSES, NET_INCOME, PARTNERSHIP_PERCENT, YOUR_SHARE};
    ids.cca = L_9936;
    ids.homeOffice = HOME_OFFICE;
    ids.homeCarry = HOME_OFFICE_CARRY;
    ids.meals = MEALS;
    // The members set above must be assigned before this call, which reads them all.
    StatementCalc::Calculate(this, ids);
}

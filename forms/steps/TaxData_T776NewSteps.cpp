// Calculation steps of TaxData_T776New: the income statement.

#include "TaxData_T776New.h"

#include "federal/StatementCalc.h"

void TaxData_T776New::Calculate01()
{
    // The zeros fill positions of StatementCalc::Ids that this statement has no field for; the CCA
    // fields are set by name after construction.
    StatementCalc::Ids ids{GROSS_INCOME, 0, 0, EXPENSES, ITEM_AMOUNT, 0, TOTAL_EXPENSES, NET_INCOME, PARTNERSHIP_PERCENT, YOUR_SHARE};
    ids.cca = L_9936;
    ids.ccaLimitedToIncome = true;
    ids.ccaAllowed = CCA_ALLOWED;
    StatementCalc::Calculate(this, ids);
}

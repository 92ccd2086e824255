// Calculation steps of TaxData_T626_New: the overseas employment tax credit.

#include "TaxData_T626_New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

// The credit was phased out over 2013 to 2015 and no longer exists for 2016
// and later years (check): for 2025 it is nil whatever the overseas
// employment income and days entered.
void TaxData_T626_New::Calculate01()
{
    SetAmount(CREDIT, Amounts::RoundCents(GetAmount(OVERSEAS_INCOME) * Tax2025::kOverseasEmploymentCreditRate));
}

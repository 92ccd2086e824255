// Calculation steps of TaxData_T1KSNew: the totals of the return-information
// form, after the calculation has filled its copies and estimates.

#include "TaxData_T1KSNew.h"

#include "Amounts.h"

void TaxData_T1KSNew::Calculate01()
{
    double instalments = 0.0;
    for (int id : {INSTALMENT_1, INSTALMENT_2, INSTALMENT_3, INSTALMENT_4})
        instalments += GetAmount(id);
    SetAmount(INSTALMENT_TOTAL, Amounts::RoundCents(instalments));
    double estimates = 0.0;
    for (int id : {GST_CREDIT, CCB, CARBON_REBATE, GST_ESTIMATE_2, GST_ESTIMATE_3, OTHER_ESTIMATE})
        estimates += GetAmount(id);
    SetAmount(ESTIMATES_TOTAL, Amounts::RoundCents(estimates));
}

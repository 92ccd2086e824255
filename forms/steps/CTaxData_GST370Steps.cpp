// Calculation steps of CTaxData_GST370: the employee and partner GST/HST
// rebate (line 45700).

#include "CTaxData_GST370.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

// The expenses include the tax: the rebate is rate / (100 + rate) of them,
// by the rate the form's choice names. The part for capital cost allowance
// is shown on its own (it reduces the property's capital cost next year).
void CTaxData_GST370::Calculate01()
{
    const int code = std::min(std::max(0, GetInt(RATE_CODE)), 3);
    const double rate = Tax2025::kGst370Rates[code];
    const double factor = rate / (100.0 + rate);
    const double other = RoundCents(std::max(0.0, GetAmount(ELIGIBLE_EXPENSES)) * factor);
    const double cca = RoundCents(std::max(0.0, GetAmount(CCA_EXPENSES)) * factor);
    SetAmount(REBATE_CCA, cca);
    SetAmount(L_45700, RoundCents(other + cca));
}

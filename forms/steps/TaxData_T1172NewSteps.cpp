// Calculation steps of TaxData_T1172New: the additional tax on accumulated
// income payments from an RESP.

#include "TaxData_T1172New.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_T1172New::Calculate01()
{
    using namespace Tax2025;
    const double received = std::max(0.0, GetAmount(AIP) + GetAmount(L_68270));
    // The RRSP transfer is capped by the amount received, so the base on the next line is never
    // negative.
    const double transferred = std::min({std::max(0.0, GetAmount(L_68280)), received, kAipRrspTransferMax});
    const double base = RoundCents(received - transferred);
    SetAmount(SUBJECT_TO_TAX, base);
    const double quebec = RoundCents(base * kAipTaxRateQuebec);
    const double general = RoundCents(base * kAipTaxRate);
    // When either the main tax province or the form's province is code 11, the quebec result is
    // used. Both results are still stored below.
    SetAmount(ADDITIONAL_TAX, getMainTaxProvince() == 11 || GetInt(PROVINCE) == 11 ? quebec : general);
    SetAmount(ADDITIONAL_TAX_QUEBEC, quebec);
    SetAmount(ADDITIONAL_TAX_OTHER, general);
}

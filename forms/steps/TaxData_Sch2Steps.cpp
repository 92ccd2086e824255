// Calculation steps of TaxData_Sch2: amounts transferred from the spouse.

#include "TaxData_Sch2.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

// The spouse's amounts (the age amount worked out here when the spouse's own
// return gave none) less the part of them the spouse's taxable income needs:
// the taxable income above the spouse's own credits (at least the basic
// personal amount).
void TaxData_Sch2::Calculate01()
{
    if (!GetFlag(CAN_CLAIM)) {
        SetAmount(L_36000, 0.0);
        SetAmount(L_32600, 0.0);
        return;
    }
    const double age = Amounts::IsPresent(GetAmount(L_35100)) ? GetAmount(L_35100)
                                                               : (GetFlag(SPOUSE_65) ? GetAmount(SPOUSE_AGE_AMOUNT) : 0.0);
    const double total = RoundCents(age + GetAmount(L_35200) + GetAmount(L_35300) + GetAmount(L_35400)
                                    + GetAmount(L_35500));
    SetAmount(L_36000, total);
    const double income = Amounts::IsPresent(GetAmount(L_36100)) ? GetAmount(L_36100) : GetAmount(SPOUSE_TAX);
    const double credits = std::max(GetAmount(L_36200), Tax2025::kBpaMax);
    const double needed = std::max(0.0, income - credits);
    SetAmount(L_32600, RoundCents(std::max(0.0, total - needed)));
}

// Calculation steps of TaxData_Sch12_MultigHomeReno: the multigenerational
// home renovation tax credit (line 45355).

#include "TaxData_Sch12_MultigHomeReno.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_Sch12_MultigHomeReno::Calculate01()
{
    using namespace Tax2025;
    // The room is the expense maximum less what others already claimed, and it is zero once their
    // claims reach that maximum; negative claims count as none.
    const double room = std::max(0.0, kMhrtcExpensesMax - std::max(0.0, GetAmount(OTHERS_CLAIMED)));
    const double eligible = RoundCents(std::min(std::max(0.0, GetAmount(EXPENSES)), room));
    SetAmount(ELIGIBLE, eligible);
    // The rate applies to the expenses after capping and rounding.
    SetAmount(L_45355, RoundCents(eligible * kMhrtcRate));
}

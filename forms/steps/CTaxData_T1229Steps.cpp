// Calculation steps of CTaxData_T1229: exploration and development expenses
// and depletion allowance.

#include "CTaxData_T1229.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

namespace {
double positive(const CFieldForm* f, int id) { return std::max(0.0, f->GetAmount(id)); }
}

void CTaxData_T1229::Calculate01()
{
    using namespace Tax2025;
    const double deduction = RoundCents(positive(this, EXPENSES) * kCeeRate + positive(this, CDE) * kCdeRate
                                        + positive(this, COGPE) * kCogpeRate + positive(this, DEPLETION));
    SetAmount(L_22400, deduction);
    SetAmount(RESULT_MINING, RoundCents(positive(this, MINING_BASE)));
    SetAmount(RESULT_CRITICAL, RoundCents(positive(this, CRITICAL_BASE)));
    SetAmount(RESULT_OTHER, RoundCents(positive(this, OTHER_DEDUCTIONS)));
    // The supporting parts cannot exceed the deduction they support.
    SetAmount(RESULT_67650, RoundCents(std::min(positive(this, SHELTER_PART), deduction)));
    SetAmount(RESULT_67860, RoundCents(std::min(positive(this, MINTAX_PART), deduction)));
}

// Calculation steps of TaxData_T1198: statement of a qualifying retroactive
// lump-sum payment.

#include "TaxData_T1198.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

// The form totals the principal portions of the payment that relate to
// earlier years (1978 to 2024) and tells whether they reach the 3,000 that
// the special calculation needs. The whole payment is income of 2025 on the
// slip that reports it; the notional tax of the earlier years is the
// agency's to compute (this program holds no returns of earlier years).
void TaxData_T1198::Calculate01()
{
    double total = 0.0;
    for (int i = 0; i < GetRowCount(YEARS); ++i) {
        const FieldValues* row = GetRow(YEARS, i);
        if (!row)
            continue;
        const int year = row->intValue(Y_YEAR);
        if (year >= Tax2025::kRetroLumpSumFirstYear && year < Tax2025::kTaxYear)
            total += row->amount(Y_AMOUNT);
    }
    total = Amounts::RoundCents(total);
    SetAmount(PRIOR_TOTAL, total);
    SetFlag(QUALIFIES, total >= Tax2025::kRetroLumpSumMinimum);
}

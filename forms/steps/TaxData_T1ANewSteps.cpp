// Calculation steps of TaxData_T1ANew: the request for loss carryback.

#include "TaxData_T1ANew.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

namespace {
// The requests of the three years, each taken while the loss lasts
// (the earliest year first); returns the total applied.
double applyRequests(CFieldForm* f, const int (&requests)[3], double loss)
{
    double applied = 0.0;
    for (int id : requests) {
        const double take = std::min(std::max(0.0, f->GetAmount(id)), std::max(0.0, loss - applied));
        applied += take;
    }
    return RoundCents(applied);
}
}

void TaxData_T1ANew::Calculate01()
{
    const int incomes[] = {INCOME_EMPLOYMENT, INCOME_INVESTMENT, INCOME_PARTNERSHIP, INCOME_RENTAL, INCOME_BUSINESS,
                           INCOME_PROFESSIONAL, INCOME_COMMISSION, INCOME_FARMING, INCOME_FISHING};
    const int losses[] = {LOSS_EMPLOYMENT, LOSS_INVESTMENT, LOSS_PARTNERSHIP, LOSS_RENTAL, LOSS_BUSINESS,
                          LOSS_PROFESSIONAL, LOSS_COMMISSION, LOSS_FARMING, LOSS_FISHING};
    // Part 2: income of every kind against the losses and deductions.
    double income = std::max(0.0, GetAmount(TAXABLE_CAPITAL_GAINS)) + GetAmount(OTHER_INCOME);
    for (int id : incomes)
        income += GetAmount(id);
    double deductions = std::max(0.0, GetAmount(ABIL)) + GetAmount(DEDUCTIONS) + GetAmount(OTHER_DEDUCTIONS);
    for (int id : losses)
        deductions += GetAmount(id);
    income = RoundCents(income);
    deductions = RoundCents(deductions);
    SetAmount(TOTAL_INCOME, income);
    SetAmount(TOTAL_DEDUCTIONS, deductions);
    const double loss = RoundCents(std::max(0.0, deductions - income));
    SetAmount(NON_CAPITAL_LOSS, loss);
    SetAmount(FARM_LOSS, RoundCents(std::min(loss, GetAmount(LOSS_FARMING) + GetAmount(LOSS_FISHING))));
    const double applied = applyRequests(this, {LOSS_TO_2022, LOSS_TO_2023, LOSS_TO_2024}, loss);
    SetAmount(NON_CAPITAL_APPLIED, applied);
    SetAmount(NON_CAPITAL_LEFT, RoundCents(loss - applied));

    // Part 3: the net capital loss is the loss at the inclusion rate of
    // 2022 to 2025 (50%).
    const double capital = RoundCents(std::max(0.0, GetAmount(CAPITAL_LOSS)) * Tax2025::kCapitalGainsInclusion);
    SetAmount(NET_CAPITAL_LOSS, capital);
    const double capitalApplied = applyRequests(this, {CAPITAL_TO_2022, CAPITAL_TO_2023, CAPITAL_TO_2024}, capital);
    SetAmount(CAPITAL_APPLIED, capitalApplied);
    SetAmount(CAPITAL_LEFT, RoundCents(capital - capitalApplied));
}

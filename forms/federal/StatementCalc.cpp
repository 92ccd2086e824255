/*
 * Completes one income statement on a form through field ids that the caller supplies; an id of 0
 * turns its step off. Expenses are totalled first, then net income, then the person's share.
 * Rental capital cost allowance comes off the share next, and business-use-of-home expenses come
 * off last. Each value is written to its field as it is found, and the final share is also
 * returned.
 */
#include "StatementCalc.h"

#include "Amounts.h"
#include "CFieldForm.h"
#include "TaxConstants2025.h"

#include <algorithm>

using Amounts::RoundCents;

double StatementCalc::Calculate(CFieldForm* form, const Ids& ids)
{
    // The extra expense, the table rows and the allowed share of meals are all added to one
    // running total, which is rounded once after the capital cost allowance.
    double expenses = ids.extraExpense ? form->GetAmount(ids.extraExpense) : 0.0;
    for (int i = 0, n = form->GetRowCount(ids.expenseRows); i < n; ++i)
        if (const FieldValues* row = form->GetRow(ids.expenseRows, i))
            expenses += row->amount(ids.expenseAmount);
    if (ids.meals)
        expenses += RoundCents(std::max(0.0, form->GetAmount(ids.meals)) * Tax2025::kMealsShare);
    // A business's capital cost allowance is an expense like the others.
    const double ccaClaimed = ids.cca ? std::max(0.0, form->GetAmount(ids.cca)) : 0.0;
    // Rental capital cost allowance is kept out of expenses here and taken off the share further
    // down, so that it can be limited to income.
    if (ids.cca && !ids.ccaLimitedToIncome)
        expenses += ccaClaimed;
    expenses = RoundCents(expenses);
    form->SetAmount(ids.totalExpenses, expenses);
    double gross = form->GetAmount(ids.gross);
    if (ids.deduct)
        gross -= form->GetAmount(ids.deduct);
    if (ids.other)
        gross += form->GetAmount(ids.other);
    const double net = RoundCents(gross - expenses);
    form->SetAmount(ids.net, net);
    // A percentage outside (0, 100] means the whole business is the person's.
    const double percent = form->GetAmount(ids.percent);
    // For example, net income of 10,000 at 40 gives a share of 4,000.
    double share = Amounts::IsPositive(percent) && percent < 100.0 ? RoundCents(net * percent / 100.0) : net;
    // Rental CCA: at most the income before it.
    if (ids.cca && ids.ccaLimitedToIncome) {
        // When the share is zero or negative, max(0, share) allows nothing, so this claim never
        // creates or deepens a loss.
        const double allowed = RoundCents(std::min(ccaClaimed, std::max(0.0, share)));
        if (ids.ccaAllowed)
            form->SetAmount(ids.ccaAllowed, allowed);
        share = RoundCents(share - allowed);
    }
    // Business-use-of-home: at most the income before it, the rest carried.
    if (ids.homeOffice) {
        const double home = std::max(0.0, form->GetAmount(ids.homeOffice));
        // The home-office limit uses the share after rental capital cost allowance, so the order
        // of these two blocks matters. For example, a share of 1,000 with 1,500 of home expenses
        // allows 1,000, carries 500 forward and leaves a share of 0.
        const double allowed = RoundCents(std::min(home, std::max(0.0, share)));
        if (ids.homeCarry)
            form->SetAmount(ids.homeCarry, RoundCents(home - allowed));
        share = RoundCents(share - allowed);
    }
    form->SetAmount(ids.share, share);
    return share;
}

#include "StatementCalc.h"

#include "Amounts.h"
#include "CFieldForm.h"

double StatementCalc::Calculate(CFieldForm* form, const Ids& ids)
{
    double expenses = ids.extraExpense ? form->GetAmount(ids.extraExpense) : 0.0;
    for (int i = 0, n = form->GetRowCount(ids.expenseRows); i < n; ++i)
        if (const FieldValues* row = form->GetRow(ids.expenseRows, i))
            expenses += row->amount(ids.expenseAmount);
    expenses = Amounts::RoundCents(expenses);
    form->SetAmount(ids.totalExpenses, expenses);
    double gross = form->GetAmount(ids.gross);
    if (ids.deduct)
        gross -= form->GetAmount(ids.deduct);
    if (ids.other)
        gross += form->GetAmount(ids.other);
    const double net = Amounts::RoundCents(gross - expenses);
    form->SetAmount(ids.net, net);
    // A percentage outside (0, 100] means the whole business is the person's.
    const double percent = form->GetAmount(ids.percent);
    const double share = Amounts::IsPositive(percent) && percent < 100.0 ? Amounts::RoundCents(net * percent / 100.0) : net;
    form->SetAmount(ids.share, share);
    return share;
}

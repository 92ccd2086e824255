#pragma once

class CFieldForm;

// The income statements of self-employment and rental forms (T2125, T776,
// T2042, T1163, T2121): total expenses, net income and the person's share.
class StatementCalc
{
public:
    struct Ids {
        int gross;            // gross income
        int deduct;           // amount taken off the gross (GST/HST included), 0 for none
        int other;            // other income, 0 for none
        int expenseRows;      // table of expenses
        int expenseAmount;    // amount column of that table
        int extraExpense;     // a further expense field, 0 for none
        int totalExpenses;
        int net;
        int percent;          // the person's percentage of a partnership
        int share;            // the person's net income (loss)
    };
    // Computes the statement; returns the person's share.
    static double Calculate(CFieldForm* form, const Ids& ids);
};

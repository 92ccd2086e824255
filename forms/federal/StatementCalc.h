#pragma once

class CFieldForm;

// The income statements of self-employment and rental forms (T2125, T776,
// T2042, T1163, T2121): total expenses, net income and the person's share,
// with the capital cost allowance, the business-use-of-home expenses and the
// meals and entertainment as the 2025 statements limit them.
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
        // Capital cost allowance claimed (line 9936), 0 for none; on a rental
        // statement it never makes or increases a loss, and the part allowed
        // goes to ccaAllowed.
        int cca = 0;
        bool ccaLimitedToIncome = false;
        int ccaAllowed = 0;
        // Business-use-of-home expenses, 0 for none: taken off the person's
        // share, never making or increasing a loss; the rest is carried to
        // next year (homeCarry).
        int homeOffice = 0;
        int homeCarry = 0;
        // Meals and entertainment as paid, 0 for none: half of it is an expense.
        int meals = 0;
    };
    // Computes the statement; returns the person's share.
    static double Calculate(CFieldForm* form, const Ids& ids);
};

#pragma once

// One spouse's taxable income and the shareable amount that spouse could give away.
class IncomeSharePair
{
public:
    IncomeSharePair(double income, double amount) : income(income), amount(amount) {}

    double income;
    double amount;
};

#pragma once

// The tax table of one jurisdiction: the floor, rate and printed base tax of
// each column of the form's tax chart. A column's tax is worked as the form
// prints it: the income above the floor times the rate, to the cent, plus
// the column's base tax.
struct STRUCT_TAX_STAIRS_JURISDICTION
{
    int count;
    const double* floors;
    const double* rates;
    const double* baseTaxes;

    // The column of the chart that the income falls in (an income equal to a
    // floor belongs to the column below it).
    int ColumnOf(double income) const;
    // The tax on the income, column by column as the chart prints it.
    double TaxOn(double income) const;
    // A spouse's income as Schedule 2 weighs it: the taxable income when it
    // is in the first column, otherwise the tax on it divided by the lowest
    // rate. The tax on the income goes to *tax when given.
    double CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double* tax = nullptr) const;
};

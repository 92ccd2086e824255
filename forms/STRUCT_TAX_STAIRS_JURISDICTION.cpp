/*
 * Works one jurisdiction's tax chart. ColumnOf picks the column, TaxOn prices the income in it,
 * and CalcAlgoForSpouseF260S2 turns that tax back into an income.
 */
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

#include "Amounts.h"

int STRUCT_TAX_STAIRS_JURISDICTION::ColumnOf(double income) const
{
    int column = 0;
    // This needs ascending floors. With the federal floors, 57375 stays in column 0 and 57375.01
    // moves to column 1.
    while (column + 1 < count && income > floors[column + 1])
        ++column;
    return column;
}

double STRUCT_TAX_STAIRS_JURISDICTION::TaxOn(double income) const
{
    if (income <= 0)
        return 0.0;
    const int c = ColumnOf(income);
    return Amounts::RoundCents(Amounts::RoundCents((income - floors[c]) * rates[c]) + baseTaxes[c]);
}

double STRUCT_TAX_STAIRS_JURISDICTION::CalcAlgoForSpouseF260S2(double spouseTaxableIncome, double* tax) const
{
    const double income = spouseTaxableIncome > 0 ? spouseTaxableIncome : 0.0;
    const double t = TaxOn(income);
    if (tax)
        *tax = t;
    if (ColumnOf(income) == 0)
        return Amounts::RoundCents(income);
    return Amounts::RoundCents(t / rates[0]);
}

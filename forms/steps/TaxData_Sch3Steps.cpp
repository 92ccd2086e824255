// Calculation steps of TaxData_Sch3: Schedule 3, capital gains (or losses)
// and the taxable capital gains at the 50% inclusion rate.

#include "TaxData_Sch3.h"

#include "Amounts.h"
#include "federal/ScheduleCalc.h"

using Amounts::RoundCents;

// Line 19200: the gains of every part of the schedule, the slips' gains, the
// principal residence gain not designated, the reserves (T2017) and the
// gains on gifted property (T1170).
void TaxData_Sch3::CalculateBeforeLine193()
{
    double total = 0.0;
    for (int i = 0, n = GetRowCount(EQUITY); i < n; ++i) {
        FieldValues* row = GetRow(EQUITY, i);
        const double gain = RoundCents(row->amount(EQ_PROCEEDS) - row->amount(EQ_COST) - row->amount(EQ_OUTLAYS));
        row->setAmount(EQ_GAIN, gain);
        total += gain;
    }
    for (int id : {L_10600, L_10700, L_13200, L_13800, L_15300, L_15800, L_16100, L_17400, L_17600, L_17599, L_17800,
                   T2091_SUM_2, T2017_AMOUNT, T1170_1, T1170_2, T1170_3})
        total += GetAmount(id);
    SetAmount(L_19200, RoundCents(total));
    SetAmount(MORTGAGE_AMOUNT, GetAmount(L_12400));
}

void TaxData_Sch3::CalculateTaxableCapGain()
{
    const double taxable = ScheduleCalc::TaxableCapitalGains(GetAmount(L_19200));
    SetAmount(L_19700, taxable);
    SetAmount(TAXABLE_GAIN, taxable);
}

/*
 * Gathers one person's CPP and QPP inputs from their T4 slips and T1. A T4 counts as a Quebec slip
 * when its box 10 holds 11. Each sum walks every T4 in slips, skips entries without an object, and
 * treats Quebec and other slips by different rules for boxes 16 and 17. The month counts pass the
 * T1's age, birth month and month of death to CalcRules.
 */
#include "IndividualTaxData.h"

#include "Amounts.h"
#include "CalcForms.h"
#include "CalcRules.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>

#include <algorithm>
#include <TaxData_CPT20_New.h>
#include <TaxData_Slip_T4.h>

namespace {
const int kQuebec = 11;

bool isQuebecT4(const CTaxData_Form* slip)
{
    return slip->GetInt(TaxData_Slip_T4::BOX_10) == kQuebec;
}

// Pensionable earnings of one T4: box 26, or box 14 when the employer left
// box 26 blank (as Schedule 8 and RC381 tell the employee to do).
double pensionableEarnings(const CTaxData_Form* slip)
{
    const double box26 = slip->GetAmount(26);
    return Amounts::IsPresent(box26) ? box26 : slip->GetAmount(14);
}
}

double IndividualTaxData::SumQuebecT4CppEarnings(double cap) const
{
    const CTaxData_Form* cpt20 = FindForm(FORM_CPT20);
    const bool electionMade = cpt20 && Amounts::IsPositive(cpt20->GetAmount(TaxData_CPT20_New::ELECTED_AMOUNT));
    // Per Quebec T4: nothing when box 16 is positive; pensionable earnings when not CPP-exempt;
    // box 14 of an exempt slip only if the CPT20 elected amount is positive; otherwise 0.
    double sum = 0.0;
    for (const TaxFormEntry* e : slips) {
        if (e->type != SLIP_T4 || !e->object || !isQuebecT4(e->object))
            continue;
        const CTaxData_Form* s = e->object;
        double earnings = 0.0;
        if (Amounts::IsPositive(s->GetAmount(16)))
            earnings = 0.0;
        else if (!s->GetInt(TaxData_Slip_T4::FLAG_CPP_EXEMPT))
            earnings = pensionableEarnings(s);
        else if (electionMade)
            earnings = s->GetAmount(14);
        // Each slip is capped on its own before summing; e.g. a cap of 1000 with slips of 1500 and
        // 400 gives 1400.
        sum += std::min(cap, earnings);
    }
    return sum;
}

double IndividualTaxData::SumT4CppPensionableEarnings(double) const
{
    double sum = 0.0;
    for (const TaxFormEntry* e : slips) {
        if (e->type != SLIP_T4 || !e->object)
            continue;
        const CTaxData_Form* s = e->object;
        // Non-Quebec slips count unless CPP-exempt. Quebec slips count only when box 16 is
        // positive and box 17 is blank, with no cap applied.
        if (!isQuebecT4(s)) {
            if (!s->GetInt(TaxData_Slip_T4::FLAG_CPP_EXEMPT))
                sum += pensionableEarnings(s);
        } else if (Amounts::IsPositive(s->GetAmount(16)) && !Amounts::IsPresent(s->GetAmount(17))) {
            sum += pensionableEarnings(s);
        }
    }
    return sum;
}

int IndividualTaxData::GetCPPContributoryMonths(int, int excludedMonths) const
{
    const CTaxData_Form* t1 = GetT1();
    // No T1 means no contributory months.
    if (!t1)
        return 0;
    return CalcRules::CppContributoryMonths(CalcForms::T1Age(t1), CalcForms::T1BirthMonth(t1),
                                            CalcForms::T1DeathMonthInYear(t1), excludedMonths);
}

int IndividualTaxData::GetQPPContributoryMonths(int, int excludedMonths) const
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0;
    return CalcRules::QppContributoryMonths(CalcForms::T1Age(t1), CalcForms::T1BirthMonth(t1),
                                            CalcForms::T1DeathMonthInYear(t1), excludedMonths);
}

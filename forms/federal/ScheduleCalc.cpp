/*
 * Each function takes plain amounts, applies one rule from a schedule or form and returns the
 * result, reading its limits and rates from the 2025 tax constants. Functions hold no state and
 * write to no form, so they can be called in any order. The caller connects them: for example, it
 * passes the result of TuitionIncomeField to Schedule11 as incomeField. Most inputs are clamped at
 * zero with floor0 first, so a negative entry counts as nothing rather than reducing a limit.
 */
#include "ScheduleCalc.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using namespace Tax2025;

namespace {
// Clamps a negative amount to zero.
double floor0(double a) { return std::max(0.0, a); }
}

double ScheduleCalc::TaxableCapitalGains(double netGain)
{
    return Amounts::Percent(netGain, kCapitalGainsInclusion);
}

double ScheduleCalc::RrspDeduction(double contributionsAvailable, double deductionLimit, double chosen)
{
    // The claim is the lower of the contributions and the limit. A chosen value of zero or more
    // can only lower it. For example, with 8,000 available, a 5,000 limit and 3,000 chosen, the
    // claim is 3,000; with chosen left at -1, it is 5,000.
    double d = std::min(floor0(contributionsAvailable), floor0(deductionLimit));
    if (chosen >= 0)
        d = std::min(d, chosen);
    return Amounts::RoundCents(d);
}

double ScheduleCalc::TuitionIncomeField(double taxableIncome, double taxOnIncome)
{
    // Above the first bracket, the income field is the tax divided back at the lowest rate, so the
    // credits are measured against income that is actually taxed at that rate.
    if (Amounts::Exceeds(taxableIncome, kFirstBracketTop))
        return Amounts::RoundCents(taxOnIncome / kLowestRate);
    return floor0(taxableIncome);
}

ScheduleCalc::Tuition ScheduleCalc::Schedule11(double eligibleFees, double trainingClaim, double trainingLimit,
                                               double foreignFees, double unusedPrior, double incomeField,
                                               double creditsBefore, double transferRequested)
{
    Tuition t;
    const double l1 = floor0(eligibleFees);
    // The training credit is capped both by its share of the fees and by the person's remaining
    // limit. Only fees left after that credit flow on to the tuition amount.
    const double l4 = std::min(Amounts::Percent(l1, kTrainingCreditRate), floor0(trainingLimit));
    t.line45350 = Amounts::RoundCents(std::min(floor0(trainingClaim), l4));
    const double l8 = floor0(l1 - t.line45350) + floor0(foreignFees);
    const double l10 = l8 + floor0(unusedPrior);
    // Prior-year amounts are used first. For example, with incomeField 10,000, creditsBefore
    // 7,000, unusedPrior 1,000 and l8 5,000, the steps give l13 = 3,000, l14 = 1,000, l16 = 2,000
    // and a claim of 3,000.
    const double l13 = floor0(incomeField - creditsBefore);
    const double l14 = std::min(floor0(unusedPrior), l13);
    const double l16 = std::min(l8, l13 - l14);
    t.line32300 = Amounts::RoundCents(l14 + l16);
    const double l20 = l10 - t.line32300;
    // Only this year's amount can be transferred, up to the maximum, less what the student claimed
    // from it. Whatever is neither claimed nor transferred is carried forward.
    t.transferable = Amounts::NonNegative(std::min(l8, kTuitionTransferMax) - l16);
    const double transferred = std::min(floor0(transferRequested), t.transferable);
    t.carryForward = Amounts::NonNegative(l20 - transferred);
    return t;
}

double ScheduleCalc::SpouseTransfer(double transferable, double spouseIncomeField, double spouseCreditsUsed)
{
    return Amounts::NonNegative(transferable - floor0(spouseIncomeField - spouseCreditsUsed));
}

double ScheduleCalc::ChildCare(double expenses, double earnedIncome, int under7, int from7To16, int disabled)
{
    const double limit = kChildCareUnder7 * under7 + kChildCare7To16 * from7To16 + kChildCareDisabled * disabled;
    return Amounts::NonNegative(
        std::min({floor0(expenses), Amounts::RoundCents(floor0(earnedIncome) * kChildCareEarnedShare), limit}));
}

double ScheduleCalc::DisabilitySupports(double expenses, double earnedIncome)
{
    return Amounts::NonNegative(std::min(floor0(expenses), floor0(earnedIncome)));
}

double ScheduleCalc::MovingExpenses(double expenses, double incomeAtNewLocation)
{
    return Amounts::NonNegative(std::min(floor0(expenses), floor0(incomeAtNewLocation)));
}

double ScheduleCalc::MinimumTax(double adjustedTaxableIncome, double basicMinimumTaxCredit)
{
    const double gross = Amounts::Percent(floor0(adjustedTaxableIncome - kMinTaxExemption), kMinTaxRate);
    return Amounts::NonNegative(gross - basicMinimumTaxCredit);
}

double ScheduleCalc::ForeignTaxCredit(double foreignTaxPaid, double foreignIncome, double propertyIncome,
                                      double netIncome, double basicFederalTax)
{
    // Returns zero when there is no tax paid or no positive net income. The second test also keeps
    // the division below from using a zero or negative divisor.
    if (!Amounts::IsPositive(foreignTaxPaid) || !Amounts::IsPositive(netIncome))
        return 0.0;
    // Tax on property income above 15% is deducted instead of credited.
    const double paid = std::min(floor0(foreignTaxPaid),
                                 floor0(foreignIncome - propertyIncome) + floor0(propertyIncome) * kForeignPropertyLimit);
    // The share of net income is capped at 1. For example, 20,000 of foreign income on 80,000 net
    // income gives 0.25, so a basic federal tax of 12,000 limits the credit to 3,000.
    const double share = std::min(1.0, floor0(foreignIncome) / netIncome);
    return Amounts::NonNegative(std::min(paid, Amounts::RoundCents(share * floor0(basicFederalTax))));
}

double ScheduleCalc::QuarterlyInstalment(double netTaxOwing, bool quebec)
{
    const double threshold = quebec ? kInstalmentThresholdQuebec : kInstalmentThreshold;
    if (!Amounts::Exceeds(netTaxOwing, threshold))
        return 0.0;
    // For example, 8,000 owing above the threshold gives instalments of 2,000.
    return Amounts::RoundCents(netTaxOwing / 4.0);
}

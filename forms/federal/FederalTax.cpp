/*
 * The amount-only federal computations, written as static functions over the Tax2025 constants.
 * Most results are rounded to the cent through Amounts, so callers can add them up without
 * rounding again. The bracket table is a function-local static that TaxOnTaxableIncome uses.
 * SpouseAmount builds on BasicPersonalAmount, and MedicalAmount builds on MedicalThreshold.
 */
#include "FederalTax.h"

#include "Amounts.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxConstants2025.h"

#include <algorithm>

using namespace Tax2025;

namespace {
double lesser(double a, double b) { return std::min(a, b); }
double floor0(double a) { return std::max(0.0, a); }
}

const STRUCT_TAX_STAIRS_JURISDICTION& FederalTax::TaxStairs()
{
    // Built on the first call from the bracket count, floors, rates and base taxes; every later
    // call returns the same object.
    static const STRUCT_TAX_STAIRS_JURISDICTION stairs{kBracketCount, kBracketFloor, kBracketRate, kBracketBaseTax};
    return stairs;
}

double FederalTax::TaxOnTaxableIncome(double taxableIncome) { return TaxStairs().TaxOn(taxableIncome); }

double FederalTax::BasicPersonalAmount(double netIncome)
{
    // At or below the start of the phase-out the maximum applies, and at or above its end the
    // minimum. Between the two, the amount falls in a straight line.
    if (netIncome <= kBpaPhaseStart)
        return kBpaMax;
    if (netIncome >= kBpaPhaseEnd)
        return kBpaMin;
    // 5000-D1: line 9 (the share of 1,591 that phases out) to the cent.
    const double line9 = Amounts::RoundCents((netIncome - kBpaPhaseStart) / kBpaPhaseSpan * kBpaPhaseRange);
    return kBpaMin + Amounts::NonNegative(kBpaPhaseRange - line9);
}

double FederalTax::AgeAmount(double netIncome)
{
    return AgeAmount(netIncome, kAgeAmountMax, kAgeThreshold, kAgeReductionRate);
}

double FederalTax::AgeAmount(double netIncome, double maxAmount, double threshold, double rate)
{
    // The reduction is rounded before it is subtracted. Income at or below the threshold gives the
    // full maximum.
    const double reduction = Amounts::RoundCents(floor0(netIncome - threshold) * rate);
    return Amounts::NonNegative(maxAmount - reduction);
}

double FederalTax::SpouseAmount(double claimantNetIncome, double dependantNetIncome, bool infirm)
{
    const double base = BasicPersonalAmount(claimantNetIncome) + (infirm ? kInfirmAddition : 0.0);
    // The base follows the claimant's own net income. A negative dependant income counts as zero,
    // so it never lifts the amount above base.
    return Amounts::NonNegative(base - floor0(dependantNetIncome));
}

double FederalTax::CanadaEmploymentAmount(double employmentIncome)
{
    // Negative employment income gives 0, not a negative credit amount.
    return Amounts::NonNegative(lesser(kCanadaEmploymentMax, employmentIncome));
}

double FederalTax::PensionAmount(double eligiblePension)
{
    return Amounts::NonNegative(lesser(kPensionAmountMax, eligiblePension));
}

double FederalTax::DisabilityAmount(bool under18, double careExpenses)
{
    if (!under18)
        return kDisabilityAmount;
    // For a person under 18, care expenses above the threshold cut the supplement dollar for
    // dollar until it reaches 0.
    const double supplement = floor0(kDisabilitySupplement - floor0(careExpenses - kDisabilityCareThreshold));
    return Amounts::RoundCents(kDisabilityAmount + supplement);
}

double FederalTax::MedicalThreshold(double netIncome)
{
    // A share of net income, capped. Negative income gives 0, so the full expenses count.
    return lesser(kMedicalThresholdCap, Amounts::NonNegative(netIncome * kMedicalIncomeRate));
}

double FederalTax::MedicalAmount(double expenses, double netIncome)
{
    return Amounts::NonNegative(expenses - MedicalThreshold(netIncome));
}

double FederalTax::MedicalSupplement(double line21500, double line33200, double familyAdjustedNetIncome,
                                     double earnedIncome)
{
    if (earnedIncome < kMedSupplementMinEarned || !Amounts::IsPositive(line21500 + line33200))
        return 0.0;
    const double base = lesser(kMedSupplementMax, Amounts::Percent(line21500 + line33200, kMedSupplementRate));
    const double reduction = Amounts::Percent(floor0(familyAdjustedNetIncome - kMedSupplementThreshold),
                                                kMedSupplementReduction);
    return Amounts::NonNegative(base - reduction);
}

double FederalTax::DonationCredit(double gifts, double taxableIncome)
{
    if (!Amounts::IsPositive(gifts))
        return 0.0;
    const double low = lesser(gifts, kDonationLowTier);                    // line 13 / H
    const double rest = gifts - low;                                        // line 14 / E
    const double aboveTop = floor0(taxableIncome - kDonationTopIncome);     // line 19
    const double top = lesser(rest, aboveTop);                              // F
    // Three slices, each rounded, with the sum rounded again. The low tier gets the low rate. The
    // rest gets the top rate only up to taxable income above the top threshold, and the high rate
    // on what remains. For example, if rest is 1,000 and income is 400 above the threshold, 400
    // get the top rate and 600 the high rate.
    return Amounts::RoundCents(Amounts::Percent(top, kDonationTopRate)
                            + Amounts::Percent(rest - top, kDonationHighRate)
                            + Amounts::Percent(low, kDonationLowRate));
}

double FederalTax::CreditsAtRate(double line33500) { return Amounts::Percent(floor0(line33500), kCreditRate); }

double FederalTax::TopUpCredit(double line33800, double sch9Line22)
{
    // Negative sums give 0.
    return Amounts::Percent(floor0(line33800 + sch9Line22 - kTopUpThreshold), kTopUpRate);
}

double FederalTax::EligibleGrossUp(double actualDividends) { return Amounts::Percent(actualDividends, kEligibleGrossUp); }

double FederalTax::OtherGrossUp(double actualDividends) { return Amounts::Percent(actualDividends, kOtherGrossUp); }

double FederalTax::DividendTaxCredit(double taxableEligible, double taxableOther)
{
    // Negative taxable dividends count as zero in each part on their own.
    return Amounts::RoundCents(Amounts::Percent(floor0(taxableEligible), kEligibleDtcRate)
                            + Amounts::Percent(floor0(taxableOther), kOtherDtcRate));
}

double FederalTax::PoliticalCredit(double contributions)
{
    // 5000-D1: the column's line 5 to the cent plus its line 6.
    const double c = floor0(contributions);
    // The first tier's credit is its whole amount at rate 1. The second adds rate 2 on the amount
    // above tier 1 to the full tier-1 credit. The third adds rate 3 above tier 2 to both lower
    // tiers in full. Only this third branch applies the cap.
    if (c <= kPolTier1)
        return Amounts::RoundCents(c * kPolRate1);
    if (c <= kPolTier2)
        return Amounts::Percent(c - kPolTier1, kPolRate2) + kPolTier1 * kPolRate1;
    const double credit = Amounts::Percent(c - kPolTier2, kPolRate3) + kPolTier1 * kPolRate1
        + (kPolTier2 - kPolTier1) * kPolRate2;
    return lesser(kPolCreditMax, credit);
}

double FederalTax::OasRecovery(double adjustedNetIncome, double oasNet)
{
    // Rate on adjusted net income above the threshold, limited to the net OAS received, so it
    // never takes back more than was paid.
    const double part = Amounts::Percent(floor0(adjustedNetIncome - kOasRecoveryThreshold), kOasRecoveryRate);
    return lesser(part, Amounts::NonNegative(oasNet));
}

double FederalTax::QuebecAbatement(double basicFederalTax)
{
    return Amounts::Percent(floor0(basicFederalTax), kQuebecAbatementRate);
}

double FederalTax::RestrictedFarmLoss(double farmLoss, bool restrictedChoice, bool* choiceKept)
{
    // Applies only when the choice is made and the loss is deeper than the floor by at least
    // 0.009. choiceKept, when given, reports the result.
    const bool applies = restrictedChoice && Amounts::Exceeds(-kFarmLossFloor, farmLoss);
    if (choiceKept)
        *choiceKept = applies;
    if (!applies)
        return farmLoss;
    // From the cutoff on, the loss becomes the fixed maximum.
    if (farmLoss <= -kFarmLossCutoff)
        return -kFarmLossMax;
    // The loss up to the floor stays, and the part beyond the floor is multiplied by
    // kFarmLossHalf. The max keeps the result no deeper than the actual loss.
    const double restricted = -(((-farmLoss) - kFarmLossFloor) * kFarmLossHalf + kFarmLossFloor);
    return Amounts::RoundCents(std::max(restricted, farmLoss));
}

double FederalTax::DeathBenefitExcess(double total)
{
    // A total at or below the exclusion gives 0, and so does an excess under 0.009.
    const double excess = total - kDeathBenefitExclusion;
    return Amounts::IsPositive(excess) ? Amounts::RoundCents(excess) : 0.0;
}

/*
 * Computes CPP or QPP contributions, the credit and the deduction by the form's line numbers, plus
 * the EI and PPIP premium checks. Calculate prorates the yearly limits by months and works out
 * Part 3 for employment. It then takes one of three paths: Part 4 when there is no employment,
 * Part 3 alone when there are no self-employed or elected earnings, and Part 5 when both kinds
 * exist. Plan carries the three rates, so the same code serves either plan.
 */
#include "PensionPlanCalc.h"

#include "Amounts.h"
#include "TaxConstants2025.h"

#include <algorithm>

using namespace Tax2025;

namespace {
double R(double v) { return Amounts::RoundCents(v); }
double floor0(double a) { return std::max(0.0, a); }
double lesser(double a, double b) { return std::min(a, b); }
// Strictly above zero, unlike Amounts::IsPositive, which needs at least 0.009.
bool pos(double a) { return a > 0.0; }

// Earnings split of Part 3 lines 2-7 / Part 4 lines 4-9.
struct Split {
    double second;   // subject to the second additional contributions
    double base;     // subject to base and first additional contributions
};
// Caps earnings at D, takes the part above B as second-band earnings, and subtracts exemption E
// from the rest. Example: with B = 100, D = 115, E = 5 and earnings of 120, capped is 115, second
// is 15, upToB is 100 and base is 95.
Split splitEarnings(double earnings, double B, double D, double E)
{
    const double capped = lesser(D, floor0(earnings));
    const double second = floor0(capped - B);
    const double upToB = floor0(capped - second);
    return {second, floor0(upToB - E)};
}

// Part 3 (employment), lines 1 to 24.
struct Part3 {
    // Only the lines that later steps read are kept, under their line numbers.
    double l1, l2, l4, l7, l8, l9, l10, l11, l12, l16, l19, l20, l21, l22, l23, l24;
};

// The base credit (Part 3 lines 30-36 / Part 5 lines 51-57).
double baseCredit(const Part3& p)
{
    if (p.l16 >= 0)
        return p.l11;
    const double l31 = -p.l16;
    const double l32 = pos(p.l19) ? lesser(p.l19, l31) : 0.0;
    const double l33 = l31 - l32;
    const double l34 = p.l9 + l32;
    const double l35 = (pos(p.l23) && pos(l33)) ? lesser(p.l23, l33) : 0.0;
    return R(l34 + l35);
}

// The first additional part of the deduction (lines 37-43 / 58-64); l35 is line 35 / 56.
double firstAdditional(const Part3& p)
{
    if (p.l19 >= 0)
        return p.l12;
    double l35 = 0.0;
    if (p.l16 < 0) {
        const double l31 = -p.l16;
        const double l32 = pos(p.l19) ? lesser(p.l19, l31) : 0.0;
        const double l33 = l31 - l32;
        l35 = (pos(p.l23) && pos(l33)) ? lesser(p.l23, l33) : 0.0;
    }
    const double l38 = -p.l19;
    const double l39 = pos(p.l16) ? lesser(p.l16, l38) : 0.0;
    const double l40 = l38 - l39;
    const double l41 = p.l10 + l39;
    const double l42 = (pos(p.l23) && pos(l40)) ? lesser(l40, p.l23 - l35) : 0.0;
    return R(l41 + l42);
}

// The second additional part of the deduction (lines 44-47 / 65-68).
double secondAdditional(const Part3& p)
{
    if (p.l23 >= 0)
        return p.l22;
    const double l45 = -p.l23;
    const double l46 = pos(p.l20) ? lesser(p.l20, l45) : 0.0;
    return R(p.l21 + l46);
}
}

PensionPlanCalc::Plan PensionPlanCalc::Cpp() { return {kCppBaseRate, kCppFirstAddRate, kCppSecondAddRate}; }

PensionPlanCalc::Plan PensionPlanCalc::Qpp() { return {kQppBaseRate, kQppFirstAddRate, kQppSecondAddRate}; }

double PensionPlanCalc::Prorate(double yearly, int months)
{
    // Months are clamped to the range 0 to 12. For example, 1,200 over 7 months gives 700.
    months = std::max(0, std::min(12, months));
    return R(yearly * months / 12.0);
}

PensionPlanCalc::Result PensionPlanCalc::Calculate(const Inputs& in, const Plan& plan)
{
    Result r;
    const double B = Prorate(kCppYmpe, in.months);
    const double C = Prorate(kCppSecondBand, in.months);
    const double D = Prorate(kCppYampe, in.months);
    const double E = Prorate(kCppExemption, in.months);
    r.maxPensionable = B;
    r.maxExemption = E;
    // Ratio used to split paid base-plus-first contributions into their base part, in proportion
    // to the two rates.
    const double baseShare = plan.baseRate / (plan.baseRate + plan.firstRate);

    // Part 3
    Part3 p{};
    p.l1 = floor0(in.pensionableEarnings);
    const Split s = splitEarnings(p.l1, B, D, E);
    p.l2 = lesser(D, p.l1);
    p.l4 = s.second;
    p.l7 = s.base;
    p.l8 = in.paidBaseAndFirst;
    p.l9 = R(p.l8 * baseShare);
    // l10 is taken as the remainder, so l9 + l10 equals l8 exactly after rounding.
    p.l10 = R(p.l8 - p.l9);
    p.l11 = R(p.l7 * plan.baseRate);
    p.l12 = R(p.l7 * plan.firstRate);
    p.l16 = R(p.l9 - p.l11);
    p.l19 = R(p.l10 - p.l12);
    p.l20 = R(p.l16 + p.l19);
    p.l21 = in.paidSecond;
    p.l22 = R(p.l4 * plan.secondRate);
    p.l23 = R(p.l21 - p.l22);
    p.l24 = R(p.l20 + p.l23);
    r.requiredBase = p.l11;
    r.requiredFirst = p.l12;
    r.requiredSecond = p.l22;

    // Employment counts when earnings or either contribution amount is at least 0.009 in absolute
    // value.
    const bool hasEmployment = Amounts::IsPresent(p.l1) || Amounts::IsPresent(p.l8)
        || Amounts::IsPresent(p.l21);
    const double seEarnings = in.selfEmployment + in.electedNonT4;

    if (!hasEmployment) {
        // Part 4: self-employment and other earnings only.
        const Split se = splitEarnings(floor0(seEarnings), B, D, E);
        const double l10 = R(se.base * plan.baseRate * 2);
        const double l11 = R(se.base * plan.firstRate * 2);
        const double l12 = R(se.second * plan.secondRate * 2);
        const double l13 = l11 + l12;
        r.line42100 = R(l10 + l13);
        r.line31000 = R(l10 * 0.5);
        r.line22200 = R(r.line31000 + l13);
        return r;
    }

    // Elected T4 earnings count here, but not in the seEarnings total that selects Part 4.
    const double l4se = in.selfEmployment + in.electedNonT4 + in.electedT4;   // Part 5 line 4
    if (!Amounts::IsPresent(l4se)) {
        // Part 3a / 3b only.
        if (pos(p.l24)) {
            r.line30800 = p.l11;
            r.line22215 = R(p.l12 + p.l22);
            r.line44800 = p.l24;
        } else {
            r.line30800 = baseCredit(p);
            r.line22215 = R(firstAdditional(p) + secondAdditional(p));
        }
        return r;
    }

    // Part 5: employment plus self-employment or elected earnings.
    const double l6 = floor0(p.l20);
    const double l7 = p.l8 - l6;
    const double l9 = (p.l20 < 0 && pos(p.l23)) ? lesser(p.l23, -p.l20) : 0.0;
    const double l10 = l7 + l9;
    const double l13 = p.l21 - floor0(p.l23);
    const double l15 = (pos(p.l20) && p.l23 < 0) ? lesser(p.l20, -p.l23) : 0.0;
    const double l16 = l13 + l15;
    const double l17 = B;
    const double l18 = E;
    const double l19 = floor0(l17 - l18);
    // Turns the contributions counted in l10 back into the earnings they cover. l21 is the room
    // left under B less E.
    const double l20 = R(l10 / (plan.baseRate + plan.firstRate));   // x 16.80672 for the CPP
    const double l21 = floor0(l19 - l20);
    const double l22 = lesser(l4se, l21);
    double l25 = 0.0, l29 = 0.0;
    // When employment earnings are below the exemption, the unused part l25, less the
    // self-employed earnings beyond l19, becomes l29 and is taken off l22.
    if (p.l1 < l18) {
        l25 = floor0(l18 - p.l1);
        const double l28 = floor0(l4se - l19);
        l29 = floor0(l25 - l28);
    }
    const double l30 = floor0(l22 - l29);
    double l42 = 0.0;
    // Second-band self-employed earnings exist only when the combined earnings pass B. They are
    // capped by the band C, less what the second-additional contributions already cover.
    if (l4se + p.l2 > l17) {
        const double l36 = C - R(l16 / plan.secondRate);
        const double l41 = (l4se - l25) - l30;
        l42 = floor0(lesser(l36, l41));
    }
    const double l43 = R(l30 * plan.baseRate * 2);
    const double l44 = R(l30 * plan.firstRate * 2);
    const double l45 = R(l42 * plan.secondRate * 2);
    const double l47 = l43 + l44 + l45;
    const double l49 = R(l47 - floor0(p.l24) * 2);
    if (l49 >= 0)
        r.line42100 = l49;
    else
        r.line44800 = R(-l49 * 0.5);

    r.line30800 = baseCredit(p);
    r.line22215 = R(firstAdditional(p) + secondAdditional(p));

    const double l70 = R(l43 * 0.5);
    const double l71 = R(l44 * 0.5);
    const double l72 = l70 + l71;
    const double l73 = floor0(p.l24);
    const double l74 = R(l72 - l73);
    // A is the employment overpayment set against the halves. It is split by baseShare into l75
    // and l77, which come off the first-additional half and the base half's deduction side.
    const double A = lesser(l72, l73);
    const double l75 = R(A * baseShare);
    const double l77 = R(A - l75);
    const double l80 = l70 - l75;
    const double l83 = l71 - l77;
    const double l84 = R(l45 * 0.5);
    const double l86 = l74 < 0 ? -l74 : 0.0;
    const double l87 = floor0(l84 - l86);
    r.line31000 = l70;
    r.line22200 = R(l80 + l71 + l83 + l84 + l87);
    return r;
}

double PensionPlanCalc::EiRequired(double insurableEarnings, bool quebec)
{
    const double rate = quebec ? kEiRateQuebec : kEiRate;
    const double max = quebec ? kEiMaxQuebec : kEiMax;
    // Insurable earnings are capped first. The premium is rounded, then capped at the yearly
    // maximum, and negative earnings give 0.
    return lesser(max, R(lesser(floor0(insurableEarnings), kEiMaxInsurable) * rate));
}

double PensionPlanCalc::EiOverpayment(double insurableEarnings, double premiumsPaid, bool quebec)
{
    // At or below the minimum insurable earnings, the whole premium paid counts as overpayment.
    if (insurableEarnings <= kEiMinInsurable)
        return Amounts::NonNegative(premiumsPaid);
    return Amounts::NonNegative(premiumsPaid - EiRequired(insurableEarnings, quebec));
}

double PensionPlanCalc::PpipRequired(double insurableEarnings)
{
    return lesser(kPpipMax, R(lesser(floor0(insurableEarnings), kPpipMaxInsurable) * kPpipRate));
}

PensionPlanCalc::PpipSelf PensionPlanCalc::PpipSelfEmployed(double selfEmployment, double employmentInsurable)
{
    PpipSelf r;
    // Below the self-employed minimum, the default PpipSelf is returned unchanged.
    if (selfEmployment < kPpipSelfMinimum)
        return r;
    // Employment insurable earnings fill the yearly maximum first, and self-employment takes the
    // room left. Example: a maximum of 100, employment of 70 and self-employment of 50 give
    // insurable 30.
    const double room = floor0(kPpipMaxInsurable - floor0(employmentInsurable));
    r.insurable = R(lesser(selfEmployment, room));
    r.premium = R(r.insurable * kPpipSelfRate);
    // The credit is the employee premium on those earnings, limited to the premium. The rest,
    // capped, becomes the deduction.
    r.credit = lesser(PpipRequired(r.insurable), r.premium);
    r.deduction = lesser(kPpipSelfDeductionMax, R(r.premium - r.credit));
    return r;
}

/*
 * Implements the person-return rules as stateless functions over plain numbers. The age limits and
 * fixed amounts come from CalcLimits, so a change to a year's figures there reaches every rule
 * that uses them. The Canada workers benefit checks share one province-indexed table through
 * cwbRow, and MayClaimCwb reads it at an offset of 0 or 4 picked by the option flag.
 * LikelyCwbLimits keeps its own hard-coded pairs instead of reading that table. Amount comparisons
 * go through the Amounts helpers, so their tolerance applies in place of exact comparison.
 */
#include "CalcRules.h"

#include "CalcLimits.h"

#include <algorithm>
#include <cmath>
#include <Amounts.h>

double CalcRules::RoundWholeDollars(double a)
{
    // Rounds half away from zero: 12.5 gives trunc(13.0) = 13 and -12.5 gives trunc(-13.0) = -13.
    // A value like -0.004, which IsPositive does not count as negative, takes the +0.5 branch and
    // truncates to 0.
    return std::trunc(Amounts::IsPositive(-a) ? a - 0.5 : a + 0.5);
}

int CalcRules::CppContributoryMonths(int age, int birthMonth, int deathMonth, int excludedMonths)
{
    if (age < CalcLimits::PensionPlanMinAge || age > CalcLimits::CppMaxAge)
        return 0;
    // The result is the smallest of the months not excluded, the death limit and the age limit. At
    // 18 only the months after the birth month count (born in March: 12 - 3 = 9); at 70 only the
    // months up to the birth month count (born in March: 3). Example: age 40, death in May, 2
    // excluded months gives min(10, 5, 5) = 5.
    const int deathLimit = deathMonth > 0 ? deathMonth : 12;
    int ageLimit = deathLimit;
    if (age == CalcLimits::PensionPlanMinAge)
        ageLimit = 12 - birthMonth;
    else if (age == CalcLimits::CppMaxAge)
        ageLimit = birthMonth;
    // The min with 12 keeps a negative excludedMonths from pushing the count above 12; more than
    // 12 excluded months gives a negative count that the max on the next line clamps to 0.
    const int months = std::min(12, 12 - excludedMonths);
    return std::max(0, std::min({months, deathLimit, ageLimit}));
}

int CalcRules::QppContributoryMonths(int age, int birthMonth, int deathMonth, int excludedMonths)
{
    if (age < CalcLimits::PensionPlanMinAge || age > CalcLimits::QppMaxAge)
        return 0;
    const int deathLimit = deathMonth > 0 ? deathMonth : 12;
    // Unlike the CPP rule, the top age gets no birth-month cut: at 72 the full count still
    // applies, and only age 18 is limited to the months after the birth month.
    int result = std::min(std::min(12, 12 - excludedMonths), deathLimit);
    if (age == CalcLimits::PensionPlanMinAge)
        result = std::min(result, 12 - birthMonth);
    return std::max(0, result);
}

namespace {
// Rows: 0 none, 1 Alberta, 2 British Columbia, 8 Nunavut, and the shared row.
const double kCwbNone[8] = {0, 0, 0, 0, 0, 0, 0, 0};
const double kCwbAlberta[8] = {910, 910, 20817, 28183, 2760, 2760, 17733, 25100};
const double kCwbBritishColumbia[8] = {2295, 2295, 21294, 29264, 4750, 4750, 18265, 26235};
const double kCwbNunavut[8] = {4800, 4800, 36433, 41933, 6000, 6000, 34500, 40000};
const double kCwbOther[8] = {1150, 1150, 19750, 28783, 3000, 3000, 16667, 25700};

// Codes 3 to 13 other than 8 share one row; any other code, including 0 and out-of-range values,
// gets the all-zero row, so every threshold read through it is 0.
const double* cwbRow(int province)
{
    switch (province) {
    case 1: return kCwbAlberta;
    case 2: return kCwbBritishColumbia;
    case 8: return kCwbNunavut;
    default: return province >= 3 && province <= 13 ? kCwbOther : kCwbNone;
    }
}
}

double CalcRules::CwbThreshold(int province, int column)
{
    // Columns outside 0 to 7 return 0 rather than reading past the eight-entry row.
    if (column < 0 || column > 7)
        return 0.0;
    return cwbRow(province)[column];
}

bool CalcRules::MayClaimCwb(int age, bool immigrant, int maritalStatus, bool option,
                            bool hasYoungDependant, int province, double w, double n, double s)
{
    // A person aged 18 or under, or any immigrant, is refused before any income is looked at.
    if (age <= 18 || immigrant)
        return false;
    const double* row = cwbRow(province);
    const int base = option ? 0 : 4;
    // Status below 2 tests the combined n + s against the family ceiling, and status 2 tests n
    // alone against it. Any other status needs working income at or above a floor and net income
    // within a ceiling, using the family columns when there is a young dependant. Example:
    // province 1, option set, status 0, n 30000 and s 5000 gives 35000 against 28183, so false.
    if (maritalStatus < 2)
        return n + s <= row[base + 3];
    if (maritalStatus == 2)
        return n <= row[base + 3];
    if (hasYoungDependant)
        return w >= row[base + 1] && n <= row[base + 3];
    return w >= row[base + 0] && n <= row[base + 2];
}

void CalcRules::LikelyCwbLimits(int province, bool withSpouse, bool children, bool option,
                                double& floor, double& ceiling)
{
    struct Pair { double floor, ceiling; };
    auto pick = [&](Pair withOption, Pair withoutOption) {
        const Pair p = option ? withOption : withoutOption;
        floor = p.floor;
        ceiling = p.ceiling;
    };
    auto family = [&]() {
        switch (province) {
        case 1: pick({910, 47720}, {2760, 42920}); break;
        case 8: pick({4800, 64217}, {6000, 57550}); break;
        default: pick({1150, 46997}, {3000, 42197}); break;
        }
    };
    // Province 11 has its own amounts and ignores the option flag. A spouse, children or province
    // 8 select the family pair; otherwise province 1 and every other code each get a single pair,
    // so province 2 falls to the default pairs here even though it has its own row in the table.
    if (province == 11) {
        if (withSpouse)
            floor = children ? 2400 : 3600, ceiling = children ? 23718.79 : 31434.05;
        else
            floor = 2400, ceiling = children ? 16974.03 : 20332.99;
        return;
    }
    if (withSpouse || province == 8 || children) {
        family();
        return;
    }
    if (province == 1)
        pick({910, 37117}, {2760, 32317});
    else
        pick({1150, 37044}, {3000, 32244});
}

bool CalcRules::LikelyCwbPasses(double w2, double n2, double floor, double ceiling)
{
    // Both differences go through IsPositive, so a value equal to its limit fails: w2 exactly at
    // the floor does not pass.
    return Amounts::IsPositive(w2 - floor) && Amounts::IsPositive(ceiling - n2);
}

bool CalcRules::GstEligibleByAge(int age, int birthMonth)
{
    // Example: a 17-year-old born in June (6) passes and one born in July (7) does not; 16 and
    // under never pass, and 18 and over always do.
    if (age <= 16)
        return false;
    if (age == 17)
        return birthMonth < 7;
    return true;
}

bool CalcRules::IsUnderRrspAgeLimit(int age)
{
    return age >= CalcLimits::PensionPlanMinAge && age <= CalcLimits::RrspMaxAge;
}

double CalcRules::PensionSplitCap(double pensionAmount)
{
    return std::min(CalcLimits::PensionIncomeAmountMax, pensionAmount);
}

double CalcRules::TaxableScholarships(double code0Total, double otherTotal)
{
    // The exemption comes off the summed code-0 total once: two slips of 500 are taken as 1000
    // less the exemption, floored at 0, and the other scholarships are then added in full.
    return std::max(0.0, code0Total - CalcLimits::ScholarshipExemptionSlip) + otherTotal;
}

double CalcRules::ScholarshipsWithTax(double box105, int code)
{
    // A box 105 that is not positive counts nothing, and code 1 counts nothing; any code other
    // than 0 and 1 counts the whole box.
    if (!Amounts::IsPositive(box105))
        return 0.0;
    if (code == 0)
        return std::max(0.0, box105 - CalcLimits::ScholarshipExemptionSlip);
    if (code == 1)
        return 0.0;
    return box105;
}

double CalcRules::T4APensionTaxDeducted(double box22, double box16, double box18)
{
    const double denominator = box16 + box18;
    // A zero denominator gives 0 instead of dividing by zero. Example: box 22 of 300, box 16 of
    // 2000 and box 18 of 1000 give 300 x 2000 / 3000 = 200.
    return denominator == 0.0 ? 0.0 : box22 * box16 / denominator;
}

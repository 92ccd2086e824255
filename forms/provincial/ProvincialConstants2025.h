#pragma once

#include "TaxConstants2025.h"

#include <initializer_list>

// 2025 rates, brackets and amounts of the provincial and territorial tax
// forms (428 and 479). Sources, per figure:
//   [form]   the agency's 2025 form of the province (ON428, ON428-A, ON479,
//            BC428, BC479, AB428, MB428);
//   [table]  the province's published 2025 figures;
//   (check)  found in secondary sources only, or derived as the 2024 amount
//            times the province's 2025 indexation factor: each such figure
//            is kept here once so that it can be corrected in one place.
// Province codes: 1 AB, 2 BC, 3 MB, 4 NB, 5 NL, 6 NS, 7 NT, 8 NU, 9 ON,
// 10 PE, 11 QC (no tax on the federal return), 12 SK, 13 YT.

namespace ProvTax2025 {

constexpr int kMaxBrackets = 8;

// How a couple claims the province's low-income tax reduction: it is worked
// out on family net income and claimed once for the family.
enum LowIncomeCouple {
    LowIncomeOneClaim = 0,      // one spouse claims it; the rest is lost (NS)
    LowIncomeUnusedToSpouse = 1 // one spouse claims it; the other claims what it leaves unused (NB, NL, PE)
};

// The political contribution tax credit: rate1 of the first tier1, rate2 of
// the part up to tier2, rate3 of the rest, at most max.
struct PoliticalTiers
{
    double tier1 = 0, tier2 = 0;
    double rate1 = 0, rate2 = 0, rate3 = 0;
    double max = 0;
};

// The rules of one province's 428. Rows are written member by member (see
// the builders below), so that no figure can land in a neighbour's column.
struct ProvinceRules
{
    int code = 0;
    const char* abbr = "";
    int bracketCount = 0;
    double upper[kMaxBrackets] = {}; // upper limit of each bracket but the last
    double rate[kMaxBrackets] = {};
    double creditRate = 0;           // rate of the non-refundable credits
    double basicPersonal = 0;        // line 58040
    double ageMax = 0;               // line 58080 maximum
    double ageThreshold = 0;         // net income above which the age amount falls by 15%
    double spouseBase = 0;           // base of the spouse and eligible dependant amounts
    double spouseMax = 0;            // their maximum
    double pensionMax = 0;           // line 58360 maximum
    double disability = 0;           // line 58440
    double medicalCap = 0;           // cap of the 3% medical threshold
    double donationLowRate = 0;      // on the first 200 (Schedule 9 line 13)
    double donationHighRate = 0;     // on the rest (Schedule 9 line 14)
    double dividendEligibleRate = 0; // of the grossed-up eligible dividends
    double dividendOtherRate = 0;    // of the grossed-up other dividends
    double minTaxRate = 0;           // line 61540 share of line 40427, and of the federal
                                     // minimum tax above the regular tax (additional tax)
    // Low-income reduction.
    double lirBasic = 0;
    double lirSpouse = 0;
    double lirPerChild = 0;
    double lirAge = 0;
    double lirRate = 0;
    double lirThresholdSingle = 0;
    double lirThresholdFamily = 0;
    LowIncomeCouple lirCouple = LowIncomeOneClaim;
    PoliticalTiers political;

    // Builders: each names the members it sets.
    constexpr ProvinceRules& brackets(std::initializer_list<double> upperLimits, std::initializer_list<double> rates)
    {
        int i = 0;
        for (double u : upperLimits)
            upper[i++] = u;
        bracketCount = 0;
        for (double r : rates)
            rate[bracketCount++] = r;
        creditRate = rate[0];
        return *this;
    }
    constexpr ProvinceRules& basic(double amount)
    {
        basicPersonal = amount;
        return *this;
    }
    constexpr ProvinceRules& age(double maximum, double reducedAbove)
    {
        ageMax = maximum;
        ageThreshold = reducedAbove;
        return *this;
    }
    constexpr ProvinceRules& spouse(double base, double maximum)
    {
        spouseBase = base;
        spouseMax = maximum;
        return *this;
    }
    constexpr ProvinceRules& pension(double maximum)
    {
        pensionMax = maximum;
        return *this;
    }
    constexpr ProvinceRules& disabilityAmount(double amount)
    {
        disability = amount;
        return *this;
    }
    constexpr ProvinceRules& medicalThresholdCap(double cap)
    {
        medicalCap = cap;
        return *this;
    }
    constexpr ProvinceRules& donations(double first200, double rest)
    {
        donationLowRate = first200;
        donationHighRate = rest;
        return *this;
    }
    constexpr ProvinceRules& dividends(double eligible, double other)
    {
        dividendEligibleRate = eligible;
        dividendOtherRate = other;
        return *this;
    }
    constexpr ProvinceRules& minimumTax(double share)
    {
        minTaxRate = share;
        return *this;
    }
    constexpr ProvinceRules& lowIncome(double basic, double spouse, double perChild, double age, double reductionRate,
                                       double thresholdSingle, double thresholdFamily, LowIncomeCouple couple)
    {
        lirBasic = basic;
        lirSpouse = spouse;
        lirPerChild = perChild;
        lirAge = age;
        lirRate = reductionRate;
        lirThresholdSingle = thresholdSingle;
        lirThresholdFamily = thresholdFamily;
        lirCouple = couple;
        return *this;
    }
    constexpr ProvinceRules& politicalCredit(double tier1, double rate1, double tier2, double rate2, double rate3,
                                             double maximum)
    {
        political = PoliticalTiers{tier1, tier2, rate1, rate2, rate3, maximum};
        return *this;
    }
};

constexpr ProvinceRules province(int code, const char* abbr)
{
    ProvinceRules r;
    r.code = code;
    r.abbr = abbr;
    return r;
}

// Common to every province, as on the federal return [form]: the age amount
// falls by 15% of net income above the threshold; the medical threshold is 3%
// of net income.
constexpr double kAgeReductionRate = Tax2025::kAgeReductionRate;
constexpr double kMedicalRate = Tax2025::kMedicalIncomeRate;

// The political contribution credits: the maxima of AB, BC, MB [form] and ON
// (1,666.82 from contributions of 3,793 [form]); every tier, and the other
// provinces' maxima (check).
// The minimum tax share: AB 35%, BC 34.9%, MB 50%, ON 24.63% [form]; the
// others (check).

// clang-format off
constexpr ProvinceRules kRules[14] = {
    province(0, ""),
    // Alberta [form AB428]; age threshold 46,298 (check: 2024 45,390 x 1.02);
    // dividend rates 8.12% / 2.18% (check).
    province(1, "AB").brackets({60000, 151234, 181481, 241974, 362961}, {0.08, 0.10, 0.12, 0.13, 0.14, 0.15})
        .basic(22323).age(6221, 46298).spouse(22323, 22323)
        .pension(1719).disabilityAmount(17219).medicalThresholdCap(2884)
        .donations(0.60, 0.21).dividends(0.0812, 0.0218).minimumTax(0.35)
        .politicalCredit(200, 0.75, 1100, 0.50, 0.3333, 1000),
    // British Columbia [form BC428]; age threshold 43,212 (check: 2024 42,035 x 1.028);
    // donations 5.06% / 16.8% (check); other dividends 1.96% (check).
    province(2, "BC").brackets({49279, 98560, 113158, 137407, 186306, 259829},
                               {0.0506, 0.077, 0.105, 0.1229, 0.147, 0.168, 0.205})
        .basic(12932).age(5799, 43212).spouse(12181, 11073)
        .pension(1000).disabilityAmount(9699).medicalThresholdCap(2689)
        .donations(0.0506, 0.168).dividends(0.12, 0.0196).minimumTax(0.349)
        .politicalCredit(100, 0.75, 550, 0.50, 0.3333, 500),
    // Manitoba [form MB428]; age threshold 27,749, not indexed (check);
    // dividend rates 8% / 0.7835% (check).
    province(3, "MB").brackets({47000, 100000}, {0.108, 0.1275, 0.174})
        .basic(15780).age(3728, 27749).spouse(9134, 9134)
        .pension(1000).disabilityAmount(6180).medicalThresholdCap(1728)
        .donations(0.108, 0.174).dividends(0.08, 0.007835).minimumTax(0.50)
        .politicalCredit(400, 0.75, 750, 0.50, 0.3333, 1000),
    // New Brunswick [table] (check); medical cap 2,834 (check).
    province(4, "NB").brackets({51306, 102614, 190060}, {0.094, 0.14, 0.16, 0.195})
        .basic(13396).age(6037, 44945).spouse(11550, 10499)
        .pension(1000).disabilityAmount(10010).medicalThresholdCap(2834)
        .donations(0.094, 0.1795).dividends(0.14, 0.0275).minimumTax(0.57)
        .lowIncome(802, 802, 0, 0, 0.03, 21920, 21920, LowIncomeUnusedToSpouse)
        .politicalCredit(200, 0.75, 550, 0.50, 0.3333, 500),
    // Newfoundland and Labrador [table] (check); disability 7,064 and medical cap 2,314 (check);
    // low-income reduction thresholds 23,928 single, 40,461 family (check).
    province(5, "NL").brackets({44192, 88382, 157792, 220910, 282214, 564429, 1128858},
                               {0.087, 0.145, 0.158, 0.178, 0.198, 0.208, 0.213, 0.218})
        .basic(11067).age(7064, 38712).spouse(9948, 9043)
        .pension(1000).disabilityAmount(7064).medicalThresholdCap(2314)
        .donations(0.087, 0.218).dividends(0.063, 0.032).minimumTax(0.513)
        .lowIncome(997, 557, 0, 0, 0.16, 23928, 40461, LowIncomeUnusedToSpouse)
        .politicalCredit(100, 0.75, 550, 0.50, 0.3333, 1000),
    // Nova Scotia [table] (check); disability 7,569 (check: 2024 7,341 x 1.031).
    province(6, "NS").brackets({30507, 61015, 95883, 154650}, {0.0879, 0.1495, 0.1667, 0.175, 0.21})
        .basic(11744).age(5734, 30828).spouse(12618, 11744)
        .pension(1173).disabilityAmount(7569).medicalThresholdCap(1637)
        .donations(0.0879, 0.21).dividends(0.0885, 0.015).minimumTax(0.575)
        .lowIncome(300, 300, 165, 0, 0.05, 15000, 15000, LowIncomeOneClaim)
        .politicalCredit(200, 0.75, 550, 0.50, 0.3333, 1000),
    // Northwest Territories [table] (check); other dividends 6% (check).
    province(7, "NT").brackets({51964, 103930, 168967}, {0.059, 0.086, 0.122, 0.1405})
        .basic(17842).age(8727, 45522).spouse(17842, 17842)
        .pension(1000).disabilityAmount(14469).medicalThresholdCap(2834)
        .donations(0.059, 0.1405).dividends(0.115, 0.06).minimumTax(0.45)
        .politicalCredit(100, 1.0, 900, 0.50, 0.0, 500),
    // Nunavut [table] (check); disability 15,857 (check: 2024 15,440 x 1.027); medical cap 2,834
    // (check); other dividends 2.61% (check).
    province(8, "NU").brackets({54707, 109413, 177881}, {0.04, 0.07, 0.09, 0.115})
        .basic(19274).age(11406, 45522).spouse(19274, 19274)
        .pension(2000).disabilityAmount(15857).medicalThresholdCap(2834)
        .donations(0.04, 0.115).dividends(0.0551, 0.0261).minimumTax(0.45)
        .politicalCredit(100, 1.0, 900, 0.50, 0.0, 500),
    // Ontario [form ON428]; political credit tiers 500 and 1,666 (check).
    province(9, "ON").brackets({52886, 105775, 150000, 220000}, {0.0505, 0.0915, 0.1116, 0.1216, 0.1316})
        .basic(12747).age(6223, 46330).spouse(11905, 10823)
        .pension(1762).disabilityAmount(10298).medicalThresholdCap(2885)
        .donations(0.0505, 0.1116).dividends(0.10, 0.029863).minimumTax(0.2463)
        .politicalCredit(500, 0.75, 1666, 0.50, 0.3333, 1666.82),
    // Prince Edward Island [table]: basic amount 14,650 (check: 14,250 in earlier law);
    // disability 6,890 (check); other dividends 1.3% (check).
    province(10, "PE").brackets({33328, 64656, 105000, 140000}, {0.095, 0.1347, 0.166, 0.1762, 0.19})
        .basic(14650).age(6510, 36600).spouse(13687, 12443)
        .pension(1000).disabilityAmount(6890).medicalThresholdCap(1678)
        .donations(0.095, 0.19).dividends(0.105, 0.013).minimumTax(0.575)
        .lowIncome(350, 350, 300, 250, 0.05, 22650, 22650, LowIncomeUnusedToSpouse)
        .politicalCredit(100, 0.75, 550, 0.50, 0.3333, 500),
    // Quebec: no provincial tax on the federal return.
    province(11, "QC"),
    // Saskatchewan [table]; other dividends 2.519% (check).
    province(12, "SK").brackets({53463, 152750}, {0.105, 0.125, 0.145})
        .basic(19491).age(5785, 45522).spouse(21440, 19491)
        .pension(1000).disabilityAmount(13986).medicalThresholdCap(2681)
        .donations(0.105, 0.145).dividends(0.11, 0.02519).minimumTax(0.50)
        .politicalCredit(400, 0.75, 750, 0.50, 0.3333, 650),
    // Yukon [table]: the federal credit amounts (taken from the return's lines) at 6.4%.
    province(13, "YT").brackets({57375, 114750, 177882, 500000}, {0.064, 0.09, 0.109, 0.128, 0.15})
        .basic(0).age(0, 0).spouse(0, 0)
        .pension(2000).disabilityAmount(10138).medicalThresholdCap(2834)
        .donations(0.064, 0.128).dividends(0.1202, 0.0067).minimumTax(0.4267)
        .politicalCredit(400, 0.75, 750, 0.50, 0.3333, 650),
};
// clang-format on

// Provinces that still give a credit for this year's tuition; the others
// (AB, BC, NS, ON, SK) take only last year's unused amount (check: BC ended
// its credit for tuition paid after 2018).
constexpr bool kHasTuitionCredit[14] = {false, false, false, true, true, true, false,
                                        true,  true,  false, true, false, false, true};

// ---- Caregiver and infirm-dependant amounts ----
// Ontario (line 58185) and British Columbia (line 58175) follow the federal
// Canada caregiver amount: for an infirm spouse or eligible dependant, the
// amount less what the spouse or dependant line already gives; for each other
// infirm dependant 18 or older, the maximum less the dependant's net income
// above the threshold. The other provinces keep the two older amounts: line
// 58200 for an infirm dependant 18 or older, line 58400 (caregiver) for a
// dependant 18 or older living with you who is infirm, or is your parent or
// grandparent aged 65 or older. Yukon takes the federal lines.
//
// None of these figures is on a 2025 form at hand. Thresholds the province's
// own figures for which are not at hand are the federal thresholds of the
// older amounts carried to 2025 by the federal indexation (check):
//   caregiver 15,940 (2016) -> 20,197, the 2025 Canada caregiver threshold;
//   infirm dependant 6,807 (2016) -> 8,625.
constexpr double kDerivedCaregiverThreshold = Tax2025::kCaregiverThreshold; // (check)
constexpr double kDerivedInfirmThreshold = 8625.0;                           // (check)

struct CareRules
{
    bool federalStyle;         // one caregiver line (ON 58185, BC 58175)
    double caregiverMax;       // line 58185 / 58175 / 58400 maximum
    double caregiverThreshold; // net income above which the amount falls dollar for dollar
    double infirmMax;          // line 58200 maximum
    double infirmThreshold;
};

// clang-format off
constexpr CareRules kCare[14] = {
    {false, 0, 0, 0, 0},
    // Alberta: 12,922 (check: 2024 12,669 recalled, x 1.02); thresholds derived (check).
    {false, 12922, kDerivedCaregiverThreshold, 12922, kDerivedInfirmThreshold},
    // British Columbia: 5,817 and 19,681 (check: 2024 5,659 and 19,145 recalled, x 1.028).
    {true, 5817, 19681, 0, 0},
    // Manitoba, not indexed for 2025: caregiver 3,605 above 12,312, infirm
    // dependant 3,605 above 5,115 (check: 2024 figures recalled).
    {false, 3605, 12312, 3605, 5115},
    // New Brunswick: 5,839 [table]; thresholds derived (check).
    {false, 5839, kDerivedCaregiverThreshold, 5839, kDerivedInfirmThreshold},
    // Newfoundland and Labrador: 3,515 [table]; thresholds derived (check).
    {false, 3515, kDerivedCaregiverThreshold, 3515, kDerivedInfirmThreshold},
    // Nova Scotia, first year of indexing (1.031, as 2,798 -> 2,885 of the
    // table): infirm dependant 2,885 [table] above 5,859; caregiver 5,050 above
    // 14,101 (check: 2024 5,683, 4,898 and 13,677 recalled, x 1.031).
    {false, 5050, 14101, 2885, 5859},
    // Northwest Territories: 5,307 (check: 2024 5,167 recalled, x 1.027); thresholds derived (check).
    {false, 5307, kDerivedCaregiverThreshold, 5307, kDerivedInfirmThreshold},
    // Nunavut: 5,710 (check: 2024 5,560 recalled, x 1.027); thresholds derived (check).
    {false, 5710, kDerivedCaregiverThreshold, 5710, kDerivedInfirmThreshold},
    // Ontario: 6,099 and 20,850 (check: 2024 5,933 and 20,282 recalled, x 1.028).
    {true, 6099, 20850, 0, 0},
    // Prince Edward Island, not indexed: caregiver 2,446 above 11,953, infirm
    // dependant 2,446 above 4,966 (check: figures recalled).
    {false, 2446, 11953, 2446, 4966},
    // Quebec: no provincial tax on the federal return.
    {false, 0, 0, 0, 0},
    // Saskatchewan: 13,986 [table]; thresholds derived (check).
    {false, 13986, kDerivedCaregiverThreshold, 13986, kDerivedInfirmThreshold},
    // Yukon: the federal lines 30425, 30450 and 30500.
    {false, 0, 0, 0, 0},
};
// clang-format on
// Age from which a parent or grandparent living with you qualifies for the
// caregiver amount (line 58400) without an impairment.
constexpr int kCaregiverParentAge = 65;
constexpr int kCareAdultAge = 18;

// Tuition transferred to a spouse: at most this much of the current year's
// provincial tuition amount (check: as the federal 5,000).
constexpr double kTuitionTransferMax = 5000.0;

inline const ProvinceRules* rulesFor(int province)
{
    return province >= 1 && province <= 13 && kRules[province].bracketCount > 0 ? &kRules[province] : nullptr;
}

// ---- Alberta [form AB428] ----
// Supplemental credit (line 61545): 25% of the credits at rate above 4,800,
// that is 2% of the credit amounts above 60,000 (check).
constexpr double kAbSupplementalShare = 0.25;
constexpr double kAbSupplementalFloor = 4800.0;

// ---- British Columbia [form BC428, BC479] ----
constexpr double kBcReductionBasic = 562.0;
constexpr double kBcReductionBase = 25020.0;
constexpr double kBcReductionRate = 0.0356;
constexpr double kBcReductionCeiling = 40807.0; // no reduction at this net income or more
constexpr double kBcSalesTaxCredit = 75.0;      // lines 60330 and 60350
constexpr double kBcSalesTaxRate = 0.02;
constexpr double kBcSalesTaxThresholdSingle = 15000.0;
constexpr double kBcSalesTaxThresholdFamily = 18000.0;
// Home renovation tax credit for seniors and persons with disabilities (line 14).
constexpr double kBcHomeRenovationMax = 10000.0;
constexpr double kBcHomeRenovationRate = 0.10;
// Venture capital tax credit: unused credit and shares to 3 March (line 20),
// then the whole (line 25).
constexpr double kBcVentureCapitalFirstMax = 120000.0;
constexpr double kBcVentureCapitalMax = 300000.0;
// Renter's tax credit (lines 38 to 44): 400 less 2% of adjusted family net
// income above 64,764, nothing from 84,764.
constexpr double kBcRenterCredit = 400.0;
constexpr double kBcRenterThreshold = 64764.0;
constexpr double kBcRenterRate = 0.02;
constexpr double kBcRenterCeiling = 84764.0;
constexpr int kBcRenterMinMonths = 6; // rent paid for at least six months of the year (check)

// ---- Manitoba [form MB428] ----
// Basic personal amount phased out between these net incomes (check).
constexpr double kMbPhaseOutStart = 200000.0;
constexpr double kMbPhaseOutEnd = 400000.0;
// Family tax benefit (Schedule MB428-A, line 61470), added to the credit
// amounts: 2,065 for you, 2,065 for a spouse or eligible dependant and 2,752
// for each other dependent child under 18, less 9% of family net income;
// claimed on one return of a couple (check: the single-person rule is the
// table's, the spouse and child amounts are recalled).
constexpr double kMbFamilyBenefitBase = 2065.0;
constexpr double kMbFamilyBenefitSpouse = 2065.0; // (check)
constexpr double kMbFamilyBenefitChild = 2752.0;  // (check)
constexpr double kMbFamilyBenefitRate = 0.09;

// ---- Nova Scotia [table] ----
// Age tax credit: 1,000 at 65 or older with taxable income below 24,000 (check).
constexpr double kNsAgeTaxCredit = 1000.0;
constexpr double kNsAgeTaxCreditCeiling = 24000.0;

// ---- Saskatchewan [table] ----
constexpr double kSkSeniorSupplement = 2028.0; // 65 or older
constexpr double kSkChildAmount = 7704.0;      // per dependent child under 18

// ---- Prince Edward Island [table] ----
// Young children amount: 100 a month for each child under 6 (check).
constexpr double kPeYoungChildAmount = 1200.0;

// ---- Yukon [table] ----
constexpr double kYtEmploymentAmountMax = Tax2025::kCanadaEmploymentMax; // the Canada employment amount

// ---- Ontario [form ON428, ON428-A] ----
constexpr double kOnSurtaxThreshold1 = 5710.0;
constexpr double kOnSurtaxRate1 = 0.20;
constexpr double kOnSurtaxThreshold2 = 7307.0;
constexpr double kOnSurtaxRate2 = 0.36;
constexpr double kOnReductionBasic = 294.0;
constexpr double kOnReductionPerDependant = 544.0;
// Health Premium chart: from each step's floor the premium rises at its
// rate from its base up to its cap; above the last step 900.
struct HealthPremiumStep
{
    double floor;
    double rate;
    double base;
    double cap;
};
constexpr HealthPremiumStep kOnHealthPremium[5] = {
    {20000.0, 0.06, 0.0, 300.0},  {36000.0, 0.06, 300.0, 450.0}, {48000.0, 0.25, 450.0, 600.0},
    {72000.0, 0.25, 600.0, 750.0}, {200000.0, 0.25, 750.0, 900.0},
};
// Seniors care at home tax credit (ON479 lines 3 to 13): 25% of the medical
// expenses of line 58769, at most 1,500, less 5% of family net income above
// 35,000; for those 70 or older at the end of the year (check: the age test).
constexpr double kOnSeniorsCareRate = 0.25;
constexpr double kOnSeniorsCareMax = 1500.0;
constexpr double kOnSeniorsCareBase = 35000.0;
constexpr double kOnSeniorsCareReduction = 0.05;
// ON479 lines with entries of their own [form ON479].
constexpr double kOnFertilityRate = 0.25;   // line 1
constexpr double kOnFertilityMax = 5000.0;
constexpr double kOnTransitMax = 3000.0;    // line 14: paid for eligible seniors' use, at most 3,000
constexpr double kOnTransitRate = 0.15;
constexpr int kOnTransitAge = 65;           // a senior: 65 or older at the end of the year (check)
constexpr double kOnFlowThroughRate = 0.05; // line 17
constexpr double kOnCoopMaxPerPlacement = 3000.0; // line 20
// Community food program donation tax credit for farmers (ON428 line 87).
constexpr double kOnFarmerFoodRate = 0.25;
// LIFT credit (ON428-A).
constexpr double kOnLiftRate = 0.0505;
constexpr double kOnLiftMax = 875.0;
constexpr double kOnLiftIndividualThreshold = 32500.0;
constexpr double kOnLiftFamilyThreshold = 65000.0;
constexpr double kOnLiftReductionRate = 0.05;

// ---- Further lines of the 428s ----
// British Columbia and Manitoba [form BC428, MB428]: the volunteer
// firefighters' and search and rescue volunteers' amounts (lines 58315,
// 58316) for those who claim the federal ones, 3,000 each (check).
// British Columbia: farmers' food donations at 25% (line
// 58980); ESOP and EVCC credits at most 2,000 together (line 88); donations
// paid out of income above 259,829 at 20.5% (Worksheet BC428, check).
constexpr double kVolunteerAmount = 3000.0; // (check)
constexpr double kBcFarmerFoodRate = 0.25;
constexpr double kBcEmployeeShareMax = 2000.0;
constexpr double kBcDonationTopRate = 0.205;     // (check)
constexpr double kBcDonationTopIncome = 259829.0;
// Tuition transferred from a child or grandchild (line 58600): at most 5,000
// of the child's provincial amount, where the province still has the credit
// (check).
constexpr double kTuitionFromChildMax = 5000.0;
// Saskatchewan [province's pages]: first-time home buyers' amount 15,000
// (shared between buyers as the federal 10,000 is); home renovation
// expenses up to 4,000, 1,000 more at 65 or older.
constexpr double kSkHomeBuyersAmount = 15000.0;
constexpr double kSkHomeRenovationMax = 4000.0;
constexpr double kSkHomeRenovationSeniorExtra = 1000.0;

// The disability supplement for a person under 18 (line 58440): at most max,
// less the child and attendant care claimed above careThreshold. Only New
// Brunswick's figures are at hand [table]; the others give no supplement here.
struct DisabilitySupplement
{
    double max;
    double careThreshold;
};
constexpr DisabilitySupplement kDisabilitySupplement[14] = {
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {5839, 3420}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};

// ---- Refundable credits of the 479s ----
// Saskatchewan fertility treatment tax credit [province's page]: 50% of the
// expenses, at most 10,000 of credit.
constexpr double kSkFertilityRate = 0.50;
constexpr double kSkFertilityMax = 10000.0;
// Manitoba fertility treatment tax credit: 40% of up to 20,000 of expenses (check).
constexpr double kMbFertilityRate = 0.40;          // (check)
constexpr double kMbFertilityMax = 8000.0;         // (check)
// Newfoundland and Labrador physical activity tax credit: the family's
// activity fees, at most 2,000, at the lowest rate 8.7% (check).
constexpr double kNlPhysicalActivityMax = 2000.0;  // (check)
constexpr double kNlPhysicalActivityRate = 0.087;  // (check)
// Nova Scotia volunteer firefighters and ground search and rescue tax credit (check).
constexpr double kNsVolunteerCredit = 500.0;       // (check)
// Ontario CARE tax credit (Schedule ON479-A, check): a rate of the child
// care expenses deduction (line 21400) by adjusted family income: 75% up to
// 20,000, less 2% for each 2,500 or part above it up to 40,000, then 59%
// less 2% for each 5,000 or part up to 60,000, then 51% less 2% for each
// 3,600 or part up to 150,000; nothing above.
struct CareRateStep
{
    double from;    // family income above which the step applies
    double to;
    double rate;    // at the step's start
    double per;     // each part of this much income takes off
};
constexpr double kOnCareFullRate = 0.75;
constexpr double kOnCareRateStep = 0.02;
constexpr CareRateStep kOnCareSteps[3] = {
    {20000.0, 40000.0, 0.75, 2500.0}, {40000.0, 60000.0, 0.59, 5000.0}, {60000.0, 150000.0, 0.51, 3600.0}};

} // namespace ProvTax2025

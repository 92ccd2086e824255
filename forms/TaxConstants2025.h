#pragma once

// Every 2025 federal rate, bracket and amount the forms library uses.
//
// Each constant names its source: the agency's 2025 T1 (5000-R), the
// Federal Worksheet (5000-D1), or the schedule or form that prints it.
// A figure marked (check) comes from secondary sources or is derived; it is
// kept in one place so that it can be corrected here alone.
// No tax figure appears anywhere else in the program.

namespace Tax2025 {

constexpr int kTaxYear = 2025;                           // the year of these figures

// ---- Federal tax on taxable income (T1 Step 5, Part A, lines 70 to 76) ----
constexpr int kBracketCount = 5;
constexpr double kBracketFloor[kBracketCount] = {0.0, 57375.0, 114750.0, 177882.0, 253414.0};     // T1 line 71
constexpr double kBracketRate[kBracketCount] = {0.145, 0.205, 0.26, 0.29, 0.33};                    // T1 line 73
// T1 line 75 prints the tax at each floor rounded to the cent (8,319.38; 20,081.25;
// 36,495.57; 58,399.85); the tax is computed from the unrounded sums of the rates.
constexpr double kLowestRate = 0.145;                    // 15% January-June, 14% from July (T1 line 73)
constexpr double kCreditRate = 0.145;                    // T1 line 114, non-refundable credit rate
constexpr double kFirstBracketTop = 57375.0;             // T1 line 71, second column

// ---- Tax on split income (T1206): the top federal rate ----
constexpr double kTosiRate = 0.33;                       // T1206, line 40424 (33%)

// ---- Top-up tax credit, line 34990 (Federal Worksheet, 2025 to 2030) ----
constexpr double kTopUpRate = 0.0345;                    // 5000-D1 line 34990 (20.5% - 14.5% ... rate difference)
constexpr double kTopUpThreshold = 8319.38;              // 5000-D1 line 34990 (tax at the first bracket top)

// ---- Basic personal amount, line 30000 (T1 line 77, 5000-D1) ----
constexpr double kBpaMax = 16129.0;                      // T1 line 30000 maximum
constexpr double kBpaMin = 14538.0;                      // T1 line 30000 at net income 253,414 or more
constexpr double kBpaPhaseStart = 177882.0;              // T1 line 30000
constexpr double kBpaPhaseEnd = 253414.0;                // T1 line 30000
constexpr double kBpaPhaseSpan = 75532.0;                // 5000-D1: 253,414 - 177,882
constexpr double kBpaPhaseRange = 1591.0;                // 5000-D1: 16,129 - 14,538

// ---- Age amount, line 30100 (5000-D1) ----
constexpr double kAgeAmountMax = 9028.0;                 // T1 line 30100 maximum
constexpr double kAgeThreshold = 45522.0;                // 5000-D1 line 30100
constexpr double kAgeReductionRate = 0.15;               // 5000-D1 line 30100
constexpr int kAgeAmountAge = 65;                        // born in 1960 or earlier

// ---- Spouse, eligible dependant, caregiver (Schedule 5) ----
constexpr double kInfirmAddition = 2687.0;               // Schedule 5, Canada caregiver amount added for an infirm spouse or dependant
constexpr double kCaregiverAmount = 8601.0;              // Schedule 5 line 30450 maximum (infirm dependant 18 or older)
constexpr double kCaregiverThreshold = 20197.0;          // Schedule 5 line 30450 income threshold (check)
constexpr double kCaregiverChild = 2687.0;               // T1 line 30500, per infirm child under 18

// ---- Employment, pension, disability (T1 Part B) ----
constexpr double kCanadaEmploymentMax = 1471.0;          // T1 line 31260
constexpr double kPensionAmountMax = 2000.0;             // T1 line 31400
constexpr double kDisabilityAmount = 10138.0;            // T1 line 31600
constexpr double kDisabilitySupplement = 5914.0;         // 5000-D1 line 31600, under 18
constexpr double kDisabilityCareThreshold = 3464.0;      // 5000-D1 line 31600, child and attendant care above this
constexpr double kHomeBuyersMax = 10000.0;               // T1 line 31270
constexpr double kHomeAccessibilityMax = 20000.0;        // T1 line 31285
constexpr double kAdoptionMax = 19580.0;                 // T1 line 31300 (per child)
constexpr double kVolunteerAmount = 6000.0;              // T1 lines 31220 and 31240 (6,000 from 2025)

// ---- Medical expenses (T1 lines 33099 to 33200, 5000-D1 line 45200) ----
constexpr double kMedicalIncomeRate = 0.03;              // T1 line 108
constexpr double kMedicalThresholdCap = 2834.0;          // T1 line 109
constexpr double kMedSupplementMax = 1504.0;             // 5000-D1 line 45200 line 14
constexpr double kMedSupplementRate = 0.25;              // 5000-D1 line 45200 line 12
constexpr double kMedSupplementThreshold = 33294.0;      // 5000-D1 line 45200 line 7
constexpr double kMedSupplementReduction = 0.05;         // 5000-D1 line 45200 line 15
constexpr double kMedSupplementMinEarned = 4390.0;       // 5000-D1 line 45200 earned-income condition

// ---- Donations (Schedule 9) ----
constexpr double kDonationLowTier = 200.0;               // Schedule 9 line 7
constexpr double kDonationLowRate = 0.145;               // Schedule 9 line 8
constexpr double kDonationHighRate = 0.29;               // Schedule 9 line 16
constexpr double kDonationTopRate = 0.33;                // Schedule 9 line 14
constexpr double kDonationTopIncome = 253414.0;          // Schedule 9 line 11
constexpr double kDonationLimitRate = 0.75;              // Schedule 9 line 2 (75% of net income)

// ---- Political contributions, line 41000 (5000-D1) ----
constexpr double kPolTier1 = 400.0;                      // 5000-D1 line 41000
constexpr double kPolTier2 = 750.0;                      // 5000-D1 line 41000
constexpr double kPolRate1 = 0.75;
constexpr double kPolRate2 = 0.50;
constexpr double kPolRate3 = 0.3333;                     // 5000-D1 line 41000, column 3 (33.33%)
constexpr double kPolCreditMax = 650.0;                  // T1 line 41000 maximum

// ---- Labour-sponsored funds (line 41400) and educator school supplies (line 46900) ----
constexpr double kLabourFundCreditRate = 0.15;           // T1 line 41400, 15% of the net cost (check)
constexpr double kLabourFundCreditMax = 750.0;           // T1 line 41400 maximum (check)
constexpr double kEducatorSuppliesMax = 1000.0;          // T1 line 46800 (maximum $1,000)
constexpr double kEducatorSuppliesRate = 0.25;           // T1 line 46900 (x 25%)

// ---- Dividends (5000-D1 lines 12000, 12010, 40425) ----
constexpr double kEligibleGrossUp = 1.38;                // 5000-D1 line 12 (138%)
constexpr double kOtherGrossUp = 1.15;                   // 5000-D1 line 15 (115%)
constexpr double kEligibleDtcRate = 0.150198;            // 5000-D1 line 40425
constexpr double kOtherDtcRate = 0.090301;               // 5000-D1 line 40425

// ---- Capital gains (Schedule 3) ----
constexpr double kCapitalGainsInclusion = 0.5;           // Schedule 3 line 19900
constexpr double kCapitalGainsInclusionPercent = 50.0;   // the T1's inclusion-rate field

// ---- Social benefits repayment, line 23500 (5000-D1 chart) ----
constexpr double kOasRecoveryThreshold = 93454.0;        // T1 line 23500 and 5000-D1 trigger
constexpr double kOasRecoveryRate = 0.15;                // 5000-D1 line 18
constexpr double kEiRepaymentThreshold = 82125.0;        // T1 line 23500 (EI benefits)
constexpr double kEiRepaymentRate = 0.30;                // T4E repayment chart

// ---- Quebec abatement, line 44000 ----
constexpr double kQuebecAbatementRate = 0.165;           // 5005-R line 44000

// ---- RRSP (Schedule 7) ----
constexpr double kRrspDollarLimit = 32490.0;             // Schedule 7, 2025 RRSP dollar limit
constexpr double kRrspEarnedRate = 0.18;                 // Schedule 7, 18% of 2024 earned income
constexpr double kRrspNextYearLimit = 33810.0;           // 2026 dollar limit, return-information estimate

constexpr double kIndexation = 1.027;                    // 2025 indexation factor

// ---- CPP (Schedule 8) ----
constexpr double kCppYmpe = 71300.0;                     // Schedule 8 Part 2 line B
constexpr double kCppYampe = 81200.0;                    // Schedule 8 Part 2 line D
constexpr double kCppSecondBand = 9900.0;                // Schedule 8 Part 2 line C
constexpr double kCppExemption = 3500.0;                 // Schedule 8 Part 2 line E
constexpr double kCppBaseRate = 0.0495;                  // Schedule 8 Part 3 line 11
constexpr double kCppFirstAddRate = 0.01;                // Schedule 8 Part 3 line 12
constexpr double kCppSecondAddRate = 0.04;               // Schedule 8 Part 3 line 22
constexpr double kCppEmployeeMax = 4034.10;              // T4 box 16 maximum
constexpr double kCppBaseMax = 3356.10;                  // Schedule 8 line 11 maximum
constexpr double kCppFirstAddMax = 678.0;                // Schedule 8 line 12 maximum
constexpr double kCpp2Max = 396.0;                       // Schedule 8 line 22 maximum
constexpr double kCppSelfEmployedMax = 8068.20;          // Schedule 8 Part 4, both shares

// ---- QPP (RC381) ----
constexpr double kQppBaseRate = 0.054;                   // RC381, base 5.4%
constexpr double kQppFirstAddRate = 0.01;                // RC381, first additional 1%
constexpr double kQppSecondAddRate = 0.04;               // RC381, QPP2 4%
constexpr double kQppEmployeeMax = 4339.20;              // T4 box 17 maximum
constexpr double kQppBaseMax = 3661.20;                  // RC381 base maximum
constexpr double kQpp2Max = 396.0;                       // RC381 QPP2 maximum

// ---- EI (T2204) ----
constexpr double kEiMaxInsurable = 65700.0;              // T2204 maximum insurable earnings
constexpr double kEiRate = 0.0164;                       // T2204 rate outside Quebec
constexpr double kEiRateQuebec = 0.0131;                 // T2204 rate in Quebec
constexpr double kEiMax = 1077.48;                       // T1 line 31200 maximum
constexpr double kEiMaxQuebec = 860.67;                  // T2204, Quebec maximum
constexpr double kEiMinInsurable = 2000.0;               // T2204: no premiums on insurable earnings of 2,000 or less

// ---- EI on self-employment (Schedule 13) ----
constexpr double kEiSelfRate = 0.0164;                   // Schedule 13, same rate as employees outside Quebec
constexpr double kEiSelfRateQuebec = 0.0131;             // Schedule 13, Quebec

// ---- PPIP (Quebec) ----
constexpr double kPpipRate = 0.00494;                    // 5005-R line 31205
constexpr double kPpipMaxInsurable = 98000.0;            // 5005-R line 31205
constexpr double kPpipMax = 484.12;                      // 5005-R line 31205 maximum
constexpr double kPpipSelfRate = 0.00878;                // Schedule 10, self-employed rate (check)
// Schedule 10 Part 2 splits the self-employed premium: the employee's share
// (0.494%, line 31215) is a credit, the rest (0.384%, line 22300) a deduction;
// at 98,000 that is 484.12 and 376.32, the maxima the 5005-R prints.
constexpr double kPpipSelfDeductionMax = 376.32;         // 5005-R line 22300 maximum
constexpr double kPpipSelfMinimum = 2000.0;              // Schedule 10: no premium on self-employment income below 2,000 (check)

// ---- Canada workers benefit (Schedule 6) ----
constexpr double kCwbWorkingFloor = 3000.0;              // Schedule 6 line 8
constexpr double kCwbRate = 0.27;                        // Schedule 6 line 9
constexpr double kCwbMaxSingle = 1633.0;                 // Schedule 6 line 10 (single)
constexpr double kCwbMaxFamily = 2813.0;                 // Schedule 6 line 10 (family)
constexpr double kCwbThresholdSingle = 26855.0;          // Schedule 6 line 12 (single)
constexpr double kCwbThresholdFamily = 30639.0;          // Schedule 6 line 12 (family)
constexpr double kCwbReductionRate = 0.15;               // Schedule 6 line 14
constexpr double kCwbSecondaryExemption = 16386.0;       // Schedule 6, secondary-earner exemption
constexpr double kCwbDisabilityFloor = 1150.0;           // Schedule 6 Part 3
constexpr double kCwbDisabilityMax = 843.0;              // Schedule 6 Part 3
constexpr double kCwbDisabilityThresholdSingle = 37740.0;  // Schedule 6 Part 3
constexpr double kCwbDisabilityThresholdFamily = 49389.0;  // Schedule 6 Part 3

// ---- Minimum tax (T691) ----
constexpr double kMinTaxExemption = 177882.0;            // T691 basic exemption (check)
constexpr double kMinTaxRate = 0.205;                    // T691 rate (check)
constexpr double kMinTaxCapGainsInclusion = 1.0;         // T691: 100% of capital gains (check)
constexpr double kMinTaxCreditShare = 0.5;               // T691: 50% of most non-refundable credits (check)
constexpr double kMinTaxDisallowedShare = 0.5;           // T691: half of certain deductions is not allowed (check)
constexpr double kMinTaxDonatedGainsInclusion = 0.3;     // T691: 30% of gains on gifts of listed securities (check)
constexpr double kMinTaxExemptGainsInclusion = 0.3;      // T691: 30% of gains sheltered by the capital gains deduction (check)

// ---- Minimum tax (T691), credits and dividends ----
constexpr double kMinTaxDonationCreditShare = 0.8;       // T691: 80% of the donations credit (check)
constexpr double kEligibleGrossUpShare = 0.38 / 1.38;    // T691: the gross-up in taxable eligible dividends (check)
constexpr double kOtherGrossUpShare = 0.15 / 1.15;       // T691: the gross-up in taxable other dividends (check)

// ---- Restricted farm loss (T1 line 14100) ----
constexpr double kFarmLossFloor = 2500.0;
constexpr double kFarmLossHalf = 0.5;
constexpr double kFarmLossMax = 17500.0;
constexpr double kFarmLossCutoff = 32500.0;              // 2,500 + 2 x 15,000

// ---- Death benefits (T3 box 35, T4A box 106) ----
constexpr double kDeathBenefitExclusion = 10000.0;

// ---- Instalments ----
constexpr double kInstalmentThreshold = 3000.0;          // net tax owing above 3,000 (1,800 in Quebec)
constexpr double kInstalmentThresholdQuebec = 1800.0;

// ---- Benefit estimates of the return-information form (fixed in the program) ----
constexpr double kGstBaseAdult = 340.0;
constexpr double kGstBaseCouple = 680.0;
constexpr double kGstPerChild = 179.0;
constexpr double kGstSupplementMax = 179.0;
constexpr double kGstSupplementFloor = 11039.0;
constexpr double kGstSupplementRate = 0.02;
constexpr double kGstReductionThreshold = 44324.0;
constexpr double kGstReductionRate = 0.05;

constexpr double kCcbUnder6 = 7787.0;
constexpr double kCcb6To17 = 6570.0;
constexpr double kCcbThreshold1 = 36502.0;
constexpr double kCcbThreshold2 = 79087.0;
constexpr double kCcbFirstRate[4] = {0.07, 0.135, 0.19, 0.23};
constexpr double kCcbSecondRate[4] = {0.032, 0.057, 0.08, 0.095};
constexpr double kCcbBase[4] = {2981.0, 5749.0, 8091.0, 9795.0};
constexpr double kCdbAmount = 3322.0;
constexpr double kCdbRateOne = 0.032;
constexpr double kCdbRateMore = 0.057;

// ---- Tuition (Schedule 11) ----
constexpr double kTuitionTransferMax = 5000.0;           // Schedule 11 line 21
constexpr double kTrainingCreditRate = 0.5;              // Schedule 11: credit up to half the fees

// ---- Child care expenses (T778) ----
constexpr double kChildCareUnder7 = 8000.0;              // T778, per child under 7
constexpr double kChildCare7To16 = 5000.0;               // T778, per child 7 to 16
constexpr double kChildCareDisabled = 11000.0;           // T778, per child eligible for the DTC
constexpr double kChildCareEarnedShare = 2.0 / 3.0;      // T778, two-thirds of earned income

// ---- Foreign tax credit (T2209) ----
constexpr double kForeignPropertyLimit = 0.15;           // T2209: 15% of foreign property income

// ---- Pension split (T1032) ----
constexpr double kPensionSplitShare = 0.5;               // T1032: at most half of the eligible pension income

// ---- Ages of the pension plans and the RRSP ----
constexpr int kPensionPlanMinAge = 18;                   // CPP and QPP contributions from 18
constexpr int kCppMaxAge = 70;                           // CPP contributions to 70
constexpr int kQppMaxAge = 72;                           // QPP contributions to 72
constexpr int kRrspMaxAge = 71;                          // RRSP contributions to the end of the year of 71

// ---- Scholarships on T4A slips ----
constexpr double kScholarshipSlipExemption = 500.0;      // taken once from the code-0 box 105 total (slip totals)

// ---- Northern residents deductions (T2222) ----
constexpr double kNorthernBasicPerDay = 11.0;            // T2222 Part 1, basic residency amount a day (check)
constexpr double kNorthernAdditionalPerDay = 11.0;       // T2222 Part 1, additional residency amount a day (check)
constexpr double kNorthernIntermediateShare = 0.5;       // T2222: 50% in the intermediate zone (check)
constexpr double kNorthernIncomeLimitRate = 0.20;        // T2222 Part 1: at most 20% of net income (check)
constexpr double kNorthernTripStandard = 1200.0;         // T2222 Part 2: standard amount a trip (check)
constexpr int kNorthernTripsMax = 2;                     // T2222 Part 2: two trips a year other than medical (check)

// ---- Employee and partner GST/HST rebate (GST370) ----
// The rebate is rate / (100 + rate) of the expenses that include the tax, by
// the rate choice of the form: GST 5%, HST 13% (Ontario), 14% (Nova Scotia
// from April 2025), 15% (other HST provinces).
constexpr double kGst370Rates[4] = {5.0, 13.0, 14.0, 15.0};  // GST370 Part C (check)

// ---- Capital gains deduction (T657) ----
constexpr double kLifetimeCapitalGainsExemption = 1250000.0; // T657, lifetime limit for dispositions after June 24, 2024 (check)
constexpr double kLcgeTaxableLimit = 625000.0;               // T657 line: half of the lifetime limit (check)

// ---- Capital gains exemption on qualifying business transfers (T2048) ----
constexpr double kBusinessTransferExemption = 10000000.0;    // T2048, shared among the individuals (check)

// ---- Principal residence (T2091) ----
constexpr int kPrincipalResidenceBonusYears = 1;         // T2091 Part 1: "one plus" the years designated

// ---- Clergy residence deduction (T1223) ----
constexpr double kClergyPerMonth = 1000.0;               // T1223 Part C, 1,000 a month (check)
constexpr int kClergyMonthsMax = 10;                     // T1223 Part C, at most 10,000 (check)
constexpr double kClergyRemunerationShare = 1.0 / 3.0;   // T1223 Part C, one-third of the remuneration (check)

// ---- Multigenerational home renovation tax credit (Schedule 12) ----
constexpr double kMhrtcRate = 0.15;                      // Schedule 12 line 45355, 15%
constexpr double kMhrtcExpensesMax = 50000.0;            // Schedule 12, at most 50,000 of expenses a renovation

// ---- Exploration and development expenses (T1229) ----
constexpr double kCeeRate = 1.0;                         // T1229, Canadian exploration expense 100% (check)
constexpr double kCdeRate = 0.30;                        // T1229, Canadian development expense 30% (check)
constexpr double kCogpeRate = 0.10;                      // T1229, Canadian oil and gas property expense 10% (check)

// ---- Investment tax credit (T2038(IND)) ----
constexpr double kItcMiningRate = 0.15;                  // T2038, mineral exploration tax credit 15% (check)
constexpr double kItcCriticalMineralRate = 0.30;         // T2038, critical mineral exploration tax credit 30% (check)
constexpr double kItcApprenticeRate = 0.10;              // T2038, apprenticeship job creation 10% (check)
constexpr double kItcApprenticeMax = 2000.0;             // T2038, at most 2,000 an apprentice (check)
constexpr double kItcAtlanticRate = 0.10;                // T2038, qualified property in the Atlantic provinces 10% (check)
constexpr double kItcResearchRate = 0.15;                // T2038, scientific research 15% (check)
constexpr double kItcRefundableShare = 0.40;             // T2038, 40% of the unused research and property credits (check)

// ---- Tax on excess FHSA amounts (RC359) ----
constexpr double kFhsaExcessMonthlyRate = 0.01;          // RC359, 1% a month (check)

// ---- US and foreign pension plans (RC267, RC268, RC269) ----
constexpr double kForeignPlanEarnedRate = 0.18;          // RC269, 18% of the compensation (check)

// ---- Accumulated income payments from an RESP (T1172) ----
constexpr double kAipTaxRate = 0.20;                     // T1172, 20% additional tax (check)
constexpr double kAipTaxRateQuebec = 0.12;               // T1172, 12% for a resident of Quebec (check)
constexpr double kAipRrspTransferMax = 50000.0;          // T1172, transfer to an RRSP or RDSP sheltered up to 50,000 (check)

// ---- Overseas employment tax credit (T626) ----
// The credit was phased out from 2013 and is nil for 2016 and later years.
constexpr double kOverseasEmploymentCreditRate = 0.0;    // T626, no credit for 2016 and later (check)

// ---- Retroactive lump-sum payment (T1198) ----
constexpr double kRetroLumpSumMinimum = 3000.0;          // T1198: the portions for earlier years must total 3,000 or more (check)
constexpr int kRetroLumpSumFirstYear = 1978;             // T1198: portions for 1978 and later years (check)

// ---- Minimum tax carry-over (T691) ----
constexpr int kMinTaxCarryYears = 7;                     // T691: minimum tax of the seven previous years (check)

// ---- Printed steps of the federal calculation ----
// T1 line 75: the tax at the floor of each column of Part A, as printed.
constexpr double kBracketBaseTax[kBracketCount] = {0.0, 8319.38, 20081.25, 36495.57, 58399.85};
// Schedule 2: a spouse's taxable income above the first bracket is taken as
// the spouse's federal tax on taxable income divided by this rate.
constexpr double kSpouseIncomeRate = 0.145;
// Meals and entertainment count at half on the rental and business statements.
constexpr double kMealsShare = 0.5;                      // T2125 line 8523 (50% of the amount paid)

// ---- Days ----
constexpr int kDaysInYear = 365;

} // namespace Tax2025

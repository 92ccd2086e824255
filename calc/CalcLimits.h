#pragma once

// Ages and amounts the calculation helpers of the person return test against.
namespace CalcLimits {
// Pension plans: contributions from age 18; the CPP to 70, the QPP to 72.
constexpr int PensionPlanMinAge = 18;
constexpr int CppMaxAge = 70;
constexpr int QppMaxAge = 72;
// RRSP contributions up to the end of the year the person turns 71.
constexpr int RrspMaxAge = 71;
// Pension income amount (line 31400): the lesser of 2,000 and eligible pension income.
constexpr double PensionIncomeAmountMax = 2000.0;
// Scholarship exemption taken once per person from code-0 T4A scholarships.
constexpr double ScholarshipExemptionSlip = 500.0;
}

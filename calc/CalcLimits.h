#pragma once

#include <TaxConstants2025.h>

// Ages and amounts the calculation helpers of the person return test against
// (the figures live with the other 2025 figures of the forms library).
namespace CalcLimits {
// Pension plans: contributions from age 18; the CPP to 70, the QPP to 72.
constexpr int PensionPlanMinAge = Tax2025::kPensionPlanMinAge;
constexpr int CppMaxAge = Tax2025::kCppMaxAge;
constexpr int QppMaxAge = Tax2025::kQppMaxAge;
// RRSP contributions up to the end of the year the person turns 71.
constexpr int RrspMaxAge = Tax2025::kRrspMaxAge;
// Pension income amount (line 31400): the lesser of 2,000 and eligible pension income.
constexpr double PensionIncomeAmountMax = Tax2025::kPensionAmountMax;
// Scholarship exemption taken once per person from code-0 T4A scholarships.
constexpr double ScholarshipExemptionSlip = Tax2025::kScholarshipSlipExemption;
}

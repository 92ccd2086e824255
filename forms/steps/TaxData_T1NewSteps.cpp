// Calculation steps of TaxData_T1New: the 2025 T1 from total income to the
// refund or balance owing. Lines are computed from the T1's own values; the
// values other forms feed in are set by the calculation passes before.

#include "TaxData_T1New.h"

#include "Amounts.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxConstants2025.h"
#include "federal/FederalTax.h"

#include <algorithm>

using Amounts::IsPositive;
using Amounts::IsPresent;
using Amounts::RoundCents;

namespace {
using T1 = TaxData_T1New;

// Step 2, lines 1 to 20 and 22 to 26 (line 14700 is added separately).
const int kIncomeLines[] = {T1::L_10100, T1::L_10400, T1::L_11300, T1::L_11400, T1::L_11500, T1::L_11600,
                            T1::L_11700, T1::L_11900, T1::L_12000, T1::L_12100, T1::L_12200, T1::L_12500,
                            T1::L_12600, T1::L_12700, T1::L_12800, T1::L_12900, T1::L_12905, T1::L_12906,
                            T1::L_13000, T1::L_13010, T1::L_13500, T1::L_13700, T1::L_13900, T1::L_14100,
                            T1::L_14300};
const int kLine14700Parts[] = {T1::L_14400, T1::L_14500, T1::L_14600};
// Step 3, lines 35 to 52 (line 22300 is the PPIP line of the Quebec return).
const int kDeductionLines[] = {T1::L_20700, T1::L_20800, T1::L_20805, T1::L_21000, T1::L_21200, T1::L_21300,
                               T1::L_21400, T1::L_21500, T1::L_21700, T1::L_21900, T1::L_22000, T1::L_22100,
                               T1::L_22200, T1::L_22215, T1::L_22300, T1::L_22400, T1::L_22900, T1::L_23100,
                               T1::L_23200};
// Step 4, lines 58 to 67.
const int kTaxableDeductions[] = {T1::L_24400, T1::L_24900, T1::L_25000, T1::L_25100, T1::L_25200,
                                  T1::L_25300, T1::L_25395, T1::L_25400, T1::L_25500, T1::L_25600};
// Part B: lines 77 to 83, 86 to 95, 97, 99, 100 and 102 to 105 (lines 31205,
// 31210 and 31215 are the PPIP lines of the Quebec return).
const int kCreditLines[] = {T1::L_30000, T1::L_30100, T1::L_30300, T1::L_30400, T1::L_30425, T1::L_30450,
                            T1::L_30500, T1::L_30800, T1::L_31000, T1::L_31200, T1::L_31205, T1::L_31210,
                            T1::L_31215, T1::L_31217, T1::L_31220, T1::L_31240, T1::L_31260, T1::L_31270, T1::L_31285,
                            T1::L_31300, T1::L_31400, T1::L_31600, T1::L_31800, T1::L_31900, T1::L_32300,
                            T1::L_32400, T1::L_32600};
// Step 6, lines 143 to 147.
const int kPayableLines[] = {T1::L_42000, T1::L_42100, T1::L_42120, T1::L_42200, T1::L_42800};
// Step 6, lines 150 to 165.
const int kCreditsLines[] = {T1::L_43700, T1::L_44000, T1::L_44800, T1::L_45000, T1::L_45200, T1::L_45300,
                             T1::L_45350, T1::L_45355, T1::L_45400, T1::L_45600, T1::L_45700, T1::L_46900,
                             T1::L_47555, T1::L_47556, T1::L_47600, T1::L_47900};

}

const STRUCT_TAX_STAIRS_JURISDICTION& TaxData_T1New::m_taxStairs = FederalTax::TaxStairs();

namespace {
template <size_t N>
double sum(const T1* t1, const int (&lines)[N])
{
    double total = 0.0;
    for (int line : lines)
        total += t1->GetAmount(line);
    return RoundCents(total);
}

double put(T1* t1, int line, double value)
{
    const double v = RoundCents(value);
    t1->SetAmount(line, v);
    return v;
}

// An amount claimed, not below 0 and not above a limit (a negative limit:
// none known).
double limited(double claimed, double limit)
{
    const double c = std::max(0.0, claimed);
    return limit < 0 ? c : std::min(c, limit);
}

// Lines 23300 and 23400 from the deductions entered so far.
void netIncomeBeforeAdjustments(T1* t1)
{
    const double l23300 = put(t1, T1::L_23300, sum(t1, kDeductionLines));
    put(t1, T1::L_23400, t1->GetAmount(T1::L_15000) - l23300);
}
}

void TaxData_T1New::CalculateTotalIncome(bool)
{
    const double l14700 = put(this, L_14700, sum(this, kLine14700Parts));
    put(this, L_15000, sum(this, kIncomeLines) + l14700);
}

void TaxData_T1New::CalculateNetIncomeBeforeF21700() { netIncomeBeforeAdjustments(this); }

void TaxData_T1New::CalculateNetIncomeBeforeCCT() { netIncomeBeforeAdjustments(this); }

void TaxData_T1New::CalculateNetIncomeBeforeF23500() { netIncomeBeforeAdjustments(this); }

// Line 23600; a negative amount is kept as 0 (the loss is the T1A's).
void TaxData_T1New::CalculateNetIncomeAfterCCT(bool)
{
    netIncomeBeforeAdjustments(this);
    put(this, L_23600, std::max(0.0, GetAmount(L_23400) - GetAmount(L_23500)));
}

void TaxData_T1New::CalculateTaxableIncome(bool)
{
    // Line 25000: line 14700, less the part of the net federal supplements
    // repaid through line 23500 (Federal Worksheet).
    const double supplementRepaid = std::min(GetAmount(L_14600), GetAmount(L_23500));
    put(this, L_25000, std::max(0.0, GetAmount(L_14700) - (IsPresent(GetAmount(L_14600)) ? supplementRepaid : 0.0)));
    const double l25700 = put(this, L_25700, sum(this, kTaxableDeductions));
    put(this, L_26000, std::max(0.0, GetAmount(L_23600) - l25700));
}

// Line 21300 is the RC62 repayment the slips report; nothing to work out.
void TaxData_T1New::CalculateLine213ByWorkSheet() {}

// Line 31400: the lesser of 2,000 and the eligible pension income (the
// worksheet's other pensions, eligible amounts and elected split pension).
void TaxData_T1New::CalculateLine314ByWorkSheet()
{
    const double eligible = GetAmount(PENSION_WS_SUM) + GetAmount(PENSION_WS_FURTHER) + GetAmount(L_11600);
    put(this, L_31400, FederalTax::PensionAmount(eligible));
}

// Part B to line 33800, the political contribution credit (line 41000) and
// the labour-sponsored funds credit (line 41400).
void TaxData_T1New::CalculateField338AndField410_414()
{
    const double net = GetAmount(NET_INCOME_COPY);
    put(this, L_30000, FederalTax::BasicPersonalAmount(net));
    put(this, L_30100, IsAgeNotUnder65() ? FederalTax::AgeAmount(net) : 0.0);
    // Line 30500: each infirm child once (in a couple, by one of the spouses).
    const int children = std::max(0, GetInt(L_30499));
    const int mayClaim = GetInt(LIMIT_30499);
    put(this, L_30500, (mayClaim < 0 ? children : std::min(children, mayClaim)) * Tax2025::kCaregiverChild);
    const bool firefighter = IsPresent(GetAmount(VOLUNTEER_FIREFIGHTER_CLAIM));
    put(this, L_31220, firefighter ? Tax2025::kVolunteerAmount : 0.0);
    put(this, L_31240, !firefighter && IsPresent(GetAmount(SEARCH_RESCUE_CLAIM)) ? Tax2025::kVolunteerAmount : 0.0);
    put(this, L_31260, FederalTax::CanadaEmploymentAmount(GetAmount(EMPLOYMENT_BASE)));
    // Lines 31270 and 31300: the amounts the couple shares, each held to
    // what the other spouse's claim leaves (the limit a person, a child).
    put(this, L_31270, limited(GetAmount(OWN_31270), GetAmount(LIMIT_31270)));
    double adoption = 0.0;
    for (int k = 0; k < 6; ++k)
        adoption += limited(GetAmount(ADOPTION_CHILD_1 + k), GetAmount(LIMIT_ADOPTION_1 + k));
    put(this, L_31300, adoption);
    // Line 31600 from the answer (the worksheet for a person under 18).
    put(this, L_31600, GetFlag(DISABILITY_CLAIM)
                           ? FederalTax::DisabilityAmount(IsAgeUnder18(), GetAmount(CARE_EXPENSES_FOR_DISABILITY))
                           : 0.0);
    // Lines 31800 and 32400: the amounts claimed, held to what the
    // dependants can transfer.
    put(this, L_31800, limited(GetAmount(OWN_31800), GetAmount(LIMIT_31800)));
    put(this, L_32400, limited(GetAmount(OWN_32400), GetAmount(LIMIT_32400)));
    put(this, L_33200, FederalTax::MedicalAmount(GetAmount(L_33099), net) + GetAmount(L_33199));
    const double l33500 = put(this, L_33500, sum(this, kCreditLines) + GetAmount(L_33200));
    put(this, L_33800, FederalTax::CreditsAtRate(l33500));
    put(this, L_41000, FederalTax::PoliticalCredit(GetAmount(L_40900)));
    put(this, L_41400, std::min(Tax2025::kLabourFundCreditMax,
                                RoundCents(GetAmount(L_41300) * Tax2025::kLabourFundCreditRate)));
}

// Lines 34990 and 35000.
void TaxData_T1New::CalculateField350()
{
    const double l34990 = put(this, L_34990, FederalTax::TopUpCredit(GetAmount(L_33800), GetAmount(DONATION_CARRY)));
    put(this, L_35000, GetAmount(L_33800) + GetAmount(L_34900) + l34990);
}

// Line 76 (federal tax on taxable income) and the dividend tax credit (line 40425).
void TaxData_T1New::CalculateFedTax1stStep()
{
    put(this, TAX_ON_INCOME, m_taxStairs.TaxOn(GetAmount(TAXABLE_INCOME_COPY)));
    const double other = GetAmount(L_12010);
    put(this, L_40425, FederalTax::DividendTaxCredit(GetAmount(L_12000) - other, other));
}

// Line 40400: line 76 plus the tax on split income (line 40424).
void TaxData_T1New::CalculateField404()
{
    put(this, L_40424, GetAmount(TAX_ON_SPLIT_INCOME));
    put(this, L_40400, GetAmount(TAX_ON_INCOME) + GetAmount(L_40424));
}

// Line 40600: basic federal tax less the foreign tax credit, plus the
// recapture of investment tax credit.
void TaxData_T1New::CalculateField406()
{
    put(this, L_40600, std::max(0.0, GetAmount(L_42900) - GetAmount(L_40500) + GetAmount(T2038_AMOUNT)));
}

// Lines 41600 and 41700; under minimum tax the federal tax is not reduced
// below the minimum tax.
void TaxData_T1New::CalculateField417(bool minimumTaxApplies)
{
    put(this, L_41200, GetAmount(T2038_CREDIT));
    const double l41600 = put(this, L_41600, GetAmount(L_41000) + GetAmount(L_41200) + GetAmount(L_41400));
    double l41700 = std::max(0.0, GetAmount(L_40600) - l41600);
    if (minimumTaxApplies)
        l41700 = std::max(l41700, GetAmount(MIN_TAX_AMOUNT));
    put(this, L_41700, l41700);
}

// Line 42900: line 40400 less lines 35000, 40425 and 40427 (not below 0).
void TaxData_T1New::CalculateField429AndNonResiSurTax()
{
    const double credits = GetAmount(L_35000) + GetAmount(L_40425) + GetAmount(L_40427);
    put(this, L_42900, std::max(0.0, GetAmount(L_40400) - credits));
    put(this, BASIC_FED_TAX, GetAmount(L_42900));
}

// Line 42000: net federal tax.
void TaxData_T1New::CalculateFedTax()
{
    const double l41700 = std::max(GetAmount(L_41700), GetAmount(MIN_TAX_AMOUNT));
    put(this, L_42000, l41700 + GetAmount(L_41500) + GetAmount(L_41800) + GetAmount(ADDITIONAL_TAX));
}

// Lines 42200 and 43500.
void TaxData_T1New::CalculateBeforeLine437(bool)
{
    // Line 45200: refundable medical expense supplement, for a person 18 or
    // older with enough earned income, reduced by the family net income.
    const double earned = std::max(0.0, GetAmount(L_10100) + GetAmount(L_10400) - GetAmount(L_20700)
                                            - GetAmount(L_21200) - GetAmount(L_22900) - GetAmount(L_23100))
        + getSelfEmploymentIncomeWithoutLoss();
    double family = std::max(0.0, GetAmount(L_23600) + GetAmount(L_21300) + GetAmount(L_23200) - GetAmount(L_11700)
                                      - GetAmount(L_12500));
    if (HasSpouse())
        family += std::max(0.0, GetAmount(SPOUSE_NET_INCOME) + GetAmount(SPOUSE_UCCB_REPAY) + GetAmount(SPOUSE_RDSP_REPAY)
                                    - GetAmount(SPOUSE_UCCB) - GetAmount(SPOUSE_RDSP));
    put(this, L_45200, GetAge() >= 18 ? FederalTax::MedicalSupplement(GetAmount(L_21500), GetAmount(L_33200), family, earned)
                                      : 0.0);
    put(this, L_42200, GetAmount(L_23500));
    put(this, L_43500, sum(this, kPayableLines));
}

// Lines 48200, 48400 and 48500 (the tax transferred with a pension split is
// in line 43700).
void TaxData_T1New::CalculateBalance(bool)
{
    put(this, L_46900, std::min(GetAmount(L_46800), Tax2025::kEducatorSuppliesMax) * Tax2025::kEducatorSuppliesRate);
    const double credits = put(this, L_48200, sum(this, kCreditsLines));
    const double diff = RoundCents(GetAmount(L_43500) - credits);
    put(this, L_48400, diff < 0 ? -diff : 0.0);
    put(this, L_48500, diff > 0 ? diff : 0.0);
}

void TaxData_T1New::GetIncomeThresholds(QList<double>& thresholds) const
{
    for (int i = 1; i < Tax2025::kBracketCount; ++i)
        thresholds.append(Tax2025::kBracketFloor[i]);
}

bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const
{
    return GetAmount(L_35000) + GetAmount(L_40425) >= GetAmount(L_40400);
}

// Self-employment earnings for the CPP: net partnership and self-employment
// income (not below 0); other earnings: nothing beyond the CPT20 election.
void TaxData_T1New::getSelfEmploymentIncomeForCPP(double& selfEmployment, double& other) const
{
    double se = GetAmount(L_12200);
    for (int id : SelfEmploymentLines)
        se += GetAmount(id);
    selfEmployment = RoundCents(std::max(0.0, se));
    other = 0.0;
}

double TaxData_T1New::getBill51AmountK() const
{
    return 0.0;
}

bool TaxData_T1New::isCPT30AnswerNeeded() const
{
    return GetAge() >= 65 && GetAge() < 70;
}

bool TaxData_T1New::isField372Allowed(int choice) const
{
    return choice != 0 && GetAge() >= 65 && GetAge() < 70;
}

bool TaxData_T1New::isField374Allowed(int choice) const
{
    return choice != 0 && GetAge() >= 65 && GetAge() < 70;
}

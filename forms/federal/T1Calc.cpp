/*
 * Fills the T1 from total income to the balance. Each step sums groups of lines, works out its
 * figure and writes it through set, which rounds it to the cent before storing it. Later steps
 * read lines that earlier steps wrote: 15000, 23400, 23600, 26000, then 35000 through the Part C
 * group, 42900 and 42000. So the steps must run in the order they appear here, or they will read
 * stale values.
 */
#include "T1Calc.h"

#include "CTaxData_Form.h"
#include "FedAmount.h"
#include "FederalTax.h"
#include "TaxConstants2025.h"

#include <algorithm>
#include <iterator>

namespace {
const int kIncomeLines[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100,
                            12200, 12500, 12600, 12700, 12800, 12900, 12905, 12906, 13000, 13010,
                            13500, 13700, 13900, 14100, 14300};
const int kLine14700Parts[] = {14400, 14500, 14600};
const int kDeductionLines[] = {20700, 20800, 20805, 21000, 21200, 21300, 21400, 21500, 21700,
                               21900, 22000, 22100, 22200, 22215, 22400, 22900, 23100, 23200};
const int kTaxableDeductions[] = {24400, 24900, 25000, 25100, 25200, 25300, 25395, 25400, 25500, 25600};
// Lines 30000 to 30500 (line 84), then lines 86 to 95 of Part B.
const int kCreditLinesFirst[] = {30000, 30100, 30300, 30400, 30425, 30450, 30500};
const int kCreditLinesSecond[] = {30800, 31000, 31200, 31205, 31210, 31215, 31217, 31220, 31240,
                                  31260, 31270, 31285, 31300};
const int kCreditLinesThird[] = {31400, 31600, 31800, 31900, 32300, 32400, 32600};
const int kPartCCredits[] = {35000, 40425, 40427};
const int kPartCOtherCredits[] = {41000, 41200, 41400};
const int kPayableLines[] = {42000, 42100, 42120, 42200, 42800};
const int kTotalCredits[] = {43700, 44000, 44800, 45000, 45200, 45300, 45350, 45355, 45400,
                             45600, 45700, 46900, 47555, 47556, 47600, 47900};

// The template deduces the array length, so that adding a line to a group needs no change to a
// count.
template <size_t N>
double sum(const CTaxData_Form* t1, const int (&lines)[N])
{
    return T1Calc::SumLines(t1, lines, int(N));
}

double set(CTaxData_Form* t1, int line, double value)
{
    // Returns the rounded value that was stored, so callers can chain the same figure the line
    // holds.
    const double v = FedAmount::Round(value);
    t1->SetAmount(line, v);
    return v;
}

double amount(const CTaxData_Form* t1, int line) { return t1->GetAmount(line); }
}

double T1Calc::SumLines(const CTaxData_Form* t1, const int* lines, int count)
{
    double total = 0.0;
    for (int i = 0; i < count; ++i)
        total += t1->GetAmount(lines[i]);
    // Rounds the total once, after all the lines are added.
    return FedAmount::Round(total);
}

double T1Calc::TotalIncome(CTaxData_Form* t1)
{
    const double l14700 = set(t1, 14700, sum(t1, kLine14700Parts));
    return set(t1, 15000, sum(t1, kIncomeLines) + l14700);
}

double T1Calc::NetIncomeBeforeAdjustments(CTaxData_Form* t1)
{
    const double l23300 = set(t1, 23300, sum(t1, kDeductionLines));
    return set(t1, 23400, amount(t1, 15000) - l23300);
}

double T1Calc::NetIncome(CTaxData_Form* t1)
{
    return set(t1, 23600, std::max(0.0, amount(t1, 23400) - amount(t1, 23500)));
}

double T1Calc::TaxableIncome(CTaxData_Form* t1)
{
    const double l25700 = set(t1, 25700, sum(t1, kTaxableDeductions));
    return set(t1, 26000, std::max(0.0, amount(t1, 23600) - l25700));
}

double T1Calc::NonRefundableCredits(CTaxData_Form* t1, const CreditInputs& in)
{
    const double net = amount(t1, 23600);
    set(t1, 30000, FederalTax::BasicPersonalAmount(net));
    if (!in.keepAgeAmount)
        set(t1, 30100, in.age65 ? FederalTax::AgeAmount(net) : 0.0);
    set(t1, 30500, amount(t1, 30499) * Tax2025::kCaregiverChild);
    set(t1, 31260, FederalTax::CanadaEmploymentAmount(amount(t1, 10100) + amount(t1, 10400)));
    set(t1, 31400, FederalTax::PensionAmount(in.eligiblePension));
    // A negative input, such as the default -1, leaves the medical lines as they are on the
    // return.
    if (in.medicalExpenses >= 0)
        set(t1, 33099, in.medicalExpenses);
    if (in.otherDependantMedical >= 0)
        set(t1, 33199, in.otherDependantMedical);
    set(t1, 33200, FederalTax::MedicalAmount(amount(t1, 33099), net) + amount(t1, 33199));
    const double l33500 = set(t1, 33500, sum(t1, kCreditLinesFirst) + sum(t1, kCreditLinesSecond)
                                             + sum(t1, kCreditLinesThird) + amount(t1, 33200));
    const double l33800 = set(t1, 33800, FederalTax::CreditsAtRate(l33500));
    const double l34990 = set(t1, 34990, FederalTax::TopUpCredit(l33800, in.sch9Line22));
    return set(t1, 35000, l33800 + amount(t1, 34900) + l34990);
}

double T1Calc::BasicFederalTax(CTaxData_Form* t1, double* taxOnIncome)
{
    const double tax = FederalTax::TaxOnTaxableIncome(amount(t1, 26000));
    if (taxOnIncome)
        *taxOnIncome = tax;
    const double l40400 = set(t1, 40400, tax + amount(t1, 40424));
    return set(t1, 42900, std::max(0.0, l40400 - sum(t1, kPartCCredits)));
}

double T1Calc::NetFederalTax(CTaxData_Form* t1, double surtaxT2203, double recaptureT2038, double loggingCredit)
{
    const double l40600 = set(t1, 40600, std::max(0.0, amount(t1, 42900) + surtaxT2203 - amount(t1, 40500)
                                                          + recaptureT2038 - loggingCredit));
    const double l41600 = set(t1, 41600, sum(t1, kPartCOtherCredits));
    const double l41700 = set(t1, 41700, std::max(0.0, l40600 - l41600));
    return set(t1, 42000, l41700 + amount(t1, 41500) + amount(t1, 41800));
}

double T1Calc::Balance(CTaxData_Form* t1)
{
    set(t1, 42200, amount(t1, 23500));
    const double payable = set(t1, 43500, sum(t1, kPayableLines));
    const double credits = set(t1, 48200, sum(t1, kTotalCredits));
    const double diff = FedAmount::Round(payable - credits);
    set(t1, 48400, diff < 0 ? -diff : 0.0);
    set(t1, 48500, diff > 0 ? diff : 0.0);
    return diff;
}

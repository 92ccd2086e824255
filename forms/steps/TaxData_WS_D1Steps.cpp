// Calculation steps of TaxData_WS_D1, the Federal Worksheet: taxable
// dividends (lines 12000 and 12010), interest (line 12100) and the chart for
// the social benefits repayment (line 23500).

#include "TaxData_WS_D1.h"

#include "Amounts.h"
#include "TaxConstants2025.h"
#include "federal/FederalTax.h"

#include <algorithm>

using Amounts::RoundCents;

void TaxData_WS_D1::Calculate01()
{
    double eligible = 0.0, other = 0.0;
    for (int i = 0, n = GetRowCount(DIV_DETAILS); i < n; ++i) {
        const FieldValues* row = GetRow(DIV_DETAILS, i);
        eligible += row->amount(DIV_ELIGIBLE);
        other += row->amount(DIV_OTHER);
    }
    // Actual dividends are grossed up (138% eligible, 115% other); the
    // slips' taxable amounts are already grossed up.
    const double taxableOther = RoundCents(GetAmount(SLIP_OTHER_TAXABLE) + FederalTax::OtherGrossUp(other));
    const double taxableEligible = RoundCents(GetAmount(SLIP_ELIGIBLE_TAXABLE) + FederalTax::EligibleGrossUp(eligible));
    SetAmount(L_12010, taxableOther);
    SetAmount(L_12000, RoundCents(taxableOther + taxableEligible));
    SetAmount(SUPPORT_1, taxableEligible);
    SetAmount(INTEREST, RoundCents(GetAmount(SLIP_INTEREST)));
    SetAmount(L_12100, GetAmount(INTEREST));
}

// The chart for line 23500. Inputs (set by the calculation from the T1):
//  1 OAS pension (11300), 2 net federal supplements (14600), 3 OAS overpayment
//  recovered (T4A(OAS) box 20), 4 net income before adjustments (23400),
//  5 EI benefits (11900), 6 regular EI benefits (T4E box 15), 7 repayment rate
//  of the T4E (box 7, %), 8 UCCB (11700), 9 RDSP income (12500), 10 UCCB
//  repayment (21300), 11 RDSP repayment (part of 23200).
void TaxData_WS_D1::CalculateF23500()
{
    using namespace Tax2025;
    const double line23400 = GetAmount(NET_INCOME_BEFORE_ADJUSTMENTS);

    // EI benefits repayment (T4E chart): 30% of the net income above 82,125,
    // at most the regular benefits times the repayment rate.
    double eiRepayment = 0.0;
    if (Amounts::IsPresent(GetAmount(EI_BENEFITS)) && Amounts::Exceeds(line23400, kEiRepaymentThreshold)) {
        const double rate = Amounts::IsPositive(GetAmount(EI_REPAYMENT_RATE)) ? GetAmount(EI_REPAYMENT_RATE) / 100.0 : kEiRepaymentRate;
        const double ofBenefits = RoundCents(std::max(0.0, GetAmount(REGULAR_EI_BENEFITS)) * rate);
        const double ofIncome = RoundCents((line23400 - kEiRepaymentThreshold) * kEiRepaymentRate);
        eiRepayment = std::min(ofBenefits, ofIncome);
    }

    // OAS recovery: lines 1 to 19.
    double oasRecovery = 0.0;
    if (Amounts::IsPresent(GetAmount(OAS_PENSION) + GetAmount(NET_FEDERAL_SUPPLEMENTS)) && Amounts::Exceeds(line23400, kOasRecoveryThreshold)) {
        const double adjusted = RoundCents(line23400 - (eiRepayment + GetAmount(UCCB_INCOME) + GetAmount(RDSP_INCOME))
                                           + GetAmount(UCCB_REPAYMENT) + GetAmount(RDSP_REPAYMENT));
        oasRecovery =
            FederalTax::OasRecovery(adjusted, GetAmount(OAS_PENSION) + GetAmount(NET_FEDERAL_SUPPLEMENTS) - GetAmount(OAS_OVERPAYMENT));
    }
    SetAmount(SUPPORT_2, eiRepayment);
    SetAmount(SUPPORT_3, oasRecovery);
    SetAmount(L_23500, RoundCents(eiRepayment + oasRecovery));
}

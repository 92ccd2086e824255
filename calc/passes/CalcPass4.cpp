#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassFieldIds.h"
#include "PassSchedules.h"

#include <CTaxData_Form.h>
#include <federal/FedAmount.h>
#include <federal/FederalTax.h>
#include <federal/T1Calc.h>

// Pass 4 of the person calculation: the transfer from the spouse, donations,
// the federal tax, the minimum tax, foreign tax credits, the Quebec
// abatement, the provincial tax and the Canada workers benefit inputs.
int IndividualTaxData::CalcPass4(const CalcPassContext& ctx)
{
    CTaxData_Form* t1 = GetT1();
    // 1-2. Schedule 2 and Schedule 9.
    PassSchedules::SpouseTransfer(*this, t1, ctx);
    const double sch9Line22 = PassSchedules::Donations(*this, t1);

    // 5-7. Pension amount, T1032 split, credits and the tax on taxable income.
    ApplyT1032Split();
    T1Calc::CreditInputs ci;
    ci.age65 = PassSchedules::IsAge65(t1);
    ci.eligiblePension = PassSchedules::EligiblePension(t1);
    ci.sch9Line22 = sch9Line22;
    ci.quebec = t1->getMainTaxProvince() == 11;
    T1Calc::NonRefundableCredits(t1, ci);

    // 8. Dividend tax credit.
    const double other = t1->GetAmount(12010);
    t1->SetAmount(40425, FederalTax::DividendTaxCredit(t1->GetAmount(12000) - other, other));

    // 9-11. Minimum tax and the basic federal tax.
    double taxOnIncome = 0.0;
    PassSchedules::MinimumTaxCarryover(*this, t1);
    const double basic = T1Calc::BasicFederalTax(t1, &taxOnIncome);
    t1->SetAmount(PassIds::T1BasicFedTax, basic);

    // 12. Quebec abatement.
    t1->SetAmount(44000, t1->getMainTaxProvince() == 11 ? FederalTax::QuebecAbatement(basic) : 0.0);

    // 13. Foreign tax credits and the provincial managers' start.
    TotalT2209Forms();
    PassSchedules::BeginProvincialTax(*this, t1);

    // 15-21. Federal tax.
    PassSchedules::MinimumTax(*this, t1, taxOnIncome);
    T1Calc::NetFederalTax(t1);
    t1->SetAmount(PassIds::T1FedTaxTotal, t1->GetAmount(40600));

    // 22. Provincial tax.
    PassSchedules::ProvincialTax(*this, t1);

    // 23-25. Canada workers benefit inputs.
    PassSchedules::WorkersBenefitInputs(*this, t1);
    return 0;
}

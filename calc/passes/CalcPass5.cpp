#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassSchedules.h"

#include <CTaxData_Form.h>
#include <federal/T1Calc.h>

// Pass 5 of the person calculation: provincial credits, the Canada workers
// benefit, the refundable credits and the balance.
int IndividualTaxData::CalcPass5(const CalcPassContext& ctx)
{
    CTaxData_Form* t1 = GetT1();
    CopyT2209MinTaxColumns();
    PassSchedules::ProvincialCredits(*this, t1);
    PassSchedules::WorkersBenefit(*this, t1);
    PassSchedules::RefundableCredits(*this, t1);
    // 9. The T1 to its refundable credits.
    T1Calc::NetFederalTax(t1);
    // 11. The balance.
    T1Calc::Balance(t1);
    // 21. Wizard data.
    UpdateWizardData();
    for (TaxWizardEntry* w : wizardData)
        if (w->record)
            w->record->RecalcOwnAmounts();
    Q_UNUSED(ctx);
    return 0;
}

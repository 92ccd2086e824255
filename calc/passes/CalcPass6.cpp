#include "IndividualTaxData.h"

#include "CalcPassContext.h"
#include "PassForms.h"
#include "CMultiProvsTaxMgr.h"

#include <FormTypes.h>
#include <TaxData_InstalmentCalc.h>
#include <TaxData_T1KSNew.h>

// Pass 6 of the person calculation: the minimum-tax flags, the removal of a
// pension-plan form the election no longer needs, and the instalments.
// Returns 1 when a pension-plan form was removed.
int IndividualTaxData::CalcPass6(const CalcPassContext&)
{
    FlagMinimumTaxForms();
    const int result = RemoveUnneededCppForm();

    auto* info = PassForms::Find<TaxData_T1KSNew>(*this, FORM_T1KS);
    if (auto* form = PassForms::Find<TaxData_InstalmentCalc>(*this, FORM_INSTALMENT)) {
        double a = 0.0, b = 0.0;
        if (provMgr) {
            provMgr->GetProvAmount(63855, a);
            provMgr->GetProvAmount(63856, b);
        }
        form->SetAmount(TaxData_InstalmentCalc::PROV_1, a);
        form->SetAmount(TaxData_InstalmentCalc::PROV_2, b);
        form->Calculate(GetT1(), info);
    } else if (info) {
        for (int id : {TaxData_T1KSNew::INSTALMENT_1, TaxData_T1KSNew::INSTALMENT_2, TaxData_T1KSNew::INSTALMENT_3,
                       TaxData_T1KSNew::INSTALMENT_4})
            info->SetAmount(id, 0.0);
    }
    return result;
}

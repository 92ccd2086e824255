// Calculation steps of TaxData_InstalmentCalc: quarterly instalment
// reminders from the net tax owing of 2025.

#include "TaxData_InstalmentCalc.h"

#include "Amounts.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "federal/ScheduleCalc.h"

// Net tax owing: the total payable less the credits other than instalments,
// plus the provincial amounts the managers report. Above the threshold
// (3,000; 1,800 in Quebec) a quarter of it is due on each date.
void TaxData_InstalmentCalc::Calculate(CTaxData_Form* t1, CTaxData_Form* returnInfo)
{
    double quarter = 0.0;
    if (t1) {
        const double owing = t1->GetAmount(TaxData_T1New::L_43500)
            - (t1->GetAmount(TaxData_T1New::L_48200) - t1->GetAmount(TaxData_T1New::L_47600))
            + GetAmount(PROV_1) + GetAmount(PROV_2);
        quarter = ScheduleCalc::QuarterlyInstalment(Amounts::RoundCents(owing), t1->getMainTaxProvince() == 11);
    }
    const int own[4] = {INSTALMENT_1, INSTALMENT_2, INSTALMENT_3, INSTALMENT_4};
    const int info[4] = {TaxData_T1KSNew::INSTALMENT_1, TaxData_T1KSNew::INSTALMENT_2, TaxData_T1KSNew::INSTALMENT_3,
                         TaxData_T1KSNew::INSTALMENT_4};
    for (int i = 0; i < 4; ++i) {
        SetAmount(own[i], quarter);
        if (returnInfo)
            returnInfo->SetAmount(info[i], quarter);
    }
}

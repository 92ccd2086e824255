// Calculation steps of TaxData_Sch5: the spouse or common-law partner amount
// (line 30300). The amount for an eligible dependant and the caregiver
// amounts are the entered ones.

#include "TaxData_Sch5.h"

#include "Amounts.h"
#include "federal/FederalTax.h"

void TaxData_Sch5::Calculate01()
{
    double spouse = 0.0;
    if (GetFlag(HAS_SPOUSE) && GetFlag(CAN_CLAIM))
        spouse = FederalTax::SpouseAmount(GetAmount(NET_INCOME), GetAmount(SPOUSE_NET_INCOME), GetFlag(SPOUSE_INFIRM));
    SetAmount(L_30300, spouse);
}

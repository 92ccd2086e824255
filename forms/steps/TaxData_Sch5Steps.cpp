// Calculation steps of TaxData_Sch5: the spouse or common-law partner amount
// (line 30300), the amount for an eligible dependant (line 30400) and the
// Canada caregiver amounts (lines 30425 and 30450).

#include "TaxData_Sch5.h"

#include "Amounts.h"
#include "TaxConstants2025.h"
#include "TaxData_T1New.h"
#include "federal/FederalTax.h"

#include <algorithm>

using Amounts::RoundCents;

namespace {
// Canada caregiver amount for an infirm person 18 or older: 8,601 reduced
// by the person's net income above the threshold, less what another line
// already claims for that person.
double caregiver(double netIncome, double claimedElsewhere)
{
    using namespace Tax2025;
    const double amount = std::min(kCaregiverAmount, std::max(0.0, kCaregiverAmount + kCaregiverThreshold - netIncome));
    return RoundCents(std::max(0.0, amount - claimedElsewhere));
}
}

void TaxData_Sch5::Calculate01()
{
    const double own = GetAmount(NET_INCOME);
    double spouse = 0.0, dependant = 0.0, caregiverSpouse = 0.0, caregiverOthers = 0.0;
    const bool hasSpouse = GetFlag(HAS_SPOUSE);
    if (hasSpouse && GetFlag(CAN_CLAIM)) {
        const double spouseNet = GetAmount(SPOUSE_NET_INCOME);
        spouse = FederalTax::SpouseAmount(own, spouseNet, GetFlag(SPOUSE_INFIRM));
        if (GetFlag(SPOUSE_INFIRM))
            caregiverSpouse = caregiver(spouseNet, spouse);
    }
    const int rows = GetRowCount(DEPENDANTS);
    for (int i = 0; i < rows; ++i) {
        FieldValues* row = GetRow(DEPENDANTS, i);
        const double net = row->amount(DEP_NET_INCOME);
        const bool adult = TaxData_T1New::AgeAtYearEnd(row->date(DEP_BIRTH_DATE)) >= 18;
        const bool infirm = row->flag(DEP_INFIRM);
        double amount = 0.0;
        if (i == 0 && !hasSpouse && GetFlag(ELIGIBLE_DEP_CLAIM)) {
            amount = FederalTax::SpouseAmount(own, net, infirm && adult);
            dependant = amount;
            if (infirm && adult)
                caregiverSpouse = caregiver(net, amount);
        } else if (infirm && adult) {
            amount = caregiver(net, 0.0);
            caregiverOthers += amount;
        }
        row->setAmount(DEP_AMOUNT, amount);
    }
    SetAmount(L_30300, spouse);
    SetAmount(L_30400, dependant);
    SetAmount(L_30425, caregiverSpouse);
    SetAmount(L_30450, RoundCents(caregiverOthers));
}

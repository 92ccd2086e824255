/*
 * Fills ProvTax2025::Input from a T1 return for the provincial calculation. Most lines are read by
 * their printed line numbers, and ProvT1Fields names the caregiver, income and Schedule 9 lines.
 * An amount counts as claimed when it is at least 0.009. A full TaxData_T1New answers the age and
 * spouse questions itself; any other form falls back to its birth dates and marital status.
 */
#include "ProvT1Fields.h"

#include "CTaxData_Form.h"
#include "TaxConstants2025.h"
#include "TaxData_T1New.h"

#include <QDate>

namespace ProvT1Fields {

namespace {
// An invalid birth date yields -1, so it never passes the 65 or 70 tests.
int ageOf(const QDate& birth) { return birth.isValid() ? TaxData_T1New::TaxYear - birth.year() : -1; }
bool aged65(const QDate& birth) { return ageOf(birth) >= 65; }
} // namespace

ProvTax2025::Input readInput(const CTaxData_Form& t1, const CTaxData_Form* sch9, double spouseNetIncome)
{
    ProvTax2025::Input in;
    auto a = [&](int id) { return t1.GetAmount(id); };
    in.taxableIncome = a(kTaxableIncome);
    in.netIncome = a(kNetIncome);
    if (auto* full = dynamic_cast<const TaxData_T1New*>(&t1)) {
        in.age65 = full->IsAgeNotUnder65();
        in.age70 = full->GetAge() >= 70;
        in.hasSpouse = full->HasSpouse();
        in.spouseAge65 = full->IsSpouseAgeNotUnder65();
    } else {
        const int status = t1.GetInt(TaxData_T1New::MARITAL_STATUS);
        // At least 0.009 on the federal age line also marks 65 or older: 0.01 counts, while 0.005
        // does not.
        in.age65 = aged65(t1.GetDate(TaxData_T1New::BIRTH_DATE)) || a(30100) >= 0.009;
        in.age70 = ageOf(t1.GetDate(TaxData_T1New::BIRTH_DATE)) >= 70;
        in.hasSpouse = t1.HasField(TaxData_T1New::MARITAL_STATUS) && status >= 0 && status < 2;
        in.spouseAge65 = aged65(t1.GetDate(TaxData_T1New::SPOUSE_BIRTH_DATE));
    }
    // Only a non-negative spouseNetIncome from the exchange replaces the return's spouse net
    // income line.
    in.spouseNetIncome = spouseNetIncome >= 0.0 ? spouseNetIncome : a(TaxData_T1New::SPOUSE_NET_INCOME);
    // The dependant is considered only when there is no spouse.
    in.hasEligibleDependant = !in.hasSpouse && a(30400) >= 0.009;
    // The federal amount is the basic amount less the dependant's income.
    in.dependantNetIncome = in.hasEligibleDependant ? qMax(0.0, a(30000) - a(30400)) : 0.0;
    in.cppEmployee = a(30800);
    in.cppSelfEmployed = a(31000);
    in.eiEmployee = a(31200);
    in.eiSelfEmployed = a(31217);
    in.adoption = a(31300);
    in.pensionIncome = a(31400);
    in.disabilityClaimed = a(31600) >= 0.009;
    in.fedDisability = a(31600);
    in.disabilityTransferred = a(31800);
    in.fedVolunteerFirefighter = a(31220);
    in.fedSearchRescue = a(31240);
    in.fedHomeBuyers = a(31270);
    in.fedTuitionFromChild = a(32400);
    in.childCareDeduction = a(21400);
    in.studentLoanInterest = a(31900);
    in.medicalExpenses = a(33099);
    in.medicalOther = a(33199);
    in.eligibleDividends = qMax(0.0, a(12000) - a(12010));
    in.otherDividends = a(12010);
    in.employmentIncome = a(10100) + a(10400);
    in.minTaxCarryover = a(40427);
    in.fedBasicPersonal = a(30000);
    in.fedAge = a(30100);
    in.fedSpouse = a(30300);
    in.fedEligibleDependant = a(30400);
    in.fedCaregiver = a(kCaregiverSpouse) + a(kCaregiverOthers) + a(30500);
    // The spouse counts as infirm for the provincial caregiver amounts when
    // the federal caregiver amount is claimed for them.
    in.spouseInfirm = in.hasSpouse && a(kCaregiverSpouse) >= 0.009;
    // British Columbia's adjusted family net income: UCCB repayment (21300)
    // added back, UCCB (11700) and RDSP (12500) income taken out.
    in.bcIncomeAdjustment = a(21300) - a(11700) - a(12500);
    // Without Schedule 9, both donation parts keep their defaults; negative gifts give zero in
    // each part.
    if (sch9) {
        // Schedule 9 lines 13 (the first 200) and 14 (the rest) of line 12.
        const double gifts = sch9->GetAmount(kSch9Donations) + sch9->GetAmount(kSch9Gifts);
        in.donationsFirst = qBound(0.0, gifts, Tax2025::kDonationLowTier);
        in.donationsRest = qMax(0.0, gifts - in.donationsFirst);
    }
    return in;
}

} // namespace ProvT1Fields

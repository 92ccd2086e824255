#include "ProvT1Fields.h"

#include "CTaxData_Form.h"

#include <QDate>

namespace ProvT1Fields {

namespace {
// Identity values of the T1 that print no line number.
const int kT1BirthDate = 6;
const int kT1MaritalStatus = 7;     // 0 married, 1 common-law, 2 and above no spouse
const int kT1SpouseBirthDate = 45;
const int kT1SpouseNetIncome = 47;

const int kTaxYear = 2025;

bool aged65(const QDate& birth) { return birth.isValid() && kTaxYear - birth.year() >= 65; }
} // namespace

ProvTax2025::Input readInput(const CTaxData_Form& t1, const CTaxData_Form* sch9, double spouseNetIncome)
{
    ProvTax2025::Input in;
    auto a = [&](int id) { return t1.GetAmount(id); };
    in.taxableIncome = a(kTaxableIncome);
    in.netIncome = a(kNetIncome);
    in.age65 = aged65(t1.GetDate(kT1BirthDate)) || a(30100) >= 0.009;
    in.hasSpouse = t1.GetInt(kT1MaritalStatus) >= 0 && t1.GetInt(kT1MaritalStatus) < 2 && t1.HasField(kT1MaritalStatus);
    in.spouseNetIncome = spouseNetIncome >= 0.0 ? spouseNetIncome : a(kT1SpouseNetIncome);
    in.spouseAge65 = aged65(t1.GetDate(kT1SpouseBirthDate));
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
    in.disabilityTransferred = a(31800);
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
    if (sch9) {
        in.donationsFirst = sch9->GetAmount(13);
        in.donationsRest = sch9->GetAmount(14);
    }
    return in;
}

} // namespace ProvT1Fields

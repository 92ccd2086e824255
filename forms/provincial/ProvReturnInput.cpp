/*
 * Builds the ProvTax2025::Input that the provincial calculation reads from a person's return,
 * taking T1 amounts by their TaxData_T1New line constants and Schedule 9 amounts when that form is
 * given. Age and spouse status come from the form's own methods when it is a full TaxData_T1New.
 * Otherwise they are worked out from the stored birth dates, the marital status and whether the
 * federal age amount is claimed. Nothing is kept between calls; each call reads only its
 * arguments.
 */
#include "ProvReturnInput.h"

#include "CTaxData_Form.h"
#include "TaxConstants2025.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"

#include <QDate>
#include "Amounts.h"

namespace ProvReturnInput {

namespace {
// Age is the tax year less the birth year, or -1 for an invalid or unset date, so such a date
// counts as neither 65 nor 70.
int ageOf(const QDate& birth) { return birth.isValid() ? TaxData_T1New::TaxYear - birth.year() : -1; }
bool aged65(const QDate& birth) { return ageOf(birth) >= 65; }
} // namespace

ProvTax2025::Input readInput(const CTaxData_Form& t1, const CTaxData_Form* sch9, double spouseNetIncome)
{
    ProvTax2025::Input in;
    auto a = [&](int id) { return t1.GetAmount(id); };
    in.taxableIncome = a(TaxData_T1New::L_26000);
    in.netIncome = a(TaxData_T1New::L_23600);
    if (auto* full = dynamic_cast<const TaxData_T1New*>(&t1)) {
        in.age65 = full->IsAgeNotUnder65();
        in.age70 = full->GetAge() >= 70;
        in.hasSpouse = full->HasSpouse();
        in.spouseAge65 = full->IsSpouseAgeNotUnder65();
    } else {
        const int status = t1.GetInt(TaxData_T1New::MARITAL_STATUS);
        in.age65 = aged65(t1.GetDate(TaxData_T1New::BIRTH_DATE)) || Amounts::IsPositive(a(TaxData_T1New::L_30100));
        in.age70 = ageOf(t1.GetDate(TaxData_T1New::BIRTH_DATE)) >= 70;
        // A spouse counts only when the marital status field exists and holds 0 or 1; any other or
        // negative code means no spouse.
        in.hasSpouse = t1.HasField(TaxData_T1New::MARITAL_STATUS) && status >= 0 && status < 2;
        in.spouseAge65 = aged65(t1.GetDate(TaxData_T1New::SPOUSE_BIRTH_DATE));
    }
    // A negative spouseNetIncome means no value came from the exchange, so the return's own spouse
    // line is used.
    in.spouseNetIncome = spouseNetIncome >= 0.0 ? spouseNetIncome : a(TaxData_T1New::SPOUSE_NET_INCOME);
    // The eligible dependant is taken only without a spouse, so the spouse and eligible dependant
    // amounts never both apply.
    in.hasEligibleDependant = !in.hasSpouse && Amounts::IsPositive(a(TaxData_T1New::L_30400));
    // The federal amount is the basic amount less the dependant's income.
    in.dependantNetIncome = in.hasEligibleDependant ? qMax(0.0, a(TaxData_T1New::L_30000) - a(TaxData_T1New::L_30400)) : 0.0;
    in.cppEmployee = a(TaxData_T1New::L_30800);
    in.cppSelfEmployed = a(TaxData_T1New::L_31000);
    in.eiEmployee = a(TaxData_T1New::L_31200);
    in.eiSelfEmployed = a(TaxData_T1New::L_31217);
    in.adoption = a(TaxData_T1New::L_31300);
    in.pensionIncome = a(TaxData_T1New::L_31400);
    in.disabilityClaimed = Amounts::IsPositive(a(TaxData_T1New::L_31600));
    in.fedDisability = a(TaxData_T1New::L_31600);
    in.disabilityTransferred = a(TaxData_T1New::L_31800);
    in.fedVolunteerFirefighter = a(TaxData_T1New::L_31220);
    in.fedSearchRescue = a(TaxData_T1New::L_31240);
    in.fedHomeBuyers = a(TaxData_T1New::L_31270);
    in.fedTuitionFromChild = a(TaxData_T1New::L_32400);
    in.childCareDeduction = a(TaxData_T1New::L_21400);
    in.studentLoanInterest = a(TaxData_T1New::L_31900);
    in.medicalExpenses = a(TaxData_T1New::L_33099);
    in.medicalOther = a(TaxData_T1New::L_33199);
    in.eligibleDividends = qMax(0.0, a(TaxData_T1New::L_12000) - a(TaxData_T1New::L_12010));
    in.otherDividends = a(TaxData_T1New::L_12010);
    in.employmentIncome = a(TaxData_T1New::L_10100) + a(TaxData_T1New::L_10400);
    in.minTaxCarryover = a(TaxData_T1New::L_40427);
    in.fedBasicPersonal = a(TaxData_T1New::L_30000);
    in.fedAge = a(TaxData_T1New::L_30100);
    in.fedSpouse = a(TaxData_T1New::L_30300);
    in.fedEligibleDependant = a(TaxData_T1New::L_30400);
    // The three federal caregiver lines are summed into one figure.
    in.fedCaregiver = a(TaxData_T1New::L_30425) + a(TaxData_T1New::L_30450) + a(TaxData_T1New::L_30500);
    // The spouse counts as infirm for the provincial caregiver amounts when
    // the federal caregiver amount is claimed for them.
    in.spouseInfirm = in.hasSpouse && Amounts::IsPositive(a(TaxData_T1New::L_30425));
    // British Columbia's adjusted family net income: UCCB repayment (21300)
    // added back, UCCB (11700) and RDSP (12500) income taken out.
    in.bcIncomeAdjustment = a(TaxData_T1New::L_21300) - a(TaxData_T1New::L_11700) - a(TaxData_T1New::L_12500);
    // With no Schedule 9, donationsFirst and donationsRest keep their default values in Input.
    if (sch9) {
        // Schedule 9 lines 13 (the first 200) and 14 (the rest) of line 12.
        const double gifts = sch9->GetAmount(TaxData_Sch9::L_34000) + sch9->GetAmount(TaxData_Sch9::L_34200);
        // With a low tier of 200, gifts of 500 split into 200 and 300, while gifts of 150 give 150
        // and 0.
        in.donationsFirst = qBound(0.0, gifts, Tax2025::kDonationLowTier);
        in.donationsRest = qMax(0.0, gifts - in.donationsFirst);
    }
    return in;
}

} // namespace ProvReturnInput

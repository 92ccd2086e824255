#include "ProvTaxCalc2025.h"

#include "CFieldForm.h"
#include "ProvFormFields.h"
#include "ProvincialConstants2025.h"

#include <Amounts.h>

#include <algorithm>
#include <cmath>

using namespace ProvFormFields;

namespace ProvTax2025 {

namespace {

// Short names of the shared amount rules, used on nearly every line below.
double cents(double v) { return Amounts::RoundCents(v); }
double pos(double v) { return Amounts::PositiveOrZero(v); }

// The amount for a spouse or an eligible dependant: base less their net
// income, at most the maximum, never negative.
double dependantAmount(const ProvinceRules& r, double netIncome)
{
    return cents(std::min(r.spouseMax, pos(r.spouseBase - netIncome)));
}

double ageAmount(const ProvinceRules& r, const Input& in)
{
    if (!in.age65)
        return 0.0;
    return cents(pos(r.ageMax - kAgeReductionRate * pos(in.netIncome - r.ageThreshold)));
}

// An amount that falls dollar for dollar with the dependant's net income
// above the threshold.
double reducedByIncome(double maximum, double threshold, double netIncome)
{
    return cents(pos(maximum - pos(netIncome - threshold)));
}

// The eligible dependant of line 58160 as the dependants record shows them
// (none when the record marks no one).
const CareDependant* eligibleDependantOf(const Input& in)
{
    if (!in.hasEligibleDependant)
        return nullptr;
    for (const CareDependant& d : in.dependants)
        if (d.eligibleDependant)
            return &d;
    return nullptr;
}

// The caregiver and infirm-dependant amounts of Part B.
struct CareAmounts
{
    double federalStyle = 0; // Ontario 58185, British Columbia 58175
    double infirm = 0;       // 58200
    double caregiver = 0;    // 58400
};

CareAmounts careAmounts(const ProvinceRules& r, const Input& in, double spouseLine, double dependantLine)
{
    CareAmounts c;
    const CareRules& k = kCare[r.code];
    if (k.caregiverMax <= 0.0)
        return c;
    const CareDependant* eligible = eligibleDependantOf(in);
    if (k.federalStyle) {
        // As the federal Schedule 5: the infirm spouse or eligible dependant
        // (the amount less what line 58120 or 58160 already gives), then each
        // other infirm dependant 18 or older.
        double total = 0.0;
        if (in.hasSpouse && in.spouseInfirm)
            total += pos(reducedByIncome(k.caregiverMax, k.caregiverThreshold, in.spouseNetIncome) - spouseLine);
        else if (eligible && eligible->infirm && eligible->age >= kCareAdultAge)
            total += pos(reducedByIncome(k.caregiverMax, k.caregiverThreshold, eligible->netIncome) - dependantLine);
        if (in.claimsDependants)
            for (const CareDependant& d : in.dependants)
                if (&d != eligible && d.infirm && d.relative && d.age >= kCareAdultAge)
                    total += reducedByIncome(k.caregiverMax, k.caregiverThreshold, d.netIncome);
        c.federalStyle = cents(total);
        return c;
    }
    if (!in.claimsDependants)
        return c;
    // One amount per dependant: the caregiver amount for one living with you
    // (infirm, or a parent or grandparent of 65 or older), else the
    // infirm-dependant amount (not for the eligible dependant of line 58160).
    for (const CareDependant& d : in.dependants) {
        if (!d.relative || d.age < kCareAdultAge)
            continue;
        const bool caredFor = d.livesWith && (d.infirm || (d.parentOrGrandparent && d.age >= kCaregiverParentAge));
        if (caredFor)
            c.caregiver += reducedByIncome(k.caregiverMax, k.caregiverThreshold, d.netIncome);
        else if (d.infirm && &d != eligible)
            c.infirm += reducedByIncome(k.infirmMax, k.infirmThreshold, d.netIncome);
    }
    c.caregiver = cents(c.caregiver);
    c.infirm = cents(c.infirm);
    return c;
}

// Manitoba's family tax benefit (Schedule MB428-A), an amount of Part B.
double manitobaFamilyBenefit(const Input& in)
{
    if (!in.familyClaimant)
        return 0.0;
    double base = kMbFamilyBenefitBase;
    if (in.hasSpouse || in.hasEligibleDependant)
        base += kMbFamilyBenefitSpouse;
    const CareDependant* eligible = eligibleDependantOf(in);
    for (const CareDependant& d : in.dependants)
        if (d.child && d.age >= 0 && d.age < kCareAdultAge && &d != eligible)
            base += kMbFamilyBenefitChild;
    const double family = in.netIncome + (in.hasSpouse ? in.spouseNetIncome : 0.0);
    return cents(pos(base - cents(kMbFamilyBenefitRate * pos(family))));
}

// The disability amount for self (line 58440): the province's amount, and
// for a person under 18 the province's supplement where this program has
// its figures. The child and attendant care claimed is read back from the
// federal supplement (5,914 less the care above 3,464): a province's
// supplement is its maximum less the same care above its own threshold.
double ownDisability(const ProvinceRules& r, double federalAmount)
{
    const DisabilitySupplement& s = kDisabilitySupplement[r.code];
    const double federalSupplement = pos(federalAmount - Tax2025::kDisabilityAmount);
    if (s.max <= 0.0 || !Amounts::IsPositive(federalSupplement))
        return r.disability;
    const double care = Tax2025::kDisabilityCareThreshold + pos(Tax2025::kDisabilitySupplement - federalSupplement);
    return cents(r.disability + pos(s.max - pos(care - s.careThreshold)));
}

// The disability amount transferred from a dependant (line 58480): the
// province's own amount, less the part of it the dependant needs, taken as
// the part of the federal amount the federal transfer (line 31800) left with
// them. Yukon takes the federal line as it is.
double transferredDisability(const ProvinceRules& r, double federalTransfer)
{
    if (!Amounts::IsPositive(federalTransfer))
        return 0.0;
    if (r.code == 13)
        return federalTransfer;
    const double keptByDependant = pos(Tax2025::kDisabilityAmount - federalTransfer);
    return cents(pos(r.disability - keptByDependant));
}

double basicPersonalAmount(const ProvinceRules& r, const Input& in)
{
    if (r.code == 13)
        return in.fedBasicPersonal;
    if (r.code == 3 && in.netIncome > kMbPhaseOutStart) {
        const double share = std::min(1.0, (in.netIncome - kMbPhaseOutStart) / (kMbPhaseOutEnd - kMbPhaseOutStart));
        return cents(r.basicPersonal * (1.0 - share));
    }
    return r.basicPersonal;
}

// Part B: the credit amounts, line 58800, with each line on the form.
double creditAmounts(const ProvinceRules& r, const Input& in, CTaxData_Form& f)
{
    const bool yukon = r.code == 13;
    const double bpa = basicPersonalAmount(r, in);
    const double age = yukon ? in.fedAge : ageAmount(r, in);
    double spouse = 0.0;
    double dependant = 0.0;
    if (yukon) {
        spouse = in.fedSpouse;
        dependant = in.fedEligibleDependant;
    } else if (in.hasSpouse) {
        spouse = dependantAmount(r, in.spouseNetIncome);
    } else if (in.hasEligibleDependant) {
        dependant = dependantAmount(r, in.dependantNetIncome);
    }
    // The province's own further amounts: the Saskatchewan senior
    // supplement and child amount, Prince Edward Island's young children
    // amount (the children's amounts on one return of a couple), and for
    // Yukon the Canada employment amount.
    const double skSenior = r.code == 12 && in.age65 ? kSkSeniorSupplement : 0.0;
    const double skChildren = r.code == 12 && in.familyClaimant ? kSkChildAmount * in.childrenUnder18 : 0.0;
    const double peChildren = r.code == 10 && in.familyClaimant ? kPeYoungChildAmount * in.childrenUnder6 : 0.0;
    const double ytEmployment = yukon ? cents(std::min(kYtEmploymentAmountMax, pos(in.employmentIncome))) : 0.0;
    const double ownAmounts = skSenior + skChildren + peChildren + ytEmployment;
    // Caregiver amounts: Yukon's are the federal lines.
    const CareAmounts care = careAmounts(r, in, spouse, dependant);
    const double bcCaregiver = r.code == 2 ? care.federalStyle : 0.0;
    const double caregiver = yukon ? cents(in.fedCaregiver) : r.code == 9 ? care.federalStyle : 0.0;
    const double pension = cents(std::min(r.pensionMax, pos(in.pensionIncome)));
    const double disability = !in.disabilityClaimed ? 0.0 : yukon ? in.fedDisability : ownDisability(r, in.fedDisability);
    const double disabilityTransferred = transferredDisability(r, in.disabilityTransferred);
    // Further amounts of some provinces' forms.
    const TaxFormEntries& e = in.entries;
    const bool volunteerLines = r.code == 2 || r.code == 3;
    const double bcFirefighter = volunteerLines && Amounts::IsPositive(in.fedVolunteerFirefighter) ? kVolunteerAmount : 0.0;
    const double bcSearchRescue = volunteerLines && Amounts::IsPositive(in.fedSearchRescue) ? kVolunteerAmount : 0.0;
    const double fromChild = yukon ? pos(in.fedTuitionFromChild)
                             : (kHasTuitionCredit[r.code] || r.code == 2)
                                 ? cents(std::min(kTuitionFromChildMax, pos(in.fedTuitionFromChild)))
                                 : 0.0;
    // Saskatchewan's home buyers' amount, shared as the federal amount is.
    const double skHomeBuyers =
        r.code == 12 ? cents(std::min(kSkHomeBuyersAmount,
                                      kSkHomeBuyersAmount * pos(in.fedHomeBuyers) / Tax2025::kHomeBuyersMax))
                     : 0.0;
    const double skRenovation =
        r.code == 12 ? std::min(kSkHomeRenovationMax + (in.age65 ? kSkHomeRenovationSeniorExtra : 0.0), e.homeRenovation)
                     : 0.0;
    // Manitoba's fitness and children's arts amounts are entered as their
    // worksheets give them.
    const double mbFitness = r.code == 3 ? e.fitness : 0.0;
    const double mbArts = r.code == 3 ? e.arts : 0.0;
    const double medicalFloor = cents(std::min(r.medicalCap, kMedicalRate * pos(in.netIncome)));
    const double medical = cents(pos(in.medicalExpenses - medicalFloor) + pos(in.medicalOther));
    const double familyBenefit = r.code == 3 ? manitobaFamilyBenefit(in) : 0.0;

    f.SetAmount(L_BasicPersonal, bpa);
    f.SetAmount(L_Age, age);
    f.SetAmount(L_Spouse, spouse);
    f.SetAmount(L_EligibleDependant, dependant);
    f.SetAmount(L_SkSeniorSupplement, skSenior);
    f.SetAmount(L_SkChildAmount, skChildren);
    f.SetAmount(L_PeYoungChildren, peChildren);
    f.SetAmount(L_YtEmployment, ytEmployment);
    f.SetAmount(L_BcCaregiver, bcCaregiver);
    f.SetAmount(L_Caregiver, caregiver);
    f.SetAmount(L_InfirmDependants, care.infirm);
    f.SetAmount(L_CaregiverAmount, care.caregiver);
    f.SetAmount(L_CppEmployee, in.cppEmployee);
    f.SetAmount(L_CppSelfEmployed, in.cppSelfEmployed);
    f.SetAmount(L_EiEmployee, in.eiEmployee);
    f.SetAmount(L_EiSelfEmployed, in.eiSelfEmployed);
    f.SetAmount(L_Adoption, in.adoption);
    f.SetAmount(L_Pension, pension);
    f.SetAmount(L_Disability, disability);
    f.SetAmount(L_DisabilityTransferred, disabilityTransferred);
    f.SetAmount(L_StudentLoanInterest, in.studentLoanInterest);
    f.SetAmount(L_Tuition, in.tuition);
    f.SetAmount(L_TransferFromSpouse, in.transferFromSpouse);
    f.SetAmount(L_MedicalExpenses, in.medicalExpenses);
    f.SetAmount(L_MedicalOther, in.medicalOther);
    f.SetAmount(L_MedicalAllowable, medical);
    f.SetAmount(L_FamilyTaxBenefit, familyBenefit);
    f.SetAmount(L_TuitionFromChild, fromChild);
    // The lines only some provinces' forms have.
    if (volunteerLines) {
        f.SetAmount(L_VolunteerFirefighter, bcFirefighter);
        f.SetAmount(L_SearchRescue, bcSearchRescue);
    }
    if (r.code == 12) {
        f.SetAmount(L_SkHomeBuyers, skHomeBuyers);
        f.SetAmount(L_SkHomeRenovation, skRenovation);
    }

    const double total = bpa + age + spouse + dependant + ownAmounts + bcCaregiver + caregiver + care.infirm +
                         care.caregiver + in.cppEmployee + in.cppSelfEmployed +
                         in.eiEmployee + in.eiSelfEmployed + in.adoption + pension + disability +
                         disabilityTransferred + in.studentLoanInterest + in.tuition + in.transferFromSpouse +
                         familyBenefit + medical + bcFirefighter + bcSearchRescue + fromChild + skHomeBuyers +
                         skRenovation + mbFitness + mbArts;
    return cents(total);
}

// The low-income reduction of the provinces whose form has one.
double lowIncomeReduction(const ProvinceRules& r, const Input& in)
{
    if (r.lirBasic <= 0.0)
        return 0.0;
    double full = r.lirBasic + r.lirPerChild * in.childrenUnder18;
    if (in.hasSpouse || in.hasEligibleDependant)
        full += r.lirSpouse;
    if (in.age65)
        full += r.lirAge;
    if (in.hasSpouse && in.spouseAge65)
        full += r.lirAge;
    const double family = in.netIncome + (in.hasSpouse ? in.spouseNetIncome : 0.0);
    const double threshold = in.hasSpouse ? r.lirThresholdFamily : r.lirThresholdSingle;
    return cents(pos(full - r.lirRate * pos(family - threshold)));
}

// Ontario's LIFT credit (Schedule ON428-A).
double ontarioLift(const Input& in)
{
    const double maxCredit = std::min(kOnLiftMax, cents(kOnLiftRate * pos(in.employmentIncome)));
    const double own = pos(in.netIncome - kOnLiftIndividualThreshold);
    double excess = own;
    if (in.hasSpouse)
        excess = std::max(own, pos(in.netIncome + in.spouseNetIncome - kOnLiftFamilyThreshold));
    return cents(pos(maxCredit - kOnLiftReductionRate * excess));
}

// Writes a line of the credits form when there is one.
void put(CTaxData_Form* form, int id, double value)
{
    if (form)
        form->SetAmount(id, value);
}

// Ontario's CARE credit (Schedule ON479-A): the rate for the adjusted family
// income times the child care expenses deduction.
double ontarioCare(const Input& in)
{
    if (!Amounts::IsPositive(in.childCareDeduction))
        return 0.0;
    return cents(OntarioCareRate(OntarioCareFamilyIncome(in)) * in.childCareDeduction);
}

// Ontario credits (ON479): lines 1, 2, 13, 14, 16, 17 and 20. Returns line 21.
double ontarioCredits(const Input& in, double medicalAllowable, CTaxData_Form* form, double& seniorsCare)
{
    const CreditEntries& e = in.credits;
    const double fertility = std::min(kOnFertilityMax, cents(kOnFertilityRate * pos(e.fertility)));
    // Seniors care at home (lines 3 to 13).
    seniorsCare = 0.0;
    if (in.age70) {
        const double family = in.netIncome + (in.hasSpouse ? in.spouseNetIncome : 0.0);
        const double credit = std::min(kOnSeniorsCareMax, cents(kOnSeniorsCareRate * medicalAllowable));
        seniorsCare = cents(pos(credit - cents(kOnSeniorsCareReduction * pos(family - kOnSeniorsCareBase))));
    }
    const double transit = in.age65 ? cents(kOnTransitRate * std::min(kOnTransitMax, pos(e.transit))) : 0.0;
    const double flowThrough = cents(kOnFlowThroughRate * pos(e.flowThrough));
    const double coop = std::min(pos(e.coopClaimed), kOnCoopMaxPerPlacement * std::max(0, e.coopPlacements));
    const double political = PoliticalCredit(9, e.politicalContributions);
    const double care = ontarioCare(in);
    put(form, ON_Fertility, fertility);
    put(form, ON_Care, care);
    put(form, ON_PoliticalCredit, political);
    put(form, ON_Transit, transit);
    put(form, ON_FlowThrough, flowThrough);
    put(form, ON_Coop, coop);
    return cents(fertility + care + seniorsCare + transit + political + flowThrough + coop);
}

// The credits of the other provinces' 479s that this program computes: the
// Saskatchewan and Manitoba fertility treatment credits, the Newfoundland
// and Labrador physical activity credit and the Nova Scotia volunteer
// firefighters and ground search and rescue credit. Returns their total.
double otherCredits(int province, const Input& in, CTaxData_Form* form)
{
    const CreditEntries& e = in.credits;
    switch (province) {
    case 12: {
        const double credit = std::min(kSkFertilityMax, cents(kSkFertilityRate * pos(e.fertility)));
        put(form, SK_Fertility, credit);
        return credit;
    }
    case 3: {
        const double credit = std::min(kMbFertilityMax, cents(kMbFertilityRate * pos(e.fertility)));
        put(form, MB_Fertility, credit);
        return credit;
    }
    case 5: {
        const double credit = cents(kNlPhysicalActivityRate * std::min(kNlPhysicalActivityMax, pos(e.physicalActivity)));
        put(form, NL_PhysicalActivity, credit);
        return credit;
    }
    case 6: {
        const double credit = e.volunteer ? kNsVolunteerCredit : 0.0;
        put(form, NS_VolunteerCredit, credit);
        return credit;
    }
    default:
        return 0.0;
    }
}

// British Columbia credits (BC479). Returns line 45.
double britishColumbiaCredits(const Input& in, CTaxData_Form* form, double& salesTax)
{
    const CreditEntries& e = in.credits;
    // Lines 1 to 6: adjusted family net income, each column at least nil.
    const double family =
        pos(in.netIncome + in.bcIncomeAdjustment) + (in.hasSpouse ? pos(in.spouseNetIncome) : 0.0);
    // Sales tax credit (lines 7 to 13) and renter's credit (lines 37 to 44):
    // one spouse claims them for both.
    double basic = 0.0, forSpouse = 0.0, renter = 0.0;
    salesTax = 0.0;
    if (in.familyClaimant) {
        basic = kBcSalesTaxCredit;
        forSpouse = in.hasSpouse ? kBcSalesTaxCredit : 0.0;
        const double threshold = in.hasSpouse ? kBcSalesTaxThresholdFamily : kBcSalesTaxThresholdSingle;
        salesTax = cents(pos(basic + forSpouse - cents(kBcSalesTaxRate * pos(family - threshold))));
        if (e.rentMonths >= kBcRenterMinMonths && family < kBcRenterCeiling)
            renter = cents(pos(kBcRenterCredit - cents(kBcRenterRate * pos(family - kBcRenterThreshold))));
    }
    const double renovation =
        cents(kBcHomeRenovationRate * std::min(kBcHomeRenovationMax, pos(e.homeRenovation)));
    const double vccFirst = std::min(kBcVentureCapitalFirstMax, pos(e.vccUnused) + pos(e.vccShares1));
    const double vcc = cents(std::min(kBcVentureCapitalMax, vccFirst + pos(e.vccShares2) + pos(e.vccShares3)));
    const double mining = pos(e.mining);
    const double clean = cents(pos(e.cleanBuildings) + pos(e.cleanBuildingsPartnership));
    const double training = cents(pos(e.trainingIndividual) + pos(e.trainingEmployer) + pos(e.shipbuilding));
    put(form, BC_AdjustedFamilyIncome, cents(family));
    put(form, BC_SalesBasic, basic);
    put(form, BC_SalesSpouse, forSpouse);
    put(form, BC_HomeRenovation, renovation);
    put(form, BC_VccFirst, cents(vccFirst));
    put(form, BC_VccTotal, vcc);
    put(form, BC_CleanBuildingsTotal, clean);
    put(form, BC_TrainingTotal, training);
    put(form, BC_Renter, renter);
    return cents(salesTax + renovation + vcc + mining + clean + training + renter);
}

} // namespace

CreditEntries ReadCreditEntries(int province, const CFieldForm& f)
{
    CreditEntries e;
    auto a = [&](int id) { return f.GetAmount(id); };
    if (province == 2) {
        e.homeRenovation = a(BC_HomeRenovationExpenses);
        e.vccUnused = a(BC_VccUnused);
        e.vccShares1 = a(BC_VccShares1);
        e.vccShares2 = a(BC_VccShares2);
        e.vccShares3 = a(BC_VccShares3);
        e.mining = a(BC_Mining);
        e.cleanBuildings = a(BC_CleanBuildings);
        e.cleanBuildingsPartnership = a(BC_CleanBuildingsPartnership);
        e.trainingIndividual = a(BC_TrainingIndividual);
        e.trainingEmployer = a(BC_TrainingEmployer);
        e.shipbuilding = a(BC_Shipbuilding);
        e.rentMonths = f.GetInt(BC_RentMonths);
    }
    if (province == 9) {
        e.fertility = a(ON_FertilityExpenses);
        e.transit = a(ON_TransitPaid);
        e.flowThrough = a(ON_FlowThroughExpenses);
        e.coopPlacements = f.GetInt(ON_CoopPlacements);
        e.coopClaimed = a(ON_CoopClaimed);
        e.politicalContributions = a(ON_PoliticalContributions);
    }
    if (province == 12)
        e.fertility = a(SK_FertilityExpenses);
    if (province == 3)
        e.fertility = a(MB_FertilityExpenses);
    if (province == 5)
        e.physicalActivity = a(NL_PhysicalActivityExpenses);
    if (province == 6)
        e.volunteer = f.GetFlag(NS_VolunteerFirefighter);
    return e;
}

double TaxOnIncome(int province, double taxableIncome)
{
    const ProvinceRules* r = rulesFor(province);
    if (!r)
        return 0.0;
    // As the form's columns: the tax at the bracket's lower limit (rounded to
    // the cent) plus the bracket's rate on the income above it.
    const double income = pos(taxableIncome);
    double baseTax = 0.0;
    double lower = 0.0;
    int i = 0;
    for (; i < r->bracketCount - 1 && income > r->upper[i]; ++i) {
        baseTax += (r->upper[i] - lower) * r->rate[i];
        lower = r->upper[i];
    }
    return cents(cents(baseTax) + (income - lower) * r->rate[i]);
}

double OntarioHealthPremium(double taxableIncome)
{
    double premium = 0.0;
    for (const HealthPremiumStep& step : kOnHealthPremium)
        if (taxableIncome > step.floor)
            premium = std::min(step.cap, step.base + step.rate * (taxableIncome - step.floor));
    return cents(premium);
}

double OntarioSurtax(double ontarioTax)
{
    // Lines 66 and 67 are each worked to the cent, then added (line 68).
    return cents(kOnSurtaxRate1 * pos(ontarioTax - kOnSurtaxThreshold1)) +
           cents(kOnSurtaxRate2 * pos(ontarioTax - kOnSurtaxThreshold2));
}

double PoliticalCredit(int province, double contributions)
{
    const ProvinceRules* r = rulesFor(province);
    if (!r || r->political.max <= 0.0)
        return 0.0;
    const PoliticalTiers& t = r->political;
    const double c = pos(contributions);
    const double credit = cents(std::min(c, t.tier1) * t.rate1) +
                          cents(pos(std::min(c, t.tier2) - t.tier1) * t.rate2) + cents(pos(c - t.tier2) * t.rate3);
    return std::min(t.max, cents(credit));
}

TaxFormEntries ReadTaxFormEntries(int province, const CTaxData_Form& f)
{
    TaxFormEntries e;
    auto a = [&](int id) { return pos(f.GetAmount(id)); };
    switch (province) {
    case 1:
        e.politicalContributions = a(L_AbPoliticalContributions);
        break;
    case 2:
        e.politicalContributions = a(L_BcPoliticalContributions);
        e.farmerFoodDonations = a(L_BcFarmerFoodDonations);
        e.esop = a(L_BcEsop);
        e.evcc = a(L_BcEvcc);
        e.miningFlowThrough = a(L_BcMiningFlowThrough);
        e.logging = a(L_BcLoggingCredit);
        break;
    case 3:
        e.politicalContributions = a(L_MbPoliticalContributions);
        e.labourSponsored = a(L_MbLabourSponsored);
        e.communityEnterprise = a(L_MbCommunityEnterprise);
        e.fitness = a(L_MbFitness);
        e.arts = a(L_MbChildrenArts);
        e.mbSmallBusinessVc = a(L_MbSmallBusinessVc);
        e.mbEmployeeShare = a(L_MbEmployeeShare);
        e.mbMineralExploration = a(L_MbMineralExploration);
        break;
    case 9:
        e.farmerFoodDonations = a(L_FarmerFoodDonations);
        break; // Ontario's political contributions are on the ON479
    default:
        e.politicalContributions = a(L_PoliticalContributions);
        e.investmentCredits = a(L_InvestmentCredits);
        if (province == 12)
            e.homeRenovation = a(L_SkHomeRenovationExpenses);
        break;
    }
    return e;
}

double OntarioCareFamilyIncome(const Input& in)
{
    // Net income with the same adjustments as British Columbia's adjusted
    // family net income, plus the spouse's net income.
    return cents(pos(in.netIncome + in.bcIncomeAdjustment) + (in.hasSpouse ? pos(in.spouseNetIncome) : 0.0));
}

double OntarioCareRate(double income)
{
    if (income <= kOnCareSteps[0].from)
        return kOnCareFullRate;
    for (const CareRateStep& step : kOnCareSteps)
        if (income <= step.to) {
            // Each part of a step counts whole ("or part thereof").
            const double parts = std::ceil((income - step.from) / step.per - 1e-9);
            return step.rate - kOnCareRateStep * parts;
        }
    return 0.0;
}

bool hasTuitionCredit(int province)
{
    return province >= 1 && province <= 13 && kHasTuitionCredit[province];
}

double AmountToNilTax(int province, const CTaxData_Form& f)
{
    const ProvinceRules* r = rulesFor(province);
    if (!r || r->creditRate <= 0.0)
        return 0.0;
    const double tax = f.GetAmount(L_TaxOnIncome) + f.GetAmount(L_SplitIncomeTax) - f.GetAmount(L_Donations) -
                       f.GetAmount(L_DividendCredit);
    return cents(pos(tax / r->creditRate - f.GetAmount(L_CreditAmounts)));
}

SpouseTransfer TransferableAmounts(int province, const CTaxData_Form& f)
{
    SpouseTransfer t;
    if (!rulesFor(province))
        return t;
    // The spouse keeps what their taxable income above their base amounts
    // needs; the rest of the age, pension and disability amounts transfers.
    double base = 0.0;
    for (int line : {L_BasicPersonal, L_CppEmployee, L_CppSelfEmployed, L_EiEmployee, L_EiSelfEmployed, L_SkSeniorSupplement, L_SkChildAmount, L_PeYoungChildren, L_YtEmployment,
                     L_BcCaregiver, L_Caregiver, L_InfirmDependants, L_CaregiverAmount})
        base += f.GetAmount(line);
    double needed = pos(f.GetAmount(L_TaxableIncome) - base);
    auto take = [&](double amount) {
        const double used = std::min(amount, needed);
        needed -= used;
        return cents(amount - used);
    };
    t.age = take(f.GetAmount(L_Age));
    t.pension = take(f.GetAmount(L_Pension));
    t.disability = take(f.GetAmount(L_Disability));
    t.total = cents(t.age + t.pension + t.disability + t.tuition);
    return t;
}

void AppendIncomeThresholds(int province, QList<double>& thresholds)
{
    const ProvinceRules* r = rulesFor(province);
    if (!r)
        return;
    for (int i = 0; i + 1 < r->bracketCount; ++i)
        thresholds.append(r->upper[i]);
    if (r->ageThreshold > 0.0)
        thresholds.append(r->ageThreshold);
    if (r->lirThresholdSingle > 0.0)
        thresholds.append(r->lirThresholdSingle);
    if (province == 9) {
        for (const HealthPremiumStep& step : kOnHealthPremium)
            thresholds.append(step.floor);
        thresholds.append(kOnLiftIndividualThreshold);
    }
    if (province == 2) {
        thresholds.append(kBcReductionBase);
        thresholds.append(kBcReductionCeiling);
    }
    if (province == 3) {
        thresholds.append(kMbPhaseOutStart);
        thresholds.append(kMbPhaseOutEnd);
    }
}

bool Compute(int province, const Input& in, CTaxData_Form& f, CTaxData_Form* creditsForm)
{
    const ProvinceRules* rp = rulesFor(province);
    if (!rp)
        return false;
    const ProvinceRules& r = *rp;
    const bool ontario = province == 9;

    // Part A.
    const double taxOnIncome = TaxOnIncome(province, in.taxableIncome);
    f.SetAmount(L_TaxableIncome, in.taxableIncome);
    f.SetAmount(L_NetIncome, in.netIncome);
    f.SetAmount(L_TaxOnIncome, taxOnIncome);

    // Part B.
    const double amounts = creditAmounts(r, in, f);
    const double atRate = cents(amounts * r.creditRate);
    // British Columbia takes the part of the gifts above 200 paid out of
    // income above its top bracket at the top rate.
    const double donationsTop =
        province == 2 ? std::min(pos(in.donationsRest), pos(in.taxableIncome - kBcDonationTopIncome)) : 0.0;
    const double donations =
        cents(cents(in.donationsFirst * r.donationLowRate) + cents((in.donationsRest - donationsTop) * r.donationHighRate) +
              cents(donationsTop * kBcDonationTopRate));
    const double farmerFood = province == 2 ? cents(kBcFarmerFoodRate * in.entries.farmerFoodDonations) : 0.0;
    const double credits = cents(atRate + donations + farmerFood);
    if (province == 2) {
        f.SetAmount(L_BcDonationsTop, donationsTop);
        f.SetAmount(L_BcFarmerFoodCredit, farmerFood);
    }
    f.SetAmount(L_CreditAmounts, amounts);
    f.SetAmount(L_CreditsAtRate, atRate);
    f.SetAmount(L_Donations, donations);
    f.SetAmount(L_NonRefundableCredits, credits);

    // Part C.
    // The worksheet's two dividend lines, each to the cent.
    const double dividendCredit =
        cents(in.eligibleDividends * r.dividendEligibleRate) + cents(in.otherDividends * r.dividendOtherRate);
    f.SetAmount(L_DividendCredit, dividendCredit);
    f.SetAmount(L_SplitIncomeTax, in.splitIncomeTax);
    const double withSplit = taxOnIncome + in.splitIncomeTax;
    // The additional tax for minimum tax purposes: the province's share of
    // the federal minimum tax above the regular tax (T691).
    const double additionalMinTax = cents(pos(in.minTaxAbove) * r.minTaxRate);
    f.SetAmount(L_AdditionalMinTax, additionalMinTax);

    double tax = 0.0;
    double surtax = 0.0;
    if (ontario) {
        // Ontario takes its surtax on the tax before the dividend credit.
        const double afterCredits = pos(taxOnIncome - credits);
        const double carry = std::min(pos(afterCredits - dividendCredit), cents(in.minTaxCarryover * r.minTaxRate));
        f.SetAmount(L_MinTaxCarryover, carry);
        const double line62 = pos(afterCredits + in.splitIncomeTax - carry);
        surtax = OntarioSurtax(pos(line62 - in.splitIncomeTax));
        tax = pos(line62 + surtax - dividendCredit) + additionalMinTax; // line 73
    } else {
        const double carry = cents(in.minTaxCarryover * r.minTaxRate);
        f.SetAmount(L_MinTaxCarryover, carry);
        tax = pos(withSplit - (credits + dividendCredit + carry)) + additionalMinTax;
    }
    f.SetAmount(L_Surtax, surtax);
    f.SetAmount(L_TaxAfterCredits, cents(tax));

    // Each step below takes at most the tax left ("if negative, enter 0").
    auto reduceBy = [&tax](double amount) {
        const double used = std::min(tax, pos(amount));
        tax = pos(tax - used);
        return used;
    };
    // The provincial foreign tax credit (T2036), country by country: the
    // foreign tax the federal credit left, at most the province's tax in the
    // share of that country's income in net income.
    auto foreignCredit = [&]() {
        double credit = 0.0;
        const double provincialTax = tax;
        for (const ForeignIncome& c : in.foreign) {
            if (c.netIncome <= 0.0)
                continue;
            const double share = std::min(1.0, pos(c.income) / c.netIncome);
            credit += std::min(pos(c.unusedTax), cents(provincialTax * share));
        }
        return reduceBy(cents(credit));
    };
    const double political = PoliticalCredit(province, in.entries.politicalContributions);

    // The province's own reductions, in the order of its form.
    double reduction = 0.0, bcReduction = 0.0, lowIncome = 0.0, supplemental = 0.0, ageTaxCredit = 0.0;
    double lift = 0.0, premium = 0.0, foreign = 0.0, politicalUsed = 0.0, onFarmerFood = 0.0;
    double employeeShares = 0.0, investment = 0.0;
    double lowIncomeUnused = 0.0, lowIncomeFromSpouse = 0.0;
    switch (province) {
    case 9: {
        // Line 80 is nil when there is additional tax for minimum tax
        // purposes (line 72) or no tax (line 73).
        if (Amounts::IsPositive(tax) && !Amounts::IsPositive(additionalMinTax)) {
            const double count = in.children + in.impairedDependants;
            const double basic = kOnReductionBasic + kOnReductionPerDependant * count;
            reduction = reduceBy(cents(pos(2.0 * basic - tax)));
        }
        foreign = foreignCredit(); // line 82
        lift = reduceBy(ontarioLift(in));
        onFarmerFood = reduceBy(cents(kOnFarmerFoodRate * in.entries.farmerFoodDonations));
        premium = OntarioHealthPremium(in.taxableIncome);
        tax += premium;
        break;
    }
    case 2:
        foreign = foreignCredit(); // line 71
        if (in.netIncome < kBcReductionCeiling)
            bcReduction =
                reduceBy(cents(pos(kBcReductionBasic - kBcReductionRate * pos(in.netIncome - kBcReductionBase))));
        reduceBy(in.entries.logging);        // line 81
        politicalUsed = reduceBy(political); // line 84
        employeeShares = reduceBy(std::min(kBcEmployeeShareMax, in.entries.esop + in.entries.evcc)); // line 88
        reduceBy(in.entries.miningFlowThrough); // line 90
        break;
    case 1:
        foreign = foreignCredit();           // line 69
        politicalUsed = reduceBy(political); // line 72
        supplemental = reduceBy(cents(kAbSupplementalShare * pos(atRate - kAbSupplementalFloor)));
        break;
    case 3:
        politicalUsed = reduceBy(political);                 // line 69
        reduceBy(in.entries.labourSponsored);                // line 71
        foreign = foreignCredit();                           // line 73
        reduceBy(in.entries.communityEnterprise);            // line 75
        reduceBy(in.entries.mbSmallBusinessVc);              // line 77
        reduceBy(in.entries.mbEmployeeShare);                // line 79
        reduceBy(in.entries.mbMineralExploration);           // line 81
        break;
    default: {
        if (province == 6 && in.age65 && in.taxableIncome < kNsAgeTaxCreditCeiling)
            ageTaxCredit = reduceBy(kNsAgeTaxCredit);
        // The low-income tax reduction, worked on family net income, is
        // claimed once by a couple; where the province lets it, the other
        // spouse claims what the claimant could not use.
        if (r.lirBasic > 0.0) {
            if (in.lowIncomeClaimant) {
                const double full = lowIncomeReduction(r, in);
                lowIncome = reduceBy(full);
                if (in.hasSpouse && r.lirCouple == LowIncomeUnusedToSpouse)
                    lowIncomeUnused = cents(full - lowIncome);
            } else if (r.lirCouple == LowIncomeUnusedToSpouse) {
                lowIncomeFromSpouse = cents(pos(in.lowIncomeFromSpouse));
                lowIncome = reduceBy(lowIncomeFromSpouse);
            }
        }
        foreign = foreignCredit();
        politicalUsed = reduceBy(political);
        investment = reduceBy(in.entries.investmentCredits);
        break;
    }
    }

    f.SetAmount(L_TaxReduction, reduction);
    f.SetAmount(L_BcTaxReduction, bcReduction);
    f.SetAmount(L_Lift, lift);
    f.SetAmount(L_HealthPremium, premium);
    f.SetAmount(L_AbSupplemental, supplemental);
    f.SetAmount(L_SupplementCredit, supplemental);
    f.SetAmount(L_AgeTaxCredit, ageTaxCredit);
    f.SetAmount(L_LowIncomeReduction, lowIncome);
    f.SetAmount(L_LirFromSpouse, lowIncomeFromSpouse);
    f.SetAmount(L_LirUnused, lowIncomeUnused);
    f.SetAmount(L_ForeignTaxCredit, foreign);
    f.SetAmount(L_PoliticalCredit, politicalUsed);
    if (f.HasField(L_InvestmentCreditsUsed))
        f.SetAmount(L_InvestmentCreditsUsed, investment);
    if (province == 2)
        f.SetAmount(L_BcEmployeeShareCredits, employeeShares);

    if (ontario)
        f.SetAmount(L_FarmerFoodCredit, onFarmerFood);
    f.SetAmount(L_ProvincialTax, cents(tax));

    // Refundable credits (479).
    double refundable = 0.0;
    double seniorsCare = 0.0;
    double salesTax = 0.0;
    if (ontario)
        refundable = ontarioCredits(in, f.GetAmount(L_MedicalAllowable), creditsForm, seniorsCare);
    if (province == 2)
        refundable = britishColumbiaCredits(in, creditsForm, salesTax);
    if (!ontario && province != 2)
        refundable = otherCredits(province, in, creditsForm);
    f.SetAmount(L_SeniorsCareCredit, seniorsCare);
    f.SetAmount(L_SalesTaxCredit, salesTax);
    f.SetAmount(L_RefundableCredits, refundable);
    if (creditsForm) {
        if (ontario)
            creditsForm->SetAmount(L_SeniorsCareCredit, seniorsCare);
        if (province == 2)
            creditsForm->SetAmount(L_SalesTaxCredit, salesTax);
        creditsForm->SetAmount(L_RefundableCredits, refundable);
    }
    return true;
}

} // namespace ProvTax2025

#pragma once

#include <QList>

class CFieldForm;
class CTaxData_Form;

// The 2025 provincial tax of a return, step by step as the province's form
// 428 (and its 479) computes it. The inputs are the return's own lines; the
// results are written to the province's tax form (ProvFormFields ids).
namespace ProvTax2025 {

// A dependant of the household, as the caregiver and infirm-dependant
// amounts see them (from the household's dependants record).
struct CareDependant
{
    int age = -1;                 // at the end of the year; -1 unknown
    double netIncome = 0;
    bool infirm = false;          // impairment in physical or mental functions
    bool livesWith = false;       // lived with the person
    bool parentOrGrandparent = false;
    bool eligibleDependant = false; // the dependant of line 30400
    bool child = false;           // a child or grandchild
    bool relative = true;         // a relation these amounts accept (not "other")
};

// Entries of the province's credits form (479) that its own lines compute from.
struct CreditEntries
{
    // British Columbia
    double homeRenovation = 0;     // line 60480
    double vccUnused = 0;          // line 17
    double vccShares1 = 0;         // line 60489
    double vccShares2 = 0;         // line 60490
    double vccShares3 = 0;         // line 60495
    double mining = 0;             // line 60510
    double cleanBuildings = 0;     // lines 60545 and 60546
    double cleanBuildingsPartnership = 0;
    double trainingIndividual = 0; // lines 60550, 60560, 60570
    double trainingEmployer = 0;
    double shipbuilding = 0;
    int rentMonths = 0;            // line 60575
    // Ontario
    double fertility = 0;          // fertility treatment expenses (ON479 line 61268, SK479, MB479)
    double transit = 0;            // line 63100
    double flowThrough = 0;        // line 63220
    int coopPlacements = 0;        // line 63260
    double coopClaimed = 0;        // line 63300
    double politicalContributions = 0; // line 63110
    // Saskatchewan, Manitoba, Newfoundland and Labrador, Nova Scotia
    double physicalActivity = 0;   // the family's physical activity fees (NL479)
    bool volunteer = false;        // volunteer firefighter or ground search and rescue volunteer (NS479)
};

// Entries of the province's tax form (428) its own lines compute from.
struct TaxFormEntries
{
    double politicalContributions = 0;
    double farmerFoodDonations = 0;   // Ontario line 62150, British Columbia line 59
    double esop = 0, evcc = 0;        // British Columbia lines 60450, 60470
    double miningFlowThrough = 0;     // British Columbia line 68810
    double logging = 0;               // British Columbia line 81
    double labourSponsored = 0;       // Manitoba line 60800
    double communityEnterprise = 0;   // Manitoba line 60830
    double fitness = 0, arts = 0;     // Manitoba lines 58325, 58326
    double mbSmallBusinessVc = 0, mbEmployeeShare = 0, mbMineralExploration = 0; // Manitoba 60850, 60860, 60920
    double homeRenovation = 0;        // Saskatchewan home renovation expenses
    double investmentCredits = 0;     // the others' labour-sponsored, venture capital and equity credits
};

// One country's foreign non-business income as the federal T2209 left it:
// the income, the tax paid that the federal credit did not use, and the net
// income the federal limit was worked on.
struct ForeignIncome
{
    double income = 0;
    double unusedTax = 0;
    double netIncome = 0;
};

struct Input
{
    double taxableIncome = 0;       // line 26000
    double netIncome = 0;           // line 23600
    bool age65 = false;             // 65 or older at the end of the year
    bool age70 = false;             // 70 or older at the end of the year
    bool hasSpouse = false;         // a spouse or common-law partner at the end of the year
    double spouseNetIncome = 0;     // the spouse's line 23600
    bool spouseAge65 = false;
    bool hasEligibleDependant = false;
    double dependantNetIncome = 0;  // the eligible dependant's net income
    double cppEmployee = 0;         // line 30800
    double cppSelfEmployed = 0;     // line 31000
    double eiEmployee = 0;          // line 31200
    double eiSelfEmployed = 0;      // line 31217
    double adoption = 0;            // line 31300
    double pensionIncome = 0;       // eligible pension income (line 31400 base)
    bool disabilityClaimed = false; // line 31600 claimed
    double fedDisability = 0;       // line 31600 (with the supplement for a person under 18)
    double disabilityTransferred = 0; // the federal line 31800 (the province works its own amount from it)
    double studentLoanInterest = 0; // line 31900
    double tuition = 0;             // the provincial tuition amount claimed
    double transferFromSpouse = 0;  // the provincial Schedule 2 total
    double medicalExpenses = 0;     // line 33099
    double medicalOther = 0;        // line 33199
    double donationsFirst = 0;      // Schedule 9 line 13
    double donationsRest = 0;       // Schedule 9 line 14
    double eligibleDividends = 0;   // grossed-up eligible dividends (line 12000 less 12010)
    double otherDividends = 0;      // grossed-up other dividends (line 12010)
    double employmentIncome = 0;    // lines 10100 and 10400
    double splitIncomeTax = 0;      // line 61510
    double minTaxCarryover = 0;     // line 40427
    double minTaxAbove = 0;         // T691: the federal minimum tax above the regular tax
    QList<ForeignIncome> foreign;   // the T2209 forms, one per country
    TaxFormEntries entries;         // entered on the 428
    double fedVolunteerFirefighter = 0; // line 31220
    double fedSearchRescue = 0;     // line 31240
    double fedHomeBuyers = 0;       // line 31270
    double fedTuitionFromChild = 0; // line 32400
    double childCareDeduction = 0;  // line 21400
    // Low-income tax reduction of a couple: whether this return claims it,
    // and the spouse's unused amount (where the province lets it pass).
    bool lowIncomeClaimant = true;
    double lowIncomeFromSpouse = 0;
    int children = 0;               // Ontario tax reduction: dependent children entered on the form
    int impairedDependants = 0;     // Ontario tax reduction: dependants with an impairment
    int childrenUnder18 = 0;        // from the household's dependants record
    int childrenUnder6 = 0;         // from the household's dependants record
    // The federal amounts (Yukon uses them as its own).
    double fedBasicPersonal = 0;    // line 30000
    double fedAge = 0;              // line 30100
    double fedSpouse = 0;           // line 30300
    double fedEligibleDependant = 0;// line 30400
    double fedCaregiver = 0;        // lines 30425, 30450 and 30500
    // Caregiver and infirm-dependant amounts.
    bool spouseInfirm = false;      // the federal caregiver amount for the spouse (line 30425) is claimed
    bool claimsDependants = true;   // this return claims the household's dependants (one return of a couple)
    QList<CareDependant> dependants;
    // Family amounts claimed on one return of a couple: Manitoba's family tax
    // benefit, the British Columbia sales tax and renter's credits, the
    // Saskatchewan child amount and the Island's young children amount.
    bool familyClaimant = true;
    // British Columbia adjusted family net income: this person's own
    // adjustments to net income (UCCB and RDSP repayments less income).
    double bcIncomeAdjustment = 0;
    CreditEntries credits;
};

// Tax on taxable income by the province's brackets, rounded to the cent.
double TaxOnIncome(int province, double taxableIncome);
// Ontario Health Premium for a taxable income.
double OntarioHealthPremium(double taxableIncome);
// Ontario surtax on Ontario tax (before the dividend credit).
double OntarioSurtax(double ontarioTax);

// Whether the province still gives a credit for this year's tuition (the
// others only let last year's unused amount be claimed).
bool hasTuitionCredit(int province);

// The credit amounts that would bring the tax on the computed form to nil
// (0 when the credits already do).
double AmountToNilTax(int province, const CTaxData_Form& form);

// What a spouse can transfer to the other on the province's Schedule 2:
// the age, pension and disability amounts they do not need to bring their
// own tax to nil.
struct SpouseTransfer
{
    double age = 0, pension = 0, disability = 0, tuition = 0, total = 0;
};
SpouseTransfer TransferableAmounts(int province, const CTaxData_Form& spouseForm);

// Appends the incomes at which the province's tax or credits change rate.
void AppendIncomeThresholds(int province, QList<double>& thresholds);

// The province's political contribution tax credit on contributions made in the year.
double PoliticalCredit(int province, double contributions);

// Reads the entries of the province's tax form (428).
TaxFormEntries ReadTaxFormEntries(int province, const CTaxData_Form& form);

// The rate of Ontario's CARE credit for an adjusted family income, and that
// income for a return.
double OntarioCareRate(double adjustedFamilyIncome);
double OntarioCareFamilyIncome(const Input& in);

// Reads the entries of the province's credits form (479).
CreditEntries ReadCreditEntries(int province, const CFieldForm& credits);

// Computes every line of the province's tax form into form, and the lines of
// its credits form (479) into credits when given. Returns false for a
// province without tax on the federal return (Quebec, unknown codes).
bool Compute(int province, const Input& in, CTaxData_Form& form, CTaxData_Form* credits = nullptr);

} // namespace ProvTax2025

#pragma once

class FieldTable;

// Field ids of the provincial forms. The 428 lines carry the line numbers the
// provincial forms print (the same numbers in every province); the form's
// own steps that print no line number have the named ids from 7001 on (four
// digits: pages show no line number for them).
namespace ProvFormFields {

// ---- the provincial tax form (428) ----
enum TaxFormLine {
    L_TaxableIncome = 7001,     // line 26000 of the return
    L_TaxOnIncome = 7002,       // tax on taxable income by the brackets
    L_NetIncome = 7003,         // line 23600 of the return
    L_TaxAfterCredits = 7004,   // tax on income less the non-refundable and dividend credits
    L_Surtax = 7005,            // Ontario surtax
    L_TaxReduction = 7006,      // Ontario tax reduction (ON428 line 80)
    L_LowIncomeReduction = 7007,// low-income tax reduction of the other provinces
    L_HealthPremium = 7008,     // Ontario Health Premium
    L_ProvincialTax = 7009,     // the result, line 42800 of the return
    L_RefundableCredits = 7010, // the province's refundable credits (its 479), line 47900
    L_SalesTaxCredit = 7011,    // British Columbia sales tax credit
    L_AgeTaxCredit = 7012,      // Nova Scotia age tax credit
    L_SupplementCredit = 7013,  // Alberta supplemental credit, line 61545
    L_SeniorsCareCredit = 7014, // Ontario seniors care at home credit (ON479 line 63095)
    L_SkSeniorSupplement = 7015,// Saskatchewan senior supplementary amount
    L_SkChildAmount = 7016,     // Saskatchewan amount for dependent children
    L_PeYoungChildren = 7017,   // Prince Edward Island amount for young children
    L_YtEmployment = 7018,      // Yukon: the Canada employment amount
    L_BcTaxReduction = 7019,    // British Columbia tax reduction
    L_AdditionalMinTax = 7020,  // additional tax for minimum tax purposes (ON 72, AB 67, BC 69, MB 66)
    L_ForeignTaxCredit = 7021,  // provincial foreign tax credit (Form T2036)
    L_PoliticalCredit = 7022,   // the province's political contribution tax credit
    L_PoliticalContributions = 7023, // contributions made in the year (provinces without a line code)
    L_LirFromSpouse = 7024,     // unused low-income tax reduction from the spouse
    L_LirUnused = 7025,         // unused low-income tax reduction the spouse can claim
    L_FarmerFoodCredit = 7026,  // Ontario community food program donation credit for farmers (line 87)
    L_SkHomeBuyers = 7027,      // Saskatchewan first-time home buyers' amount
    L_SkHomeRenovationExpenses = 7028, // Saskatchewan eligible home renovation expenses
    L_SkHomeRenovation = 7029,  // Saskatchewan home renovation amount
    L_InvestmentCredits = 7030, // labour-sponsored, venture capital, equity and investor tax credits (slips)
    L_InvestmentCreditsUsed = 7031,
    L_BcDonationsTop = 7032,    // British Columbia: donations at the top rate (income above 259,829)
    L_VolunteerFirefighter = 58315, // British Columbia and Manitoba volunteer firefighters' amount
    L_SearchRescue = 58316,      // British Columbia and Manitoba search and rescue volunteers' amount
    L_MbFitness = 58325,         // Manitoba fitness amount
    L_MbChildrenArts = 58326,    // Manitoba children's arts amount
    L_TuitionFromChild = 58600,  // tuition amounts transferred from a child or grandchild
    L_BcLoggingCredit = 7035,    // British Columbia logging tax credit (Form FIN 542S or FIN 542P), line 81
    L_BcFarmerFoodDonations = 7034, // British Columbia: qualifying gifts of farmers also claimed as donations
    L_BcFarmerFoodCredit = 58980,
    L_BcEsop = 60450,            // British Columbia ESOP tax credit (certificate)
    L_BcEvcc = 60470,            // British Columbia EVCC tax credit (certificate)
    L_BcEmployeeShareCredits = 7033, // lines 86 plus 87 (maximum 2,000)
    L_MbLabourSponsored = 60800, // Manitoba labour-sponsored funds tax credit (slip T2C (MAN.))
    L_MbCommunityEnterprise = 60830, // Manitoba community enterprise development tax credit (T1256)
    L_MbSmallBusinessVc = 60850,     // Manitoba small business venture capital tax credit (T1256-1)
    L_MbEmployeeShare = 60860,       // Manitoba employee share purchase tax credit (T1256-2)
    L_MbMineralExploration = 60920,  // Manitoba mineral exploration tax credit (T1241)
    L_BcMiningFlowThrough = 68810,   // British Columbia mining flow-through share tax credit (T1231)
    L_AbPoliticalContributions = 60030, // Alberta political contributions made in 2025
    L_BcPoliticalContributions = 60400, // British Columbia political contributions made in 2025
    L_MbPoliticalContributions = 61794, // Manitoba political contributions made in 2025
    L_FarmerFoodDonations = 62150,      // Ontario: qualifying donations of farmers

    L_BasicPersonal = 58040,
    L_Age = 58080,
    L_Spouse = 58120,
    L_EligibleDependant = 58160,
    L_BcCaregiver = 58175,       // British Columbia caregiver amount
    L_Caregiver = 58185,         // Ontario caregiver amount; Yukon: the federal caregiver amounts
    L_InfirmDependants = 58200,
    L_CaregiverAmount = 58400,   // caregiver amount of the other provinces
    L_CppEmployee = 58240,
    L_CppSelfEmployed = 58280,
    L_EiEmployee = 58300,
    L_EiSelfEmployed = 58305,
    L_Adoption = 58330,
    L_Pension = 58360,
    L_Disability = 58440,
    L_DisabilityTransferred = 58480,
    L_StudentLoanInterest = 58520,
    L_Tuition = 58560,
    L_TransferFromSpouse = 58640,
    L_MedicalExpenses = 58689,
    L_MedicalOther = 58729,
    L_MedicalAllowable = 58769,
    L_CreditAmounts = 58800,
    L_CreditsAtRate = 58840,
    L_Donations = 58969,
    L_ChildrenCount = 60969,
    L_ImpairedCount = 60970,
    L_FamilyTaxBenefit = 61470,
    L_NonRefundableCredits = 61500,
    L_SplitIncomeTax = 61510,
    L_DividendCredit = 61520,
    L_MinTaxCarryover = 61540,
    L_AbSupplemental = 61545,
    L_Lift = 62140,
};

// ---- the province's credits form (479): entries and lines of their own ----
// Ids are the form's line numbers where it prints one; the unnumbered lines
// have named ids from 7101 on.
enum CreditsLine {
    // British Columbia (BC479)
    BC_SalesBasic = 60330,          // line 9
    BC_SalesSpouse = 60350,         // line 10
    BC_SeparateResidences = 60890,  // box: spouses in separate residences for medical reasons
    BC_HomeRenovationExpenses = 60480,
    BC_HomeRenovation = 7101,      // line 14
    BC_VccUnused = 7102,           // line 17: unused venture capital credit from the notice of assessment
    BC_VccShares1 = 60489,          // line 18: shares of 1 January to 3 March
    BC_VccCertificate1 = 60488,
    BC_VccFirst = 7103,            // line 20
    BC_VccShares2 = 60490,          // line 21: shares of 4 March to 31 December
    BC_VccCertificate2 = 60491,
    BC_VccShares3 = 60495,          // line 23: shares of the first 60 days of next year
    BC_VccCertificate3 = 60496,
    BC_VccTotal = 7104,            // line 25
    BC_Mining = 60510,              // line 26
    BC_MiningRenounced = 60530,     // line 27
    BC_CleanBuildings = 60545,      // line 28
    BC_CleanBuildingsPartnership = 60546, // line 29
    BC_CleanBuildingsTotal = 7105, // line 30
    BC_TrainingIndividual = 60550,  // line 31
    BC_TrainingEmployer = 60560,    // line 32
    BC_Shipbuilding = 60570,        // line 33
    BC_TrainingTotal = 7106,       // line 34
    BC_RentMonths = 60575,          // line 37
    BC_AdjustedFamilyIncome = 7107,// line 6
    BC_Renter = 60576,              // line 44
    // Ontario (ON479)
    ON_FertilityExpenses = 61268,
    ON_Fertility = 7111,           // line 1
    ON_TransitPaid = 63100,
    ON_Transit = 7112,             // line 14
    ON_FlowThroughExpenses = 63220,
    ON_FlowThrough = 7113,         // line 17
    ON_CoopPlacements = 63260,
    ON_CoopPartnership = 63265,     // 1 yes, 2 no
    ON_CoopBusinessNumber = 63270,
    ON_CoopClaimed = 63300,
    ON_Coop = 7114,                // line 20
    ON_PoliticalContributions = 63110, // line 15
    ON_PoliticalCredit = 7115,     // line 16
    ON_Care = 63050,                // line 2: the CARE credit of Schedule ON479-A
    // Saskatchewan (SK479)
    SK_FertilityExpenses = 7121,
    SK_Fertility = 7122,
    // Manitoba (MB479)
    MB_FertilityExpenses = 7131,
    MB_Fertility = 7132,
    // Newfoundland and Labrador (NL479)
    NL_PhysicalActivityExpenses = 7141,
    NL_PhysicalActivity = 7142,
    // Nova Scotia (NS479)
    NS_VolunteerFirefighter = 7151, // flag: volunteer firefighter or ground search and rescue volunteer
    NS_VolunteerCredit = 7152,
    // Nunavut (NU479)
    NU_CostOfLiving = 7161,
};

// ---- the counterpart of Schedule 2 (amounts transferred from the spouse) ----
enum Sch2Line {
    S2_Age = 1,
    S2_Pension = 2,
    S2_Disability = 3,
    S2_Tuition = 4,
    S2_Total = 5, // line 58640 of the 428
};

// ---- the counterpart of Schedule 11 (provincial tuition) ----
enum Sch11Line {
    S11_CarryForward = 1, // unused provincial amount from last year (amount code 11001)
    S11_CurrentYear = 2,  // this year's eligible tuition
    S11_Available = 3,
    S11_Claimed = 4,      // line 58560 of the 428
    S11_Transferred = 5,
    S11_NextYear = 6,     // unused amount carried to next year
    S11_DesignatedToSpouse = 7, // this year's amount the student designates to the spouse
};

// ---- the provincial wizard record (type 6) ----
enum WizardLine {
    W_TuitionCarryForward = 1,
    W_ChildrenCount = 2,
    W_ImpairedCount = 3,
};

// The field table of a provincial form role (CProvincialForm::Role) for a
// province (the credits forms differ by province).
const FieldTable& tableFor(int role, int province);
// Whether the province's tax form (428) prints the line: each page shows
// only its own province's lines (the table holds every province's).
bool printedOnTaxForm(int province, int id);
// The title of the role's form for a province, e.g. "Ontario Tax (ON428)".
const char* titleFor(int role, int province);

} // namespace ProvFormFields

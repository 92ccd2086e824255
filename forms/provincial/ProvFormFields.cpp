/*
 * Defines the field tables and titles of the provincial forms and picks them by role and province.
 * A shared macro expands the lines each province's tax form computes into six tax-form tables,
 * each followed by that province's own entries. The schedule, wizard, credits and LIFT tables
 * stand alone. tableFor and titleFor take CProvincialForm::Role numbers and provinces 1 to 13,
 * falling back to a generic table where a province has none. printedOnTaxForm lets a shared line
 * show only for the provinces that use it.
 */
#include "ProvFormFields.h"

#include "FieldTable.h"
#include "ProvTaxCalc2025.h"

namespace ProvFormFields {

namespace {

// clang-format off
// The lines every province's tax form computes.
#define QUILLORA_TAX_FORM_LINES \
    QF_AMTC(L_TaxableIncome, "Taxable income (line 26000 of the return)"), \
    QF_AMTC(L_TaxOnIncome, "Tax on taxable income"), \
    QF_AMTC(L_NetIncome, "Net income (line 23600 of the return)"), \
    QF_AMTC(L_TaxAfterCredits, "Tax after non-refundable and dividend tax credits"), \
    QF_AMTC(L_Surtax, "Ontario surtax"), \
    QF_AMTC(L_TaxReduction, "Ontario tax reduction"), \
    QF_AMTC(L_BcTaxReduction, "British Columbia tax reduction"), \
    QF_AMTC(L_LowIncomeReduction, "Low-income tax reduction"), \
    QF_AMTC(L_HealthPremium, "Ontario health premium"), \
    QF_AMTC(L_ProvincialTax, "Provincial or territorial tax (line 42800 of the return)"), \
    QF_AMTC(L_RefundableCredits, "Refundable credits (line 47900 of the return)"), \
    QF_AMTC(L_SalesTaxCredit, "Sales tax credit"), \
    QF_AMTC(L_AgeTaxCredit, "Age tax credit"), \
    QF_AMTC(L_SupplementCredit, "Supplemental tax credit"), \
    QF_AMTC(L_SeniorsCareCredit, "Ontario seniors care at home tax credit"), \
    QF_AMTC(L_BasicPersonal, "Basic personal amount"), \
    QF_AMTC(L_Age, "Age amount"), \
    QF_AMTC(L_Spouse, "Spouse or common-law partner amount"), \
    QF_AMTC(L_EligibleDependant, "Amount for an eligible dependant"), \
    QF_AMTC(L_SkSeniorSupplement, "Senior supplementary amount"), \
    QF_AMTC(L_SkChildAmount, "Amount for dependent children"), \
    QF_AMTC(L_PeYoungChildren, "Amount for young children"), \
    QF_AMTC(L_YtEmployment, "Canada employment amount"), \
    QF_AMTC(L_BcCaregiver, "British Columbia caregiver amount"), \
    QF_AMTC(L_Caregiver, "Ontario caregiver amount (Yukon: Canada caregiver amounts)"), \
    QF_AMTC(L_InfirmDependants, "Amount for infirm dependants age 18 or older"), \
    QF_AMTC(L_CaregiverAmount, "Caregiver amount"), \
    QF_AMTC(L_CppEmployee, "CPP or QPP contributions (line 30800)"), \
    QF_AMTC(L_CppSelfEmployed, "CPP or QPP contributions (line 31000)"), \
    QF_AMTC(L_EiEmployee, "Employment insurance premiums (line 31200)"), \
    QF_AMTC(L_EiSelfEmployed, "Employment insurance premiums (line 31217)"), \
    QF_AMTC(L_Adoption, "Adoption expenses"), \
    QF_AMTC(L_Pension, "Pension income amount"), \
    QF_AMTC(L_Disability, "Disability amount for self"), \
    QF_AMTC(L_DisabilityTransferred, "Disability amount transferred from a dependant"), \
    QF_AMTC(L_StudentLoanInterest, "Interest paid on your student loans"), \
    QF_AMTC(L_Tuition, "Tuition and education amounts"), \
    QF_AMTC(L_TransferFromSpouse, "Amounts transferred from your spouse or common-law partner"), \
    QF_AMTC(L_MedicalExpenses, "Medical expenses"), \
    QF_AMTC(L_MedicalOther, "Allowable amount of medical expenses for other dependants"), \
    QF_AMTC(L_MedicalAllowable, "Allowable medical expenses"), \
    QF_AMTC(L_CreditAmounts, "Total non-refundable credit amounts"), \
    QF_AMTC(L_CreditsAtRate, "Credit amounts at the credit rate"), \
    QF_AMTC(L_Donations, "Donations and gifts"), \
    QF_INT(L_ChildrenCount, "Number of dependent children"), \
    QF_INT(L_ImpairedCount, "Number of dependants with an impairment"), \
    QF_AMTC(L_FamilyTaxBenefit, "Family tax benefit"), \
    QF_AMTC(L_NonRefundableCredits, "Non-refundable tax credits"), \
    QF_AMTC(L_SplitIncomeTax, "Tax on split income"), \
    QF_AMTC(L_DividendCredit, "Dividend tax credit"), \
    QF_AMTC(L_MinTaxCarryover, "Minimum tax carryover"), \
    QF_AMTC(L_AbSupplemental, "Alberta supplemental tax credit"), \
    QF_AMTC(L_Lift, "Low-income individuals and families tax (LIFT) credit"), \
    QF_AMTC(L_AdditionalMinTax, "Additional tax for minimum tax purposes"), \
    QF_AMTC(L_ForeignTaxCredit, "Provincial foreign tax credit (Form T2036)"), \
    QF_AMTC(L_PoliticalCredit, "Political contribution tax credit"), \
    QF_AMTC(L_LirFromSpouse, "Unused low-income tax reduction from your spouse or common-law partner"), \
    QF_AMTC(L_LirUnused, "Unused low-income tax reduction your spouse or common-law partner can claim"), \
    QF_AMTC(L_TuitionFromChild, "Tuition amounts transferred from a child or grandchild"), \

// Each province's tax form: the common lines and the province's own entries.
const FieldTable kTaxForm{
    QUILLORA_TAX_FORM_LINES
    QF_AMT(L_PoliticalContributions, "Political contributions made in 2025"),
    QF_AMT(L_InvestmentCredits, "Labour-sponsored, venture capital, equity and investor tax credits (from your slips)"),
    QF_AMTC(L_InvestmentCreditsUsed, "Labour-sponsored, venture capital, equity and investor tax credits claimed"),
};
// Saskatchewan's table (province 12). The shared macro ends in a comma, so these entries continue
// the same initializer list. It keeps the generic table's ids L_PoliticalContributions,
// L_InvestmentCredits and L_InvestmentCreditsUsed under Saskatchewan labels, so code reading those
// ids works with either table, and adds the home buyers' and home renovation lines.
const FieldTable kSkTaxForm{
    QUILLORA_TAX_FORM_LINES
    QF_AMT(L_PoliticalContributions, "Saskatchewan political contributions made in 2025"),
    QF_AMT(L_InvestmentCredits, "Labour-sponsored venture capital tax credit (from your slips)"),
    QF_AMTC(L_InvestmentCreditsUsed, "Labour-sponsored venture capital tax credit claimed"),
    QF_AMTC(L_SkHomeBuyers, "First-time home buyers' amount"),
    QF_AMT(L_SkHomeRenovationExpenses, "Eligible home renovation expenses"),
    QF_AMTC(L_SkHomeRenovation, "Home renovation amount"),
};
// Alberta's table (province 1) adds only its own political contributions id,
// L_AbPoliticalContributions, and has none of the generic table's investment credit lines.
const FieldTable kAbTaxForm{
    QUILLORA_TAX_FORM_LINES
    QF_AMT(L_AbPoliticalContributions, "Alberta political contributions made in 2025"),
};
// British Columbia's table (province 2). L_VolunteerFirefighter and L_SearchRescue also appear in
// Manitoba's table, and printedOnTaxForm prints them for those two provinces only.
const FieldTable kBcTaxForm{
    QUILLORA_TAX_FORM_LINES
    QF_AMT(L_BcPoliticalContributions, "British Columbia political contributions made in 2025"),
    QF_AMTC(L_VolunteerFirefighter, "Volunteer firefighters' amount"),
    QF_AMTC(L_SearchRescue, "Search and rescue volunteers' amount"),
    QF_AMTC(L_BcDonationsTop, "Donations paid out of income above $259,829"),
    QF_AMT(L_BcFarmerFoodDonations, "Farmers' qualifying food gifts also claimed as donations"),
    QF_AMTC(L_BcFarmerFoodCredit, "Farmers' food donation tax credit"),
    QF_AMT(L_BcEsop, "Employee share ownership plan tax credit (certificate)"),
    QF_AMT(L_BcEvcc, "Employee venture capital corporation tax credit (certificate)"),
    QF_AMTC(L_BcEmployeeShareCredits, "ESOP and EVCC credits claimed (maximum $2,000)"),
    QF_AMT(L_BcLoggingCredit, "Logging tax credit (Form FIN 542S or FIN 542P)"),
    QF_AMT(L_BcMiningFlowThrough, "Mining flow-through share tax credit (Form T1231)"),
};
// Manitoba's table (province 3): entered amounts for its own contributions, fitness, arts and
// investment credits, plus the two volunteer amounts shared with British Columbia.
const FieldTable kMbTaxForm{
    QUILLORA_TAX_FORM_LINES
    QF_AMT(L_MbPoliticalContributions, "Manitoba political contributions made in 2025"),
    QF_AMT(L_MbFitness, "Fitness amount"),
    QF_AMT(L_MbChildrenArts, "Children's arts amount"),
    QF_AMT(L_MbLabourSponsored, "Labour-sponsored funds tax credit (slip T2C (MAN.))"),
    QF_AMT(L_MbCommunityEnterprise, "Community enterprise development tax credit (Form T1256)"),
    QF_AMT(L_MbSmallBusinessVc, "Small business venture capital tax credit (Form T1256-1)"),
    QF_AMT(L_MbEmployeeShare, "Employee share purchase tax credit (Form T1256-2)"),
    QF_AMT(L_MbMineralExploration, "Mineral exploration tax credit (Form T1241)"),
    QF_AMTC(L_VolunteerFirefighter, "Volunteer firefighters' amount"),
    QF_AMTC(L_SearchRescue, "Search and rescue volunteers' amount"),
};
// Ontario's table (province 9) has no political contributions line: Ontario's contributions and
// credit are fields of the ON479 table, and printedOnTaxForm hides L_PoliticalCredit on the
// Ontario tax form.
const FieldTable kOnTaxForm{
    QUILLORA_TAX_FORM_LINES
    QF_AMT(L_FarmerFoodDonations, "Qualifying donations of farmers to community food programs, also claimed as "
                                  "charitable donations"),
    QF_AMTC(L_FarmerFoodCredit, "Community food program donation tax credit for farmers"),
};
#undef QUILLORA_TAX_FORM_LINES

// Schedule 2 counterpart (role 1), the same table for every province: the spouse's four amounts
// and their transferred total.
const FieldTable kSch2{
    QF_AMT(S2_Age, "Spouse's age amount"),
    QF_AMT(S2_Pension, "Spouse's pension income amount"),
    QF_AMT(S2_Disability, "Spouse's disability amount"),
    QF_AMT(S2_Tuition, "Spouse's tuition amount transferred"),
    QF_AMTC(S2_Total, "Amounts transferred from your spouse or common-law partner"),
};

// Schedule 11 counterpart (role 2), shared by every province. The carry-forward and next year's
// amount are written as full FieldDef entries so their flags are set directly; S11_NextYear is
// both computed and carried.
const FieldTable kSch11{
    FieldDef{S11_CarryForward, FieldKind::Amount, FieldEntered, "Unused tuition and education amounts from last year"},
    QF_AMT(S11_CurrentYear, "Eligible tuition fees for this year"),
    QF_AMTC(S11_Available, "Total available"),
    QF_AMTC(S11_Claimed, "Amount claimed"),
    QF_AMTC(S11_Transferred, "Amount transferred"),
    QF_AMT(S11_DesignatedToSpouse, "This year's amount designated to your spouse or common-law partner"),
    FieldDef{S11_NextYear, FieldKind::Amount, FieldComputed | FieldCarried, "Unused amount carried forward to next year"},
};

// Wizard record (role 3). Its two counts carry the same labels as L_ChildrenCount and
// L_ImpairedCount on the tax form, which printedOnTaxForm shows only for Ontario.
const FieldTable kWizard{
    QF_AMT(W_TuitionCarryForward, "Provincial tuition carry-forward from last year"),
    QF_INT(W_ChildrenCount, "Number of dependent children"),
    QF_INT(W_ImpairedCount, "Number of dependants with an impairment"),
};
// clang-format on

// The 479 and the ON428-A show the lines the tax form computed for them.
const FieldTable kCredits{
    QF_AMTC(L_RefundableCredits, "Credits (line 47900 of the return)"),
};

const FieldTable kSkCredits{
    QF_AMT(SK_FertilityExpenses, "Eligible fertility treatment expenses"),
    QF_AMTC(SK_Fertility, "Saskatchewan fertility treatment tax credit"),
    QF_AMTC(L_RefundableCredits, "Saskatchewan credits (line 47900 of the return)"),
};

// Manitoba (3): the same fertility pair as Saskatchewan, under Manitoba labels.
const FieldTable kMbCredits{
    QF_AMT(MB_FertilityExpenses, "Eligible fertility treatment expenses"),
    QF_AMTC(MB_Fertility, "Manitoba fertility treatment tax credit"),
    QF_AMTC(L_RefundableCredits, "Manitoba credits (line 47900 of the return)"),
};

// Newfoundland and Labrador (5): an entered family fee total beside the computed physical activity
// credit.
const FieldTable kNlCredits{
    QF_AMT(NL_PhysicalActivityExpenses, "Eligible physical activity fees for your family"),
    QF_AMTC(NL_PhysicalActivity, "Newfoundland and Labrador physical activity tax credit"),
    QF_AMTC(L_RefundableCredits, "Newfoundland and Labrador credits (line 47900 of the return)"),
};

// Nova Scotia (6): the volunteer credit sits beside a yes/no flag rather than an entered amount.
const FieldTable kNsCredits{
    QF_FLAG(NS_VolunteerFirefighter, "You were a volunteer firefighter or a ground search and rescue volunteer"),
    QF_AMTC(NS_VolunteerCredit, "Volunteer firefighters and ground search and rescue tax credit"),
    QF_AMTC(L_RefundableCredits, "Nova Scotia credits (line 47900 of the return)"),
};

// British Columbia (2). It holds L_SalesTaxCredit, which the tax form also carries but hides, and
// three venture capital share blocks, each an amount with a certificate number, ahead of the
// computed total.
const FieldTable kBcCredits{
    QF_AMTC(BC_AdjustedFamilyIncome, "Adjusted family net income"),
    QF_AMTC(BC_SalesBasic, "Basic sales tax credit"),
    QF_AMTC(BC_SalesSpouse, "Additional credit for your spouse or common-law partner"),
    QF_AMTC(L_SalesTaxCredit, "Sales tax credit"),
    QF_FLAG(BC_SeparateResidences, "You and your spouse or common-law partner occupied separate principal residences "
                                   "for medical reasons and both claim the home renovation tax credit"),
    QF_AMT(BC_HomeRenovationExpenses, "Home renovation expenses (line 5 of Schedule BC(S12))"),
    QF_AMTC(BC_HomeRenovation, "Home renovation tax credit for seniors and persons with disabilities"),
    QF_AMT(BC_VccUnused, "Unused venture capital tax credit from your notice of assessment"),
    QF_AMT(BC_VccShares1, "Venture capital tax credit, shares acquired from January 1 to March 3, 2025"),
    QF_TEXT(BC_VccCertificate1, "Certificate number"),
    QF_AMTC(BC_VccFirst, "Unused credit and shares to March 3 (maximum $120,000)"),
    QF_AMT(BC_VccShares2, "Venture capital tax credit, shares acquired from March 4 to December 31, 2025"),
    QF_TEXT(BC_VccCertificate2, "Certificate number"),
    QF_AMT(BC_VccShares3, "Venture capital tax credit, shares acquired in the first 60 days of 2026"),
    QF_TEXT(BC_VccCertificate3, "Certificate number"),
    QF_AMTC(BC_VccTotal, "Venture capital tax credit (maximum $300,000)"),
    QF_AMT(BC_Mining, "Mining exploration tax credit (line 23 of Form T88)"),
    QF_AMT(BC_MiningRenounced, "Line 22 of Form T88"),
    QF_AMT(BC_CleanBuildings, "Clean buildings tax credit (line 6 of Form T1356)"),
    QF_AMT(BC_CleanBuildingsPartnership, "Clean buildings tax credit from a partnership"),
    QF_AMTC(BC_CleanBuildingsTotal, "Clean buildings tax credit"),
    QF_AMT(BC_TrainingIndividual, "Training tax credit (individuals)"),
    QF_AMT(BC_TrainingEmployer, "Training tax credit (employers)"),
    QF_AMT(BC_Shipbuilding, "Shipbuilding and ship repair industry tax credit (employers)"),
    QF_AMTC(BC_TrainingTotal, "Training tax credits"),
    QF_INT(BC_RentMonths, "Number of months rent was paid for all rental units"),
    QF_AMTC(BC_Renter, "Renter's tax credit"),
    QF_AMTC(L_RefundableCredits, "British Columbia credits (line 47900 of the return)"),
};

// Ontario (9). It carries L_SeniorsCareCredit, hidden on the tax form, and the Ontario political
// contribution entries that Ontario's tax form table lacks.
const FieldTable kOnCredits{
    QF_AMT(ON_FertilityExpenses, "Eligible medical expenses for fertility treatment"),
    QF_AMTC(ON_Fertility, "Ontario fertility treatment tax credit"),
    QF_AMTC(ON_Care, "Ontario childcare access and relief from expenses (CARE) tax credit"),
    QF_AMTC(L_SeniorsCareCredit, "Ontario seniors care at home tax credit"),
    QF_AMT(ON_TransitPaid, "Amount paid for eligible seniors' use of Ontario public transit services"),
    QF_AMTC(ON_Transit, "Ontario seniors' public transit tax credit"),
    QF_AMT(ON_FlowThroughExpenses, "Total expenses from Form T1221"),
    QF_AMTC(ON_FlowThrough, "Ontario focused flow-through share tax credit"),
    QF_INT(ON_CoopPlacements, "Number of eligible work placements"),
    QF_CHOICE(ON_CoopPartnership, "Claiming as a member of a partnership", "|Yes|No"),
    QF_TEXT(ON_CoopBusinessNumber, "Business number"),
    QF_AMT(ON_CoopClaimed, "Total amount claimed for all qualifying work placements"),
    QF_AMT(ON_PoliticalContributions, "Ontario political contributions made in 2025"),
    QF_AMTC(ON_PoliticalCredit, "Ontario political contribution tax credit"),
    QF_AMTC(ON_Coop, "Ontario co-operative education tax credit"),
    QF_AMTC(L_RefundableCredits, "Ontario credits (line 47900 of the return)"),
};

// ON428-A (role 5): the single L_Lift line, which printedOnTaxForm also shows on Ontario's own tax
// form.
const FieldTable kLift{
    QF_AMTC(L_Lift, "Low-income individuals and families tax (LIFT) credit (line 62140 of Form ON428)"),
};

// Credits form titles by province number. Provinces 1, 4, 10 and 11 have none here; Alberta's tax
// form title already names its credits.
const char* const kCreditTitles[14] = {
    "",
    "",
    "British Columbia Credits (BC479)",
    "Manitoba Credits (MB479)",
    "",
    "Newfoundland and Labrador Credits (NL479)",
    "Nova Scotia Credits (NS479)",
    "Northwest Territories Credits (NT479)",
    "Nunavut Credits (NU479)",
    "Ontario Credits (ON479)",
    "",
    "",
    "Saskatchewan Credits (SK479)",
    "Yukon Credits (YT479)",
};

// Tax form titles by province number; these names fix the province numbers used throughout this
// file. Slot 11 has no title.
const char* const kTaxTitles[14] = {
    "",
    "Alberta Tax and Credits (AB428)",
    "British Columbia Tax (BC428)",
    "Manitoba Tax (MB428)",
    "New Brunswick Tax (NB428)",
    "Newfoundland and Labrador Tax (NL428)",
    "Nova Scotia Tax (NS428)",
    "Northwest Territories Tax (NT428)",
    "Nunavut Tax (NU428)",
    "Ontario Tax (ON428)",
    "Prince Edward Island Tax (PE428)",
    "",
    "Saskatchewan Tax (SK428)",
    "Yukon Tax (YT428)",
};

} // namespace

// Role numbers follow CProvincialForm::Role. Any value other than 1 to 5, including RoleTaxForm
// and RoleCount, falls to the tax form tables. Every branch returns a table with static storage,
// so the reference stays valid after the call.
const FieldTable& tableFor(int role, int province)
{
    switch (role) {
    case 1:
        return kSch2;
    case 2:
        return kSch11;
    case 3:
        return kWizard;
    case 4:
        switch (province) {
        case 2:
            return kBcCredits;
        case 3:
            return kMbCredits;
        case 5:
            return kNlCredits;
        case 6:
            return kNsCredits;
        case 9:
            return kOnCredits;
        case 12:
            return kSkCredits;
        default:
            return kCredits;
        }
    case 5:
        return kLift;
    default:
        // Only Alberta, British Columbia, Manitoba, Ontario and Saskatchewan have their own tax
        // form tables; province 4, for example, uses kTaxForm.
        switch (province) {
        case 1:
            return kAbTaxForm;
        case 2:
            return kBcTaxForm;
        case 3:
            return kMbTaxForm;
        case 9:
            return kOnTaxForm;
        case 12:
            return kSkTaxForm;
        default:
            return kTaxForm;
        }
    }
}

// Page filter for the tax form: CProvincialForm::pageSections passes it as printedOn<Province>.
// Ids not listed, including each province's own entries, print for every province.
bool printedOnTaxForm(int province, int id)
{
    switch (id) {
    case L_Surtax:
    case L_TaxReduction:
    case L_HealthPremium:
    case L_Lift:
    case L_ChildrenCount:
    case L_ImpairedCount:
        // Ontario-only lines: surtax, tax reduction, health premium, LIFT and the two counts.
        // Yukon (13) shares only L_Caregiver with Ontario.
        return province == 9;
    case L_Caregiver:
        return province == 9 || province == 13;
    case L_BcCaregiver:
    case L_BcTaxReduction:
        return province == 2;
    case L_VolunteerFirefighter:
    case L_SearchRescue:
        return province == 2 || province == 3;
    case L_InfirmDependants:
    case L_CaregiverAmount:
        // The inverse of the caregiver lines above: British Columbia, Ontario and Yukon show their
        // own caregiver lines and hide these two.
        return province != 2 && province != 9 && province != 13;
    case L_AbSupplemental:
        return province == 1;
    case L_FamilyTaxBenefit:
        return province == 3;
    case L_AgeTaxCredit:
        return province == 6;
    case L_PeYoungChildren:
        return province == 10;
    case L_SkSeniorSupplement:
    case L_SkChildAmount:
        return province == 12;
    case L_YtEmployment:
        return province == 13;
    case L_LowIncomeReduction:
        // New Brunswick, Newfoundland and Labrador, Nova Scotia and Prince Edward Island show the
        // reduction, but Nova Scotia is left out of the spouse transfer lines below.
        return province == 4 || province == 5 || province == 6 || province == 10;
    case L_LirFromSpouse:
    case L_LirUnused:
        return province == 4 || province == 5 || province == 10;
    case L_TuitionFromChild:
        // British Columbia shows the child's transfer line whatever hasTuitionCredit returns for
        // it.
        return ProvTax2025::hasTuitionCredit(province) || province == 2;
    case L_PoliticalCredit:
        return province != 9; // Ontario's is on the ON479
    // Lines of the credits forms (479), and a copy of line 61545.
    case L_SalesTaxCredit:
    case L_SeniorsCareCredit:
    case L_RefundableCredits:
    case L_SupplementCredit:
        // Hidden for all provinces. L_SalesTaxCredit (British Columbia), L_SeniorsCareCredit
        // (Ontario) and L_RefundableCredits (every credits table) show on the credits page
        // instead.
        return false;
    default:
        return true;
    }
}

// Same role numbering as tableFor. The schedule, wizard and LIFT titles are fixed; credit and tax
// titles come from the province arrays, checked against 1..13 so other numbers get a blank title.
const char* titleFor(int role, int province)
{
    switch (role) {
    case 1:
        return "Provincial Amounts Transferred From Your Spouse or Common-Law Partner";
    case 2:
        return "Provincial Tuition and Education Amounts";
    case 3:
        return "Provincial wizard record";
    case 4:
        return province > 0 && province < 14 ? kCreditTitles[province] : "";
    case 5:
        return "Low-income Individuals and Families Tax (LIFT) Credit (ON428-A)";
    default:
        return province > 0 && province < 14 ? kTaxTitles[province] : "";
    }
}

} // namespace ProvFormFields

#pragma once

class FieldTable;

// Field ids of the provincial forms. The 428 lines carry the line numbers the
// provincial forms print (the same numbers in every province); the form's
// own steps that print no line number have the named ids from 57001 on.
namespace ProvFormFields {

// ---- the provincial tax form (428) ----
enum TaxFormLine {
    L_TaxableIncome = 57001,     // line 26000 of the return
    L_TaxOnIncome = 57002,       // tax on taxable income by the brackets
    L_NetIncome = 57003,         // line 23600 of the return
    L_TaxAfterCredits = 57004,   // tax on income less the non-refundable and dividend credits
    L_Surtax = 57005,            // Ontario surtax
    L_TaxReduction = 57006,      // Ontario or British Columbia tax reduction
    L_LowIncomeReduction = 57007,// low-income tax reduction of the other provinces
    L_HealthPremium = 57008,     // Ontario Health Premium
    L_ProvincialTax = 57009,     // the result, line 42800 of the return
    L_RefundableCredits = 57010, // the province's refundable credits (its 479), line 47900
    L_SalesTaxCredit = 57011,    // British Columbia sales tax credit
    L_AgeTaxCredit = 57012,      // Nova Scotia age tax credit
    L_SupplementCredit = 57013,  // Alberta supplemental credit, line 61545
    L_SeniorsCareCredit = 57014, // Ontario seniors care at home credit (ON479 line 63095)

    L_BasicPersonal = 58040,
    L_Age = 58080,
    L_Spouse = 58120,
    L_EligibleDependant = 58160,
    L_Caregiver = 58185,
    L_InfirmDependants = 58200,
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
};

// ---- the provincial wizard record (type 6) ----
enum WizardLine {
    W_TuitionCarryForward = 1,
    W_ChildrenCount = 2,
    W_ImpairedCount = 3,
};

// The field table of a provincial form role (CProvincialForm::Role).
const FieldTable& tableFor(int role);
// The title of the role's form for a province, e.g. "Ontario Tax (ON428)".
const char* titleFor(int role, int province);

} // namespace ProvFormFields

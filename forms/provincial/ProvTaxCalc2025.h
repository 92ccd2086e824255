#pragma once

#include <QList>

class CTaxData_Form;

// The 2025 provincial tax of a return, step by step as the province's form
// 428 (and its 479) computes it. The inputs are the return's own lines; the
// results are written to the province's tax form (ProvFormFields ids).
namespace ProvTax2025 {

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
    double disabilityTransferred = 0; // line 31800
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

// Computes every line of the province's tax form into form. Returns false
// for a province without tax on the federal return (Quebec, unknown codes).
bool Compute(int province, const Input& in, CTaxData_Form& form);

} // namespace ProvTax2025

#include "ProvFormFields.h"

#include <algorithm>

namespace ProvFormFields {

namespace {
QVector<int> sorted(QVector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

QVector<int> taxFormIds()
{
    return sorted({L_TaxableIncome, L_TaxOnIncome, L_NetIncome, L_TaxAfterCredits, L_Surtax, L_TaxReduction,
                   L_LowIncomeReduction, L_HealthPremium, L_ProvincialTax, L_RefundableCredits, L_SalesTaxCredit,
                   L_AgeTaxCredit, L_SupplementCredit, L_Dependants, L_BasicPersonal, L_Age, L_Spouse,
                   L_EligibleDependant, L_Caregiver, L_InfirmDependants, L_CppEmployee, L_CppSelfEmployed,
                   L_EiEmployee, L_EiSelfEmployed, L_Adoption, L_Pension, L_Disability, L_DisabilityTransferred,
                   L_StudentLoanInterest, L_Tuition, L_TransferFromSpouse, L_MedicalExpenses, L_MedicalOther,
                   L_MedicalAllowable, L_CreditAmounts, L_CreditsAtRate, L_Donations, L_ChildrenCount,
                   L_ImpairedCount, L_FamilyTaxBenefit, L_NonRefundableCredits, L_SplitIncomeTax,
                   L_DividendCredit, L_MinTaxCarryover, L_AbSupplemental, L_Lift});
}

QVector<int> sch2Ids() { return {S2_Age, S2_Pension, S2_Disability, S2_Tuition, S2_Total}; }

QVector<int> sch11Ids()
{
    return {S11_CarryForward, S11_CurrentYear, S11_Available, S11_Claimed, S11_Transferred, S11_NextYear};
}

QVector<int> wizardIds() { return {W_TuitionCarryForward, W_ChildrenCount, W_ImpairedCount}; }

} // namespace ProvFormFields

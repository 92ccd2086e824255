// Calculation steps of TaxData_T1New that the federal computations fill in.
// A step that is still empty leaves the form unchanged.

#include "TaxData_T1New.h"

void TaxData_T1New::CalculateTotalIncome(bool complete) {}

void TaxData_T1New::CalculateNetIncomeBeforeF21700() {}

void TaxData_T1New::CalculateNetIncomeBeforeCCT() {}

void TaxData_T1New::CalculateNetIncomeBeforeF23500() {}

void TaxData_T1New::CalculateNetIncomeAfterCCT(bool complete) {}

void TaxData_T1New::CalculateTaxableIncome(bool complete) {}

void TaxData_T1New::CalculateLine213ByWorkSheet() {}

void TaxData_T1New::CalculateLine314ByWorkSheet() {}

void TaxData_T1New::CalculateField338AndField410_414() {}

void TaxData_T1New::CalculateField350() {}

void TaxData_T1New::CalculateFedTax1stStep() {}

void TaxData_T1New::CalculateField404() {}

void TaxData_T1New::CalculateField406() {}

void TaxData_T1New::CalculateField417(bool minimumTaxApplies) {}

void TaxData_T1New::CalculateField429AndNonResiSurTax() {}

void TaxData_T1New::CalculateFedTax() {}

void TaxData_T1New::CalculateBeforeLine437(bool complete) {}

void TaxData_T1New::CalculateBalance(bool complete) {}

void TaxData_T1New::GetIncomeThresholds(QList<double>& thresholds) const {}

bool TaxData_T1New::IsNonRefTaxCreditAllUsed() const
{
    return false;
}

void TaxData_T1New::getSelfEmploymentIncomeForCPP(double& selfEmployment, double& other) const {}

double TaxData_T1New::getBill51AmountK() const
{
    return 0.0;
}

bool TaxData_T1New::isCPT30AnswerNeeded() const
{
    return false;
}

bool TaxData_T1New::isField372Allowed(int choice) const
{
    return false;
}

bool TaxData_T1New::isField374Allowed(int choice) const
{
    return false;
}

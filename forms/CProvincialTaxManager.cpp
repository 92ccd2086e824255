/*
 * Supplies a default body for every virtual operation. Each default does nothing and gives a
 * neutral answer: no form, not owned, zero values, no amount found. A provincial library therefore
 * overrides only what its province needs. The province passed to the constructor is the only state
 * these defaults read, through GetOwnProvince.
 */
#include "CProvincialTaxManager.h"

CProvincialTaxManager::CProvincialTaxManager(int province) : m_province(province) {}
CProvincialTaxManager::~CProvincialTaxManager() = default;

// Returns the constructor's value, which is 0 by default; nothing here checks the 1 to 13 range.
int CProvincialTaxManager::GetOwnProvince() const { return m_province; }

void CProvincialTaxManager::InitProvReturn(CTaxData_Form*, CTaxData_Form*) {}
void CProvincialTaxManager::ProcessDependants(int, DependantInfoStruct*) {}

// Null means the province has no such form, and createForm passes that on unchanged.
CTaxData_Form* CProvincialTaxManager::NewForm(int, bool) { return nullptr; }
// False leaves the caller owning any form it received.
bool CProvincialTaxManager::IsOwnedForm(CTaxData_Form*, bool) { return false; }
int CProvincialTaxManager::GetFormValue(int, int, int) { return 0; }

// 0 means the federal form has no provincial counterpart.
int CProvincialTaxManager::GetCounterpartFormType(int) const { return 0; }

CTaxData_Form* CProvincialTaxManager::GetWizardRecord() { return nullptr; }
// Returns false, since the default GetWizardRecord never hands out a record to release.
bool CProvincialTaxManager::ReleaseWizardRecord() { return false; }

void CProvincialTaxManager::ApplyWizardData(CTaxData_Form*) {}
void CProvincialTaxManager::UpdateWizardData() {}
void CProvincialTaxManager::NotCalledM1() {}
void CProvincialTaxManager::NotCalledM2() {}
void CProvincialTaxManager::NotCalledM3() {}

void CProvincialTaxManager::BeginTaxCalc(CTaxData_Form*) {}
void CProvincialTaxManager::CalcRefundableCredits(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                                  const QList<CTaxData_Form*>&)
{
}
void CProvincialTaxManager::PrepareCalc(bool, int, CTaxData_Form*) {}
int CProvincialTaxManager::CalcTax(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                   CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, const QList<CTaxData_Form*>&,
                                   CTaxData_Form*, CTaxData_Form*)
{
    return 0;
}
void CProvincialTaxManager::CalcCredits(CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                        CTaxData_Form*, CTaxData_Form*, const QList<CTaxData_Form*>&,
                                        CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
}
int CProvincialTaxManager::BeforeFormCalculate(int, CTaxData_Form*) { return 0; }
int CProvincialTaxManager::AfterFormCalculate(int, CTaxData_Form*) { return 0; }
void CProvincialTaxManager::UpdateReturnInfo(bool, CTaxData_Form*, CTaxData_Form*) {}
void CProvincialTaxManager::ExchangeSpouseDataStep2(CProvincialTaxManager*) {}
void CProvincialTaxManager::ExchangeSpouseDataStep4(CProvincialTaxManager*) {}
void CProvincialTaxManager::ExchangeSpouseDataStep5(CProvincialTaxManager*) {}

// 0 means the default never blocks electronic filing.
int CProvincialTaxManager::GetFilingBlockCode() { return 0; }

// Returns false without touching amount, so a caller must not read amount after a false result.
bool CProvincialTaxManager::GetAmountByCode(int, double&) { return false; }
int CProvincialTaxManager::GetValueQuery1(int) { return 0; }
int CProvincialTaxManager::GetValueQuery2(int) { return 0; }
void CProvincialTaxManager::SetAmountByCode(int, double) {}

// The validation and warning defaults append nothing to the lists they receive.
void CProvincialTaxManager::ValidateForms(QStringList&, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*,
                                          CTaxData_Form*, CTaxData_Form*, CTaxData_Form*, CTaxData_Form*)
{
}
void CProvincialTaxManager::CrossCheckCouple(QStringList&, CProvincialTaxManager*) {}
void CProvincialTaxManager::GetWarnings(CTaxData_Form*, CTaxData_Form*, QStringList&) {}
void CProvincialTaxManager::FinishReturnInfo(CTaxData_Form*, int, CTaxData_Form*, CTaxData_Form*) {}
void CProvincialTaxManager::GetIncomeThresholds(QList<double>&) {}

// True means the default never reports an unused credit.
bool CProvincialTaxManager::AreNonRefundableCreditsUsed() { return true; }

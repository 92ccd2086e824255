/*
 * Runs T1 operations by casting the form base to TaxData_T1New, or to TaxData_T778New for the T778
 * sync. A null object or a form of another class gives false, 0.0, an empty name or no action.
 */
#include "T1Fields.h"

#include <CString.h>
#include <CTaxData_Form.h>
#include <TaxData_T778New.h>

namespace {
const TaxData_T1New* asT1(const CTaxData_Form* form)
{
    return dynamic_cast<const TaxData_T1New*>(form);
}
}

QString T1Fields::fullName(const CTaxData_Form* t1)
{
    if (const TaxData_T1New* t = asT1(t1))
        return t->ConstructFullName();
    // A non-T1 form still gets a name from its FirstName and LastName texts; null gives an empty
    // string.
    return t1 ? t1->GetText(FirstName) + QLatin1Char(' ') + t1->GetText(LastName) : QString();
}

double T1Fields::signedBalance(const CTaxData_Form* t1)
{
    // The result is positive when tax is owing and negative for a refund. Owing 300 with refund 0
    // gives 300; owing 0 with refund 120 gives -120.
    return t1 ? t1->GetAmount(BalanceOwing) - t1->GetAmount(Refund) : 0.0;
}

bool T1Fields::canClaimSpouse(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->CanClaimSpouse();
}

bool T1Fields::hasSpouse(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->HasSpouse();
}

bool T1Fields::isWidowedInTaxYear(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->IsWidowedInTaxYear();
}

bool T1Fields::isPostBankrupt(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->IsPostBankrupt();
}

bool T1Fields::nonRefundableCreditsUsed(const CTaxData_Form* t1)
{
    const TaxData_T1New* t = asT1(t1);
    return t && t->IsNonRefTaxCreditAllUsed();
}

void T1Fields::syncMailingAddress(CTaxData_Form* target, const CTaxData_Form* source)
{
    auto* t = dynamic_cast<TaxData_T1New*>(target);
    const TaxData_T1New* s = asT1(source);
    // Both objects must be T1s; otherwise nothing is copied.
    if (t && s)
        t->SyncWithSpouseMailingAddr(s);
}

void T1Fields::syncT778(CTaxData_Form* target, const CTaxData_Form* source)
{
    auto* t = dynamic_cast<TaxData_T778New*>(target);
    const auto* s = dynamic_cast<const TaxData_T778New*>(source);
    // Both objects must be T778s; otherwise nothing is copied.
    if (t && s)
        t->SyncWithSpouseT778(s);
}

/*
 * Implements the household return: it owns self, spouse and the dependants record both persons
 * point at, and routes almost every call to the current person chosen by SetCurrentPerson.
 * Couple-wide operations such as coupling, province change, balance and summary texts read both
 * persons, but they look at the spouse only when IsCoupled finds the right pair of forms. Sharing
 * a form or slip links entries of the two persons by id through shareLink, and unsharing clears
 * both ends. The current person starts as SelfIndex and returns to it on Clear.
 */
#include "FamilyTaxData.h"

#include "IndividualTaxData.h"
#include "ModelLinks.h"

#include <CTaxData_Form.h>

#include <QComboBox>
#include <QVariant>
#include <TaxData_T1New.h>
#include <TaxData_T778New.h>
#include <DependantInfoStruct.h>
#include <TypeTables.h>

FamilyTaxData::FamilyTaxData(int mode_)
    : mode(mode_)
{
    // The dependants record is created first because both persons are built with its pointer; the
    // destructor deletes it last.
    dependants = new DependantInfoStruct;
    self = new IndividualTaxData(dependants, mode);
    spouse = new IndividualTaxData(dependants, mode);
}

FamilyTaxData::~FamilyTaxData()
{
    Clear();
    delete self;
    delete spouse;
    delete dependants;
}

FamilyTaxData& FamilyTaxData::operator=(const FamilyTaxData& other)
{
    if (this == &other)
        return *this;
    *self = *other.self;
    *spouse = *other.spouse;
    currentPerson = other.currentPerson;
    // The record is copied by value only when the two households hold different records, so this
    // household keeps the pointer its persons were built with.
    if (dependants != other.dependants)
        *dependants = *other.dependants;
    return *this;
}

void FamilyTaxData::Clear()
{
    dependants->FreeData();
    self->Clear();
    spouse->Clear();
    // Clearing always leaves the taxpayer shown.
    currentPerson = SelfIndex;
}

bool FamilyTaxData::UpdateFrom(const FamilyTaxData& other)
{
    if (this == &other)
        return true;
    // Both copies run before their results are combined, so the spouse is copied even when the
    // self copy reports failure; the current person is taken over either way.
    const bool a = self->CopyDataFrom(*other.self);
    const bool b = spouse->CopyDataFrom(*other.spouse);
    currentPerson = other.currentPerson;
    return a && b;
}

bool FamilyTaxData::IsSameAs(const FamilyTaxData& other) const
{
    return self->IsSameAs(*other.self) && spouse->IsSameAs(*other.spouse)
        && *dependants == *other.dependants;
}

bool FamilyTaxData::IsDifferentFrom(const FamilyTaxData& other) const
{
    // True when either person's own comparison reports a difference.
    return self->IsDifferentFrom(*other.self) || spouse->IsDifferentFrom(*other.spouse);
}

// ---------------------------------------------------------------- persons

IndividualTaxData* FamilyTaxData::GetPerson(int index) const
{
    // Only the two index constants map to a person; any other value, such as 0, gives null.
    if (index == SelfIndex)
        return self;
    if (index == SpouseIndex)
        return spouse;
    return nullptr;
}

int FamilyTaxData::SetCurrentPerson(int index)
{
    if (index == SelfIndex || index == SpouseIndex)
        currentPerson = index;
    return currentPerson;
}

bool FamilyTaxData::IsCoupled() const
{
    if (!spouse)
        return false;
    // Self with a type 1 form needs the spouse to have one too; without it, a spouse form of type
    // 161 alone makes the household coupled. Example: self lacking type 1 and spouse holding 161
    // gives true.
    if (self->HasForm(1))
        return spouse->HasForm(1);
    return spouse->HasForm(161);
}

bool FamilyTaxData::CoupleWith(const FamilyTaxData& other)
{
    // The spouse is emptied and replaced by a copy of the other household's self.
    spouse->Clear();
    *spouse = *other.self;
    // Links of the old pairing would point at unrelated entries of the new spouse.
    for (IndividualTaxData* p : { self, spouse }) {
        for (TaxFormEntry* e : p->forms)
            e->shareLink = 0;
        for (TaxFormEntry* e : p->slips)
            e->shareLink = 0;
    }
    self->SetCoupledFlag(true);
    spouse->SetCoupledFlag(true);
    const int selfStatus = self->GetMaritalStatus();
    const int spouseStatus = spouse->GetMaritalStatus();
    // A self status of 0 or 1 goes to the spouse; failing that, a spouse status of 0 or 1 goes to
    // self; otherwise both become 0. Example: self 3 and spouse 1 leave both at 1.
    if (selfStatus == 0 || selfStatus == 1) {
        spouse->SetMaritalStatus(selfStatus);
    } else if (spouseStatus == 0 || spouseStatus == 1) {
        self->SetMaritalStatus(spouseStatus);
    } else {
        self->SetMaritalStatus(0);
        spouse->SetMaritalStatus(0);
    }
    return true;
}

QList<IndividualTaxData*> FamilyTaxData::PersonsToChangeProvince(int newProvince, bool bothPersons) const
{
    QList<IndividualTaxData*> persons;
    // Both persons are taken only for a coupled household; otherwise the current person alone is
    // taken, even when bothPersons is set.
    if (bothPersons && IsCoupled())
        persons = { self, spouse };
    else if (IndividualTaxData* p = GetCurrentPerson())
        persons = { p };
    // Walking backwards keeps the indexes valid while removing. Example: both persons with the
    // spouse already in newProvince leaves only self.
    for (int i = persons.size() - 1; i >= 0; --i) {
        if (persons[i]->province == newProvince)
            persons.removeAt(i);
    }
    return persons;
}

void FamilyTaxData::ChangeProvince(int /*oldProvince*/, int newProvince, bool bothPersons)
{
    // Each person leaves its own main province: the two persons of a couple
    // may live in different provinces, and a form of the one it leaves must
    // not stay beside the new province's.
    for (IndividualTaxData* p : PersonsToChangeProvince(newProvince, bothPersons))
        p->ChangeProvince(p->province, newProvince);
}

// ---------------------------------------------------------------- texts

namespace {
double balanceOf(const IndividualTaxData* p)
{
    double b = 0.0;
    // b starts at 0.0, so a lookup that leaves it untouched yields 0; the texts below show amount
    // 483 as balance due when it is positive and as a refund otherwise.
    p->GetAmountById(483, b);
    return b;
}
}

void FamilyTaxData::GetPersonNames(QString& selfName, QString& spouseName) const
{
    // The spouse's name is read only for a coupled household and is emptied otherwise.
    self->GetStringById(17, selfName);
    if (IsCoupled())
        spouse->GetStringById(17, spouseName);
    else
        spouseName.clear();
}

void FamilyTaxData::FormatBalanceText(const QString& name, double balance, QString& text)
{
    // Zero and negative balances show as a refund with the sign flipped. Example: a name with
    // -125.5 gives "name [Refund: 125.50]".
    if (balance > 0)
        text = CString::sprintf2023("%s [Bal. Due: %.2f]", name.toUtf8().constData(), balance);
    else
        // 0.0 - balance: a balance of 0 shows as 0.00, not -0.00.
        text = CString::sprintf2023("%s [Refund: %.2f]", name.toUtf8().constData(), 0.0 - balance);
}

void FamilyTaxData::GetBalanceTexts(QString& selfText, QString& spouseText, QString& familyText) const
{
    QString name;
    self->GetStringById(11, name);
    const double selfBalance = balanceOf(self);
    FormatBalanceText(name, selfBalance, selfText);
    // A single household gets only the self text; the other two are emptied.
    if (!IsCoupled()) {
        spouseText.clear();
        familyText.clear();
        return;
    }
    QString spouseName;
    spouse->GetStringById(11, spouseName);
    const double spouseBalance = balanceOf(spouse);
    FormatBalanceText(spouseName, spouseBalance, spouseText);
    // The family line uses the sum of both balances. Example: self 200 and spouse -350 give
    // "Family [Refund: 150.00]".
    FormatBalanceText(QStringLiteral("Family"), selfBalance + spouseBalance, familyText);
}

void FamilyTaxData::GetRefundTotals(double& selfBalance, double& spouseBalance, double& total) const
{
    // All three start at 0, so a coupled household missing either T1 reports zeros, and a single
    // household leaves the spouse balance at 0 with total equal to self's.
    selfBalance = spouseBalance = total = 0.0;
    if (IsCoupled()) {
        if (!self->GetT1() || !spouse->GetT1())
            return;
        selfBalance = balanceOf(self);
        spouseBalance = balanceOf(spouse);
        total = selfBalance + spouseBalance;
        return;
    }
    selfBalance = balanceOf(self);
    total = selfBalance;
}

void FamilyTaxData::GetNotFiledText(QString& text) const
{
    QList<IndividualTaxData*> persons { self };
    if (IsCoupled())
        persons << spouse;
    // text is appended to, not cleared. A person without a T1 or with filing status 1 or 3 adds
    // nothing; status 2 is labelled amended and any other status not filed/unknown, each entry
    // followed by two spaces.
    for (IndividualTaxData* p : persons) {
        CTaxData_Form* t1 = p->GetT1();
        if (!t1)
            continue;
        const int status = t1->GetInt(TaxData_T1New::FILING_STATUS);
        if (status == 1 || status == 3)
            continue;
        text += p->GetT1Form() ? p->GetT1Form()->ConstructFullName() : QString();
        text += status == 2 ? QStringLiteral(": (amended)") : QStringLiteral(": (not filed/unknown)");
        text += QStringLiteral("  ");
    }
}

CString FamilyTaxData::GetSummaryText() const
{
    if (!IsCoupled())
        return self->GetSummaryText();
    if (!self->GetT1() || !spouse->GetT1())
        return CString("No tax return is opened.");
    // The four amounts are summed over both persons and printed in order under the labels below.
    double sum[4] = { 0, 0, 0, 0 };
    const int ids[4] = { 150, 236, 260, 483 };
    for (IndividualTaxData* p : { self, spouse }) {
        for (int i = 0; i < 4; ++i) {
            double v = 0.0;
            p->GetAmountById(ids[i], v);
            sum[i] += v;
        }
    }
    // A negative last sum prints as a positive refund. Example: balances -300 and 100 sum to -200
    // and print [Refund]=200.00.
    if (sum[3] < 0)
        return CString::sprintf2023(
            "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f", sum[0], sum[1], sum[2], -sum[3]);
    return CString::sprintf2023(
        "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f", sum[0], sum[1], sum[2], sum[3]);
}

CString FamilyTaxData::GetFileNameTag() const
{
    CString tag = self->GetFileNameTag();
    // A coupled household joins both tags with an underscore, as selfTag_spouseTag.
    if (IsCoupled())
        tag += QStringLiteral("_") + spouse->GetFileNameTag();
    return tag;
}

int FamilyTaxData::FillPersonCombo(QComboBox* combo, bool showSpouse)
{
    if (!combo)
        return 0;
    combo->clear();
    QString name;
    self->GetStringById(17, name);
    // Each item carries its person index as data, and an empty name falls back to a placeholder
    // label.
    combo->addItem(name.isEmpty() ? QStringLiteral("(self)") : name, QVariant(SelfIndex));
    if (IsCoupled()) {
        QString spouseName;
        spouse->GetStringById(17, spouseName);
        combo->addItem(spouseName.isEmpty() ? QStringLiteral("(spouse/common-law)") : spouseName, QVariant(SpouseIndex));
    }
    // The current person follows the chosen entry, so the combo and the household agree; the
    // result is the item count.
    if (showSpouse) {
        currentPerson = SpouseIndex;
        combo->setCurrentIndex(1);
    } else {
        currentPerson = SelfIndex;
        combo->setCurrentIndex(0);
    }
    return combo->count();
}

// ---------------------------------------------------------------- password

bool FamilyTaxData::HasPassword() const
{
    // Only self's record decides, and a stored password counts only in files whose version is
    // above 66033.
    return self->fileVersion > 66033 && !self->password.isEmpty();
}

bool FamilyTaxData::CheckPassword(const QString& text) const
{
    // Compares without regard to case; CompareNoCase gives 0 for equal texts.
    return self->password.CompareNoCase(text) == 0;
}

// ---------------------------------------------------------------- addable forms

void FamilyTaxData::GetLoadedProvinces(QList<int>& provinces) const
{
    (currentPerson == SpouseIndex ? spouse : self)->GetLoadedProvinces(provinces);
}

void FamilyTaxData::GetAddableForms(const QList<int>& provinces, QList<int>& formTypes)
{
    ModelLinks::addableForms(provinces, formTypes);
}

// ---------------------------------------------------------------- other operations

void FamilyTaxData::MakeTestPrintReturn()
{
    self->MakeTestPrintReturn();
    // Self builds the test-print return; the spouse only has its testPrintMarker set to 1.
    spouse->testPrintMarker = 1;
}

bool FamilyTaxData::SyncSpouseMailingAddress()
{
    if (!IsCoupled())
        return false;
    // The other person's T1 takes its mailing address from the current person's; the result is
    // false when the household is not coupled or either T1 form is missing.
    const TaxData_T1New* mine = GetCurrentPerson()->GetT1Form();
    TaxData_T1New* other = GetOtherPerson()->GetT1Form();
    if (!mine || !other)
        return false;
    other->SyncWithSpouseMailingAddr(mine);
    return true;
}

bool FamilyTaxData::SyncSpouseT778()
{
    if (!IsCoupled())
        return false;
    // The type 13 form of each person is cast to TaxData_T778New, and the other person's form is
    // synced only when both casts succeed.
    const auto* mine = dynamic_cast<const TaxData_T778New*>(GetCurrentPerson()->FindForm(13));
    auto* other = dynamic_cast<TaxData_T778New*>(GetOtherPerson()->FindForm(13));
    if (!mine || !other)
        return true;
    other->SyncWithSpouseT778(mine);
    return false;
}

int FamilyTaxData::UpdatePreparerInfo()
{
    GetCurrentPerson()->UpdatePreparerInfo();
    GetOtherPerson()->UpdatePreparerInfo();
    return 0;
}

// ---------------------------------------------------------------- forwarders

bool FamilyTaxData::HasForm(int type) const
{
    // Only these two forwarders check for null; the others rely on currentPerson holding SelfIndex
    // or SpouseIndex, for which GetCurrentPerson is non-null.
    IndividualTaxData* p = GetCurrentPerson();
    return p && p->HasForm(type);
}

int FamilyTaxData::CountForms(int type) const
{
    IndividualTaxData* p = GetCurrentPerson();
    return p ? p->CountForms(type) : 0;
}

CTaxData_Form* FamilyTaxData::GetForm(int type, int id, bool create)
{
    return GetCurrentPerson()->GetForm(type, id, create);
}

TaxFormEntry* FamilyTaxData::GetFormEntry(int type, int id, bool create)
{
    return GetCurrentPerson()->GetFormEntry(type, id, create);
}

TaxFormEntry* FamilyTaxData::AddForm(int type, int id, bool append, int shareLink, bool prefill)
{
    TaxFormEntry* e = GetCurrentPerson()->AddForm(type, id, append, shareLink, prefill);
    // In a coupled household, adding a type 118 form also makes sure the other person has one,
    // created when absent; the current person's entry is returned.
    if (IsCoupled() && type == 118)
        GetOtherPerson()->GetFormEntry(118, 0, true);
    return e;
}

TaxFormEntry* FamilyTaxData::AddSlip(int slipType, int id, int shareLink)
{
    return GetCurrentPerson()->AddSlip(slipType, id, shareLink);
}

TaxNoteEntry* FamilyTaxData::AddNote(int key)
{
    return GetCurrentPerson()->AddNote(key);
}

void FamilyTaxData::RemoveNote(CTaxData_Form* note)
{
    GetCurrentPerson()->RemoveNote(note);
}

void FamilyTaxData::RemoveSlip(CTaxData_Form* slip)
{
    GetCurrentPerson()->RemoveSlip(slip);
}

void FamilyTaxData::RemoveForm(CTaxData_Form* form, bool withCounterpart)
{
    // This overload always takes the form out of the list.
    GetCurrentPerson()->RemoveForm(form, true, withCounterpart);
}

void FamilyTaxData::RemoveForm(CTaxData_Form* form, bool fromList, bool withCounterpart)
{
    GetCurrentPerson()->RemoveForm(form, fromList, withCounterpart);
}

int FamilyTaxData::GetProvCounterpartFormType(int type) const
{
    return GetCurrentPerson()->GetProvCounterpartFormType(type);
}

CString FamilyTaxData::GetPersonSummary(int option) const
{
    return GetCurrentPerson()->GetSummaryText(option);
}

bool FamilyTaxData::GetStringById(int id, QString& text) const
{
    return GetCurrentPerson()->GetStringById(id, text);
}

bool FamilyTaxData::GetAmountById(int id, double& amount) const
{
    return GetCurrentPerson()->GetAmountById(id, amount);
}

bool FamilyTaxData::GetIntById(int id, int& value) const
{
    return GetCurrentPerson()->GetIntById(id, value);
}

int FamilyTaxData::SetStringById(int id, const QString& text)
{
    return GetCurrentPerson()->SetStringById(id, text);
}

int FamilyTaxData::SetValueById(int id, int flag, double value)
{
    const int r = GetCurrentPerson()->SetValueById(id, flag, value);
    // Ids 10321 and 10322 are written to both persons of a coupled household with the same flag
    // and value; only the current person's result is returned.
    if ((id == 10321 || id == 10322) && IsCoupled())
        GetOtherPerson()->SetValueById(id, flag, value);
    return r;
}

CString FamilyTaxData::GetNameForFile() const
{
    return GetCurrentPerson()->GetNameForFile();
}

void FamilyTaxData::SetFilingResult(int formType, int result, const QString& text)
{
    GetCurrentPerson()->SetFilingResult(formType, result, text);
}

// ---------------------------------------------------------------- sharing

bool FamilyTaxData::IsFormShared(const CTaxData_Form* form) const
{
    return IsCoupled() && GetCurrentPerson()->GetFormShareLink(form) > 0;
}

bool FamilyTaxData::IsSlipShared(const CTaxData_Form* slip) const
{
    return IsCoupled() && GetCurrentPerson()->GetSlipShareLink(slip) > 0;
}

void FamilyTaxData::ShareForm(CTaxData_Form* form, int)
{
    if (!form)
        return;
    IndividualTaxData* me = GetCurrentPerson();
    IndividualTaxData* other = GetOtherPerson();
    const int type = form->getFormType();
    TaxFormEntry* mine = me->FindFormEntryOf(form);
    // Only sharable types whose entry has a positive id can be linked, because that id is what the
    // other side stores.
    if (!::IsFormSharable(type) || !mine || mine->id <= 0)
        return;
    // A form that is not an SFD form links to the other person's entry of that type (id 0, created
    // when absent), each side storing the other's id; without such an entry, mine's link becomes
    // 0.
    if (!::IsSFDForm(type)) {
        TaxFormEntry* theirs = other->GetFormEntry(type, 0, true);
        if (theirs)
            theirs->shareLink = mine->id;
        mine->shareLink = theirs ? theirs->id : 0;
        return;
    }
    // An SFD form gets a fresh copy in the other person under its next id, linked back to mine and
    // filled from this form; mine then links to the copy.
    TaxFormEntry* copy = other->AddForm(type, other->GetNextId(), true, mine->id, true);
    if (!copy)
        return;
    if (copy->object)
        copy->object->CopyFrom(form);
    mine->shareLink = copy->id;
}

bool FamilyTaxData::UnshareForm(CTaxData_Form* form)
{
    if (!form)
        return false;
    IndividualTaxData* me = GetCurrentPerson();
    TaxFormEntry* mine = me->FindFormEntryOf(form);
    if (!mine)
        return false;
    // The other person's back link, found by type and mine's link id, is cleared first; the result
    // is that of clearing mine.
    if (mine->shareLink > 0)
        if (TaxFormEntry* theirs = GetOtherPerson()->GetFormEntryById(mine->type, mine->shareLink))
            theirs->shareLink = 0;
    return me->SetFormShareLink(form, 0);
}

void FamilyTaxData::ShareSlip(CTaxData_Form* slip, int)
{
    if (!slip)
        return;
    IndividualTaxData* me = GetCurrentPerson();
    IndividualTaxData* other = GetOtherPerson();
    TaxFormEntry* mine = me->FindSlipEntryOf(slip);
    // A slip always gets a new copy in the other person, linked back by mine's id; unsharable
    // types and non-positive ids do nothing.
    if (!mine || mine->id <= 0 || !::IsSlipSharable(mine->type))
        return;
    TaxFormEntry* copy = other->AddSlip(mine->type, other->GetNextId(), mine->id);
    if (!copy)
        return;
    if (copy->object)
        copy->object->CopyFrom(slip);
    mine->shareLink = copy->id;
}

bool FamilyTaxData::UnshareSlip(CTaxData_Form* slip)
{
    if (!slip)
        return false;
    IndividualTaxData* me = GetCurrentPerson();
    TaxFormEntry* mine = me->FindSlipEntryOf(slip);
    if (!mine)
        return false;
    // The other person's back link is cleared first; the result is that of clearing mine.
    if (mine->shareLink > 0)
        if (TaxFormEntry* theirs = GetOtherPerson()->GetSlipEntryById(mine->type, mine->shareLink))
            theirs->shareLink = 0;
    return me->SetSlipShareLink(slip, 0);
}

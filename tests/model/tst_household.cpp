// The household return: the two persons, coupling, the texts it builds, the
// password, the forms the user may add and the forwarders to the current
// person.

#include "ModelTestEnv.h"

#include <ReturnFixtureBuilder.h>

#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>

#include <DependantInfoStruct.h>
#include <TaxData_T1032_New.h>
#include <TypeTables.h>

#include <QComboBox>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <TaxData_T1New.h>

using namespace ModelTestEnv;

namespace {

using Household = std::unique_ptr<FamilyTaxData>;

// Ann Lee (refund 300.25) and, when coupled, Bob Ray (balance owing 100).
Household couple(bool coupled = true)
{
    // Province 9. Ann has total, net and taxable income of 50000, 48000 and 47000 and a refund of
    // 300.25; Bob has 30000, 29000 and 28000.5 with 100 owing. Together that is 80000, 77000 and
    // 75000.50, and a family refund of 300.25 - 100 = 200.25.
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
        .on(1)
        .amount(TaxData_T1New::L_15000, 50000)
        .amount(TaxData_T1New::L_23600, 48000)
        .amount(TaxData_T1New::L_26000, 47000)
        .amount(TaxData_T1New::L_48400, 300.25);
    if (coupled)
        b.spouse(9)
            .name(QStringLiteral("Bob"), QStringLiteral("Ray"))
            .on(1)
            .amount(TaxData_T1New::L_15000, 30000)
            .amount(TaxData_T1New::L_23600, 29000)
            .amount(TaxData_T1New::L_26000, 28000.5)
            .amount(TaxData_T1New::L_48500, 100);
    // The household takes ownership of the object the builder returns.
    return Household(b.build());
}

}

class TestHousehold : public QObject
{
    Q_OBJECT

private slots:
    // Clears the stored settings before each test, so a value set by one test cannot reach the
    // next.
    void init() { CReturnSettings::clearValues(); }

    void freshHousehold();
    void isCoupled_data();
    void isCoupled();
    void currentPerson();
    void forwardersFollowTheCurrentPerson();
    void coupleRulesOfAddFormAndSetValueById();

    void coupleWith_data();
    void coupleWith();
    void coupleWithClearsShareLinks();

    void copyAndCompare();
    void updateFrom();
    void clear();

    void formatBalanceText_data();
    void formatBalanceText();
    void balanceAndRefundTexts();
    void notFiledText_data();
    void notFiledText();
    void summaryAndNames();
    void personCombo();

    void password_data();
    void password();
    void loadedProvincesAndAddableForms();
    void spouseSyncs();
};

void TestHousehold::freshHousehold()
{
    FamilyTaxData h;
    // Both persons point to the household's single dependants object; index -2 is self and -1 is
    // spouse.
    QVERIFY(h.self && h.spouse && h.dependants);
    QCOMPARE(h.self->dependants, h.dependants);
    QCOMPARE(h.spouse->dependants, h.dependants);
    QVERIFY(!h.IsCoupled());
    QCOMPARE(h.GetCurrentPersonIndex(), -2);
    QCOMPARE(h.GetCurrentPerson(), h.self);
    QCOMPARE(h.GetOtherPerson(), h.spouse);
    QCOMPARE(QString(h.GetSummaryText()), QStringLiteral("No tax return is opened."));
    QCOMPARE(QString(h.GetPersonSummary(0)), QStringLiteral("No tax return is opened."));

    FamilyTaxData withMode(3);
    QCOMPARE(withMode.mode, 3);
    QCOMPARE(withMode.GetCurrentPersonIndex(), -2);
}

void TestHousehold::isCoupled_data()
{
    // Going by the rows: both T1s couple; a spouse 161 couples only when self has no T1; any T1
    // alone does not.
    QTest::addColumn<bool>("selfT1");
    QTest::addColumn<bool>("spouseT1");
    QTest::addColumn<bool>("spouse161");
    QTest::addColumn<bool>("coupled");
    QTest::newRow("both T1") << true << true << false << true;
    QTest::newRow("self T1 only") << true << false << true << false;
    QTest::newRow("spouse T1 only") << false << true << false << false;
    QTest::newRow("spouse T1 and 161") << false << true << true << true;
    QTest::newRow("spouse 161 only") << false << false << true << true;
    QTest::newRow("nothing") << false << false << false << false;
}

void TestHousehold::isCoupled()
{
    QFETCH(bool, selfT1);
    QFETCH(bool, spouseT1);
    QFETCH(bool, spouse161);
    QFETCH(bool, coupled);
    FamilyTaxData h;
    if (selfT1)
        h.self->AddForm(1);
    if (spouseT1)
        h.spouse->AddForm(1);
    if (spouse161)
        appendEntry(*h.spouse, 161, 150, new ProbeForm(161));
    QCOMPARE(h.IsCoupled(), coupled);
}

void TestHousehold::currentPerson()
{
    FamilyTaxData h;
    QCOMPARE(h.GetPerson(-2), h.self);
    QCOMPARE(h.GetPerson(-1), h.spouse);
    QVERIFY(!h.GetPerson(0));
    // Only -2 and -1 name a person; any other index gives null.
    QVERIFY(!h.GetPerson(-3));
    QCOMPARE(h.SetCurrentPerson(-1), -1);
    QCOMPARE(h.GetCurrentPerson(), h.spouse);
    QCOMPARE(h.GetOtherPerson(), h.self);
    for (int bad : { 0, 1, -3, 11, 2 }) {
        // An invalid index is refused: the call returns the current index, which stays -1.
        QCOMPARE(h.SetCurrentPerson(bad), -1);
        QCOMPARE(h.GetCurrentPersonIndex(), -1);
    }
    QCOMPARE(h.SetCurrentPerson(-2), -2);
    QCOMPARE(h.GetOtherPerson(), h.spouse);
}

void TestHousehold::forwardersFollowTheCurrentPerson()
{
    Household h = couple();
    h->spouse->AddForm(96);
    double v = 0;
    QVERIFY(h->GetAmountById(483, v));
    // Ann's refund reads back negative through id 483, and Bob's balance owing reads back
    // positive.
    QCOMPARE(v, -300.25);
    h->SetCurrentPerson(-1);
    QVERIFY(h->GetAmountById(483, v));
    QCOMPARE(v, 100.0);
    QString text;
    QVERIFY(h->GetStringById(17, text));
    QCOMPARE(text, QStringLiteral("Bob Ray"));
    // The file name joins first and last name with an underscore.
    QCOMPARE(QString(h->GetNameForFile()), QStringLiteral("Bob_Ray"));
    QVERIFY(QString(h->GetPersonSummary()).endsWith(QStringLiteral("[Balance Due]=100.00")));
    int flag = -1;
    QVERIFY(h->GetIntById(10003, flag));
    QCOMPARE(flag, 0);
    QCOMPARE(h->SetStringById(10002, QStringLiteral("req")), 1);
    QVERIFY(h->HasForm(96));
    QCOMPARE(h->CountForms(96), 1);
    // Type 0 counts every form of the current person, here three.
    QCOMPARE(h->CountForms(0), 3);

    // Entries go to and come from the spouse.
    TaxFormEntry* slip = h->AddSlip(8, 0, 0);
    TaxNoteEntry* note = h->AddNote(4);
    TaxFormEntry* form = h->AddForm(4);
    QCOMPARE(h->spouse->slips.size(), 1);
    QCOMPARE(h->spouse->notes.size(), 1);
    QVERIFY(h->spouse->forms.contains(form));
    QCOMPARE(h->GetFormEntry(4), form);
    QCOMPARE(h->GetForm(4), form->object);
    QVERIFY(!h->self->HasForm(4));
    // The confirmation text goes to the current person's T1 only.
    h->SetFilingResult(1, 1, QStringLiteral("C9"));
    QCOMPARE(h->spouse->GetT1()->GetText(TaxData_T1New::CONFIRMATION), QStringLiteral("C9"));
    QVERIFY(h->self->GetT1()->GetText(TaxData_T1New::CONFIRMATION).isEmpty());
    QCOMPARE(h->GetProvCounterpartFormType(11), h->spouse->GetProvCounterpartFormType(11));
    QVERIFY(h->GetProvCounterpartFormType(11) > 0);
    // Removal goes by the object pointers that the Add calls returned.
    h->RemoveSlip(slip->object);
    h->RemoveNote(note->note);
    h->RemoveForm(form->object);
    QVERIFY(h->spouse->slips.isEmpty() && h->spouse->notes.isEmpty() && !h->spouse->HasForm(4));

    // The self again.
    h->SetCurrentPerson(-2);
    QVERIFY(h->GetStringById(17, text));
    QCOMPARE(text, QStringLiteral("Ann Lee"));
    QVERIFY(!h->HasForm(96));
}

void TestHousehold::coupleRulesOfAddFormAndSetValueById()
{
    // A coupled household: the other person gets a T1032 too, only once.
    Household h = couple();
    // In a couple, adding a T1032 for self also adds one for the spouse; adding another from the
    // spouse's side adds to the spouse only, giving 2 and 1.
    TaxFormEntry* mine = h->AddForm(118);
    QVERIFY(h->self->forms.contains(mine));
    QCOMPARE(h->spouse->CountFormsOfType(118), 1);
    h->SetCurrentPerson(-1);
    h->AddForm(118);
    QCOMPARE(h->spouse->CountFormsOfType(118), 2);
    QCOMPARE(h->self->CountFormsOfType(118), 1);
    h->SetCurrentPerson(-2);

    // The T1032 values go to both persons.
    h->spouse->RemoveForm(h->spouse->forms.last()->object);
    // The spouse's second T1032 has been removed, so each person has one; ids 10321 and 10322 are
    // written to both and each call returns 1.
    QCOMPARE(h->SetValueById(10321, 0, 1500.0), 1);
    QCOMPARE(h->self->GetForm(118)->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT), 1500.0);
    QCOMPARE(h->spouse->GetForm(118)->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT), 1500.0);
    QCOMPARE(h->SetValueById(10322, 1), 1);
    QCOMPARE(h->spouse->GetForm(118)->GetInt(TaxData_T1032_New::FLAG), 1);
    // Other ids stay with the current person.
    QCOMPARE(h->SetValueById(3, 1), 1);
    QCOMPARE(h->self->GetT1()->GetInt(TaxData_T1New::MULTI_YEAR), 1);
    QCOMPARE(h->spouse->GetT1()->GetInt(TaxData_T1New::MULTI_YEAR), 0);

    // A single household: the spouse's return is left alone.
    Household s = couple(false);
    // Single: the spouse's own T1032 is neither duplicated nor given the 700.
    s->spouse->AddForm(118);
    s->AddForm(118);
    QCOMPARE(s->spouse->CountFormsOfType(118), 1);
    QCOMPARE(s->SetValueById(10321, 0, 700.0), 1);
    QCOMPARE(s->spouse->GetForm(118)->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT), 0.0);
    Household t = couple(false);
    t->AddForm(118);
    // Single: adding a T1032 for self adds none for the spouse.
    QVERIFY(!t->spouse->HasForm(118));
}

// ---------------------------------------------------------------- coupling

void TestHousehold::coupleWith_data()
{
    // Going by the rows, both persons end with the same status: 1 when one side had 1 and neither
    // had 0, otherwise 0, unset included.
    QTest::addColumn<int>("selfStatus");
    QTest::addColumn<int>("otherStatus");
    QTest::addColumn<int>("selfAfter");
    QTest::addColumn<int>("spouseAfter");
    QTest::newRow("married, single") << 0 << 5 << 0 << 0;
    QTest::newRow("common-law, single") << 1 << 5 << 1 << 1;
    QTest::newRow("married, common-law") << 0 << 1 << 0 << 0;
    QTest::newRow("single, common-law") << 5 << 1 << 1 << 1;
    QTest::newRow("divorced, married") << 3 << 0 << 0 << 0;
    QTest::newRow("single, single") << 5 << 5 << 0 << 0;
    QTest::newRow("widowed, separated") << 2 << 4 << 0 << 0;
    QTest::newRow("unset, unset") << -1 << -1 << 0 << 0;
}

void TestHousehold::coupleWith()
{
    QFETCH(int, selfStatus);
    QFETCH(int, otherStatus);
    QFETCH(int, selfAfter);
    QFETCH(int, spouseAfter);
    Household h(ReturnFixtureBuilder(9).name(QStringLiteral("Ann"), QStringLiteral("Lee")).form(4).build());
    h->self->SetMaritalStatus(selfStatus);
    // The spouse's form list is replaced, so afterwards its types equal those of the other
    // household's self.
    h->spouse->AddForm(12); // replaced by the copy
    // The dependant count, the current index and the other household's status all come through the
    // coupling unchanged.
    h->dependants->AllocData(2);
    h->SetCurrentPerson(-1);
    Household other(ReturnFixtureBuilder(1).name(QStringLiteral("Bob"), QStringLiteral("Ray")).form(7).build());
    other->self->SetMaritalStatus(otherStatus);

    QVERIFY(h->CoupleWith(*other));
    QVERIFY(h->IsCoupled());
    QCOMPARE(ModelTestEnv::types(h->spouse->forms), ModelTestEnv::types(other->self->forms));
    // The spouse's province comes from the other household (1), not from this one (9).
    QCOMPARE(h->spouse->province, 1);
    QCOMPARE(h->self->GetMaritalStatus(), selfAfter);
    QCOMPARE(h->spouse->GetMaritalStatus(), spouseAfter);
    // The other household keeps its own status.
    QCOMPARE(other->self->GetMaritalStatus(), otherStatus);
    // Both persons are marked coupled, and each of their form objects reports a coupled return.
    for (IndividualTaxData* p : { h->self, h->spouse }) {
        QVERIFY(p->coupled);
        for (const TaxFormEntry* e : p->forms)
            QVERIFY(e->object->isCoupledReturn());
    }
    QCOMPARE(h->GetCurrentPersonIndex(), -1);
    QCOMPARE(h->dependants->nCount, 2);
}

void TestHousehold::coupleWithClearsShareLinks()
{
    // Ann's T2125 still points at entry 105 of an earlier spouse; Bob's
    // return has an unrelated T2125 with that very id, and a slip shared in
    // his own earlier couple.
    Household h(ReturnFixtureBuilder(9).form(125).build());
    // Ann's form and slip keep links from an earlier couple, and Bob's entries carry ids that
    // those links could wrongly resolve to.
    h->self->forms.last()->shareLink = 105;
    TaxFormEntry* slip = h->self->AddSlip(8, 0, 0);
    slip->shareLink = 140;
    // Bob's T2125 has id 105, the same as Ann's stale link, so a kept link would point at an
    // unrelated form.
    Household other(ReturnFixtureBuilder(9).form(125, 105).slip(8, 140).build());
    other->self->forms.last()->shareLink = 222;
    other->self->slips.last()->shareLink = 333;

    h->CoupleWith(*other);
    for (IndividualTaxData* p : { h->self, h->spouse }) {
        for (const TaxFormEntry* e : p->forms)
            QCOMPARE(e->shareLink, 0);
        for (const TaxFormEntry* e : p->slips)
            QCOMPARE(e->shareLink, 0);
    }
    // With its links cleared, the form no longer counts as shared.
    QVERIFY(!h->IsFormShared(h->self->forms.last()->object));
    // The other household keeps its links.
    QCOMPARE(other->self->forms.last()->shareLink, 222);
}

// ---------------------------------------------------------------- copy

void TestHousehold::copyAndCompare()
{
    Household h = couple();
    h->SetCurrentPerson(-1);
    // The view state is not copied: the copy keeps a default CPersonalSettings.
    h->viewState.SetViewState(1, 4, 5);
    h->dependants->AllocData(1);
    h->dependants->pData[0].SetFirstName(QStringLiteral("Kid"));

    FamilyTaxData copy;
    // Assignment copies the dependants into a new object and points the copy's persons at that
    // one.
    copy = *h;
    QVERIFY(copy.IsSameAs(*h));
    QVERIFY(!copy.IsDifferentFrom(*h));
    QCOMPARE(copy.GetCurrentPersonIndex(), -1);
    QCOMPARE(copy.dependants->nCount, 1);
    QVERIFY(copy.dependants != h->dependants);
    QCOMPARE(copy.self->dependants, copy.dependants);
    QVERIFY(copy.viewState == CPersonalSettings()); // the view state stays
    QVERIFY(copy.IsCoupled());

    // Only the dependants changed: the same for the unsaved-changes test, not
    // for IsSameAs.
    copy.dependants->pData[0].SetFirstName(QStringLiteral("Other"));
    QVERIFY(!copy.IsDifferentFrom(*h));
    QVERIFY(!copy.IsSameAs(*h));

    // A change in either person is a difference.
    copy = *h;
    // Copying again restores equality before the spouse's amount is changed.
    copy.spouse->GetT1()->SetAmount(TaxData_T1New::L_15000, 1);
    QVERIFY(copy.IsDifferentFrom(*h));
    QVERIFY(!copy.IsSameAs(*h));

    // Assigning a household to itself keeps it.
    FamilyTaxData& alias = copy;
    // Self-assignment keeps the forms and the changed amount of 1.
    copy = alias;
    QCOMPARE(copy.self->forms.size(), h->self->forms.size());
    QCOMPARE(copy.spouse->GetT1()->GetAmount(TaxData_T1New::L_15000), 1.0);
}

void TestHousehold::updateFrom()
{
    Household h = couple();
    FamilyTaxData snap;
    snap = *h;
    h->self->GetT1()->SetAmount(TaxData_T1New::L_15000, 1);
    h->spouse->GetT1()->SetAmount(TaxData_T1New::L_15000, 2);
    h->SetCurrentPerson(-1);
    // UpdateFrom copies values and the current index, and returns true when the form structure
    // matches.
    QVERIFY(snap.UpdateFrom(*h));
    QVERIFY(snap.IsSameAs(*h));
    QCOMPARE(snap.GetCurrentPersonIndex(), -1);

    // A structure that differs: false, but both persons were tried.
    h->spouse->AddForm(4);
    h->self->GetT1()->SetAmount(TaxData_T1New::L_15000, 3);
    h->SetCurrentPerson(-2);
    QVERIFY(!snap.UpdateFrom(*h));
    QCOMPARE(snap.self->GetT1()->GetAmount(TaxData_T1New::L_15000), 3.0);
    QCOMPARE(snap.GetCurrentPersonIndex(), -2);
    // Updating from itself succeeds.
    QVERIFY(snap.UpdateFrom(snap));
}

void TestHousehold::clear()
{
    Household h = couple();
    h->dependants->AllocData(3);
    h->SetCurrentPerson(-1);
    IndividualTaxData* self = h->self;
    // Clear keeps the person objects and the province but empties the forms and dependants and
    // resets the index to -2.
    h->Clear();
    QCOMPARE(h->self, self);
    QVERIFY(h->self->forms.isEmpty() && h->spouse->forms.isEmpty());
    QCOMPARE(h->dependants->nCount, 0);
    QCOMPARE(h->GetCurrentPersonIndex(), -2);
    QCOMPARE(h->self->province, 9); // kept by the person
}

// ---------------------------------------------------------------- texts

void TestHousehold::formatBalanceText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("balance");
    QTest::addColumn<QString>("text");
    // A positive balance gives "Bal. Due" and zero or negative gives "Refund" with the absolute
    // value. Two decimals are rounded after the sign is chosen: -3.456 gives 3.46 and 0.001 gives
    // "Bal. Due: 0.00". The old text is replaced.
    QTest::newRow("balance due") << QStringLiteral("Ann") << 12.5 << QStringLiteral("Ann [Bal. Due: 12.50]");
    QTest::newRow("zero") << QStringLiteral("Ann") << 0.0 << QStringLiteral("Ann [Refund: 0.00]");
    QTest::newRow("refund") << QStringLiteral("Ann") << -3.456 << QStringLiteral("Ann [Refund: 3.46]");
    QTest::newRow("tiny due") << QStringLiteral("Family") << 0.001 << QStringLiteral("Family [Bal. Due: 0.00]");
    QTest::newRow("accents") << QStringLiteral("Zoë") << 1.0 << QStringLiteral("Zoë [Bal. Due: 1.00]");
}

void TestHousehold::formatBalanceText()
{
    QFETCH(QString, name);
    QFETCH(double, balance);
    QFETCH(QString, text);
    QString out = QStringLiteral("old");
    FamilyTaxData::FormatBalanceText(name, balance, out);
    QCOMPARE(out, text);
}

void TestHousehold::balanceAndRefundTexts()
{
    Household c = couple();
    c->SetCurrentPerson(-1); // texts always list self first
    QString selfText, spouseText, familyText;
    c->GetBalanceTexts(selfText, spouseText, familyText);
    QCOMPARE(selfText, QStringLiteral("Ann [Refund: 300.25]"));
    QCOMPARE(spouseText, QStringLiteral("Bob [Bal. Due: 100.00]"));
    // -300.25 + 100 = -200.25, shown as a family refund of 200.25.
    QCOMPARE(familyText, QStringLiteral("Family [Refund: 200.25]"));
    // Preset to 1 so the test shows every output is written.
    double a = 1, b = 1, t = 1;
    c->GetRefundTotals(a, b, t);
    QCOMPARE(a, -300.25);
    QCOMPARE(b, 100.0);
    QCOMPARE(t, -200.25);

    Household s = couple(false);
    // Single: the spouse and family texts are cleared, the spouse total is 0 and the family total
    // equals self's.
    spouseText = familyText = QStringLiteral("stale");
    s->GetBalanceTexts(selfText, spouseText, familyText);
    QCOMPARE(selfText, QStringLiteral("Ann [Refund: 300.25]"));
    QVERIFY(spouseText.isEmpty() && familyText.isEmpty());
    s->GetRefundTotals(a, b, t);
    QCOMPARE(a, -300.25);
    QCOMPARE(b, 0.0);
    QCOMPARE(t, -300.25);

    // Coupled through the spouse's 161 while self has no T1: all zero.
    FamilyTaxData odd;
    odd.spouse->AddForm(1)->object->SetAmount(TaxData_T1New::L_48500, 50);
    appendEntry(*odd.spouse, 161, 150, new ProbeForm(161));
    QVERIFY(odd.IsCoupled());
    odd.GetRefundTotals(a, b, t);
    QCOMPARE(a, 0.0);
    QCOMPARE(b, 0.0);
    QCOMPARE(t, 0.0);
    QCOMPARE(QString(odd.GetSummaryText()), QStringLiteral("No tax return is opened."));
}

void TestHousehold::notFiledText_data()
{
    QTest::addColumn<bool>("coupled");
    QTest::addColumn<int>("selfStatus");
    QTest::addColumn<int>("spouseStatus");
    QTest::addColumn<QString>("text");
    // Going by the rows, statuses 1 and 3 add nothing, 2 adds "(amended)", and 0 and 5 add "(not
    // filed/unknown)". Each entry is "Name: (…)" followed by two spaces and is appended after the
    // existing ">". A single household ignores the spouse.
    QTest::newRow("both filed") << true << 1 << 3 << QStringLiteral(">");
    QTest::newRow("self amended") << true << 2 << 1 << QStringLiteral(">Ann Lee: (amended)  ");
    QTest::newRow("both open")
        << true << 0 << 5 << QStringLiteral(">Ann Lee: (not filed/unknown)  Bob Ray: (not filed/unknown)  ");
    QTest::newRow("single, spouse ignored") << false << 3 << 0 << QStringLiteral(">");
    QTest::newRow("single open") << false << 0 << 0 << QStringLiteral(">Ann Lee: (not filed/unknown)  ");
}

void TestHousehold::notFiledText()
{
    QFETCH(bool, coupled);
    QFETCH(int, selfStatus);
    QFETCH(int, spouseStatus);
    QFETCH(QString, text);
    Household h = couple(coupled);
    h->self->GetT1()->SetInt(TaxData_T1New::FILING_STATUS, selfStatus);
    if (coupled)
        h->spouse->GetT1()->SetInt(TaxData_T1New::FILING_STATUS, spouseStatus);
    h->SetCurrentPerson(-1);
    QString out = QStringLiteral(">");
    h->GetNotFiledText(out);
    QCOMPARE(out, text);
    out = QStringLiteral(">");
    // The overload with a leading 0 gives the same text.
    h->GetNotFiledText(0, out);
    QCOMPARE(out, text);

    // No T1 at all: nothing.
    FamilyTaxData empty;
    out = QStringLiteral(">");
    // Without any T1, nothing is appended.
    empty.GetNotFiledText(out);
    QCOMPARE(out, QStringLiteral(">"));
}

void TestHousehold::summaryAndNames()
{
    Household c = couple();
    QCOMPARE(QString(c->GetSummaryText()),
             QStringLiteral(
                 "[Total Income]=80000.00 [Net Income]=77000.00 [Taxable Income]=75000.50 [Refund]=200.25"));
    // With 400.5 owing, 400.5 - 300.25 = 100.25 becomes a family balance due.
    c->spouse->GetT1()->SetAmount(TaxData_T1New::L_48500, 400.5);
    QCOMPARE(QString(c->GetSummaryText()),
             QStringLiteral(
                 "[Total Income]=80000.00 [Net Income]=77000.00 [Taxable Income]=75000.50 [Balance Due]=100.25"));
    // The tag joins both persons' file names with an underscore.
    QCOMPARE(QString(c->GetFileNameTag()), QStringLiteral("Ann_Lee_Bob_Ray"));
    QString selfName, spouseName = QStringLiteral("x");
    c->GetPersonNames(selfName, spouseName);
    QCOMPARE(selfName, QStringLiteral("Ann Lee"));
    QCOMPARE(spouseName, QStringLiteral("Bob Ray"));

    Household s = couple(false);
    QCOMPARE(QString(s->GetSummaryText()),
             QStringLiteral(
                 "[Total Income]=50000.00 [Net Income]=48000.00 [Taxable Income]=47000.00 [Refund]=300.25"));
    QCOMPARE(QString(s->GetFileNameTag()), QStringLiteral("Ann_Lee"));
    s->GetPersonNames(selfName, spouseName);
    QCOMPARE(selfName, QStringLiteral("Ann Lee"));
    QVERIFY(spouseName.isEmpty());
}

void TestHousehold::personCombo()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    Household s = couple(false);
    s->SetCurrentPerson(-1);
    // Single: one item with data -2, and the current person moves back from -1 to -2 because the
    // spouse is not listed.
    QCOMPARE(s->FillPersonCombo(&combo, false), 1);
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("Ann Lee"));
    QCOMPARE(combo.itemData(0).toInt(), -2);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(s->GetCurrentPersonIndex(), -2);

    Household c = couple();
    c->spouse->GetT1()->SetText(TaxData_T1New::FIRST_NAME, QString());
    c->spouse->GetT1()->SetText(TaxData_T1New::LAST_NAME, QString());
    // An unnamed spouse shows as "(spouse/common-law)"; true selects the spouse's item and makes
    // -1 current, false selects self and -2.
    QCOMPARE(c->FillPersonCombo(&combo, true), 2);
    QCOMPARE(combo.itemText(0), QStringLiteral("Ann Lee"));
    QCOMPARE(combo.itemText(1), QStringLiteral("(spouse/common-law)"));
    QCOMPARE(combo.itemData(1).toInt(), -1);
    QVERIFY(combo.itemIcon(0).isNull() && combo.itemIcon(1).isNull());
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(c->GetCurrentPersonIndex(), -1);
    QCOMPARE(c->FillPersonCombo(&combo, false), 2);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(c->GetCurrentPersonIndex(), -2);

    // A self without a name, or without a T1.
    FamilyTaxData empty;
    // A self with no T1 or no name shows as "(self)"; a null combo returns 0.
    QCOMPARE(empty.FillPersonCombo(&combo, false), 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("(self)"));
    c->self->GetT1()->SetText(TaxData_T1New::FIRST_NAME, QString());
    c->self->GetT1()->SetText(TaxData_T1New::LAST_NAME, QString());
    c->FillPersonCombo(&combo, false);
    QCOMPARE(combo.itemText(0), QStringLiteral("(self)"));
    QCOMPARE(empty.FillPersonCombo(nullptr, false), 0);
}

// ---------------------------------------------------------------- password, forms

void TestHousehold::password_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("has");
    // Going by the rows, HasPassword needs a non-empty password on self and a file version of at
    // least 66034. CheckPassword ignores case and checks self's password only, so the spouse's
    // "other" is refused.
    QTest::newRow("current") << 66098 << QStringLiteral("Secret") << true;
    QTest::newRow("first version with one") << 66034 << QStringLiteral("Secret") << true;
    QTest::newRow("too old") << 66033 << QStringLiteral("Secret") << false;
    QTest::newRow("empty") << 66098 << QString() << false;
}

void TestHousehold::password()
{
    QFETCH(int, version);
    QFETCH(QString, password);
    QFETCH(bool, has);
    FamilyTaxData h;
    h.self->fileVersion = version;
    h.self->password = password;
    h.spouse->password = QStringLiteral("other");
    QCOMPARE(h.HasPassword(), has);
    QVERIFY(h.CheckPassword(password));
    QCOMPARE(h.CheckPassword(password.toUpper()), true);
    QCOMPARE(h.CheckPassword(QStringLiteral("other")), false);
}

void TestHousehold::loadedProvincesAndAddableForms()
{
    Household c(ReturnFixtureBuilder(9).spouse(1).build());
    QList<int> loaded;
    // Only the current person's province is reported.
    c->GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int> { 9 });
    c->SetCurrentPerson(-1);
    loaded.clear();
    c->GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int> { 1 });

    // The provinces' optional forms first, in list order, then the federal
    // forms the user may add, then the selected-financial-data statements.
    QList<int> types { -5 };
    FamilyTaxData::GetAddableForms(QList<int> { 9, 1 }, types);
    QCOMPARE(types.takeFirst(), -5); // appended to what was there
    QList<int> provincial;
    // Each province's rows with flag 0, taken in the order of the province list.
    for (int p : { 9, 1 })
        for (int i = 0; i < Province_Forms_Info[p].count; ++i)
            if (Province_Forms_Info[p].rows[i].flag == 0)
                provincial << Province_Forms_Info[p].rows[i].type;
    QVERIFY(provincial.size() >= 4);
    QCOMPARE(types.mid(0, provincial.size()), provincial);
    QList<int> sfd;
    for (int i = 0; i < SFD_Forms_Num; ++i)
        sfd << SFD_Forms_Info[i];
    QCOMPARE(types.mid(types.size() - sfd.size()), sfd);
    const QList<int> federal = types.mid(provincial.size(), types.size() - provincial.size() - sfd.size());
    QVERIFY(federal.size() > 20);
    // The federal part leaves out types 1, 93 and 10, expired forms, SFD forms and provincial
    // forms, and comes sorted ascending.
    for (int t : federal) {
        QVERIFY2(t != 1 && t != 93 && t != 10, qPrintable(QString::number(t)));
        QVERIFY2(!IsFormExpired(t, 0), qPrintable(QString::number(t)));
        QVERIFY2(!IsSFDForm(t), qPrintable(QString::number(t)));
        QCOMPARE(getFormProv(t), 0);
    }
    QVERIFY(std::is_sorted(federal.begin(), federal.end()));
    QVERIFY(federal.contains(4) && federal.contains(118));
    QVERIFY(!federal.contains(210)); // made by the program
    QVERIFY(!types.contains(FORM_ON428));    // the Ontario 428 is always there
}

void TestHousehold::spouseSyncs()
{
    Household s = couple(false);
    // Single: both syncs return false.
    QVERIFY(!s->SyncSpouseMailingAddress());
    QVERIFY(!s->SyncSpouseT778());

    Household c = couple();
    c->self->GetT1()->SetText(TaxData_T1New::MAIL_STREET, QStringLiteral("9 Bay St"));
    c->self->GetT1()->SetText(TaxData_T1New::MAIL_CITY, QStringLiteral("Toronto"));
    // Street and city are copied from self's T1 to the spouse's.
    QVERIFY(c->SyncSpouseMailingAddress());
    QCOMPARE(c->spouse->GetT1()->GetText(TaxData_T1New::MAIL_STREET), QStringLiteral("9 Bay St"));
    QCOMPARE(c->spouse->GetT1()->GetText(TaxData_T1New::MAIL_CITY), QStringLiteral("Toronto"));

    // True with no T778 on either side and with one on self only; false once both persons have
    // one.
    QVERIFY(c->SyncSpouseT778()); // coupled, no T778
    c->self->AddForm(13);
    QVERIFY(c->SyncSpouseT778());
    c->spouse->AddForm(13);
    QVERIFY(!c->SyncSpouseT778());

    // The preparer's details go to both persons' T1.
    CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Roy Tax"));
    c->SetCurrentPerson(-1);
    QCOMPARE(c->UpdatePreparerInfo(), 0);
    QCOMPARE(c->self->GetT1()->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Roy Tax"));
    QCOMPARE(c->spouse->GetT1()->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Roy Tax"));
}

QTEST_MAIN(TestHousehold)
#include "tst_household.moc"

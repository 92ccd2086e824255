// New returns from the new-return wizard's record.
#include <CReturnSettings.h>
#include <DependantInfoStruct.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_Sch5.h>
#include <TaxData_T1New.h>
#include <wizarddata/DataNewReturnBasic.h>

#include <CTaxData_Form.h>

#include <QtTest>

namespace {

// Lists the return's forms in order; formLists compares whole ordered lists, so adding a form in a
// different position changes the expectation.
QList<int> formTypes(const IndividualTaxData* p)
{
    QList<int> out;
    for (const TaxFormEntry* e : p->forms)
        out << e->type;
    return out;
}

// The spouse fields are always filled. The status and the coupled switch decide whether
// CreateFromWizard uses them.
void fillIdentity(DataNewReturnBasic& d, int status, bool coupled, int prov, int spouseProv)
{
    d.fld_FirstName = QStringLiteral("Ann");
    d.fld_LastName = QStringLiteral("Lee");
    d.fld_sin = QStringLiteral("046454286");
    d.fld_dob.SetDate(QDate(1980, 1, 1));
    d.fld_TaxPronv = prov;
    d.fld_MaritalStatus = status;
    d.fld_FirstNameSpouse = QStringLiteral("Bob");
    d.fld_LastNameSpouse = QStringLiteral("Lee");
    d.fld_sinSpouse = QStringLiteral("193456787");
    d.fld_dobSpouse.SetDate(QDate(1978, 6, 30));
    d.fld_TaxPronvSpouse = spouseProv;
    d.fld_Coupled = coupled;
}

// Turns on all nine schedule and form switches that the wizard record offers.
void switchAll(DataNewReturnBasic& d)
{
    for (CBoolField* f : {&d.fld_bSch3, &d.fld_bSch4, &d.fld_bSch6, &d.fld_bSch7, &d.fld_bSch9, &d.fld_bSch11,
                          &d.fld_bSch15, &d.fld_bT776, &d.fld_bT2125})
        *f = true;
}

// What every new person return starts with, whatever the switches: the
// return information, the T1, the T183, the province's mandatory forms and,
// with a spouse, Schedule 5 for the spouse claim.
QList<int> mandatoryPart(int province, int status)
{
    // Builds a separate household and calls SetUpNewReturn directly with every switch off, to get
    // the forms that do not depend on the switches.
    FamilyTaxData h;
    h.self->SetUpNewReturn(province, QStringLiteral("A"), QStringLiteral("B"), QString(), QDate(1980, 1, 1), status,
                           QStringLiteral("C"), QStringLiteral("D"), QString(), QDate(1980, 1, 1), false);
    const QList<int> types = formTypes(h.self);
    // Checks the first three forms, and that form 6 appears exactly when the status is 0 or 1. The
    // unsigned cast turns -1 into a huge value, so "no status" fails the test, as does status 5.
    const bool ok = types.mid(0, 3) == QList<int>{93, 1, 96} && types.contains(6) == (unsigned(status) <= 1u);
    // The {-1} result makes the formLists comparison fail if the mandatory part itself is wrong.
    return ok ? types : QList<int>{-1};
}

} // namespace

using Types = QList<int>;
// Registering the list type lets QTest data columns and QFETCH carry it.
Q_DECLARE_METATYPE(Types)

class TestNewReturn : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test, restoring edition 1 after netfileEditionKeepsT183 switches to
    // edition 2.
    void init() { CReturnSettings::setEdition(1); }

    void formLists_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("spouseProvince");
        QTest::addColumn<bool>("allSwitches");
        QTest::addColumn<Types>("selfForms");
        QTest::addColumn<Types>("spouseForms");

        // The forms the switches and the marital status add, after the forms
        // every new person return gets (see mandatoryPart).
        QTest::newRow("couple, every switch") << 0 << true << 9 << 9 << true
            << Types{4, 210, 119, 7, 9, 11, 27, 205, 12, 125, 3, 26} << Types{7, 12, 11, 27, 3, 26, 119};
        // Only the spouse's province differs from the first row, and only the spouse's
        // province-dependent entries change: 27 becomes 48 and 26 becomes 47.
        QTest::newRow("common-law, spouse in Alberta") << 1 << true << 9 << 1 << true
            << Types{4, 210, 119, 7, 9, 11, 27, 205, 12, 125, 3, 26} << Types{7, 12, 11, 48, 3, 47, 119};
        // Married but not coupled: the taxpayer gets only 3 and 26 beyond the mandatory part, and
        // there is no spouse return.
        QTest::newRow("married, not coupled") << 0 << false << 9 << 9 << false << Types{3, 26} << Types{};
        // No status with coupled set: neither 3 nor 26 is added, and there is still no spouse
        // return.
        QTest::newRow("no status chosen") << -1 << true << 9 << 9 << true
            << Types{4, 210, 119, 7, 9, 11, 27, 205, 12, 125} << Types{};
        // Province 11 gets no 27, and status 5 adds no spouse forms.
        QTest::newRow("single in Quebec") << 5 << false << 11 << 11 << true
            << Types{4, 210, 119, 7, 9, 11, 205, 12, 125} << Types{};
    }
    void formLists()
    {
        QFETCH(int, status);
        QFETCH(bool, coupled);
        QFETCH(int, province);
        QFETCH(int, spouseProvince);
        QFETCH(bool, allSwitches);
        QFETCH(Types, selfForms);
        QFETCH(Types, spouseForms);

        DataNewReturnBasic d;
        fillIdentity(d, status, coupled, province, spouseProvince);
        if (allSwitches)
            switchAll(d);
        FamilyTaxData h;
        QCOMPARE(h.CreateFromWizard(d), 0);
        QCOMPARE(formTypes(h.self), mandatoryPart(province, status) + selfForms);
        if (!spouseForms.isEmpty())
            QCOMPARE(formTypes(h.spouse), mandatoryPart(spouseProvince, status) + spouseForms);
        else
            QVERIFY(h.spouse->forms.isEmpty());
        // The household counts as coupled exactly when a spouse return is expected.
        QCOMPARE(h.IsCoupled(), !spouseForms.isEmpty());
        // Twelve dependant slots are expected in every case.
        QCOMPARE(h.dependants->nCount, 12);
        QCOMPARE(h.self->province, province);
        if (!spouseForms.isEmpty())
            QCOMPARE(h.spouse->province, spouseProvince);
    }

    // Each person's T1 holds its own identity and the other's as spouse data;
    // a taxpayer without a spouse status gets no spouse data.
    void identities()
    {
        DataNewReturnBasic d;
        fillIdentity(d, 1, true, 9, 9);
        FamilyTaxData h;
        h.CreateFromWizard(d);
        const IndividualTaxData* s = h.self;
        const IndividualTaxData* p = h.spouse;
        QCOMPARE(s->GetFirstName(), QStringLiteral("Ann"));
        QCOMPARE(s->GetSIN(), QStringLiteral("046454286"));
        QCOMPARE(s->GetSpouseFirstName(), QStringLiteral("Bob"));
        QCOMPARE(s->GetSpouseBirthDate(), QDate(1978, 6, 30));
        QCOMPARE(p->GetFirstName(), QStringLiteral("Bob"));
        QCOMPARE(p->GetBirthDate(), QDate(1978, 6, 30));
        QCOMPARE(p->GetSpouseSIN(), QStringLiteral("046454286"));
        QCOMPARE(p->GetMaritalStatus(), 1);
        QVERIFY(s->coupled && p->coupled);
        QCOMPARE(s->GetT1()->GetInt(TaxData_T1New::PROV_RESIDENCE), 9);
        // Schedule 5's spouse claim is turned on for the coupled taxpayer.
        QVERIFY(s->FindForm(6)->GetInt(TaxData_Sch5::SPOUSE_CLAIM));
        QCOMPARE(s->fileVersion, IndividualTaxData::CurrentFileVersion);

        DataNewReturnBasic single;
        // Status 5 outweighs the coupled switch, so no spouse data is kept.
        fillIdentity(single, 5, true, 9, 9);
        FamilyTaxData h2;
        h2.CreateFromWizard(single);
        QVERIFY(h2.self->GetSpouseFirstName().isEmpty());
        QVERIFY(!h2.self->coupled);
    }

    // The NETFILE edition's new return still holds the T183.
    void netfileEditionKeepsT183()
    {
        // Edition 2 holds only for this test, because init resets the edition to 1.
        CReturnSettings::setEdition(2);
        DataNewReturnBasic d;
        fillIdentity(d, 5, false, 9, 9);
        FamilyTaxData h;
        h.CreateFromWizard(d);
        QVERIFY(h.self->HasForm(96));
    }

    // Every new person return has the wizard records a read would make, and
    // the recalculation has run (the T1's total income is computed).
    void wizardRecordsAndRecalculation()
    {
        DataNewReturnBasic d;
        fillIdentity(d, 0, true, 9, 9);
        FamilyTaxData h;
        h.CreateFromWizard(d);
        QVERIFY(h.self->GetWizardData(2) != nullptr);
        QVERIFY(h.spouse->GetWizardData(2) != nullptr);
        // Recalculating the whole household is expected to succeed, returning 0.
        QCOMPARE(h.CalculateReturns(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNewReturn)
#include "tst_newreturn.moc"

// The prior-year carry-forward on returns written by this program at the
// earlier tax year and read back as the import command reads them.
#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TempHome.h>
#include <TaxData_Sch7.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_T1KSNew.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <wizarddata/PriorYearImportOptions.h>

#include <CTaxData_Form.h>
#include <FormTypes.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using T1 = TaxData_T1New;

// Writes the household and turns it into last year's file: every person
// record's (version, tax year) pair says 2024.
QByteArray priorYearBytes(FamilyTaxData* h)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    // A non-zero result from WriteTo means the write failed; the empty array returned then fails
    // the isEmpty check in initTestCase.
    if (h->WriteTo(&buf, 1) != 0)
        return {};
    QByteArray bytes = buf.data();
    // QByteArray::replace swaps every occurrence of the current-year sequence, so each person
    // record written into the buffer is marked as the prior year and not just the first one.
    const QByteArray current = QByteArray::fromHex("00010232000007e9"); // 66098, 2025
    const QByteArray prior = QByteArray::fromHex("00010232000007e8");   // 66098, 2024
    bytes.replace(current, prior);
    return bytes;
}

// Reads a prior-year file the way the import command does.
std::unique_ptr<FamilyTaxData> readPriorYear(const QByteArray& bytes, const QString& folder)
{
    // The bytes go to a real file because OpenReturnFile reads from a path; each call overwrites
    // the same prior.r24 in the given folder.
    const QString path = folder + QStringLiteral("/prior.r24");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return nullptr;
    f.close();
    int code = -99;
    std::unique_ptr<FamilyTaxData> h(FamilyTaxData::OpenReturnFile(path, code));
    // Any non-zero code yields null, so the caller's QVERIFY(h) fails rather than working on a
    // half-read household.
    if (code != 0)
        return nullptr;
    return h;
}

// A single taxpayer of last year: a T1 with income and spouse details, an
// RRSP schedule (limit carried, contribution not), a business statement, an
// RC381, last year's refile copy (159), a capital gains schedule, a T4 and a note.
FamilyTaxData* singlePriorYear()
{
    // The 9 passed here is the province the coupled row later expects on the new spouse record.
    ReturnFixtureBuilder b(9);
    // The spouse name, SIN and marital status 5 set on the T1 are the values the "made coupled"
    // row expects to move onto the new spouse record, whose marital status and self's both become
    // 0.
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
        .on(FORM_T1)
        .amount(T1::L_10100, 50000)
        .text(T1::SIN, QStringLiteral("046454286"))
        .integer(T1::MARITAL_STATUS, 5)
        .text(T1::SPOUSE_FIRST_NAME, QStringLiteral("Bob"))
        .text(T1::SPOUSE_LAST_NAME, QStringLiteral("Ray"))
        .text(T1::SPOUSE_SIN, QStringLiteral("193456787"))
        .on(93)
        .amount(TaxData_T1KSNew::L_10100, 50000)
        .form(FORM_SCH7)
        .amount(TaxData_Sch7::RRSP_LIMIT, 5000)
        .amount(TaxData_Sch7::OWN_CURRENT, 1000)
        .form(FORM_T2125)
        .amount(TaxData_T2125_New::GROSS_SALES, 30000)
        .form(FORM_RC381)
        .form(159)
        .form(FORM_SCH3)
        .slip(SLIP_T4)
        .amount(TaxData_Slip_T4::BOX_14, 52000)
        .note(7);
    // Both birth dates are read back by the coupled row: the spouse's as the new person's own
    // birth date, and self's as that person's spouse birth date.
    b.person()->GetT1()->SetDate(T1::SPOUSE_BIRTH_DATE, QDate(1979, 3, 4));
    b.person()->GetT1()->SetDate(T1::BIRTH_DATE, QDate(1981, 5, 6));
    return b.build();
}

// Answers -1 when the person has no form of that type, which is why the data table uses -1 to mean
// the form was not carried.
double amountOf(const IndividualTaxData* p, int type, int id)
{
    const CTaxData_Form* f = p->FindForm(type);
    return f ? f->GetAmount(id) : -1.0;
}

} // namespace

class TestRollForward : public QObject
{
    Q_OBJECT

    TempHome m_home;
    QTemporaryDir m_dir;
    // Prior-year bytes built once in initTestCase; each data row reads a fresh household from
    // them, because RollForwardFromPriorYear changes the household it runs on.
    QByteArray m_single;

private slots:
    void initTestCase()
    {
        // The edition is set before the fixture is built and written, so the bytes in m_single are
        // produced under it.
        CReturnSettings::setEdition(1);
        QVERIFY(m_dir.isValid());
        std::unique_ptr<FamilyTaxData> h(singlePriorYear());
        m_single = priorYearBytes(h.get());
        QVERIFY(!m_single.isEmpty());
    }

    void options_data()
    {
        // Read across the rows: byte 0 keeps notes, byte 1 keeps business data, byte 2 keeps forms
        // and slips, byte 3 keeps all data, and byte 4 makes a single return coupled.
        QTest::addColumn<QByteArray>("options"); // bytes 0 to 4
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("slips");
        QTest::addColumn<double>("t4Box14");       // -1: no T4
        QTest::addColumn<double>("businessGross"); // -1: no T2125
        QTest::addColumn<double>("rrspContribution");
        QTest::addColumn<double>("t1Income");
        QTest::addColumn<bool>("capitalGains");
        QTest::addColumn<bool>("coupled");

        // Defaults keep only the note: the T4 and T2125 are gone (-1), while Schedule 7 stays with
        // its contribution cleared to 0 and its limit kept.
        QTest::newRow("defaults") << QByteArray("\1\0\0\0\0", 5) << 1 << 0 << -1.0 << -1.0 << 0.0 << 0.0 << false
                                  << false;
        QTest::newRow("notes dropped") << QByteArray("\0\0\0\0\0", 5) << 0 << 0 << -1.0 << -1.0 << 0.0 << 0.0
                                       << false << false;
        // With forms kept but no data, the T4 and T2125 survive with their amounts zeroed, and
        // Schedule 3 stays.
        QTest::newRow("forms kept, no data") << QByteArray("\1\0\1\0\0", 5) << 1 << 1 << 0.0 << 0.0 << 0.0 << 0.0
                                             << true << false;
        QTest::newRow("forms kept, business data") << QByteArray("\1\1\1\0\0", 5) << 1 << 1 << 0.0 << 30000.0
                                                   << 0.0 << 0.0 << true << false;
        // The all-data byte restores the business gross of 30000 even though byte 1 is 0, so it
        // covers business data as well.
        QTest::newRow("forms kept, all data") << QByteArray("\1\0\1\1\0", 5) << 1 << 1 << 52000.0 << 30000.0
                                              << 1000.0 << 50000.0 << true << false;
        // All data without kept forms keeps the Schedule 7 contribution and T1 income, because
        // those forms are carried regardless, while the slip and business statement still go.
        QTest::newRow("all data, forms carried") << QByteArray("\1\0\0\1\0", 5) << 1 << 0 << -1.0 << -1.0 << 1000.0
                                                 << 50000.0 << false << false;
        QTest::newRow("made coupled") << QByteArray("\1\0\0\0\1", 5) << 1 << 0 << -1.0 << -1.0 << 0.0 << 0.0
                                      << false << true;
    }
    void options()
    {
        QFETCH(QByteArray, options);
        QFETCH(int, notes);
        QFETCH(int, slips);
        QFETCH(double, t4Box14);
        QFETCH(double, businessGross);
        QFETCH(double, rrspContribution);
        QFETCH(double, t1Income);
        QFETCH(bool, capitalGains);
        QFETCH(bool, coupled);

        std::unique_ptr<FamilyTaxData> h = readPriorYear(m_single, m_dir.path());
        QVERIFY(h);
        // Shows that the byte rewrite in priorYearBytes was picked up by the reader before any
        // carry-forward runs.
        QCOMPARE(h->self->taxYear, 2024);
        PriorYearImportOptions opt;
        // Copies each of the row's five bytes into the options; bytes past the row's length keep
        // their default values.
        for (int i = 0; i < options.size(); ++i)
            opt.bytes[i] = quint8(options[i]);
        h->RollForwardFromPriorYear(opt);
        const IndividualTaxData* s = h->self;

        QCOMPARE(s->notes.size(), notes);
        QCOMPARE(s->slips.size(), slips);
        // The fixture has exactly one slip, so index 0 is the T4; -1 stands for no slip, matching
        // the table.
        QCOMPARE(s->slips.isEmpty() ? -1.0 : s->slips[0]->object->GetAmount(TaxData_Slip_T4::BOX_14), t4Box14);
        QCOMPARE(amountOf(s, FORM_T2125, TaxData_T2125_New::GROSS_SALES), businessGross);
        QCOMPARE(amountOf(s, FORM_SCH7, TaxData_Sch7::OWN_CURRENT), rrspContribution);
        // The RRSP limit must be 5000 in every row, including those that drop the contribution.
        QCOMPARE(amountOf(s, FORM_SCH7, TaxData_Sch7::RRSP_LIMIT), 5000.0); // carried always
        QCOMPARE(amountOf(s, FORM_T1, T1::L_10100), t1Income);
        QCOMPARE(s->HasForm(FORM_SCH3), capitalGains);
        QCOMPARE(s->GetFirstName(), QStringLiteral("Ann"));
        // Whatever the options: last year's refile copy and the RC381 are
        // gone, one Schedule 8 stands for the RC381, and last year's return
        // information is kept as form 165.
        QVERIFY(!s->HasForm(159));
        QVERIFY(!s->HasForm(FORM_RC381));
        // Two checks: exactly one Schedule 8 exists, and it is the last form in the list.
        QCOMPARE(s->CountFormsOfType(FORM_SCH8), 1);
        QCOMPARE(s->forms.last()->type, int(FORM_SCH8));
        QCOMPARE(amountOf(s, 165, TaxData_T1KSNew::L_10100), 50000.0);
        // The year moves on with the next write.
        QCOMPARE(s->taxYear, 2024);

        QCOMPARE(h->IsCoupled(), coupled);
        // Rows that do not make the return coupled stop here.
        if (!coupled)
            return;
        const IndividualTaxData* p = h->spouse;
        // Self's marital status goes from 5 in the fixture to 0 once coupled.
        QCOMPARE(s->GetMaritalStatus(), 0);
        QVERIFY(s->coupled && p->coupled);
        // The new spouse takes self's province, 9.
        QCOMPARE(p->province, 9);
        QCOMPARE(p->GetFirstName(), QStringLiteral("Bob"));
        QCOMPARE(p->GetLastName(), CString("Ray"));
        QCOMPARE(p->GetSIN(), QStringLiteral("193456787"));
        QCOMPARE(p->GetBirthDate(), QDate(1979, 3, 4));
        QCOMPARE(p->GetMaritalStatus(), 0);
        // The spouse's spouse fields mirror self: Ann's first name, SIN and the 1981 birth date.
        QCOMPARE(p->GetSpouseFirstName(), QStringLiteral("Ann"));
        QCOMPARE(p->GetSpouseSIN(), QStringLiteral("046454286"));
        QCOMPARE(p->GetSpouseBirthDate(), QDate(1981, 5, 6));
        // The new spouse gets no notes or slips, even though this row keeps notes for self.
        QVERIFY(p->notes.isEmpty() && p->slips.isEmpty());
    }

    // A coupled prior-year return rolls both persons forward and ignores the
    // make-coupled byte.
    void coupledRollsBoth()
    {
        ReturnFixtureBuilder b(9);
        b.name(QStringLiteral("Ann"), QStringLiteral("Lee")).slip(SLIP_T4).note(1);
        b.spouse(9).name(QStringLiteral("Bob"), QStringLiteral("Lee")).slip(SLIP_T5).note(2);
        std::unique_ptr<FamilyTaxData> built(b.build());
        // The fixture goes through priorYearBytes and readPriorYear so both persons carry the
        // prior year, as a real import would.
        std::unique_ptr<FamilyTaxData> h = readPriorYear(priorYearBytes(built.get()), m_dir.path());
        QVERIFY(h && h->IsCoupled());
        PriorYearImportOptions opt;
        // MakeCoupled is set on a household that is already coupled; the test expects it to have
        // no effect.
        opt.bytes[PriorYearImportOptions::MakeCoupled] = 1;
        opt.bytes[PriorYearImportOptions::KeepNotes] = 0;
        h->RollForwardFromPriorYear(opt);
        // With KeepForms left untouched and KeepNotes at 0, both persons lose their slips and
        // notes, not only self.
        QVERIFY(h->self->slips.isEmpty() && h->spouse->slips.isEmpty());
        QVERIFY(h->self->notes.isEmpty() && h->spouse->notes.isEmpty());
        // The spouse gets its own form 165, so the carry-forward ran for the second person too.
        QVERIFY(h->spouse->HasForm(165));
        QCOMPARE(h->spouse->GetFirstName(), QStringLiteral("Bob"));
    }

    // Keeping every form must not give a return two Schedule 8s when last
    // year's return had both an RC381 and a Schedule 8; form 165 stays and a
    // second carry-forward writes last year's information into it again.
    void oneScheduleEightAndForm165Kept()
    {
        ReturnFixtureBuilder b(9);
        b.form(FORM_RC381).form(FORM_SCH8).on(93).amount(TaxData_T1KSNew::L_10100, 700);
        std::unique_ptr<FamilyTaxData> h(b.build());
        PriorYearImportOptions keep;
        keep.bytes[PriorYearImportOptions::KeepForms] = 1;
        h->RollForwardFromPriorYear(keep);
        IndividualTaxData* s = h->self;
        QCOMPARE(s->CountFormsOfType(FORM_SCH8), 1);
        // Form 165 receives the 700 from form 93.
        QCOMPARE(amountOf(s, 165, TaxData_T1KSNew::L_10100), 700.0);

        // Changing form 93 to 900 shows whether the second carry-forward rewrites form 165 or adds
        // another one.
        s->FindForm(93)->SetAmount(TaxData_T1KSNew::L_10100, 900);
        PriorYearImportOptions defaults;
        h->RollForwardFromPriorYear(defaults);
        // Still a single form 165, now holding 900 and not the earlier 700.
        QCOMPARE(s->CountFormsOfType(165), 1);
        QCOMPARE(amountOf(s, 165, TaxData_T1KSNew::L_10100), 900.0);
    }

    void carryAmount_data()
    {
        QTest::addColumn<double>("carry");
        QTest::addColumn<double>("stored");
        QTest::newRow("150") << 150.0 << 150.0;
        // 0.005 and 19999.995 sit half a cent past 0 and 19999.99; the table expects both to be
        // stored as 0 while 150 and 19999.99 pass through unchanged.
        QTest::newRow("0.005") << 0.005 << 0.0;
        QTest::newRow("19999.995") << 19999.995 << 0.0;
        QTest::newRow("19999.99") << 19999.99 << 19999.99;
    }
    void carryAmount()
    {
        QFETCH(double, carry);
        QFETCH(double, stored);
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
        // The carry is set on the person record and read back from the T1 field after RollForward.
        h->self->t1mCarryAmount = carry;
        h->self->RollForward(PriorYearImportOptions(), 1);
        QCOMPARE(h->self->GetT1()->GetAmount(T1::T1M_CARRY), stored);
    }

    // The empty spouse record of a single return is left as it is.
    void personWithoutReturnUnchanged()
    {
        // Built with no spouse call, the household still has a spouse record, which has no forms.
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
        h->spouse->AddNote(3);
        PriorYearImportOptions dropNotes;
        dropNotes.bytes[PriorYearImportOptions::KeepNotes] = 0;
        // Dropping notes on this empty record must leave its one note in place.
        h->spouse->RollForward(dropNotes, 1);
        QCOMPARE(h->spouse->notes.size(), 1);
        // Unlike self, no form 165 or Schedule 8 is added to a record with no return.
        QVERIFY(h->spouse->forms.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRollForward)
#include "tst_rollforward.moc"

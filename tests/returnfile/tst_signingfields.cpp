/*
 * Checks that the signing fields on the T183, RC71 and T1013 forms come back unchanged after a
 * return is saved to a file and reopened, that hasSignDate gives 0 on forms with no date, and that
 * form services work outside a return. The round-trip test builds a household with the fixture
 * builder, saves it under a temporary home, reopens it and reads each field back through FindForm
 * and a dynamic_cast to the concrete form type. The services test writes a blank note's XML and
 * print source, then asks the provincial manager of a fixture return to create one form it
 * provides and one it does not.
 */
#include <CMultiProvsTaxMgr.h>
#include <CProvincialTaxManager.h>
#include <CTaxData_RC71.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_T1013New.h>
#include <TaxData_T183New.h>

#include "ReturnFixtureBuilder.h"
#include "TempHome.h"

#include <QtTest>

#include <memory>

using Household = std::unique_ptr<FamilyTaxData>;

// What the e-signature and filing code keeps on the signing forms, and the
// form services it calls from outside a return.
class TestSigningFields : public QObject
{
    Q_OBJECT
private slots:
    void signingFieldsSurviveSaveAndReopen();
    void noSignDateWithoutADate();
    void formServices();
};

void TestSigningFields::signingFieldsSurviveSaveAndReopen()
{
    // Each form() call opens the form that the following text, date and integer calls fill, which
    // is where the read-back below looks for each field.
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
        .form(FORM_T183)
        .text(TaxData_T183New::SIGNATURE_ID, QStringLiteral("esr-7f3a+Q=="))
        .date(TaxData_T183New::SIGN_DATE, QDate(2026, 3, 14))
        .text(TaxData_T183New::SIGN_TIME, QStringLiteral("09:26:53"))
        .integer(TaxData_T183New::SIGNED, 1)
        .form(FORM_RC71)
        .text(CTaxData_RC71::SIGNATURE_ID, QStringLiteral("rc71-0042"))
        .form(FORM_T1013)
        .date(TaxData_T1013New::SIGN_DATE, QDate(2026, 2, 28));
    Household h(b.build());
    TempHome home;
    const QString path = home.filePath(QStringLiteral("ann.r25"));
    QCOMPARE(h->SaveReturnFile(path, 1), 0);
    // Starts at -1 so that an open which never sets the code fails the comparison with 0.
    int code = -1;
    Household back(FamilyTaxData::OpenReturnFile(path, code));
    QVERIFY(back);
    QCOMPARE(code, 0);
    IndividualTaxData* p = back->GetSelf();

    // dynamic_cast gives null when FindForm finds nothing or a form of another type, and QVERIFY
    // stops the test before any field is read.
    auto* t183 = dynamic_cast<TaxData_T183New*>(p->FindForm(FORM_T183));
    QVERIFY(t183);
    QCOMPARE(t183->GetText(TaxData_T183New::SIGNATURE_ID), QStringLiteral("esr-7f3a+Q=="));
    QCOMPARE(t183->GetDate(TaxData_T183New::SIGN_DATE), QDate(2026, 3, 14));
    QCOMPARE(t183->GetText(TaxData_T183New::SIGN_TIME), QStringLiteral("09:26:53"));
    QCOMPARE(t183->GetInt(TaxData_T183New::SIGNED), 1);
    // Non-zero here because SIGN_DATE was read back holding a date.
    QVERIFY(t183->hasSignDate() != 0);

    auto* rc71 = dynamic_cast<CTaxData_RC71*>(p->FindForm(FORM_RC71));
    QVERIFY(rc71);
    QCOMPARE(rc71->GetText(CTaxData_RC71::SIGNATURE_ID), QStringLiteral("rc71-0042"));

    auto* t1013 = dynamic_cast<TaxData_T1013New*>(p->FindForm(FORM_T1013));
    QVERIFY(t1013);
    QCOMPARE(t1013->GetDate(TaxData_T1013New::SIGN_DATE), QDate(2026, 2, 28));
    QVERIFY(t1013->hasSignDate() != 0);
}

void TestSigningFields::noSignDateWithoutADate()
{
    // Fresh forms with no date set, the other side of the hasSignDate checks in the round-trip
    // test.
    TaxData_T183New t183;
    TaxData_T1013New t1013;
    QCOMPARE(t183.hasSignDate(), 0);
    QCOMPARE(t1013.hasSignDate(), 0);
}

void TestSigningFields::formServices()
{
    TempHome home;
    std::unique_ptr<CTaxData_Form> note(IndividualTaxData::CreateNote());
    QVERIFY(note);
    // Written into the temporary home; the file's existence is checked as well as the returned 0.
    QCOMPARE(note->writeBlankFormXml(home.path(), QStringLiteral("NOTE"), QStringLiteral("note.xml"), 1), 0);
    QVERIFY(QFile::exists(home.filePath(QStringLiteral("note.xml"))));
    // The print source goes below a "java" folder in the temporary home, and only the returned 0
    // is checked.
    QCOMPARE(note->writeJavaPrintSource(home.filePath(QStringLiteral("java")), QStringLiteral("NOTE"), 0), 0);

    Household h(ReturnFixtureBuilder(9).build());
    // Looked up with the same number the fixture was built with, so it is the manager of that
    // return's province.
    CProvincialTaxManager* mgr = h->GetSelf()->provMgr->GetProvManager(9, false);
    QVERIFY(mgr);
    std::unique_ptr<CTaxData_Form> on428a(mgr->createForm(FORM_ON428A, 0));
    QVERIFY(on428a);
    // The created form is held by the caller's unique_ptr, and the manager must not report owning
    // it.
    QVERIFY(!mgr->ownsForm(on428a.get(), 0));
    QVERIFY(!mgr->createForm(FORM_T1, 0)); // not a form of the province
}

QTEST_MAIN(TestSigningFields)
#include "tst_signingfields.moc"

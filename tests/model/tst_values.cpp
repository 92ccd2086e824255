// Values by numeric id, identity and names, preparer details, filing results,
// the province change, the test-print return and the view state.

#include "ModelTestEnv.h"

#include <FixedClock.h>
#include <ReturnFixtureBuilder.h>

#include <CPersonalSettings.h>
#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>

#include <CProvincialTaxManager.h>
#include <MyDataStream.h>
#include <TaxData_T1New.h>
#include <TypeTables.h>

#include <provincial/ProvFormFields.h>

#include <QBuffer>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <CTaxData_RC71.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1135New.h>
#include <TaxData_T183New.h>
#include <TaxData_T185.h>

using namespace ModelTestEnv;

namespace {

// A person with a T1 (and whatever else a test adds).
struct Person
{
    IndividualTaxData p;
    // Null when the person is built without a T1. It is declared after p so that p already exists
    // when t1 is initialised from it.
    CTaxData_Form* t1;

    // Fills the T1 with the fixed identity and amounts that the data rows expect. For example, id
    // 11 reads back "Ann", id 150 reads 50000, and the 300.25 at L_48400 comes back as -300.25 in
    // the signed balance.
    explicit Person(bool withT1 = true)
        : t1(withT1 ? p.GetForm(1, 0, true) : nullptr)
    {
        // With no T1 there is nothing to fill, so the person stays without forms.
        if (!t1)
            return;
        t1->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann"));
        t1->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Lee"));
        t1->SetText(TaxData_T1New::SIN, QStringLiteral("046454286"));
        t1->SetText(TaxData_T1New::CONTACT_TEXT_1, QStringLiteral("ann@example.com"));
        t1->SetText(TaxData_T1New::PHONE, QStringLiteral("416-555-0101"));
        t1->SetAmount(TaxData_T1New::L_15000, 50000);
        t1->SetAmount(TaxData_T1New::L_23600, 48000);
        t1->SetAmount(TaxData_T1New::L_26000, 47000.5);
        t1->SetAmount(TaxData_T1New::L_48400, 300.25);
    }
};

// Gives the form types in the order the return holds them, so a whole form list can be checked
// with one QCOMPARE.
QList<int> formTypes(const IndividualTaxData& p)
{
    return ModelTestEnv::types(p.forms);
}

}

// Qt Test runs each private slot as a test, and a slot with a _data twin runs once per row added
// there.
class TestValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so settings written by one
    // preparerInfo row, or a debug mode switch, cannot leak into the next.
    void init()
    {
        CReturnSettings::clearValues();
        CReturnSettings::setDebugMode(false);
    }

    void stringById_data();
    void stringById();
    void amountById_data();
    void amountById();
    void flagAndIntById();
    void settersById();
    void directT1Accessors();

    void identity();
    void splitFirstName_data();
    void splitFirstName();
    void nameForFile_data();
    void nameForFile();
    void summaryText();
    void preparerInfo_data();
    void preparerInfo();
    void filingResult_data();
    void filingResult();
    void padNote();

    void changeProvince();
    void changeProvinceRemakesFormsOfTheNewProvince();
    void householdChangeProvince();
    void testPrintReturn();

    void viewState();
    void viewStateBlock();
};

// ---------------------------------------------------------------- values by id

void TestValues::stringById_data()
{
    // Each row gives an id, whether GetStringById should report it as known, and the text it
    // should leave in its output argument.
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("text");
    QTest::newRow("1 SIN") << 1 << true << QStringLiteral("046454286");
    QTest::newRow("11 first name") << 11 << true << QStringLiteral("Ann");
    QTest::newRow("12 last name") << 12 << true << QStringLiteral("Lee");
    QTest::newRow("15 contact 1") << 15 << true << QStringLiteral("ann@example.com");
    // Id 16 counts as known even though Person sets nothing that reads back through it, so the
    // output is overwritten with an empty string.
    QTest::newRow("16 contact 2") << 16 << true << QString();
    // Id 17 joins the first and last name with one blank.
    QTest::newRow("17 full name") << 17 << true << QStringLiteral("Ann Lee");
    QTest::newRow("19 phone") << 19 << true << QStringLiteral("416-555-0101");
    // Unknown ids return false and must not touch the output, so the expected text is the value
    // the test starts with.
    QTest::newRow("18 unknown") << 18 << false << QStringLiteral("unchanged");
    QTest::newRow("0 unknown") << 0 << false << QStringLiteral("unchanged");
}

void TestValues::stringById()
{
    QFETCH(int, id);
    QFETCH(bool, known);
    QFETCH(QString, text);
    Person a;
    // A known id overwrites this starting text and an unknown one leaves it, so the comparison
    // tells the two cases apart.
    QString out = QStringLiteral("unchanged");
    QCOMPARE(a.p.GetStringById(id, out), known);
    QCOMPARE(out, text);

    // Without a T1 nothing is known and the text stays.
    Person none(false);
    out = QStringLiteral("unchanged");
    // The same id is tried on a person without a T1, where every id, known or not, fails.
    QVERIFY(!none.p.GetStringById(id, out));
    QCOMPARE(out, QStringLiteral("unchanged"));
}

void TestValues::amountById_data()
{
    QTest::addColumn<int>("id");
    // Rows that set the caregiver column also change what id 367 reads.
    QTest::addColumn<double>("caregiver"); // T1 line 30500
    QTest::addColumn<bool>("result");
    QTest::addColumn<double>("amount");
    // Ids 150, 236, 260 and 484 read the amounts Person set at L_15000, L_23600, L_26000 and
    // L_48400.
    QTest::newRow("150") << 150 << 0.0 << true << 50000.0;
    QTest::newRow("236") << 236 << 0.0 << true << 48000.0;
    QTest::newRow("260") << 260 << 0.0 << true << 47000.5;
    // Id 483 is the signed balance, so the refund of 300.25 comes back negative.
    QTest::newRow("483 refund") << 483 << 0.0 << true << -300.25;
    QTest::newRow("484") << 484 << 0.0 << true << 300.25;
    // Id 485 reads 0 with success when nothing was set for it.
    QTest::newRow("485") << 485 << 0.0 << true << 0.0;
    // Rows for id 367 vary L_30500. At 0.005 the call returns false yet still writes the value,
    // while 0.009 and 2350 return true.
    QTest::newRow("367 at 0.005") << 367 << 0.005 << false << 0.005;
    QTest::newRow("367 at 0.009") << 367 << 0.009 << true << 0.009;
    QTest::newRow("367 at 2350") << 367 << 2350.0 << true << 2350.0;
    // Id 303 is read as an integer through GetIntById, so GetAmountById rejects it and keeps -1.
    QTest::newRow("303 is no amount") << 303 << 0.0 << false << -1.0;
    QTest::newRow("unknown") << 999 << 0.0 << false << -1.0;
}

void TestValues::amountById()
{
    QFETCH(int, id);
    QFETCH(double, caregiver);
    QFETCH(bool, result);
    QFETCH(double, amount);
    Person a;
    // Every row sets L_30500, even to 0, so only the 367 rows see a nonzero value.
    a.t1->SetAmount(TaxData_T1New::L_30500, caregiver);
    // No expected amount is -1, so an untouched output can be recognised.
    double out = -1.0;
    QCOMPARE(a.p.GetAmountById(id, out), result);
    QCOMPARE(out, amount);

    Person none(false);
    out = -1.0;
    QVERIFY(!none.p.GetAmountById(id, out));
    QCOMPARE(out, -1.0);

    // A balance owing is positive in the signed balance.
    a.t1->SetAmount(TaxData_T1New::L_48400, 0);
    a.t1->SetAmount(TaxData_T1New::L_48500, 77.5);
    // Traced: refund 0 and owing 77.5 give +77.5 for id 483, the opposite sign of the -300.25
    // refund above.
    QVERIFY(a.p.GetAmountById(483, out));
    QCOMPARE(out, 77.5);
}

void TestValues::flagAndIntById()
{
    Person a;
    int v = -7;
    // Id 995 returns taxYear from the return object itself, so it also works for a person with no
    // T1.
    a.p.taxYear = 2025;
    QVERIFY(a.p.GetIntById(995, v));
    QCOMPARE(v, 2025);
    Person none(false);
    none.p.taxYear = 2024;
    QVERIFY(none.p.GetIntById(995, v)); // no form needed
    QCOMPARE(v, 2024);
    v = -7;
    // Id 2 needs the T1, so without one the call fails and v keeps -7.
    QVERIFY(!none.p.GetIntById(2, v));
    QCOMPARE(v, -7);

    // With a T1 and REFILE unset, id 2 reads 0. After REFILE is set to 1, the flag reads 1.
    QVERIFY(a.p.GetIntById(2, v));
    QCOMPARE(v, 0);
    a.t1->SetInt(TaxData_T1New::REFILE, 1);
    QVERIFY(a.p.GetFlagById(2, v));
    QCOMPARE(v, 1);

    // Flag 4 is 0 at first. The test sets both the bankruptcy date and BANKRUPT_RETURN before
    // expecting 1.
    QVERIFY(a.p.GetFlagById(4, v));
    QCOMPARE(v, 0);
    a.t1->SetDate(TaxData_T1New::BANKRUPTCY_DATE, QDate(2025, 5, 1));
    a.t1->SetInt(TaxData_T1New::BANKRUPT_RETURN, 2);
    QVERIFY(a.p.GetFlagById(4, v));
    QCOMPARE(v, 1);

    // Flag 10 turns to 1 once a second contact text is present.
    QVERIFY(a.p.GetFlagById(10, v));
    QCOMPARE(v, 0);
    a.t1->SetText(TaxData_T1New::CONTACT_TEXT_2, QStringLiteral("b@example.com"));
    QVERIFY(a.p.GetFlagById(10, v));
    QCOMPARE(v, 1);

    // 303: the caller's value stays without a Schedule 5.
    v = -7;
    // True is returned yet v is untouched, so a caller must preset v when the schedule may be
    // missing.
    QVERIFY(a.p.GetFlagById(303, v));
    QCOMPARE(v, -7);
    // Adds a form of type 6 holding L_30300. GetIntById drops the fraction, so 1234.99 reads as
    // 1234, not 1235.
    a.p.AddForm(6)->object->SetAmount(TaxData_T1New::L_30300, 1234.99);
    QVERIFY(a.p.GetIntById(303, v));
    QCOMPARE(v, 1234);

    // Signature dates of the T183 and the T1013.
    for (int id : { 10003, 10004 }) {
        // Id 10003 checks type 96 with the T183 date field, and 10004 checks type 117 with the
        // T1013 one. Each reads 0 without the form, still 0 with an undated form, and 1 once the
        // date is set.
        const int type = id == 10003 ? 96 : 117;
        const int dateField = id == 10003 ? TaxData_T183New::SIGN_DATE : TaxData_T1013New::SIGN_DATE;
        v = -7;
        QVERIFY(a.p.GetFlagById(id, v));
        QCOMPARE(v, 0);
        CTaxData_Form* f = a.p.AddForm(type)->object;
        QVERIFY(a.p.GetFlagById(id, v));
        QCOMPARE(v, 0);
        f->SetDate(dateField, QDate(2026, 2, 3));
        QVERIFY(a.p.GetFlagById(id, v));
        QCOMPARE(v, 1);
    }

    v = -7;
    // Id 995 works as an int but not as a flag, and 12345 is unknown to both getters. Failed calls
    // leave v at -7.
    QVERIFY(!a.p.GetFlagById(995, v));
    QVERIFY(!a.p.GetIntById(12345, v));
    QCOMPARE(v, -7);
}

void TestValues::settersById()
{
    Person a;
    // The setter returns how many values it stored. A nonzero int such as 5 is stored as 1 in
    // MULTI_YEAR.
    QCOMPARE(a.p.SetValueById(3, 5, 0), 1);
    QCOMPARE(a.t1->GetInt(TaxData_T1New::MULTI_YEAR), 1);
    QCOMPARE(a.p.SetValueById(3, 0), 1);
    QCOMPARE(a.t1->GetInt(TaxData_T1New::MULTI_YEAR), 0);

    // Without a T1032 nothing is set.
    QCOMPARE(a.p.SetValueById(10321, 0, 500.0), 0);
    QCOMPARE(a.p.SetValueById(10322, 1, 0), 0);
    QVERIFY(!a.p.HasForm(118));
    CTaxData_Form* t1032 = a.p.AddForm(118)->object;
    // Id 10321 takes the double argument (500.0 goes into SPLIT_AMOUNT), and 10322 takes the int
    // argument, with 9 stored as 1 in FLAG.
    QCOMPARE(a.p.SetValueById(10321, 0, 500.0), 1);
    QCOMPARE(t1032->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT), 500.0);
    QCOMPARE(a.p.SetValueById(10322, 9, 0), 1);
    QCOMPARE(t1032->GetInt(TaxData_T1032_New::FLAG), 1);
    // Id 4 can be read as a flag but cannot be set through SetValueById.
    QCOMPARE(a.p.SetValueById(4, 1, 1.0), 0);
    Person none(false);
    // Without a T1 even id 3 is not set.
    QCOMPARE(none.p.SetValueById(3, 1, 0), 0);

    // Signature ids need their forms. 10002 writes the T183 (type 96) signature and 10005 the RC71
    // (type 53) one, and each returns 0 until its form is added.
    QCOMPARE(a.p.SetStringById(10002, QStringLiteral("sig-1")), 0);
    QCOMPARE(a.p.SetStringById(10005, QStringLiteral("sig-2")), 0);
    CTaxData_Form* t183 = a.p.AddForm(96)->object;
    CTaxData_Form* rc71 = a.p.AddForm(53)->object;
    QCOMPARE(a.p.SetStringById(10002, QStringLiteral("sig-1")), 1);
    QCOMPARE(a.p.SetStringById(10005, QStringLiteral("sig-2")), 1);
    QCOMPARE(t183->GetText(TaxData_T183New::SIGNATURE_ID), QStringLiteral("sig-1"));
    QCOMPARE(rc71->GetText(CTaxData_RC71::SIGNATURE_ID), QStringLiteral("sig-2"));
    // Id 10003 can be read as a flag only, so SetStringById refuses it.
    QCOMPARE(a.p.SetStringById(10003, QStringLiteral("x")), 0);
}

void TestValues::directT1Accessors()
{
    Person a;
    QCOMPARE(QString(a.p.GetLastName()), QStringLiteral("Lee"));
    // Marital status 1 counts as spouse or widowed, while 3 does not.
    a.p.SetMaritalStatus(1);
    QCOMPARE(a.p.GetMaritalStatus(), 1);
    QVERIFY(a.p.HasSpouseOrWidowed());
    a.p.SetMaritalStatus(3);
    QVERIFY(!a.p.HasSpouseOrWidowed());
    // GetT1Option follows CWB_OPTION on the T1.
    QVERIFY(!a.p.GetT1Option());
    a.t1->SetInt(TaxData_T1New::CWB_OPTION, 1);
    QVERIFY(a.p.GetT1Option());
    // Without a T1 these accessors all answer false.
    Person none(false);
    QVERIFY(!none.p.GetT1Option());
    QVERIFY(!none.p.HasSpouseOrWidowed());
    QVERIFY(!none.p.AreNonRefundableCreditsUsed());

    // AssignIfNotEmpty overwrites only when the source has text, so an empty source keeps "kept".
    QString target = QStringLiteral("kept");
    IndividualTaxData::AssignIfNotEmpty(target, QString());
    QCOMPARE(target, QStringLiteral("kept"));
    IndividualTaxData::AssignIfNotEmpty(target, QStringLiteral("new"));
    QCOMPARE(target, QStringLiteral("new"));
}

// ---------------------------------------------------------------- identity

void TestValues::identity()
{
    Person a;
    a.t1->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1980, 4, 5));
    a.t1->SetText(TaxData_T1New::SPOUSE_SIN, QStringLiteral("123456782"));
    a.t1->SetText(TaxData_T1New::SPOUSE_FIRST_NAME, QStringLiteral("Bob"));
    a.t1->SetText(TaxData_T1New::SPOUSE_LAST_NAME, QStringLiteral("Ray"));
    a.t1->SetDate(TaxData_T1New::SPOUSE_BIRTH_DATE, QDate(1979, 1, 2));
    QCOMPARE(a.p.GetSIN(), QStringLiteral("046454286"));
    QCOMPARE(a.p.GetFirstName(), QStringLiteral("Ann"));
    QCOMPARE(a.p.GetBirthDate(), QDate(1980, 4, 5));
    QCOMPARE(a.p.GetSpouseSIN(), QStringLiteral("123456782"));
    QCOMPARE(a.p.GetSpouseFirstName(), QStringLiteral("Bob"));
    QCOMPARE(a.p.GetSpouseLastName(), QStringLiteral("Ray"));
    QCOMPARE(a.p.GetSpouseBirthDate(), QDate(1979, 1, 2));

    // Names trimmed, the SIN as stored, the signed balance.
    a.t1->SetText(TaxData_T1New::SIN, QStringLiteral(" 046 454 286"));
    a.t1->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("  Ann "));
    a.t1->SetText(TaxData_T1New::SECOND_NAME, QStringLiteral(" Marie"));
    a.t1->SetText(TaxData_T1New::FURTHER_ID, QStringLiteral("more "));
    // Output arguments for GetTaxpayerIdentity, which fills all seven in one call.
    QString sin, first, second, last, further;
    QDate birth;
    double balance = 0;
    a.p.GetTaxpayerIdentity(sin, first, second, last, further, birth, balance);
    // The SIN keeps its blanks while each name part is trimmed: "  Ann " becomes "Ann" and "more "
    // becomes "more".
    QCOMPARE(sin, QStringLiteral(" 046 454 286"));
    QCOMPARE(first, QStringLiteral("Ann"));
    QCOMPARE(second, QStringLiteral("Marie"));
    QCOMPARE(last, QStringLiteral("Lee"));
    QCOMPARE(further, QStringLiteral("more"));
    QCOMPARE(birth, QDate(1980, 4, 5));
    // The balance is signed like id 483, so the refund of 300.25 comes back as -300.25.
    QCOMPARE(balance, -300.25);

    // The coupled flag reaches every form.
    a.p.AddForm(4);
    // A second form is added before the flag is set, to show the flag spreads over every form in
    // the list and not just the T1.
    a.p.SetCoupledFlag(true);
    QVERIFY(a.p.coupled);
    for (const TaxFormEntry* e : a.p.forms)
        QVERIFY(e->object->isCoupledReturn());
}

void TestValues::splitFirstName_data()
{
    // The split trims the name, keeps every word but the last in first, and moves the last word to
    // rest.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("rest");
    QTest::newRow("two words, blanks around") << QStringLiteral("  Ann Marie  ") << QStringLiteral("Ann")
                                              << QStringLiteral("Marie");
    QTest::newRow("one word") << QStringLiteral("Ann") << QStringLiteral("Ann") << QString();
    // "Ann Marie Jo" splits into "Ann Marie" and "Jo".
    QTest::newRow("three words") << QStringLiteral("Ann Marie Jo") << QStringLiteral("Ann Marie")
                                 << QStringLiteral("Jo");
    // An empty name gives two empty strings.
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestValues::splitFirstName()
{
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, rest);
    Person a;
    a.t1->SetText(TaxData_T1New::FIRST_NAME, name);
    // Both outputs start as "x" so the test sees them overwritten even when the result is empty. r
    // is a CString, hence the QString conversion when comparing.
    QString f = QStringLiteral("x");
    CString r("x");
    a.p.SplitFirstName(f, r);
    QCOMPARE(f, first);
    QCOMPARE(QString(r), rest);
}

void TestValues::nameForFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("name");
    // The first and last name are joined by an underscore. A missing last name becomes "unknown",
    // while a missing first name leaves the leading underscore.
    QTest::newRow("both") << QStringLiteral("Ann") << QStringLiteral("Lee") << QStringLiteral("Ann_Lee");
    QTest::newRow("no last name") << QStringLiteral("Ann") << QString() << QStringLiteral("Ann_unknown");
    QTest::newRow("no first name") << QString() << QStringLiteral("Lee") << QStringLiteral("_Lee");
}

void TestValues::nameForFile()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, name);
    Person a;
    a.t1->SetText(TaxData_T1New::FIRST_NAME, first);
    a.t1->SetText(TaxData_T1New::LAST_NAME, last);
    QCOMPARE(QString(a.p.GetNameForFile()), name);
    // GetFileNameTag is expected to return the same text as GetNameForFile.
    QCOMPARE(QString(a.p.GetFileNameTag()), name);

    // Characters a file name cannot hold are made valid.
    a.t1->SetText(TaxData_T1New::LAST_NAME, QStringLiteral("Lee/Ray"));
    // Only the absence of '/' is checked, not what replaces it.
    QVERIFY(!QString(a.p.GetNameForFile()).contains(QLatin1Char('/')));
}

void TestValues::summaryText()
{
    Person a;
    // A due amount of 0.005 does not show, so the summary still reports the 300.25 refund.
    a.t1->SetAmount(TaxData_T1New::L_48500, 0.005);
    QCOMPARE(QString(a.p.GetSummaryText()),
             QStringLiteral("[Total Income]=50000.00 [Net Income]=48000.00 [Taxable Income]=47000.50 [Refund]=300.25"));
    // An amount due of 12.345 replaces the refund in the summary and prints with two decimals as
    // 12.35, although the refund at L_48400 is still set.
    a.t1->SetAmount(TaxData_T1New::L_48500, 12.345);
    QCOMPARE(QString(a.p.GetSummaryText(0)),
             QStringLiteral(
                 "[Total Income]=50000.00 [Net Income]=48000.00 [Taxable Income]=47000.50 [Balance Due]=12.35"));
    Person none(false);
    // Without a T1 a fixed message is returned instead of amounts.
    QCOMPARE(QString(none.p.GetSummaryText()), QStringLiteral("No tax return is opened."));
}

void TestValues::preparerInfo_data()
{
    // Each row sets the business city, province and postal code, chooses debug mode, and gives the
    // city line and e-file number expected on the T1.
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("prov");
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("cityLine");
    QTest::addColumn<QString>("efileNum");
    QTest::newRow("city only") << QStringLiteral("Toronto") << QString() << QString() << false
                               << QStringLiteral("Toronto") << QStringLiteral("K1111");
    // The full city line is the city, a comma, the province, a blank, then the postal code.
    QTest::newRow("city, province and postal code")
        << QStringLiteral("Toronto") << QStringLiteral("ON") << QStringLiteral("M1M 1M1") << false
        << QStringLiteral("Toronto, ON M1M 1M1") << QStringLiteral("K1111");
    // An empty city still leaves the comma before the province.
    QTest::newRow("no city") << QString() << QStringLiteral("ON") << QString() << false << QStringLiteral(", ON")
                             << QStringLiteral("K1111");
    // With all three empty, UpdatePreparerInfo leaves the T1's existing city line in place.
    QTest::newRow("nothing keeps the T1's line") << QString() << QString() << QString() << false
                                                 << QStringLiteral("old line") << QStringLiteral("K1111");
    // Without a province, the postal code follows the city after one blank. Debug mode switches
    // the e-file number to the BusinessEFileNumDbg setting.
    QTest::newRow("debug number") << QStringLiteral("Hull") << QString() << QStringLiteral("J8X 1A1") << true
                                  << QStringLiteral("Hull J8X 1A1") << QStringLiteral("D2222");
}

void TestValues::preparerInfo()
{
    QFETCH(QString, city);
    QFETCH(QString, prov);
    QFETCH(QString, postcode);
    QFETCH(bool, debug);
    QFETCH(QString, cityLine);
    QFETCH(QString, efileNum);
    // These are static settings that init clears before each row.
    CReturnSettings::setValue(QStringLiteral("BusinessCity"), city);
    CReturnSettings::setValue(QStringLiteral("BusinessProv"), prov);
    CReturnSettings::setValue(QStringLiteral("BusinessPostcode"), postcode);
    CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Roy Tax"));
    CReturnSettings::setValue(QStringLiteral("BusinessPhone"), QStringLiteral("416-555-0199"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), QStringLiteral("K1111"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNumDbg"), QStringLiteral("D2222"));
    CReturnSettings::setDebugMode(debug);

    Person a;
    // Text set beforehand shows which fields UpdatePreparerInfo overwrites and which it keeps.
    a.t1->SetText(TaxData_T1New::PREP_CITY_LINE, QStringLiteral("old line"));
    a.t1->SetText(TaxData_T1New::PREP_ADDRESS, QStringLiteral("old address"));
    a.p.UpdatePreparerInfo();
    QCOMPARE(a.t1->GetText(TaxData_T1New::PREP_CITY_LINE), cityLine);
    QCOMPARE(a.t1->GetText(TaxData_T1New::PREP_NAME), QStringLiteral("Roy Tax"));
    QCOMPARE(a.t1->GetText(TaxData_T1New::PREP_PHONE), QStringLiteral("416-555-0199"));
    QCOMPARE(a.t1->GetText(TaxData_T1New::PREP_ADDRESS), QStringLiteral("old address")); // empty setting
    // The e-file number lands in the T1 text at L_48900.
    QCOMPARE(a.t1->GetText(TaxData_T1New::L_48900), efileNum);

    Person none(false);
    none.p.UpdatePreparerInfo(); // nothing to fill, nothing happens
    QCOMPARE(none.p.forms.size(), 0);
}

void TestValues::filingResult_data()
{
    // Each row gives the form type, the refile flag and status set before filing, and results with
    // texts applied in order. It then gives the expected status, confirmation, whether a filing
    // time was written, and the T1013 error text.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("refile");
    QTest::addColumn<int>("status");  // before
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("expectStatus");
    QTest::addColumn<QString>("expectConfirmation");
    QTest::addColumn<bool>("timeSet");
    QTest::addColumn<QString>("expectError");

    const QStringList none;
    // T1 trace: with refile 0, result 1 sets status 1, stores "C1" as the confirmation and stamps
    // the time.
    QTest::newRow("T1 accepted") << 1 << 0 << 0 << QList<int> { 1 } << QStringList { "C1" } << 1 << "C1" << true
                                 << QString();
    // A re-filed T1 that is accepted ends at status 3 whatever status it had before.
    QTest::newRow("T1 re-file accepted") << 1 << 1 << 2 << QList<int> { 1 } << QStringList { "C2" } << 3 << "C2"
                                         << true << QString();
    // A rejected re-file goes to status 2 with no confirmation and no time, while a rejected first
    // filing goes to 0.
    QTest::newRow("T1 re-file rejected") << 1 << 1 << 1 << QList<int> { 0 } << QStringList { "" } << 2 << ""
                                         << false << QString();
    QTest::newRow("T1 rejected") << 1 << 0 << 5 << QList<int> { 0 } << QStringList { "" } << 0 << "" << false
                                 << QString();
    // A result such as 4 is stored as the status without a confirmation or time.
    QTest::newRow("T1 status stored") << 1 << 0 << 0 << QList<int> { 4 } << QStringList { "x" } << 4 << "" << false
                                      << QString();
    // Result -1 keeps a first filing's status 1 but moves a re-file from 3 to 2. In both cases the
    // text is kept as the confirmation and the time is set.
    QTest::newRow("T1 message") << 1 << 0 << 1 << QList<int> { -1 } << QStringList { "msg" } << 1 << "msg" << true
                                << QString();
    QTest::newRow("T1 re-file message") << 1 << 1 << 3 << QList<int> { -1 } << QStringList { "msg" } << 2 << "msg"
                                        << true << QString();
    // Results apply in sequence, so a later acceptance of a rejected re-file still reaches 3 with
    // the new confirmation.
    QTest::newRow("T1 accepted after a rejection")
        << 1 << 1 << 0 << QList<int> { 0, 1 } << QStringList { "", "C3" } << 3 << "C3" << true << QString();

    QTest::newRow("T1013 accepted") << 117 << 0 << 0 << QList<int> { 1 } << QStringList { "A1" } << 1 << "A1" << true
                                    << QString();
    // A rejected T1013 keeps status 0 and an empty confirmation, but stores the text as its error
    // and still sets the time.
    QTest::newRow("T1013 rejected") << 117 << 0 << 0 << QList<int> { 0 } << QStringList { "bad" } << 0 << "" << true
                                    << "bad";
    // A second acceptance replaces the confirmation.
    QTest::newRow("T1013 accepted twice") << 117 << 0 << 0 << QList<int> { 1, 1 } << QStringList { "A1", "A2" } << 1
                                          << "A2" << true << QString();
    // Once the T1013 is accepted, a later rejection changes nothing: status 1 and "A1" remain, and
    // the error text stays empty.
    QTest::newRow("T1013 rejected after acceptance")
        << 117 << 0 << 0 << QList<int> { 1, 0 } << QStringList { "A1", "late" } << 1 << "A1" << true << QString();
    // An acceptance after a rejection leaves the error text empty and stores the new confirmation.
    QTest::newRow("T1013 accepted after a rejection")
        << 117 << 0 << 0 << QList<int> { 0, 1 } << QStringList { "bad", "A3" } << 1 << "A3" << true << QString();

    // The T1135 reaches the same status values as the T1 (1, 3, 2, 0), but unlike the T1 it sets
    // the filing time on rejection too.
    QTest::newRow("T1135 accepted") << 101 << 0 << 0 << QList<int> { 1 } << QStringList { "T" } << 1 << "T" << true
                                    << QString();
    QTest::newRow("T1135 re-file accepted") << 101 << 1 << 0 << QList<int> { 1 } << QStringList { "T" } << 3 << "T"
                                            << true << QString();
    QTest::newRow("T1135 re-file rejected") << 101 << 1 << 0 << QList<int> { 0 } << QStringList { "no" } << 2 << ""
                                            << true << QString();
    QTest::newRow("T1135 rejected") << 101 << 0 << 1 << QList<int> { 0 } << QStringList { "no" } << 0 << "" << true
                                    << QString();

    // Form type 4 has no filing fields here, so the test only checks that the form equals a
    // freshly made one.
    QTest::newRow("other form") << 4 << 0 << 0 << QList<int> { 1 } << QStringList { "Z" } << 0 << "" << false
                                << QString();
}

void TestValues::filingResult()
{
    QFETCH(int, type);
    QFETCH(int, refile);
    QFETCH(int, status);
    QFETCH(QList<int>, results);
    QFETCH(QStringList, texts);
    QFETCH(int, expectStatus);
    QFETCH(QString, expectConfirmation);
    QFETCH(bool, timeSet);
    QFETCH(QString, expectError);

    // Each SetFilingResult call below advances the fixed clock by 60 s from 09:30:15, so two
    // results end at 09:32:15 and the stamp still begins with "09:".
    FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
    Person a;
    // Nothing happens while the person has no form of the type.
    a.p.SetFilingResult(type == 1 ? 117 : type, 1, QStringLiteral("lost"));
    QCOMPARE(a.p.forms.size(), 1);

    CTaxData_Form* f = type == 1 ? a.t1 : a.p.AddForm(type)->object;
    // Zero means the form has no such field in this test. The T1013 has no refile field.
    int statusField = 0, timeField = 0, confField = 0, refileField = 0;
    switch (type) {
    case 1:
        statusField = TaxData_T1New::FILING_STATUS;
        timeField = TaxData_T1New::FILING_TIME;
        confField = TaxData_T1New::CONFIRMATION;
        refileField = TaxData_T1New::REFILE;
        break;
    case 117:
        statusField = TaxData_T1013New::STATUS;
        timeField = TaxData_T1013New::FILING_TIME;
        confField = TaxData_T1013New::CONFIRMATION;
        break;
    case 101:
        statusField = TaxData_T1135New::STATUS;
        timeField = TaxData_T1135New::FILING_TIME;
        confField = TaxData_T1135New::CONFIRMATION;
        refileField = TaxData_T1135New::REFILE;
        break;
    default:
        break;
    }
    // The refile flag and the prior status are written before any result, since the expected
    // status depends on them.
    if (refileField)
        f->SetInt(refileField, refile);
    if (statusField)
        f->SetInt(statusField, status);
    for (int i = 0; i < results.size(); ++i) {
        clock.advanceSecs(60);
        a.p.SetFilingResult(type, results[i], texts[i]);
    }
    // With no status field, the form must equal one fresh from CreateForm, showing SetFilingResult
    // wrote nothing.
    if (!statusField) {
        std::unique_ptr<CTaxData_Form> fresh(IndividualTaxData::CreateForm(type));
        QVERIFY(!f->IsDifferent(fresh.get()));
        return;
    }
    QCOMPARE(f->GetInt(statusField), expectStatus);
    QCOMPARE(f->GetText(confField), expectConfirmation);
    QCOMPARE(!f->GetText(timeField).isEmpty(), timeSet);
    if (timeSet)
        QVERIFY(f->GetText(timeField).startsWith(QStringLiteral("2026-03-02 09:")));
    // Only the T1013 keeps an error text.
    if (type == 117)
        QCOMPARE(f->GetText(TaxData_T1013New::ERROR_TEXT), expectError);
}

void TestValues::padNote()
{
    FixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30, 15)));
    Person a;
    // Type 181 holds the T185 fields read below.
    CTaxData_Form* t185 = a.p.AddForm(181)->object;
    // Both result 0 and result -1 leave the confirmation and the note empty.
    a.p.SetFilingResult(181, 0, QStringLiteral("nope"));
    QVERIFY(t185->GetText(TaxData_T185::CONFIRMATION).isEmpty());
    QVERIFY(t185->GetText(TaxData_T185::NOTE).isEmpty());
    a.p.SetFilingResult(181, -1, QStringLiteral("nope"));
    QVERIFY(t185->GetText(TaxData_T185::NOTE).isEmpty());

    // Acceptance stores the confirmation, the clock's date and a note with the full time stamp.
    // The clock is not advanced here, so the time is exactly 09:30:15.
    a.p.SetFilingResult(181, 1, QStringLiteral("P9"));
    QCOMPARE(t185->GetText(TaxData_T185::CONFIRMATION), QStringLiteral("P9"));
    QCOMPARE(t185->GetDate(TaxData_T185::DATE), QDate(2026, 3, 2));
    // The time stamp shows the time, not the pattern's letters.
    QCOMPARE(t185->GetText(TaxData_T185::NOTE),
             QStringLiteral("You sent a PAD at 2026-03-02 09:30:15, confirmation number [P9]."));
}

// ---------------------------------------------------------------- provinces

void TestValues::changeProvince()
{
    IndividualTaxData p;
    p.province = 9;
    // The province 9 manager is loaded first so that AddForm can make that province's forms.
    QVERIFY(p.LoadMainProvince());
    for (int type : { 93, 1, int(FORM_ON428), 11 })
        QVERIFY(p.AddForm(type));
    // The province's counterpart of type 11 is added beside it and should go with the old
    // province.
    const int onSch11 = p.GetProvCounterpartFormType(11);
    QVERIFY(p.AddForm(onSch11));
    QVERIFY(p.AddForm(4));
    // Wizard data of type 1 and type 6 are both present before the move, so the test can see which
    // survive.
    p.AddWizardData(1);
    TaxWizardEntry* onRecord = p.AddWizardData(6);
    QVERIFY(onRecord && onRecord->record);
    // Indexes 0, 1, 3 and 5 hold forms 93, 1, 11 and 4. The provincial forms at 2 and 4 are left
    // out because they should disappear.
    const QList<int> federalIds { p.forms[0]->id, p.forms[1]->id, p.forms[3]->id, p.forms[5]->id };

    p.ChangeProvince(9, 1);
    QCOMPARE(p.province, 1);
    QList<int> loaded;
    p.GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int> { 1 });
    // The old province's forms are gone, federal forms untouched, the new
    // province's flagged form added.
    QCOMPARE(formTypes(p), (QList<int> { 93, 1, 11, 4, FORM_AB428 }));
    // Federal forms keep their ids and order, and the new provincial form is appended after them.
    QCOMPARE(ids(p.forms).mid(0, 4), federalIds);
    // One provincial wizard record, the new manager's.
    int provRecords = 0;
    // Counts type-6 wizard entries, so a record of the old province kept beside the new one would
    // show up as two.
    for (const TaxWizardEntry* w : p.wizardData)
        provRecords += w->type == 6 ? 1 : 0;
    QCOMPARE(provRecords, 1);
    // The record found by type is the same pointer the new manager holds.
    QCOMPARE(p.GetWizardData(6, false), p.provMgr->GetProvWizardRecord());
    QVERIFY(p.GetWizardData(6, false));
    QVERIFY(p.GetWizardData(1, false));
    p.Clear();
}

void TestValues::changeProvinceRemakesFormsOfTheNewProvince()
{
    // A person already living in Alberta, with a British Columbia form left
    // from before, is moved "from Ontario to Alberta" with the household.
    IndividualTaxData p;
    // Province 2's manager is loaded and its form added. Then the province is set to 1 and its
    // manager fetched, which leaves forms of two provinces in one return.
    p.province = 2;
    QVERIFY(p.LoadMainProvince());
    QVERIFY(p.AddForm(FORM_BC428));
    p.province = 1;
    QVERIFY(p.provMgr->GetProvManager(1, false));
    QVERIFY(p.AddForm(1));
    // Adds the province-1 form with id 300 and a donation amount, so the test can tell whether the
    // entry and its data survive.
    TaxFormEntry* ab428 = p.AddForm(FORM_AB428, 300, true, 0, false);
    QVERIFY(ab428);
    QVERIFY(ab428->object->SetAmount(ProvFormFields::L_Donations, 250.0));
    // The dynamic class name and a QPointer record the object that existed before. The QPointer
    // turns null once that object is deleted.
    const QString abClass = QString::fromLatin1(typeid(*ab428->object).name());
    QPointer<CTaxData_Form> oldObject = ab428->object;
    const QList<int> before = formTypes(p);
    QCOMPARE(before, (QList<int> { FORM_BC428, 1, FORM_AB428 }));
    p.AddWizardData(6);

    // Although the call names 9 as the old province, the province-2 form is removed too, leaving
    // only the new province's forms.
    p.ChangeProvince(9, 1);
    QCOMPARE(formTypes(p), (QList<int> { 1, FORM_AB428 }));
    // The entry keeps its id of 300 and its place after the T1.
    QCOMPARE(p.forms[1]->id, 300);
    QVERIFY(!oldObject); // made again by the manager loaded now
    QVERIFY(p.forms[1]->object);
    // The remade object has the same class as before and carries over the donation amount of 250.
    QCOMPARE(QString::fromLatin1(typeid(*p.forms[1]->object).name()), abClass);
    QCOMPARE(p.forms[1]->object->GetAmount(ProvFormFields::L_Donations), 250.0);
    QList<int> loaded;
    p.GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int> { 1 });
    QCOMPARE(p.GetWizardData(6, false), p.provMgr->GetProvWizardRecord());
}

void TestValues::householdChangeProvince()
{
    // Builds a coupled household with both persons in province 9, each holding FORM_ON428.
    std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).form(FORM_ON428).spouse(9).form(FORM_ON428).build());
    QVERIFY(h->IsCoupled());
    // With the third argument true, a coupled household moves both persons, swapping ON428 for
    // AB428 on each.
    h->ChangeProvince(9, 1, true);
    QCOMPARE(h->self->province, 1);
    QCOMPARE(h->spouse->province, 1);
    QVERIFY(!h->self->HasForm(FORM_ON428) && !h->spouse->HasForm(FORM_ON428));
    QVERIFY(h->self->HasForm(FORM_AB428) && h->spouse->HasForm(FORM_AB428));

    // Without the flag only the current person moves.
    h->SetCurrentPerson(-1);
    h->ChangeProvince(1, 2, false);
    QCOMPARE(h->self->province, 1);
    QCOMPARE(h->spouse->province, 2);
    // The spouse's province-1 form is replaced by the province-2 one.
    QVERIFY(h->spouse->HasForm(FORM_BC428) && !h->spouse->HasForm(FORM_AB428));

    // A single household moves the current person even with the flag.
    std::unique_ptr<FamilyTaxData> single(ReturnFixtureBuilder(9).form(FORM_ON428).build());
    single->ChangeProvince(9, 1, true);
    QCOMPARE(single->self->province, 1);
    // In a single household the spouse's province stays at 0.
    QCOMPARE(single->spouse->province, 0);
}

void TestValues::testPrintReturn()
{
    FamilyTaxData h;
    // MakeTestPrintReturn fills self with forms and sets testPrintMarker on both persons, while
    // the spouse gets none.
    h.MakeTestPrintReturn();
    IndividualTaxData& p = *h.self;
    QCOMPARE(p.testPrintMarker, 1);
    QCOMPARE(h.spouse->testPrintMarker, 1);
    QVERIFY(h.spouse->forms.isEmpty());
    QVERIFY(p.forms.size() > 80);
    QList<int> seen;
    for (const TaxFormEntry* e : p.forms) {
        // Every entry has id 0, share link 0 and an object whose own type matches the entry, and
        // none is expired by IsFormExpired.
        QCOMPARE(e->id, 0);
        QCOMPARE(e->shareLink, 0);
        QVERIFY(e->object);
        QCOMPARE(int(e->object->getFormType()), e->type);
        QVERIFY2(!IsFormExpired(e->type, 0), qPrintable(QString::number(e->type)));
        seen << e->type;
    }
    // In table order, one of each: federal forms and every province's forms.
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QCOMPARE(QSet<int>(seen.begin(), seen.end()).size(), seen.size());
    // Spot checks cover federal types and the 428 forms of several provinces.
    for (int type : { 1, 125, 131, int(FORM_AB428), int(FORM_BC428), int(FORM_ON428), int(FORM_YT428) })
        QVERIFY2(seen.contains(type), qPrintable(QString::number(type)));
    // The person's own managers are not involved.
    QList<int> loaded;
    // Provincial forms are made without loading any province manager into the person.
    p.GetLoadedProvinces(loaded);
    QVERIFY(loaded.isEmpty());
}

// ---------------------------------------------------------------- view state

void TestValues::viewState()
{
    CPersonalSettings v;
    // The first argument picks the person (0 self, 1 spouse) and becomes the shown person, and
    // SetViewState returns the position it was given.
    QCOMPARE(v.SetViewState(0, 12, 345), 12);
    int shown = -1, pos = -1, item = -1;
    v.GetViewState(shown, pos, item);
    QCOMPARE(shown, 0);
    QCOMPARE(pos, 12);
    QCOMPARE(item, 345);
    // GetViewStateOf(true) reads the spouse's pair, still 0 while no spouse state has been set.
    v.GetViewStateOf(true, pos, item);
    QCOMPARE(pos, 0);
    QCOMPARE(item, 0);

    // The spouse's pair leaves self's alone, and the other way round.
    QCOMPARE(v.SetViewState(1, 7, 89), 7);
    v.GetViewState(shown, pos, item);
    QCOMPARE(shown, 1);
    QCOMPARE(pos, 7);
    QCOMPARE(item, 89);
    // GetViewStateOf(false) reads self's pair, which the spouse's write left as 12 and 345.
    v.GetViewStateOf(false, pos, item);
    QCOMPARE(pos, 12);
    QCOMPARE(item, 345);
    // Overwriting self keeps the spouse's 7 and 89.
    v.SetViewState(0, 13, 346);
    v.GetViewStateOf(true, pos, item);
    QCOMPARE(pos, 7);
    QCOMPARE(item, 89);

    v.Clear();
    // Clear must bring every field back to the default, as compared by operator==.
    QVERIFY(v == CPersonalSettings());
}

void TestValues::viewStateBlock()
{
    // Serializes the settings into a byte array through MyDataStream in storing mode.
    auto write = [](CPersonalSettings& v) {
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        MyDataStream ar(&buf, MyDataStream::Storing);
        v.Serialize(ar);
        return bytes;
    };
    // Loads from a copy of the bytes and reports success only when the stream did not fail and the
    // buffer was read to its end.
    auto read = [](const QByteArray& bytes, CPersonalSettings& v) {
        QByteArray copy = bytes;
        QBuffer buf(&copy);
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, MyDataStream::Loading);
        v.Serialize(ar);
        return !ar.failed() && buf.atEnd();
    };
    // Decodes the block as big-endian 32-bit integers with a plain QDataStream, which the
    // expectations show matches what MyDataStream writes.
    auto ints = [](const QByteArray& bytes) {
        QList<qint32> out;
        QDataStream in(bytes);
        while (!in.atEnd()) {
            qint32 x = 0;
            in >> x;
            out << x;
        }
        return out;
    };

    CPersonalSettings fresh;
    // A fresh block is six ints: a leading 1 then five zeros. A household's viewState writes the
    // same block.
    QCOMPARE(ints(write(fresh)), (QList<qint32> { 1, 0, 0, 0, 0, 0 }));
    FamilyTaxData h;
    QCOMPARE(ints(write(h.viewState)), (QList<qint32> { 1, 0, 0, 0, 0, 0 }));

    CPersonalSettings v;
    v.SetViewState(0, 3, -40);
    v.SetViewState(1, 5, 0x7fffffff);
    const QByteArray block = write(v);
    // Traced layout: 1, the shown person (1, set last), self pos 3, spouse pos 5, self item -40,
    // spouse item 0x7fffffff. The extreme values check the full signed 32-bit range.
    QCOMPARE(ints(block), (QList<qint32> { 1, 1, 3, 5, -40, 0x7fffffff }));
    CPersonalSettings back;
    QVERIFY(read(block, back));
    QVERIFY(back == v);

    // Another block version is read the same way.
    QByteArray other = block;
    // Byte 3 is the low byte of the first big-endian int, so the leading 1 becomes 9, and the
    // block must still load equal.
    other[3] = 9;
    CPersonalSettings back2;
    QVERIFY(read(other, back2));
    QVERIFY(back2 == v);

    // A cut block leaves the view state as it was.
    CPersonalSettings kept;
    kept.SetViewState(0, 2, 2);
    CPersonalSettings copy = kept;
    // Ten bytes hold two whole ints and half of a third. After the failed load, kept must equal
    // its earlier copy.
    read(block.left(10), kept);
    QVERIFY(kept == copy);
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"

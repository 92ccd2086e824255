/*
 * Table-driven checks of the form, slip, wizard and province lookup tables and of the SIN and
 * postal code validators. Each *_data slot adds named rows, and its twin fetches one row at a time
 * and compares the accessors with the expected marks. The consistency case walks whole tables. It
 * checks that each row's type equals its index, and that the federal, SFD and provincial lists
 * agree with the per-form marks. It also checks that each provincial form is live only in its own
 * province.
 */
#include <QtTest>

#include "TypeTables.h"

class TestTypeTables : public QObject
{
    Q_OBJECT
private slots:
    void formMarks_data();
    void formMarks();
    void tablesAreConsistent();
    void mandatoryByProvince_data();
    void mandatoryByProvince();
    void provinces_data();
    void provinces();
    void sin_data();
    void sin();
    void postcode_data();
    void postcode();
};

// Each row gives a form type and the marks and name expected for it; the bare numbers are table
// indices, and the name column tells which form each one is. The types 0, 16, 214 and -5 carry no
// marks, read as expired and have an empty name.
void TestTypeTables::formMarks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<bool>("sfd");
    QTest::addColumn<bool>("sharable");
    QTest::addColumn<bool>("dependants");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<QString>("name");
    QTest::newRow("T1") << int(FORM_T1) << false << false << false << true << false << "T1";
    QTest::newRow("T2125 multiple sfd sharable") << 125 << true << true << true << false << false << "T2125";
    QTest::newRow("T777 sfd not sharable") << 59 << true << true << false << false << false << "T777";
    QTest::newRow("T2209 multiple only") << 35 << true << false << false << false << false << "T2209";
    QTest::newRow("T1032 sharable single") << 118 << false << false << true << false << false << "T1032";
    QTest::newRow("Schedule 9 sharable") << 9 << false << false << true << false << false << "Schedule 9";
    QTest::newRow("Schedule 5 dependants") << 6 << false << false << false << true << false << "Schedule 5";
    // A placeholder row has a name but is still marked expired.
    QTest::newRow("placeholder 2") << 2 << false << false << false << false << true << "Unused 2";
    QTest::newRow("T777S expired") << 179 << false << false << false << false << true << "T777S";
    QTest::newRow("no row 16") << 16 << false << false << false << false << true << "";
    QTest::newRow("zero") << 0 << false << false << false << false << true << "";
    QTest::newRow("214") << 214 << false << false << false << false << true << "";
    QTest::newRow("negative") << -5 << false << false << false << false << true << "";
    QTest::newRow("ON428") << int(FORM_ON428) << false << false << false << true << false << "ON428";
}

void TestTypeTables::formMarks()
{
    QFETCH(int, type);
    QFETCH(bool, multiple);
    QFETCH(bool, sfd);
    QFETCH(bool, sharable);
    QFETCH(bool, dependants);
    QFETCH(bool, expired);
    QFETCH(QString, name);
    QCOMPARE(IsMultipleForm(type), multiple);
    QCOMPARE(IsSFDForm(type), sfd);
    QCOMPARE(IsFormSharable(type), sharable);
    QCOMPARE(IsFormUsingDependants(type), dependants);
    // The second argument is a province code, and 0 asks about the federal context, as the
    // consistency checks below use it.
    QCOMPARE(IsFormExpired(type, 0), expired);
    QCOMPARE(GetFormName(type), name);
}

void TestTypeTables::tablesAreConsistent()
{
    // Each global row must sit at the index of its own type, so that Global_Forms_Info can be
    // indexed directly by type.
    for (int t = 0; t <= FORM_TYPE_MAX; ++t)
        QCOMPARE(Global_Forms_Info[t].type, t);
    // Federal rows: live federal forms, each once.
    QSet<int> seen;
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const int t = Federal_Forms_Info[i].type;
        // QVERIFY2 prints the failing type number so that a bad row can be found.
        QVERIFY2(!IsFormExpired(t, 0) && getFormProv(t) == 0, qPrintable(QString::number(t)));
        QVERIFY(!seen.contains(t));
        seen.insert(t);
    }
    // SFD list equals the SFD mark.
    QSet<int> sfd;
    for (int i = 0; i < SFD_Forms_Num; ++i)
        sfd.insert(SFD_Forms_Info[i]);
    // Checks both directions: a form carries the SFD mark exactly when it appears in the SFD list.
    for (int t = 1; t <= FORM_TYPE_MAX; ++t)
        QCOMPARE(IsSFDForm(t), sfd.contains(t));
    // Provincial rows belong to their province and are live.
    for (int p = 1; p <= PROV_MAX; ++p) {
        const ProvFormsRef& ref = Province_Forms_Info[p];
        // Every province except Quebec has at least one provincial row, and Quebec's list is
        // empty.
        QCOMPARE(ref.count > 0, p != PROV_QC);
        for (int i = 0; i < ref.count; ++i) {
            QCOMPARE(getFormProv(ref.rows[i].type), p);
            QVERIFY(!IsFormExpired(ref.rows[i].type, p));
            // The same form must read as expired in some other province: province 1 is checked
            // against 2, and every other province against 1.
            QVERIFY(IsFormExpired(ref.rows[i].type, p == 1 ? 2 : 1));
        }
    }
    QVERIFY(IsSlipSharable(SLIP_T5) && IsSlipSharable(SLIP_T3) && !IsSlipSharable(SLIP_T4));
    QVERIFY(!IsSlipSharable(0) && !IsSlipSharable(27));
    QCOMPARE(GetSlipName(SLIP_T4AP), QStringLiteral("T4A(P)"));
    QVERIFY(GetSlipName(SLIP_UNUSED_12).isEmpty());
    // Wizard types run from 1 to WIZ_TYPE_MAX, and each must sit at its own index and have a name.
    for (int w = 1; w <= WIZ_TYPE_MAX; ++w) {
        QCOMPARE(Global_TaxWizard_Info[w].type, w);
        QVERIFY(!GetWizardName(w).isEmpty());
    }
}

// Each row gives a kind, a province code, a form type and whether the form is mandatory. ON428 is
// mandatory in Ontario (9) but not in Alberta (1). Kind 2 makes even T1 optional, and the unknown
// type 500 is not mandatory.
void TestTypeTables::mandatoryByProvince_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("mandatory");
    QTest::newRow("T1") << 1 << 9 << int(FORM_T1) << true;
    QTest::newRow("return information") << 1 << 11 << int(FORM_T1KS) << true;
    QTest::newRow("Schedule 3") << 1 << 9 << int(FORM_SCH3) << false;
    QTest::newRow("ON428 in Ontario") << 1 << 9 << int(FORM_ON428) << true;
    QTest::newRow("ON428 in Alberta") << 1 << 1 << int(FORM_ON428) << false;
    QTest::newRow("ON479 optional") << 1 << 9 << int(FORM_ON479) << false;
    QTest::newRow("other kind") << 2 << 9 << int(FORM_T1) << false;
    QTest::newRow("unknown") << 1 << 9 << 500 << false;
}

void TestTypeTables::mandatoryByProvince()
{
    QFETCH(int, kind);
    QFETCH(int, province);
    QFETCH(int, type);
    QFETCH(bool, mandatory);
    QCOMPARE(IsFormMandatory(kind, province, type), mandatory);
}

void TestTypeTables::provinces_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("abbr");
    QTest::addColumn<QString>("name");
    // Codes 1 to 13 follow the alphabetical order of these abbreviations, so abbrs[p - 1] belongs
    // to code p; the name column comes from GetProvinceName itself, so the test checks the round
    // trip, not fixed texts.
    const char* abbrs[] = {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT"};
    for (int p = 1; p <= 13; ++p)
        QTest::newRow(abbrs[p - 1]) << p << QString::fromLatin1(abbrs[p - 1]) << GetProvinceName(p);
}

void TestTypeTables::provinces()
{
    QFETCH(int, code);
    QFETCH(QString, abbr);
    QFETCH(QString, name);
    QCOMPARE(GetProvinceCode(code), abbr);
    QVERIFY(IsProvinceSupported(code));
    QVERIFY(!name.isEmpty());
    QCOMPARE(getProvince(abbr.toLower()), code);
    // getProvince accepts either the abbreviation or the full name, ignoring case and surrounding
    // blanks.
    QCOMPARE(getProvince(QStringLiteral(" ") + name.toUpper() + QStringLiteral(" ")), code);
    // Each province's library name is prov_ followed by its lowercase abbreviation, for example
    // prov_on for code 9.
    QCOMPARE(QString::fromLatin1(Global_Provs_Info[code].libName), QStringLiteral("prov_") + abbr.toLower());
    // Codes outside 1 to 13 are unsupported, and an unknown abbreviation maps to 0.
    QVERIFY(!IsProvinceSupported(0) && !IsProvinceSupported(14));
    QCOMPARE(getProvince(QStringLiteral("XX")), 0);
}

void TestTypeTables::sin_data()
{
    QTest::addColumn<QString>("sin");
    QTest::addColumn<bool>("ok");
    // A valid SIN is nine digits with a matching check digit, optionally grouped by blanks or
    // hyphens; changing only the last digit, all zeros, the wrong length, a letter or empty input
    // all fail.
    QTest::newRow("valid") << "046454286" << true;
    QTest::newRow("grouped blanks") << "046 454 286" << true;
    QTest::newRow("grouped hyphens") << "046-454-286" << true;
    QTest::newRow("bad check digit") << "046454287" << false;
    QTest::newRow("all zeros") << "000000000" << false;
    QTest::newRow("eight digits") << "04645428" << false;
    QTest::newRow("ten digits") << "0464542860" << false;
    QTest::newRow("letter") << "04645428A" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTypeTables::sin()
{
    QFETCH(QString, sin);
    QFETCH(bool, ok);
    QCOMPARE(CheckSIN(sin), ok);
    // The QString and C-string overloads must agree on every row.
    QCOMPARE(CheckSIN(sin.toUtf8().constData()), ok);
}

void TestTypeTables::postcode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("raw");
    // raw is the code uppercased with blanks and hyphens removed, and GetRawPostcode returns it
    // even for invalid codes.
    QTest::newRow("spaced") << "K1A 0B1" << true << "K1A0B1";
    QTest::newRow("lower, no blank") << "m5v3l9" << true << "M5V3L9";
    QTest::newRow("hyphen") << "H2X-1Y4" << true << "H2X1Y4";
    // D as the first letter and O in a letter position are both rejected.
    QTest::newRow("D first") << "D1A 0B1" << false << "D1A0B1";
    QTest::newRow("letter O inside") << "K1O 0B1" << false << "K1O0B1";
    QTest::newRow("short") << "K1A 0B" << false << "K1A0B";
    QTest::newRow("empty") << "" << false << "";
}

void TestTypeTables::postcode()
{
    QFETCH(QString, code);
    QFETCH(bool, ok);
    QFETCH(QString, raw);
    QCOMPARE(CheckPostcode(code), ok);
    QCOMPARE(GetRawPostcode(code), raw);
}

QTEST_GUILESS_MAIN(TestTypeTables)
#include "tst_typetables.moc"

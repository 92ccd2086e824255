// Who may file electronically: the request keys of both envelopes, the
// eligibility rules of both editions, the re-file rules and the single
// forms' checks.

#include "EfileFixture.h"
#include "TempHome.h"

#include <CReturnSettings.h>
#include <CTaxData_RC71.h>
#include <CTaxData_T1DD.h>
#include <CTaxData_T5013.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1013New.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1135New.h>
#include <TaxData_T1163New.h>
#include <TaxData_T183New.h>
#include <TaxData_T185.h>
#include <TaxData_T1KSNew.h>
#include <TaxData_T1New.h>
#include <TaxFormEntry.h>
#include <TemplateFiller.h>
#include <validation/ValidationMsgStruct.h>

#include <QtTest>


namespace {

using T1 = TaxData_T1New;
using T183 = TaxData_T183New;
using KeyList = QMap<QString, QString>; // expected keys; a null value: the key is absent

// Builds a household for the given province through makeEfileReturn, always passing false as its
// third argument; the setup callback, if any, runs on the builder before the return is built.
Household makeReturn(int province, const Setup& setup = nullptr)
{
    return makeEfileReturn(province, setup, false);
}

// Only the keys named in expected are checked, so extra keys in the map never fail a row. A
// default-constructed QString means the key must be missing, while an empty literal such as "" is
// a non-null QString and means the key must be present with an empty value.
void checkKeys(const CStringKeyMap& keys, const KeyList& expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const auto found = keys.find(it.key().toStdString());
        // isNull, not isEmpty, decides absence; that is how {"dcn", ""} requires the key to exist,
        // while {"givenname", absent} requires it to be missing.
        if (it.value().isNull()) {
            QVERIFY2(found == keys.end(), qPrintable(it.key()));
        } else {
            QVERIFY2(found != keys.end(), qPrintable(it.key()));
            QCOMPARE(QString(found->second), it.value());
        }
    }
}

// Runs the eligibility rules for one edition on a fresh, empty list, so the count the call returns
// should equal the number of messages it added. listGrows shows that the count includes entries
// already in the list.
std::list<CString> eligibility(FamilyTaxData& h, int edition)
{
    std::list<CString> messages;
    const int n = h.CheckEfileEligibility(edition, messages);
    // A mismatch only logs a warning and does not fail the test; the rows compare the message
    // texts themselves.
    if (n != int(messages.size()))
        qWarning("eligibility returned %d for %d messages", n, int(messages.size()));
    return messages;
}

// Converts to QStringList so QCOMPARE can compare the whole list, including message order and
// repeats.
QStringList asList(const std::list<CString>& messages)
{
    QStringList out;
    for (const CString& m : messages)
        out << m;
    return out;
}

// A T1273 entry: the form is no longer made new, but a return read from a
// file can still hold one.
void addT1273(ReturnFixtureBuilder& b)
{
    IndividualTaxData* p = b.person();
    // The entry is appended straight to the person's forms list, bypassing the builder's form(),
    // with an id from GetNextId so it does not clash with other forms.
    p->forms.append(new TaxFormEntry{109, p->GetNextId(), 0, nullptr});
}

// Shared by the bankrupt rows of both editions and by the post-bankrupt row, where the same text
// is expected from both.
const char* const bankruptText = "This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.";

} // namespace

// QTest data columns and QFETCH need the column type registered as a metatype, so this is required
// before KeyList can be used in addColumn.
Q_DECLARE_METATYPE(KeyList)

class TestFilingRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, and before every data row, so each row starts
    // from the same settings.
    void init();
    void efileKeys_data();
    void efileKeys();
    void netfileKeys_data();
    void netfileKeys();
    void signatureBlockInTemplate();
    void eligibility_data();
    void eligibility();
    void listGrows();
    void refile();
    void singleForms_data();
    void singleForms();
};

void TestFilingRules::init()
{
    // Clears any value a previous row set, including debug mode, so no row depends on the order
    // rows run in.
    CReturnSettings::clearValues();
    CReturnSettings::setDebugMode(false);
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), QStringLiteral("X1234"));
    // The password holds & and <, so the template test can check it is escaped exactly once when
    // written into the envelope.
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), QStringLiteral("pw&<1"));
    // The Dbg pair is what FillEfileKeys is expected to use once debug mode is on, as the "debug
    // settings" row checks.
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNumDbg"), QStringLiteral("D9999"));
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePasswordDbg"), QStringLiteral("dbgpw"));
}

// Each row builds a return on province 9, optionally pre-seeds a testid key, fills the envelope
// keys for a mode and checks selected keys. The mode-1 rows expect signature keys that the
// mode-101 row expects to be missing.
void TestFilingRules::efileKeys_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("debug");
    QTest::addColumn<QString>("testid"); // put by the caller; null: none
    QTest::addColumn<KeyList>("expected");
    // A default-constructed QString, so checkKeys reads it as "this key must not be in the map".
    const QString absent;

    // Makes a setup that adds a form of type 96 with the given representative id and a fixed DCN,
    // so the rows differ only in the representative id.
    const auto t183 = [](const QString& rep) {
        return Setup([rep](ReturnFixtureBuilder& b) {
            b.form(96).text(T183::REP_ID, rep).text(T183::DCN, QStringLiteral("DCN42"));
        });
    };
    // A signed form of type 96 with a pre-assessment value of 1 and a post-assessment value of 0;
    // the signed rows expect these to come out as contact codes 3 and 2.
    const auto signedT183 = [](ReturnFixtureBuilder& b) {
        b.form(96)
            .integer(T183::SIGNED, 1)
            .date(T183::SIGN_DATE, QDate(2026, 3, 4))
            .text(T183::SIGN_TIME, QStringLiteral("9:05:07"))
            .integer(T183::PRE_ASSESSMENT, 1)
            .integer(T183::POST_ASSESSMENT, 0);
    };
    // With no form of type 96, dcn is present but empty, and no signature, contact-code or name
    // keys are written.
    QTest::newRow("settings, no T183") << Setup() << 1 << false << QString()
                                       << KeyList{{"efilerID", "X1234"}, {"efpasd", "pw&<1"}, {"dcn", ""},
                                                  {"firsttime", "0"}, {"esigned_needed", absent},
                                                  {"precntctcode", absent}, {"givenname", absent}};
    QTest::newRow("debug settings") << Setup() << 1 << true << QString()
                                    << KeyList{{"efilerID", "D9999"}, {"efpasd", "dbgpw"}};
    // Representative ids beginning with "temp" in any letter case are expected to drop repID, as
    // this row and the next two show with temp123, TEMP9 and Temp.
    QTest::newRow("rep temp123") << t183(QStringLiteral("temp123")) << 1 << false << QString()
                                 << KeyList{{"repID", absent}, {"dcn", "DCN42"}};
    QTest::newRow("rep TEMP9") << t183(QStringLiteral("TEMP9")) << 1 << false << QString() << KeyList{{"repID", absent}};
    QTest::newRow("rep Temp") << t183(QStringLiteral("Temp")) << 1 << false << QString() << KeyList{{"repID", absent}};
    // The surrounding spaces are trimmed, so " R12345 " is expected as "R12345"; the blank row
    // below shows that a value left empty by trimming drops the key.
    QTest::newRow("rep R12345") << t183(QStringLiteral(" R12345 ")) << 1 << false << QString()
                                << KeyList{{"repID", "R12345"}};
    QTest::newRow("rep blank") << t183(QStringLiteral("   ")) << 1 << false << QString() << KeyList{{"repID", absent}};
    // With form 96 present but unsigned, the block marker esigned_needed is a single space,
    // esigned is "0", no date is written and both contact codes are "2".
    QTest::newRow("mode 1: signature block, not signed")
        << t183(QString()) << 1 << false << QString()
        << KeyList{{"esigned_needed", " "}, {"esigned", "0"}, {"esigndate", absent}, {"precntctcode", "2"},
                   {"postcntctcode", "2"}, {"rc71_needed", absent}};
    // The time "9:05:07" is expected zero-padded as "09:05:07" and the date in year-month-day
    // form; a pre-assessment value of 1 turns the pre contact code into "3".
    QTest::newRow("mode 1: signed") << Setup(signedT183) << 1 << false << QString()
                                    << KeyList{{"esigned_needed", " "}, {"esigned", "1"}, {"esigndate", "2026-03-04"},
                                               {"esigntime", "09:05:07"}, {"precntctcode", "3"},
                                               {"postcntctcode", "2"}};
    // Same signed form as above, but mode 101 leaves out every signature key while still writing
    // the contact code.
    QTest::newRow("mode 101: no signature keys")
        << Setup(signedT183) << 101 << false << QString()
        << KeyList{{"esigned_needed", absent}, {"esigned", absent}, {"esigndate", absent}, {"precntctcode", "3"}};
    // An authorisation value of 1 writes both preparer keys; the next row shows that the value 2
    // writes neither, even with an expiry date set.
    QTest::newRow("preparer authorised") << Setup([](ReturnFixtureBuilder& b) {
        b.form(96).integer(T183::PREPARER_AUTHORISED, 1).date(T183::AUTHORISATION_EXPIRY, QDate(2027, 4, 30));
    }) << 1 << false << QString() << KeyList{{"preparerRepresent", "1"}, {"preparerRepresentExpDate", "2027-04-30"}};
    QTest::newRow("preparer not authorised") << Setup([](ReturnFixtureBuilder& b) {
        b.form(96).integer(T183::PREPARER_AUTHORISED, 2).date(T183::AUTHORISATION_EXPIRY, QDate(2027, 4, 30));
    }) << 1 << false << QString() << KeyList{{"preparerRepresent", absent}, {"preparerRepresentExpDate", absent}};
    const auto rc71 = [](ReturnFixtureBuilder& b) {
        b.form(53)
            .text(CTaxData_RC71::DISCOUNTER_CODE, QStringLiteral("DR77"))
            .integer(CTaxData_RC71::ESIGNED, 1)
            .date(CTaxData_RC71::SIGN_DATE, QDate(2026, 3, 5))
            .text(CTaxData_RC71::SIGN_TIME, QStringLiteral("14:30"));
    };
    // Without form 96 the RC71 form still gives rc71_exist, rc71sign "0" and the discounter code,
    // but none of the signed-RC71 keys.
    QTest::newRow("RC71 without T183") << Setup(rc71) << 1 << false << QString()
                                       << KeyList{{"rc71_exist", ""}, {"rc71sign", "0"}, {"discounterRegNum", "DR77"},
                                                  {"rc71_needed", absent}, {"rc71signed", absent},
                                                  {"esigned_needed", absent}};
    // Adding a bare form 96 next to RC71 switches on the signed-RC71 keys; the time "14:30" is
    // expected with seconds added as "14:30:00".
    QTest::newRow("RC71 with T183") << Setup([&](ReturnFixtureBuilder& b) {
        rc71(b);
        b.form(96);
    }) << 1 << false << QString() << KeyList{{"rc71_needed", " "}, {"rc71signed", "1"}, {"rc71signdate", "2026-03-05"},
                                             {"rc71signtime", "14:30:00"}};
    // A first-time filer gets the name keys; here the second name is cleared, and the row expects
    // "X" for it.
    QTest::newRow("first-time filer") << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::FIRST_TIME_FILER, 1).text(T1::SECOND_NAME, QString());
    }) << 1 << false << QString() << KeyList{{"firsttime", "1"}, {"givenname", "Ann"}, {"secondname", "X"},
                                             {"familyname", "Lee"}};
    // Names are stored raw in the key map; escaping happens when the template is filled, so "A&B"
    // and "<Lee>" come back unchanged.
    QTest::newRow("first-time filer, escaped name kept plain") << Setup([](ReturnFixtureBuilder& b) {
        b.name(QStringLiteral("A&B"), QStringLiteral("<Lee>")).on(1).integer(T1::FIRST_TIME_FILER, 1);
    }) << 1 << false << QString() << KeyList{{"givenname", "A&B"}, {"familyname", "<Lee>"}};
    // A caller-supplied test id becomes testcaseID only in debug mode and only when non-empty, as
    // the three rows show together.
    QTest::newRow("test id without debug") << Setup() << 1 << false << "7" << KeyList{{"testcaseID", absent}};
    QTest::newRow("test id under debug") << Setup() << 1 << true << "7" << KeyList{{"testcaseID", "7"}};
    QTest::newRow("empty test id under debug") << Setup() << 1 << true << "" << KeyList{{"testcaseID", absent}};
}

void TestFilingRules::efileKeys()
{
    QFETCH(Setup, setup);
    QFETCH(int, mode);
    QFETCH(bool, debug);
    QFETCH(QString, testid);
    QFETCH(KeyList, expected);
    // Set before the return is built and before the keys are filled, so FillEfileKeys sees the
    // row's debug state.
    CReturnSettings::setDebugMode(debug);
    Household h = makeReturn(9, setup);
    CStringKeyMap keys;
    // A null testid means no key is seeded; the empty "" row is non-null, so it seeds an empty
    // value.
    if (!testid.isNull())
        keys["testid"] = testid;
    h->FillEfileKeys(keys, mode);
    checkKeys(keys, expected);
}

// Each row adds its setup on top of a common base in netfileKeys and checks the keys
// FillNetfileKeys writes for a test case number.
void TestFilingRules::netfileKeys_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("testCase");
    QTest::addColumn<KeyList>("expected");
    const QString absent;
    // With test case 0 no testcaseID is written, and a filer who is not first-time gets no name
    // keys.
    QTest::newRow("returning filer") << Setup() << 0
                                     << KeyList{{"sin", "527000145"}, {"bod", "1980-05-17"}, {"agreement", "1"},
                                                {"firsttime", "0"}, {"givenname", absent}, {"accesscode", absent},
                                                {"testcaseID", absent}};
    // The access code is trimmed, and the non-zero test case 3 is expected as testcaseID "3".
    QTest::newRow("access code") << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::NETFILE_ACCESS_CODE, QStringLiteral(" AB12CD "));
    }) << 3 << KeyList{{"accesscode", "AB12CD"}, {"testcaseID", "3"}};
    QTest::newRow("blank access code") << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::NETFILE_ACCESS_CODE, QStringLiteral("   "));
    }) << 0 << KeyList{{"accesscode", absent}};
    // For a first-time filer the access code is dropped even though one is set, and the blank
    // given name is expected as "X".
    QTest::newRow("first-time filer") << Setup([](ReturnFixtureBuilder& b) {
        b.name(QString(), QStringLiteral("Lee"))
            .on(1)
            .integer(T1::FIRST_TIME_FILER, 1)
            .text(T1::SECOND_NAME, QStringLiteral("Mae"))
            .text(T1::NETFILE_ACCESS_CODE, QStringLiteral("AB12CD"));
    }) << 0 << KeyList{{"firsttime", "1"}, {"givenname", "X"}, {"secondname", "Mae"}, {"familyname", "Lee"},
                       {"accesscode", absent}};
}

void TestFilingRules::netfileKeys()
{
    QFETCH(Setup, setup);
    QFETCH(int, testCase);
    QFETCH(KeyList, expected);
    Household h = makeReturn(9, [&](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::EMAIL, QStringLiteral(" ann@example.com ")).amount(T1::L_48500, 120.0);
        if (setup)
            setup(b);
    });
    CStringKeyMap keys;
    QString email;
    double balance = 99;
    // Mode 1 with the email passed as an out parameter; the balance value is not checked here.
    h->FillNetfileKeys(keys, 1, email, balance, testCase);
    checkKeys(keys, expected);
    // The email is returned trimmed of the spaces the base setup added.
    QCOMPARE(email, QStringLiteral("ann@example.com"));
}

// The signature block of the envelope, filled by the template filler: kept
// in mode 1, left out in mode 101.
void TestFilingRules::signatureBlockInTemplate()
{
    // The template is written into a temporary home so each run starts from a new file.
    TempHome home;
    const QString path = home.filePath(QStringLiteral("ews.xmt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Keys with a 0 suffix mark lines that are kept only when the key exists; the pair of
    // esigned_needed0 markers encloses the whole signature block.
    f.write("<ef:Head>$$(efilerID)</ef:Head>\r\n"
            "<ef:T183ElectronicSignatureData>$$(esigned_needed0)\r\n"
            "<ef:T183ElectronicSignatureIndicator>$$(esigned0)</ef:T183ElectronicSignatureIndicator>\r\n"
            "<ef:T183ElectronicSignatureDate>$$(esigndate0)</ef:T183ElectronicSignatureDate>\r\n"
            "</ef:T183ElectronicSignatureData>$$(esigned_needed0)\r\n"
            "<comm:FirstTimeFilerIndicator>$$(firsttime)</comm:FirstTimeFilerIndicator>\r\n");
    f.close();
    // A bare form 96 is enough to bring the signature block into mode 1 while leaving it unsigned.
    Household h = makeReturn(9, [](ReturnFixtureBuilder& b) { b.form(96); });

    CStringKeyMap mode1;
    h->FillEfileKeys(mode1, 1);
    CString out;
    QCOMPARE(processTemplatePartInString(out, path, mode1, 64), 0);
    // In mode 1 the block stays, the marker key's value is a single space, and the date line
    // disappears because esigndate is absent when unsigned.
    QCOMPARE(QString(out), QStringLiteral("<ef:Head>X1234</ef:Head>\r\n"
                                          "<ef:T183ElectronicSignatureData> \r\n"
                                          "<ef:T183ElectronicSignatureIndicator>0</ef:T183ElectronicSignatureIndicator>\r\n"
                                          "</ef:T183ElectronicSignatureData> \r\n"
                                          "<comm:FirstTimeFilerIndicator>0</comm:FirstTimeFilerIndicator>\r\n"));

    CStringKeyMap mode101;
    // Mode 101 writes no esigned_needed key, so the whole block between the markers is expected to
    // vanish, leaving only the head and the first-time line.
    h->FillEfileKeys(mode101, 101);
    CString other;
    QCOMPARE(processTemplatePartInString(other, path, mode101, 64), 0);
    QCOMPARE(QString(other), QStringLiteral("<ef:Head>X1234</ef:Head>\r\n"
                                            "<comm:FirstTimeFilerIndicator>0</comm:FirstTimeFilerIndicator>\r\n"));

    // The password goes into the envelope escaped once.
    CStringKeyMap keys;
    h->FillEfileKeys(keys, 1);
    QString filled;
    // The key map holds the raw password, as efileKeys checks; fillTemplateText is expected to
    // escape it once, giving &amp; and &lt; with no double escaping.
    QCOMPARE(fillTemplateText(filled, QStringLiteral("<p>$$(efpasd)</p>"), keys), 0);
    QCOMPARE(filled, QStringLiteral("<p>pw&amp;&lt;1</p>"));
}

// Each row lists the messages expected from the netfile edition (2) and from the efile edition (1)
// separately; eligibility() compares them in order.
void TestFilingRules::eligibility_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("netfile");
    QTest::addColumn<QStringList>("efile");

    // Replaces the default SIN on the T1, so the rows differ only in the number's leading digits.
    const auto sin = [](const char* text) {
        return Setup([text](ReturnFixtureBuilder& b) { b.on(1).text(T1::SIN, QString::fromLatin1(text)); });
    };
    const QString sin0 = QStringLiteral("Tax return which has SIN number starting with '0' is not eligible for EFILE.");
    const QString sin89 = QStringLiteral("Tax return which has SIN number starting with 09 or 08 is not eligible for Netfile.");
    QTest::newRow("clean") << 9 << Setup() << QStringList() << QStringList();
    // A leading 0 fails only efile; the 08 and 09 rows add the netfile message as well.
    QTest::newRow("SIN 046") << 9 << sin("046454286") << QStringList() << QStringList{sin0};
    QTest::newRow("SIN 08") << 9 << sin("081234567") << QStringList{sin89} << QStringList{sin0};
    QTest::newRow("SIN 09") << 9 << sin("091234567") << QStringList{sin89} << QStringList{sin0};

    const QString deceased = QStringLiteral("This tax return is not eligible to for NETFILE/EFILE, because the tax payer is deceased.");
    QTest::newRow("deceased") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::DEATH_DATE, QDate(2025, 7, 1));
    }) << QStringList{deceased} << QStringList();
    // Builds a return with a bankruptcy date and a bankrupt-return value of 1, optionally setting
    // the fiscal-period revocation flag.
    const auto bankrupt = [](bool revoke) {
        return Setup([revoke](ReturnFixtureBuilder& b) {
            b.on(1)
                .date(T1::BANKRUPTCY_DATE, QDate(2025, 4, 1))
                .integer(T1::BANKRUPT_RETURN, 1)
                .integer(T1::REVOKE_FISCAL_PERIOD, revoke ? 1 : 0);
        });
    };
    const QString fiscal = QStringLiteral(
        "This tax return is not eligible for EFILE because you chose to revoke the previously filed election to keep a "
        "fiscal period that does not end on a Dec. 31 fiscal period.");
    // A bankrupt-return value of 1 fails netfile only; with the revocation flag set, efile instead
    // fails with the fiscal-period text.
    QTest::newRow("bankrupt") << 9 << bankrupt(false) << QStringList{bankruptText} << QStringList();
    QTest::newRow("bankrupt, revocation") << 9 << bankrupt(true) << QStringList{bankruptText} << QStringList{fiscal};
    // A bankrupt-return value of 2 fails both editions with the same bankruptcy text.
    QTest::newRow("post-bankrupt") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::BANKRUPTCY_DATE, QDate(2025, 4, 1)).integer(T1::BANKRUPT_RETURN, 2);
    }) << QStringList{bankruptText} << QStringList{bankruptText};

    const QString rc = QStringLiteral(
        "This return is not eligible for Netfile, because there are combination of RC267/RC268/RC269 in tax return.");
    // RC267 together with an RC269 amount of one cent fails netfile only.
    QTest::newRow("RC267 and RC269") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::RC267_AMOUNT, 100).amount(T1::RC269_AMOUNT, 0.01);
    }) << QStringList{rc} << QStringList();
    // The row name treats the RC269 amount of 0.008 as no RC269 at all, so RC268 stands alone and
    // passes both editions.
    QTest::newRow("RC268 alone") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::RC268_AMOUNT, 100).amount(T1::RC269_AMOUNT, 0.008);
    }) << QStringList() << QStringList();

    const auto t2209 = [](int n) {
        return Setup([n](ReturnFixtureBuilder& b) {
            for (int i = 0; i < n; ++i)
                b.form(35);
        });
    };
    const QString t2209Text = QStringLiteral("This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.");
    // The limit is inclusive: three forms of type 35 pass and a fourth fails both editions.
    QTest::newRow("3 T2209") << 9 << t2209(3) << QStringList() << QStringList();
    QTest::newRow("4 T2209") << 9 << t2209(4) << QStringList{t2209Text} << QStringList{t2209Text};

    const auto sfd = [](int n) {
        return Setup([n](ReturnFixtureBuilder& b) {
            for (int i = 0; i < n; ++i)
                b.form(12);
        });
    };
    const QString sfdText = QStringLiteral("The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                                           "self-business and/or work expenses forms.");
    // Twelve forms of type 12 pass and a thirteenth fails both editions.
    QTest::newRow("12 SFD pages") << 9 << sfd(12) << QStringList() << QStringList();
    QTest::newRow("13 SFD pages") << 9 << sfd(13) << QStringList{sfdText} << QStringList{sfdText};

    const auto account = [](const char* number) {
        return Setup([number](ReturnFixtureBuilder& b) {
            b.form(52).text(CTaxData_T1DD::ACCOUNT, QString::fromLatin1(number));
        });
    };
    const QString accountText = QStringLiteral("Netfile can not be created because the direct deposit account number is more than 12 digits.");
    // The account length limit is twelve characters; thirteen fails both editions.
    QTest::newRow("12-character account") << 9 << account("123456789012") << QStringList() << QStringList();
    QTest::newRow("13-character account") << 9 << account("1234567890123") << QStringList{accountText}
                                          << QStringList{accountText};

    const auto multi = Setup([](ReturnFixtureBuilder& b) { b.on(1).amount(T1::MULTI_JURISDICTION, 500); });
    const QString multiText = QStringLiteral(
        "This tax return is not eligible for NETFILE/EFILE, because tax payer is not a Quebec resident, and indicated on "
        "line 440 of T1 that multiple jurisdiction applies.");
    // The same multiple-jurisdiction amount passes in province 11 and fails both editions in
    // province 9.
    QTest::newRow("Quebec, multiple jurisdiction") << 11 << multi << QStringList() << QStringList();
    QTest::newRow("Ontario, multiple jurisdiction") << 9 << multi << QStringList{multiText} << QStringList{multiText};

    const QString cais = QStringLiteral("Quillora doesn't support NETFILE or EFILE for tax return with CAIS form T1273.");
    const QString farmText = QStringLiteral("This tax return is not eligible for NETFILE, since the province of main farmstead "
                                            "in form T1163 is not same as the province of residence on Dec. 31.");
    // Each T1273 entry adds its own message, so two entries give the text twice in each edition.
    QTest::newRow("two T1273") << 9 << Setup([](ReturnFixtureBuilder& b) {
        addT1273(b);
        addT1273(b);
    })
                               << QStringList{cais, cais} << QStringList{cais, cais};
    // Two forms of type 15 with farmstead provinces 3 and 9 give a single message, even though one
    // of them matches province 9.
    QTest::newRow("T1163 farmstead elsewhere") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.form(15).integer(TaxData_T1163New::FARMSTEAD_PROVINCE, 3).form(15).integer(TaxData_T1163New::FARMSTEAD_PROVINCE, 9);
    }) << QStringList{farmText} << QStringList{farmText};
    const QString selfText = QStringLiteral("The tax return is not eligible to use Netfile/Efile, because the "
                                            "self-employment province is not the same as the tax province.");
    // A self-employment province of 2 on a province 9 return fails both editions; the next row
    // shows that a matching province passes.
    QTest::newRow("self-employment province") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::PROV_SELF_EMPLOYED, 2);
    }) << QStringList{selfText} << QStringList{selfText};
    QTest::newRow("self-employment province same") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::PROV_SELF_EMPLOYED, 9);
    }) << QStringList() << QStringList();
    // Several failing rules each add their message in the order the rules run: SIN, then death,
    // then T1273. The efile list has no death message because that rule affects netfile only.
    QTest::newRow("rules add up") << 9 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::SIN, QStringLiteral("091234567")).date(T1::DEATH_DATE, QDate(2025, 7, 1));
        addT1273(b);
    }) << QStringList{sin89, deceased, cais} << QStringList{sin0, cais};
}

// Builds one return per row and runs both editions on the same household.
void TestFilingRules::eligibility()
{
    QFETCH(int, province);
    QFETCH(Setup, setup);
    QFETCH(QStringList, netfile);
    QFETCH(QStringList, efile);
    Household h = makeReturn(province, setup);
    // The :: prefix is needed because the member function eligibility hides the namespace helper
    // of the same name.
    QCOMPARE(asList(::eligibility(*h, 2)), netfile);
    QCOMPARE(asList(::eligibility(*h, 1)), efile);
}

void TestFilingRules::listGrows()
{
    Household h = makeReturn(9, addT1273);
    std::list<CString> messages{CString("one"), CString("two")};
    // Two messages were already in the list and T1273 adds one, so the returned count 3 is the
    // list's full size, and the existing entries stay at the front.
    QCOMPARE(h->CheckEfileEligibility(1, messages), 3);
    QCOMPARE(QString(messages.front()), QStringLiteral("one"));

    // No T1: the one message, and the rules stop.
    IndividualTaxData* self = h->GetSelf();
    // With the T1 removed, the rules are expected to stop after one message, so the return value
    // is 1.
    self->RemoveForm(self->GetT1());
    std::list<CString> none;
    QCOMPARE(h->CheckEfileEligibility(1, none), 1);
    QCOMPARE(QString(none.front()), QStringLiteral("Quillora cannot create NETFILE/EFILE for this return file."));

    // The re-file bankruptcy rule.
    Household bankrupt = makeReturn(9, [](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::BANKRUPTCY_DATE, QDate(2025, 4, 1)).integer(T1::BANKRUPT_RETURN, 2);
    });
    std::list<CString> refile{CString("before")};
    // The re-file bankruptcy rule appends after the existing "before" entry and returns the full
    // list size, 2.
    QCOMPARE(bankrupt->CheckRefileBankruptcy(0, refile), 2);
    QCOMPARE(QString(refile.back()), QStringLiteral("Re-File cannot change a return with regard to bankruptcy."));
    std::list<CString> clean;
    // A return without bankruptcy data adds nothing and returns 0.
    QCOMPARE(makeReturn(9)->CheckRefileBankruptcy(0, clean), 0);
}

// The re-file copy keeps the values of the return-information form as they
// were when the return was set for re-file.
void TestFilingRules::refile()
{
    const QString support = QStringLiteral("Re-File data return file doesn't function properly, please send return file "
                                           "to quillora support for help.");
    const QString change = QStringLiteral("Re-File cannot change pension-split amount (Field 11600/21000), or non-capital "
                                          "loss/capital loss (Field 25200/25300) amount.");
    Household h(ReturnFixtureBuilder(9).name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                    .on(1)
                    .text(T1::SIN, QStringLiteral("527000145"))
                    .date(T1::BIRTH_DATE, QDate(1955, 5, 17))
                    .integer(T1::MARITAL_STATUS, 0)
                    .amount(T1::L_25200, 1000)
                    .slip(2)
                    .amount(16, 30000)
                    .form(118)
                    .integer(TaxData_T1032_New::ROLE, 0)
                    .amount(TaxData_T1032_New::SPLIT_AMOUNT, 5000)
                    .spouse(9)
                    .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
                    .build());
    IndividualTaxData* self = h->GetSelf();
    // The re-file checks run with the self as the current person.
    h->SetCurrentPerson(FamilyTaxData::SelfIndex);
    std::list<CString> missing;
    // Before any re-file copy exists (form 159), the check returns a single message asking for the
    // return file.
    QCOMPARE(h->CheckRefileChanges(missing), 1);
    QCOMPARE(QString(missing.front()), support);

    h->CalculateReturns();
    const double splitBefore = self->GetT1()->GetAmount(T1::L_21000);
    QVERIFY(splitBefore > 0.009);
    // Creates form 159 and copies the calculated form 93 into it; later checks compare against
    // this copy.
    self->GetForm(159, 0, true)->CopyFrom(self->GetForm(93));
    std::list<CString> prepared;
    // Right after the copy nothing differs, so the check returns 0.
    QCOMPARE(h->CheckRefileChanges(prepared), 0);

    // A raised pension split.
    self->GetForm(118)->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, 6000);
    h->CalculateReturns();
    QVERIFY(self->GetT1()->GetAmount(T1::L_21000) > splitBefore);
    std::list<CString> split;
    // A changed split gives exactly one message, the same text used for a changed loss claim.
    QCOMPARE(h->CheckRefileChanges(split), 1);
    QCOMPARE(QString(split.front()), change);

    // Back to the filed split, then a raised loss claim.
    self->GetForm(118)->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, 5000);
    h->CalculateReturns();
    std::list<CString> back;
    // Restoring 5000 gives 0 again, so the check compares the current values with the copy rather
    // than with the previous calculation.
    QCOMPARE(h->CheckRefileChanges(back), 0);
    self->GetT1()->SetAmount(T1::L_25200, 1500);
    h->CalculateReturns();
    std::list<CString> loss;
    QCOMPARE(h->CheckRefileChanges(loss), 1);
    QCOMPARE(QString(loss.front()), change);
}

// Each row names the form type that picks the validator in singleForms and the number of texts
// expected in the single record it adds.
void TestFilingRules::singleForms_data()
{
    QTest::addColumn<int>("formType");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("texts"); // the record's texts; 0: no record

    // With no form of type 117, the validator adds no record and returns zero.
    QTest::newRow("no form") << 117 << Setup() << 0;
    // A bare T1013 with nothing filled is expected to give four texts.
    QTest::newRow("T1013 with errors") << 117 << Setup([](ReturnFixtureBuilder& b) { b.form(117); }) << 4;
    QTest::newRow("T1013 clean") << 117 << Setup([](ReturnFixtureBuilder& b) {
        b.form(117)
            .text(TaxData_T1013New::SIN, QStringLiteral("527000145"))
            .text(TaxData_T1013New::REP_ID, QStringLiteral("R12345"))
            .text(TaxData_T1013New::REP_NAME, QStringLiteral("Lee Tax"))
            .date(TaxData_T1013New::SIGN_DATE, QDate(2026, 3, 1));
    }) << 0;
    // A three-digit SIN and a blank last name are expected to give four texts in total.
    QTest::newRow("T1135 with errors") << 101 << Setup([](ReturnFixtureBuilder& b) {
        b.form(101).text(TaxData_T1135New::SIN, QStringLiteral("123")).text(TaxData_T1135New::LAST_NAME, QString());
    }) << 4;
    QTest::newRow("T1135 clean") << 101 << Setup([](ReturnFixtureBuilder& b) {
        b.form(101)
            .text(TaxData_T1135New::SIN, QStringLiteral("527000145"))
            .text(TaxData_T1135New::LAST_NAME, QStringLiteral("Lee"))
            .text(TaxData_T1135New::STREET, QStringLiteral("12 Main St"))
            .text(TaxData_T1135New::CITY, QStringLiteral("Toronto"));
        // The property table is filled through the form's row API: AddRow returns the new row's
        // index, which GetRow then uses.
        auto* form = static_cast<CFieldForm*>(b.current());
        FieldValues* row = form->GetRow(TaxData_T1135New::PROPERTIES, form->AddRow(TaxData_T1135New::PROPERTIES));
        row->setText(TaxData_T1135New::P_DESCRIPTION, QStringLiteral("Shares"));
        row->setText(TaxData_T1135New::P_COUNTRY, QStringLiteral("USA"));
        row->setAmount(TaxData_T1135New::P_MAX_COST, 150000);
    }) << 0;
    // An empty form of type 181 gives three texts; the next row gives three as well, with a
    // four-digit branch, a non-numeric institution and a thirteen-character account.
    QTest::newRow("T185 empty") << 181 << Setup([](ReturnFixtureBuilder& b) { b.form(181); }) << 3;
    QTest::newRow("T185 bad numbers") << 181 << Setup([](ReturnFixtureBuilder& b) {
        b.form(181)
            .text(TaxData_T185::BRANCH, QStringLiteral("1234"))
            .text(TaxData_T185::INSTITUTION, QStringLiteral("00a"))
            .text(TaxData_T185::ACCOUNT, QStringLiteral("1234567890123"))
            .amount(TaxData_T185::AMOUNT, 100)
            .date(TaxData_T185::DEBIT_DATE, QDate(2026, 4, 30));
    }) << 3;
    // A five-digit branch, a three-digit institution and a seven-character account pass.
    QTest::newRow("T185 clean") << 181 << Setup([](ReturnFixtureBuilder& b) {
        b.form(181)
            .text(TaxData_T185::BRANCH, QStringLiteral("12345"))
            .text(TaxData_T185::INSTITUTION, QStringLiteral("003"))
            .text(TaxData_T185::ACCOUNT, QStringLiteral("1234567"))
            .amount(TaxData_T185::AMOUNT, 100)
            .date(TaxData_T185::DEBIT_DATE, QDate(2026, 4, 30));
    }) << 0;
}

void TestFilingRules::singleForms()
{
    QFETCH(int, formType);
    QFETCH(Setup, setup);
    QFETCH(int, texts);
    Household h = makeReturn(9, setup);
    QList<ValidationMsgStruct*> results;
    // A record placed in the list beforehand shows that the validators append to the list and keep
    // what is already in it.
    results.append(new ValidationMsgStruct{ValidationMsgStruct::KindReturn, 0, {QStringLiteral("kept")}});
    int result = 0;
    // 117 and 101 go to their own validators; every other type, here only 181, goes to
    // ValidatePad.
    switch (formType) {
    case 117:
        result = h->ValidateT1013(1, results);
        break;
    case 101:
        result = h->ValidateT1135(1, results);
        break;
    default:
        result = h->ValidatePad(1, results);
        break;
    }
    // At most one record is added per call, so the list holds the pre-placed record plus one, or
    // the pre-placed record alone.
    QCOMPARE(results.size(), texts ? 2 : 1);
    // The validator's return value is non-zero exactly when it adds a record.
    QCOMPARE(result != 0, texts != 0);
    if (texts) {
        const ValidationMsgStruct* record = results.last();
        // The added record is of the form kind and carries the form type from the case that was
        // run.
        QCOMPARE(record->kind, qint32(ValidationMsgStruct::KindForm));
        QCOMPARE(record->formType, formType);
        QCOMPARE(record->messages.size(), texts);
    }
    ValidationMsgStruct::FreeList(results);
}

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestFilingRules)
#include "tst_filingrules.moc"

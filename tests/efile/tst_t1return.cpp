// The agency's return document of one person: golden documents of five
// returns, escaping, the keys of part 1, the EFILE parts, the field codes
// worked out from the return and the financial-statement records.

#include "EfileFixture.h"

#include <CT1AppConfig.h>
#include <CTaxData_T5013.h>
#include <EfileSettings.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <NetfileGenObjParamStru.h>
#include <TaxData_T1New.h>
#include <TaxData_T2091.h>
#include <TaxData_T2125_New.h>
#include <TaxFormEntry.h>

#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>


namespace {

using T1 = TaxData_T1New;
// With a mailing address, a Canadian citizen who lets Elections Canada have
// the details, SIN 046 454 286.
Household makeReturn(int province, const Setup& setup = nullptr)
{
    // The fixed SIN, citizenship and Elections Canada answers are set before the caller's setup
    // runs, so a setup can override them. For example notCitizen replaces CITIZEN 1 with 2.
    return makeEfileReturn(province, [&](ReturnFixtureBuilder& b) {
        b.on(1)
            .text(T1::SIN, QStringLiteral("046454286"))
            .integer(T1::CITIZEN, 1)
            .integer(T1::ELECTIONS_CANADA, 1);
        if (setup)
            setup(b);
    }, true);
}

QString documentOf(FamilyTaxData& h, int edition)
{
    QString out;
    // GenerateT1ReturnXML appends to the string it is given, as efileParts shows. Here it starts
    // empty, so the result is the document alone.
    h.GenerateT1ReturnXML(out, edition);
    return out;
}

// The document inside a root that declares its four prefixes.
QString wrapped(const QString& doc)
{
    // The four prefixes are bound to placeholder URNs only so that QXmlStreamReader accepts the
    // prefixed names. The generated document itself must declare none, as goldens checks.
    return QStringLiteral("<root xmlns:t1=\"urn:t1\" xmlns:tp=\"urn:tp\" xmlns:comm=\"urn:comm\" "
                          "xmlns:sfd=\"urn:sfd\">")
        + doc + QStringLiteral("</root>");
}

// Element texts by qualified name, in document order; empty when it does not parse.
QMultiMap<QString, QString> elementTexts(const QString& doc, QString* error = nullptr)
{
    // Keys are qualified names, and the wrapper's own root element is recorded too.
    // QMultiMap::value returns the most recently inserted value, so for a repeated element the
    // last occurrence in the document wins.
    QMultiMap<QString, QString> texts;
    QXmlStreamReader r(wrapped(doc));
    QStringList open;
    QString text;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            // Text is cleared at every start tag, so an element with children keeps only the
            // characters after its last child ends. Only leaf elements carry meaningful text.
            open << r.qualifiedName().toString();
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            text += r.text();
            break;
        case QXmlStreamReader::EndElement:
            // Each end tag pops the name its start tag pushed, so nesting is matched by the
            // reader.
            texts.insert(open.takeLast(), text);
            text.clear();
            break;
        default:
            break;
        }
    }
    // Any parse error empties the whole result, which is why callers treat an empty map as failure
    // and report the error string.
    if (r.hasError()) {
        if (error)
            *error = r.errorString();
        return {};
    }
    return texts;
}

QString textOf(const QString& doc, const QString& name)
{
    // An absent element and an empty one both give empty text here. Tests that must tell them
    // apart use contains on elementTexts.
    return elementTexts(doc).value(name);
}

bool hasElement(const QString& doc, const QString& name)
{
    // A plain substring search for an opening tag with no attributes, so a self-closed or
    // attributed element is not found.
    return doc.contains(QLatin1Char('<') + name + QLatin1Char('>'));
}

// The golden returns.
void marriedWithBusiness(ReturnFixtureBuilder& b)
{
    // The SIN and spouse SIN carry blanks, and a spouse is added to the household for the golden
    // document.
    b.on(1)
        .text(T1::SIN, QStringLiteral("046 454 286"))
        .integer(T1::MARITAL_STATUS, 0)
        .text(T1::MAIL_APT, QStringLiteral("4"))
        .integer(T1::HOME_SAME_AS_MAILING, 1)
        .text(T1::PHONE, QStringLiteral("(416) 555-0199"))
        .text(T1::EMAIL, QStringLiteral("ann@example.com"))
        .integer(T1::ORGAN_DONOR, 1)
        .text(T1::SPOUSE_SIN, QStringLiteral("527 000 145"))
        .text(T1::SPOUSE_FIRST_NAME, QStringLiteral("Robert"))
        .amount(T1::SPOUSE_NET_INCOME, 41250.5)
        .amount(T1::L_10100, 52000)
        .amount(T1::L_12100, 310.25)
        .amount(T1::L_13499, 30000)
        .amount(T1::L_13500, 12000)
        .amount(T1::L_15000, 64310.25)
        .integer(T1::L_49000, 2)
        .slip(1)
        .amount(14, 52000)
        .slip(8)
        .amount(13, 310.25)
        .form(125)
        .text(TaxData_T2125_New::BUSINESS_NAME, QStringLiteral("Lee Design"))
        .amount(TaxData_T2125_New::GROSS_SALES, 30000)
        .amount(TaxData_T2125_New::TOTAL_EXPENSES, 18000)
        .amount(TaxData_T2125_New::NET_INCOME, 12000)
        .amount(TaxData_T2125_New::YOUR_SHARE, 12000)
        .spouse(9)
        .name(QStringLiteral("Robert"), QStringLiteral("Lee"));
}

void deceasedBankrupt(ReturnFixtureBuilder& b)
{
    // Death and bankruptcy dates with post-bankruptcy amounts, a T2125 and a T2091 property, for
    // the EFILE golden.
    b.on(1)
        .date(T1::DEATH_DATE, QDate(2025, 8, 1))
        .date(T1::BANKRUPTCY_DATE, QDate(2025, 3, 10))
        .integer(T1::BANKRUPT_RETURN, 1)
        .amount(T1::POST_BANKRUPT_NET, 0)
        .amount(T1::POST_BANKRUPT_ADJ_NET, 1.6)
        .integer(T1::TAX_DECEASED_BENEFICIARY, 1)
        .amount(T1::L_11300, 8500)
        .amount(T1::L_15000, 8500)
        .form(125)
        .amount(TaxData_T2125_New::NET_INCOME, 100)
        .form(160)
        .text(TaxData_T2091::PROPERTY, QStringLiteral("5 Elm St"))
        .amount(TaxData_T2091::PROCEEDS, 500000)
        .amount(TaxData_T2091::COST, 300000);
}

void usAddress(ReturnFixtureBuilder& b)
{
    // A foreign mailing address in the United States with state and ZIP, for the NETFILE golden.
    b.on(1)
        .integer(T1::FOREIGN_ADDRESS, 1)
        .text(T1::MAIL_STREET, QStringLiteral("200 Lake Rd"))
        .text(T1::MAIL_CITY, QStringLiteral("Buffalo"))
        .text(T1::MAIL_COUNTRY, QStringLiteral("USA"))
        .text(T1::US_STATE, QStringLiteral("NY"))
        .text(T1::US_ZIP, QStringLiteral("14201"))
        .amount(T1::L_10100, 20000)
        .amount(T1::L_15000, 20000);
}

void firstTimeRefile(ReturnFixtureBuilder& b)
{
    // First-time filer, re-file, filing status 2 and language 1, in province 2.
    b.on(1)
        .integer(T1::FIRST_TIME_FILER, 1)
        .integer(T1::REFILE, 1)
        .integer(T1::FILING_STATUS, 2)
        .text(T1::MAIL_CITY, QStringLiteral("Vancouver"))
        .text(T1::MAIL_POSTCODE, QStringLiteral("V6B 1A1"))
        .integer(T1::LANGUAGE, 1);
}

void northwestTerritories(ReturnFixtureBuilder& b)
{
    b.on(1)
        .text(T1::MAIL_CITY, QStringLiteral("Behchoko"))
        .text(T1::MAIL_POSTCODE, QStringLiteral("X0E 0Y0"))
        .integer(T1::TLICHO_LAND, 1)
        .integer(T1::DELINE_LAND, 1)
        .integer(T1::FIRST_NATION, 1)
        .amount(T1::L_14500, 9000)
        .amount(T1::L_15000, 9000);
}

// Results of one field-code run: the code map, the written text and the T2209 count taken from the
// parameter block.
struct CodeRun {
    NetfileCodeMap map;
    CString text;
    int t2209 = 0;
};

// The field codes of the self's return, with the map read back (second flag 2),
// and the XML text (second flag 0).
CodeRun runFieldCodes(FamilyTaxData& h, int edition, int secondFlag = 2)
{
    // The block holds pointers to run's members and to the local count, and they are used only
    // during the GenerateT1NetfileData call.
    CodeRun run;
    int count = 0;
    NetfileGenObjParamStru block;
    // As in the test rows, edition 1 is EFILE and edition 2 is NETFILE.
    block.edition = quint8(edition);
    block.secondFlag = qint8(secondFlag);
    block.output = &run.text;
    block.runningCount = &count;
    block.codes = &run.map;
    h.GetSelf()->GenerateT1NetfileData(quint8(edition), block);
    run.t2209 = block.t2209Count;
    return run;
}

} // namespace

class TestT1Return : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void goldens_data();
    void goldens();
    void escaping();
    void part1Keys_data();
    void part1Keys();
    void efileParts();
    void bankruptcyAmounts_data();
    void bankruptcyAmounts();
    void spouseIncome_data();
    void spouseIncome();
    void fieldCodes_data();
    void fieldCodes();
    void visitorSkipsAndCounts();
    void financialRecords();

private:
    // EfileSettings keeps this member's address, so the config must live as long as the test
    // object does.
    CT1AppConfig m_config;
};

void TestT1Return::initTestCase()
{
    // These codes become the prefix of comm:SoftwareID, giving for example 123F for EFILE and 456G
    // for NETFILE.
    m_config.EfileSoftwareCode = "123";
    m_config.NetfileSoftwareCode = "456";
    EfileSettings::setConfig(&m_config);
}

void TestT1Return::goldens_data()
{
    // Each row gives the golden file's base name, the province and the edition.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("edition");
    QTest::addColumn<Setup>("setup");
    QTest::newRow("efile married") << "efile_married" << 9 << 1 << Setup(marriedWithBusiness);
    QTest::newRow("efile deceased bankrupt") << "efile_deceased_bankrupt" << 9 << 1 << Setup(deceasedBankrupt);
    QTest::newRow("netfile us address") << "netfile_us_address" << 9 << 2 << Setup(usAddress);
    QTest::newRow("netfile first-time refile") << "netfile_firsttime_refile" << 2 << 2 << Setup(firstTimeRefile);
    QTest::newRow("efile northwest territories") << "efile_nt_lands" << 7 << 1 << Setup(northwestTerritories);
}

void TestT1Return::goldens()
{
    QFETCH(QString, name);
    QFETCH(int, province);
    QFETCH(int, edition);
    QFETCH(Setup, setup);
    Household h = makeReturn(province, setup);
    const QString doc = documentOf(*h, edition);
    const QByteArray bytes = doc.toUtf8();

    const QString path = QStringLiteral(EFILE_GOLDEN_DIR "/%1.xml").arg(name);
    // With the variable set, the golden is rewritten first, so the comparison below then passes
    // against what was just written.
    if (qEnvironmentVariableIsSet("QUILLORA_WRITE_GOLDENS")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    QFile golden(path);
    QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(bytes, golden.readAll());

    QString error;
    // The document must parse inside the wrapper, have exactly one closing T1Return, start and end
    // with that element and declare no namespaces.
    QVERIFY2(!elementTexts(doc, &error).isEmpty(), qPrintable(error));
    QCOMPARE(doc.count(QStringLiteral("</t1:T1Return>")), 1);
    QVERIFY(doc.endsWith(QStringLiteral("</t1:T1Return>")));
    QVERIFY(doc.startsWith(QStringLiteral("<t1:T1Return>")));
    QVERIFY(!doc.contains(QStringLiteral("xmlns")));
}

// Every text typed into the return reaches the document escaped once.
void TestT1Return::escaping()
{
    // Every field here mixes &, <, > and quotes. The parsed texts must equal the typed ones, and
    // no doubly escaped ampersand may appear.
    const QString typed = QStringLiteral("O'Neil & <Co> \"Ltd\"");
    Household h = makeReturn(9, [&](ReturnFixtureBuilder& b) {
        b.name(QStringLiteral("Ann & <Jo>"), QStringLiteral("O'Neil \"Q\""))
            .on(1)
            .integer(T1::MARITAL_STATUS, 0)
            .text(T1::SPOUSE_FIRST_NAME, QStringLiteral("B&<"))
            .text(T1::MAIL_CARE_OF, QStringLiteral("c/o A&B <x>"))
            .text(T1::MAIL_STREET, typed)
            .text(T1::MAIL_CITY, QStringLiteral("St-Jean & <Iles>"))
            .text(T1::EMAIL, QStringLiteral("a&b'<c>@example.com"))
            .integer(T1::FOREIGN_ADDRESS, 1)
            .text(T1::MAIL_COUNTRY, QStringLiteral("usa"))
            .text(T1::US_STATE, QStringLiteral("N&Y"))
            .text(T1::US_ZIP, QStringLiteral("<1420>"));
    });
    const QString doc = documentOf(*h, 1);
    // An ampersand escaped twice would show up as &amp;amp; in the raw text.
    QVERIFY(!doc.contains(QStringLiteral("&amp;amp;")));
    QString error;
    const auto texts = elementTexts(doc, &error);
    QVERIFY2(!texts.isEmpty(), qPrintable(error));
    QCOMPARE(texts.value("comm:GivenName"), QStringLiteral("Ann & <Jo>"));
    QCOMPARE(texts.value("comm:FamilyName"), QStringLiteral("O'Neil \"Q\""));
    QCOMPARE(texts.value("comm:AddressCareOfLineText"), QStringLiteral("c/o A&B <x>"));
    QCOMPARE(texts.value("comm:AddressStreetText"), typed);
    QCOMPARE(texts.value("comm:GlobalAddressMunicipalityName"), QStringLiteral("St-Jean & <Iles>"));
    QCOMPARE(texts.value("tp:TaxpayerEmailAddress"), QStringLiteral("a&b'<c>@example.com"));
    QCOMPARE(texts.value("comm:StateCode"), QStringLiteral("N&Y"));
    QCOMPARE(texts.value("comm:ZipCode"), QStringLiteral("<1420>"));
    QCOMPARE(texts.value("comm:CountryCode"), QStringLiteral("usa"));
    QCOMPARE(texts.value("tp:SpouseGivenName"), QStringLiteral("B&<"));
}

// Keys of part 1 as the elements show them: (edition, setup) -> element, expected text or absent.
void TestT1Return::part1Keys_data()
{
    // A null expected text means the element must be absent. An empty literal "" means the element
    // must exist with empty text.
    QTest::addColumn<int>("edition");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected"); // null: no such element

    const auto refile = [](ReturnFixtureBuilder& b) { b.on(1).integer(T1::REFILE, 1); };
    // The software ID is the config's code plus a letter: F or R for EFILE and G or S for NETFILE,
    // the second letter of each pair when re-filing.
    QTest::newRow("efile F") << 1 << Setup() << "comm:SoftwareID" << "123F";
    QTest::newRow("efile re-file R") << 1 << Setup(refile) << "comm:SoftwareID" << "123R";
    QTest::newRow("netfile G") << 2 << Setup() << "comm:SoftwareID" << "456G";
    QTest::newRow("netfile re-file S") << 2 << Setup(refile) << "comm:SoftwareID" << "456S";
    QTest::newRow("amended only for re-file") << 1 << Setup() << "t1:AmendedTaxReturnIndicator" << QString();
    QTest::newRow("amended re-file") << 2 << Setup(refile) << "t1:AmendedTaxReturnIndicator" << "1";
    QTest::newRow("software date") << 1 << Setup() << "comm:SoftwareRevisionDate" << "2026-02-19";
    QTest::newRow("first-time filer: empty given name")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::FIRST_TIME_FILER, 1); }) << "comm:GivenName"
        << "";
    QTest::newRow("first-time filer: empty family name")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::FIRST_TIME_FILER, 1); }) << "comm:FamilyName"
        << "";
    QTest::newRow("first-time filer: no name-changed")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::FIRST_TIME_FILER, 1); })
        << "tp:SurnameChangeIndicator" << QString();
    // A returning filer with a family name but no given name is expected to send X as the given
    // name.
    QTest::newRow("returning filer without first name: X")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.name(QString(), QStringLiteral("Lee")); }) << "comm:GivenName"
        << "X";
    QTest::newRow("name not changed: 2") << 1 << Setup() << "tp:SurnameChangeIndicator" << "2";
    QTest::newRow("name changed: no element")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::NAME_CHANGED, 1); })
        << "tp:SurnameChangeIndicator" << QString();
    const auto foreign = [](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::FOREIGN_ADDRESS, 1).text(T1::MAIL_COUNTRY, QStringLiteral("FRA"));
    };
    QTest::newRow("netfile foreign: indicator 1") << 2 << Setup(foreign) << "tp:ForeignMailingAddressIndicator" << "1";
    QTest::newRow("netfile foreign: no address") << 2 << Setup(foreign) << "tp:TaxpayerMailingAddress" << QString();
    QTest::newRow("netfile Canadian: indicator 2") << 2 << Setup() << "tp:ForeignMailingAddressIndicator" << "2";
    QTest::newRow("efile foreign: address kept") << 1 << Setup(foreign) << "comm:CountryCode" << "FRA";
    QTest::newRow("efile foreign FRA: no state") << 1 << Setup(foreign) << "comm:StateCode" << QString();
    const auto usa = [](ReturnFixtureBuilder& b) {
        b.on(1)
            .integer(T1::FOREIGN_ADDRESS, 1)
            .text(T1::MAIL_COUNTRY, QStringLiteral(" usa "))
            .text(T1::US_STATE, QStringLiteral(" CA "))
            .text(T1::US_ZIP, QStringLiteral("90210"));
    };
    QTest::newRow("usa: state") << 1 << Setup(usa) << "comm:StateCode" << "CA";
    QTest::newRow("usa: zip") << 1 << Setup(usa) << "comm:ZipCode" << "90210";
    // The fixture's postal code is expected as M5V2T6, with no blank.
    QTest::newRow("postal code raw") << 1 << Setup() << "comm:AddressPostalCode" << "M5V2T6";
    // Leading and trailing blanks, inner blanks and the dash are all removed, leaving nine digits.
    QTest::newRow("SIN with blanks: digits")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).text(T1::SIN, QStringLiteral(" 046 454-286 ")); })
        << "tp:TaxpayerSocialInsuranceNumber" << "046454286";
    QTest::newRow("donor unanswered: no element") << 1 << Setup() << "t1:DonorConsentIndicator" << QString();
    QTest::newRow("donor yes")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::ORGAN_DONOR, 1); }) << "t1:DonorConsentIndicator"
        << "1";
    QTest::newRow("donor no")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::ORGAN_DONOR, 2); }) << "t1:DonorConsentIndicator"
        << "2";
    QTest::newRow("citizen yes") << 1 << Setup() << "t1:CanadianCitizenshipIndicator" << "1";
    // The elections indicator is expected as two digits, 01, while citizenship is a single digit.
    QTest::newRow("elections yes") << 1 << Setup() << "t1:ElectionsCanadaAuthorizationIndicator" << "01";
    const auto notCitizen = [](ReturnFixtureBuilder& b) { b.on(1).integer(T1::CITIZEN, 2); };
    QTest::newRow("citizen no") << 1 << Setup(notCitizen) << "t1:CanadianCitizenshipIndicator" << "2";
    QTest::newRow("citizen no: no elections") << 1 << Setup(notCitizen) << "t1:ElectionsCanadaAuthorizationIndicator"
                                              << QString();
    const auto unanswered = [](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::CITIZEN, 0).integer(T1::ELECTIONS_CANADA, 0);
    };
    QTest::newRow("citizen unanswered") << 1 << Setup(unanswered) << "t1:CanadianCitizenshipIndicator" << QString();
    QTest::newRow("home same unanswered") << 1 << Setup() << "tp:HomeAddressSameAsMailingAddressIndicator" << QString();
    QTest::newRow("home same no")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::HOME_SAME_AS_MAILING, 2); })
        << "tp:HomeAddressSameAsMailingAddressIndicator" << "2";
    // A move date in 2026 is sent, while one in 2024 leaves the element out.
    QTest::newRow("move date 2026")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).date(T1::MOVE_DATE, QDate(2026, 1, 5)); })
        << "tp:ProvinceOfResidenceEffectiveDate" << "2026-01-05";
    QTest::newRow("move date 2024: none")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).date(T1::MOVE_DATE, QDate(2024, 1, 5)); })
        << "tp:ProvinceOfResidenceEffectiveDate" << QString();
    // From 1-613-555-0100 only 5550100 is expected as the local number.
    QTest::newRow("phone") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::PHONE, QStringLiteral("1-613-555-0100"));
    }) << "comm:TelephoneLocalNumber" << "5550100";
    QTest::newRow("no phone") << 1 << Setup() << "tp:TaxpayerHomeTelephoneNumber" << QString();
    // An e-mail of only blanks is left out entirely.
    QTest::newRow("blank e-mail") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).text(T1::EMAIL, QStringLiteral("   "));
    }) << "tp:TaxpayerEmailAddress" << QString();
    QTest::newRow("no spouse: no spouse data") << 1 << Setup() << "tp:SpouseSocialInsuranceNumber" << QString();
    QTest::newRow("auto-fill date") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::DOWNLOADED_DATA, 1).date(T1::DOWNLOAD_DATE, QDate(2026, 3, 2));
    }) << "t1:AutoFillRequestDate" << "2026-03-02";
    QTest::newRow("immigrant") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::ENTRY_DATE, QDate(2025, 6, 1));
    }) << "tp:ResidencyType" << "4";
    QTest::newRow("emigrant date") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).date(T1::DEPARTURE_DATE, QDate(2025, 9, 30));
    }) << "tp:EmigrantDepartureDate" << "2025-09-30";
}

void TestT1Return::part1Keys()
{
    QFETCH(int, edition);
    QFETCH(Setup, setup);
    QFETCH(QString, element);
    QFETCH(QString, expected);
    Household h = makeReturn(9, setup);
    const QString doc = documentOf(*h, edition);
    QString error;
    const auto texts = elementTexts(doc, &error);
    QVERIFY2(!texts.isEmpty(), qPrintable(error));
    // On failure the whole document is printed, so the missing or unexpected element can be seen
    // in context.
    if (expected.isNull()) {
        QVERIFY2(!texts.contains(element), qPrintable(doc));
    } else {
        QVERIFY2(texts.contains(element), qPrintable(doc));
        QCOMPARE(texts.value(element), expected);
    }
}

void TestT1Return::efileParts()
{
    // The return has a T2125 with net income 100 and a T2091 with proceeds, and only the T2091 is
    // expected as a record.
    const Setup bankrupt = [](ReturnFixtureBuilder& b) {
        b.on(1)
            .date(T1::BANKRUPTCY_DATE, QDate(2025, 3, 10))
            .integer(T1::BANKRUPT_RETURN, 1)
            .form(125)
            .amount(TaxData_T2125_New::NET_INCOME, 100)
            .form(160)
            .amount(TaxData_T2091::PROCEEDS, 1000);
    };
    Household h = makeReturn(9, bankrupt);
    const QString efile = documentOf(*h, 1);
    QVERIFY(hasElement(efile, QStringLiteral("t1:BankruptcyData")));
    QVERIFY(!hasElement(efile, QStringLiteral("t1:DeceasedData")));
    // The record-count element is expected absent here even though one T2091 record is written.
    QVERIFY(!hasElement(efile, QStringLiteral("t1:SelectedFinancialDataRecordCount")));
    QCOMPARE(efile.count(QStringLiteral("<sfd:SelectedFinancialData>")), 1); // the T2091 only
    QVERIFY(efile.contains(QStringLiteral("<sfd:FormTypeCode>160</sfd:FormTypeCode>")));
    // Order: part 1, bankruptcy, codes, records, closing tag.
    QVERIFY(efile.indexOf(QStringLiteral("</t1:RelatedProgramData>")) < efile.indexOf(QStringLiteral("<t1:BankruptcyData>")));
    QVERIFY(efile.indexOf(QStringLiteral("<t1:F49000>")) < efile.indexOf(QStringLiteral("<sfd:SelectedFinancialData>")));

    // The same bankrupt setup as above, plus a death date.
    Household dead = makeReturn(9, [&](ReturnFixtureBuilder& b) {
        bankrupt(b);
        b.on(1).date(T1::DEATH_DATE, QDate(2025, 8, 1));
    });
    const QString netfile = documentOf(*dead, 2);
    // NETFILE leaves out the deceased and bankruptcy parts and the record count.
    QVERIFY(!hasElement(netfile, QStringLiteral("t1:DeceasedData")));
    QVERIFY(!hasElement(netfile, QStringLiteral("t1:BankruptcyData")));
    QVERIFY(!hasElement(netfile, QStringLiteral("t1:SelectedFinancialDataRecordCount")));
    const QString efileDead = documentOf(*dead, 1);
    QVERIFY(efileDead.indexOf(QStringLiteral("<t1:DeceasedData>")) < efileDead.indexOf(QStringLiteral("<t1:BankruptcyData>")));
    QCOMPARE(textOf(efileDead, QStringLiteral("t1:DeathDate")), QStringLiteral("2025-08-01"));
    // This setup never sets TAX_DECEASED_BENEFICIARY, so the election element must not appear.
    QVERIFY(!hasElement(efileDead, QStringLiteral("t1:ElectionToTaxDeceasedBeneficiaryIndicator")));

    // The household entry works on the current person, appending.
    Household couple = makeReturn(9, marriedWithBusiness);
    QString out = QStringLiteral("<x/>");
    // With the spouse made current, the household entry must write the spouse's return, whose
    // given name is Robert.
    couple->SetCurrentPerson(FamilyTaxData::SpouseIndex);
    couple->GenerateT1ReturnXML(out, 0x101); // the low byte: EFILE
    QVERIFY(out.startsWith(QStringLiteral("<x/><t1:T1Return>")));
    // mid(4) drops the leading "<x/>" so that only the appended return is parsed.
    QCOMPARE(textOf(out.mid(4), QStringLiteral("comm:GivenName")), QStringLiteral("Robert"));
}

void TestT1Return::bankruptcyAmounts_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("sent");
    // Amounts are sent as whole numbers. 1.6 gives 2, -12.5 gives -13 and 41250.49 gives 41250,
    // while 0, 1.2 and -0.505 all give 1 and -0.6 gives -1.
    QTest::newRow("0") << 0.0 << "1";
    QTest::newRow("0.995") << 0.995 << "1";
    QTest::newRow("1.2") << 1.2 << "1";
    QTest::newRow("1.6") << 1.6 << "2";
    QTest::newRow("-0.6") << -0.6 << "-1";
    QTest::newRow("-0.505") << -0.505 << "1";
    QTest::newRow("-12.5") << -12.5 << "-13";
    QTest::newRow("41250.49") << 41250.49 << "41250";
}

void TestT1Return::bankruptcyAmounts()
{
    QFETCH(double, amount);
    QFETCH(QString, sent);
    Household h = makeReturn(9, [&](ReturnFixtureBuilder& b) {
        b.on(1)
            .date(T1::BANKRUPTCY_DATE, QDate(2025, 3, 10))
            .integer(T1::BANKRUPT_RETURN, 1)
            .amount(T1::POST_BANKRUPT_NET, amount)
            .amount(T1::POST_BANKRUPT_ADJ_NET, amount);
    });
    const QString doc = documentOf(*h, 1);
    QCOMPARE(textOf(doc, QStringLiteral("t1:PostBankruptcyNetIncomeAmount")), sent);
    // Both post-bankruptcy elements get the same amount, so both must show the same text.
    QCOMPARE(textOf(doc, QStringLiteral("t1:PostBankruptcyAdjustedNetIncomeAmount")), sent);
}

void TestT1Return::spouseIncome_data()
{
    QTest::addColumn<double>("income");
    QTest::addColumn<QString>("sent"); // null: no element
    // Spouse income is rounded to the nearest unit, so 10.5 gives 11 and 10.49 gives 10. A result
    // of zero or less (0, 0.4, -250) omits the element.
    QTest::newRow("10.5") << 10.5 << "11";
    QTest::newRow("10.49") << 10.49 << "10";
    QTest::newRow("0") << 0.0 << QString();
    QTest::newRow("0.4") << 0.4 << QString();
    QTest::newRow("negative") << -250.0 << QString();
}

void TestT1Return::spouseIncome()
{
    QFETCH(double, income);
    QFETCH(QString, sent);
    Household h = makeReturn(9, [&](ReturnFixtureBuilder& b) {
        b.on(1)
            .integer(T1::MARITAL_STATUS, 1)
            .text(T1::SPOUSE_SIN, QStringLiteral("527-000-145"))
            .text(T1::SPOUSE_FIRST_NAME, QStringLiteral("Christopher"))
            .amount(T1::SPOUSE_NET_INCOME, income);
    });
    const QString doc = documentOf(*h, 1);
    // Dashes are stripped from the spouse SIN, and the given name is expected cut to its first
    // four characters, so Christopher becomes Chri.
    QCOMPARE(textOf(doc, QStringLiteral("tp:SpouseSocialInsuranceNumber")), QStringLiteral("527000145"));
    QCOMPARE(textOf(doc, QStringLiteral("tp:SpouseGivenName")), QStringLiteral("Chri"));
    if (sent.isNull())
        QVERIFY(!hasElement(doc, QStringLiteral("tp:SpouseNetIncomeAmount")));
    else
        QCOMPARE(textOf(doc, QStringLiteral("tp:SpouseNetIncomeAmount")), sent);
}

// The computed codes, read from the map: code -> value, or absent (-99).
void TestT1Return::fieldCodes_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("value");
    // -99 marks a code that must not be in the map, and fieldCodes tests for that exact value.
    constexpr double absent = -99;

    QTest::newRow("netfile: no 49000") << 2 << Setup() << 49000 << absent;
    QTest::newRow("efile: 49000 is 1") << 1 << Setup() << 49000 << 1.0;
    QTest::newRow("efile no fee: 2")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::L_49000, 2); }) << 49000 << 2.0;
    QTest::newRow("efile fee charged: 1")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::L_49000, 1); }) << 49000 << 1.0;
    QTest::newRow("efile RC71: 3") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::L_49000, 2).form(53);
    }) << 49000 << 3.0;
    const auto spouse30400 = [](ReturnFixtureBuilder& b) {
        b.on(1).integer(T1::MARITAL_STATUS, 0).amount(T1::L_30400, 100);
    };
    QTest::newRow("spouse and 30400: 55290") << 1 << Setup(spouse30400) << 55290 << 1.0;
    QTest::newRow("spouse and 30400: no 55220") << 1 << Setup(spouse30400) << 55220 << absent;
    QTest::newRow("single with 30400: no 55220")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_30400, 100); }) << 55220 << absent;
    QTest::newRow("single with 30300: 55220")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_30300, 100); }) << 55220 << 1.0;
    QTest::newRow("single, spouse self-employed flag: 55220")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).integer(T1::SPOUSE_SELF_EMPLOYED, 1); }) << 55220 << 1.0;
    QTest::newRow("single with 32600: 57730")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_32600, 100); }) << 57730 << 1.0;
    // 9915 is sent on NETFILE only when there is no income. Even an income line of 5 with a zero
    // total removes it.
    QTest::newRow("no income: 9915") << 2 << Setup() << 9915 << 1.0;
    QTest::newRow("income code, zero total: no 9915")
        << 2 << Setup([](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_10400, 5); }) << 9915 << absent;
    QTest::newRow("total income: no 9915")
        << 2 << Setup([](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_15000, 5); }) << 9915 << absent;
    // A form 31 entry suppresses codes 67830, 67910 and 67820.
    QTest::newRow("T691: no 67830")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.form(31); }) << 67830 << absent;
    QTest::newRow("T691: no 67910")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.form(31); }) << 67910 << absent;
    QTest::newRow("T691: no 67820")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.form(31); }) << 67820 << absent;
    QTest::newRow("no T691: 67830") << 1 << Setup() << 67830 << 0.0;
    // 67910 is the sum of its two amounts, 10 + 2.5 = 12.5.
    QTest::newRow("no T691: 67910 sum") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::SUPPORT_67910, 10).amount(T1::SUPPORT_67910_OTHER, 2.5);
    }) << 67910 << 12.5;
    const auto l22100Half = [](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_22100, 0.5); };
    QTest::newRow("22100 0.50: no 67924") << 1 << Setup(l22100Half) << 67924 << absent;
    QTest::newRow("22100 0.50: 67820 plain") << 1 << Setup(l22100Half) << 67820 << 0.0;
    QTest::newRow("22100 0.50, K3: 67820 at least one") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::L_22100, 0.5).amount(T1::L_23200, 40);
    }) << 67820 << 1.0;
    const auto l22100 = [](ReturnFixtureBuilder& b) { b.on(1).amount(T1::L_22100, 1.0); };
    QTest::newRow("22100 1.00: 67924 at least one") << 1 << Setup(l22100) << 67924 << 1.0;
    QTest::newRow("22100 1.00: 67840 at least one") << 1 << Setup(l22100) << 67840 << 1.0;
    QTest::newRow("22100 1.00: 67860 at least one") << 1 << Setup(l22100) << 67860 << 1.0;
    QTest::newRow("at least one: 0.007 is 1") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::L_22100, 1.0).amount(T1::SUPPORT_67820, 0.007);
    }) << 67820 << 1.0;
    QTest::newRow("T5004: no 67650")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.form(55); }) << 67650 << absent;
    QTest::newRow("T936: no 68100")
        << 1 << Setup([](ReturnFixtureBuilder& b) { b.form(32); }) << 68100 << absent;
    // Builds a farm-loss setup for one amount. 54950 carries the loss as a whole positive number,
    // -1234.70 giving 1234 and -0.4 giving 0, and is absent for income.
    const auto farm = [](double loss) {
        return Setup([loss](ReturnFixtureBuilder& b) {
            b.on(1).integer(T1::FARM_LOSS_CLAIM, 1).amount(T1::L_14100, loss).form(21).amount(
                TaxData_T2125_New::NET_INCOME, loss);
        });
    };
    QTest::newRow("farm loss -0.4: 0") << 1 << farm(-0.4) << 54950 << 0.0;
    QTest::newRow("farm loss -1234.70: 1234") << 1 << farm(-1234.70) << 54950 << 1234.0;
    QTest::newRow("farm income: no 54950") << 1 << farm(500) << 54950 << absent;
    QTest::newRow("business: net line at least one") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.form(125);
    }) << 13500 << 1.0;
    QTest::newRow("employment: 50340") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::L_10100, 1000);
    }) << 50340 << 1.0;
    // Employment income gives 50340, but not when a form 150 entry is present.
    QTest::newRow("employment, CPT20 form: no 50340") << 1 << Setup([](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::L_10100, 1000).form(150);
    }) << 50340 << absent;
}

void TestT1Return::fieldCodes()
{
    QFETCH(int, edition);
    QFETCH(Setup, setup);
    QFETCH(int, code);
    QFETCH(double, value);
    Household h = makeReturn(9, setup);
    const CodeRun run = runFieldCodes(*h, edition);
    // The run uses the default second flag of 2, so only the map is filled.
    QVERIFY(run.text.isEmpty()); // second flag 2 writes no text
    if (value == -99) {
        QVERIFY2(!run.map.contains(code), qPrintable(QString::number(code)));
        return;
    }
    QVERIFY2(run.map.contains(code), qPrintable(QString::number(code)));
    const NetfileCodeValue v = run.map.value(code);
    // Integer codes are compared through their number and amount codes through their amount. Exact
    // double equality holds for the values used, such as 12.5.
    QCOMPARE(v.kind == NetfileCodeValue::Integer ? double(v.number) : v.amount, value);
}

void TestT1Return::visitorSkipsAndCounts()
{
    // A form's 12700 is not written a second time; the T1's own line is its code.
    Household h = makeReturn(9, [](ReturnFixtureBuilder& b) {
        b.on(1).amount(T1::L_12700, 250).amount(T1::L_10100, 1000);
    });
    // Second flag 0 writes the XML text, so the counts here are counts of written elements.
    const CodeRun xml = runFieldCodes(*h, 1, 0);
    QCOMPARE(QString(xml.text).count(QStringLiteral("<t1:F12700>")), 1);
    QVERIFY(xml.text.contains(QStringLiteral("<t1:F12700>250.00</t1:F12700>")));
    QVERIFY(xml.text.contains(QStringLiteral("<t1:F49000>1</t1:F49000>")));
    // Supporting amounts go out through their codes only once.
    QCOMPARE(QString(xml.text).count(QStringLiteral("<t1:F67830>")), 1);
    QCOMPARE(QString(xml.text).indexOf(QStringLiteral("<t1:F50329>")), -1);

    // Schedule 8 codes in their order, with the election codes first.
    h->GetSelf()->GetT1()->SetInt(T1::PENSION_ELECTION_KIND, 1);
    // This reruns the same household after the change.
    const CodeRun sch8 = runFieldCodes(*h, 1, 0);
    const QString t = sch8.text;
    QVERIFY(t.indexOf(QStringLiteral("<t1:F50329>")) < t.indexOf(QStringLiteral("<t1:F50330>")));
    QVERIFY(t.indexOf(QStringLiteral("<t1:F50330>")) < t.indexOf(QStringLiteral("<t1:F50340>")));
    QVERIFY(t.indexOf(QStringLiteral("<t1:F50340>")) < t.indexOf(QStringLiteral("<t1:F50339>")));
    QCOMPARE(h->GetSelf()->GetT1()->GetInt(T1::SCH8_CODES_SENT), 8);

    // Financial statements write no codes through the visitor; a T2209 is
    // visited and counted.
    Household forms = makeReturn(9, [](ReturnFixtureBuilder& b) {
        // The return has a T2125 with a share amount and two form 35 entries. 9946 must be absent,
        // the T2209 count must be 2 and the Schedule 8 counter -1.
        b.form(125).amount(TaxData_T2125_New::YOUR_SHARE, 5000).form(35).form(35);
    });
    const CodeRun run = runFieldCodes(*forms, 1);
    QVERIFY(!run.map.contains(9946));
    QCOMPARE(run.t2209, 2);
    QCOMPARE(forms->GetSelf()->GetT1()->GetInt(T1::SCH8_CODES_SENT), -1);

    // Entries of types 19, 22, 33 and 109 are passed over, whatever their object holds.
    Household skipped = makeReturn(9);
    IndividualTaxData* self = skipped->GetSelf();
    for (int type : {19, 22, 33, 109}) {
        CTaxData_Form* object = IndividualTaxData::CreateForm(1);
        object->SetAmount(T1::L_10400, 77);
        // Entries are appended by hand with a fresh id from GetNextId, bypassing the builder.
        self->forms.append(new TaxFormEntry{type, self->GetNextId(), 0, object});
    }
    QVERIFY(!runFieldCodes(*skipped, 1).map.contains(10400));
}

void TestT1Return::financialRecords()
{
    // T5013 parts 0 and 2 are statements; a T777 is sent only with line 22900.
    Household h = makeReturn(9, [](ReturnFixtureBuilder& b) {
        b.form(38).form(59).amount(TaxData_T2125_New::NET_INCOME, 0);
    });
    IndividualTaxData* self = h->GetSelf();
    auto* t5013 = static_cast<CTaxData_T5013*>(self->GetForm(38));
    QVERIFY(t5013);
    // Markers for section rows 0 to 3. The SFD flag is set only on rows 0 and 2, each row is named
    // Section i and has net 100*(i+1).
    const int kinds[] = {1, 6, 6, 0};
    for (int i = 0; i < 4; ++i) {
        FieldValues* row = t5013->GetRow(CTaxData_T5013::SECTIONS, i);
        row->setInt(CTaxData_T5013::SEC_MARKER, kinds[i]);
        row->setFlag(CTaxData_T5013::SEC_SFD, i == 0 || i == 2);
        row->setText(CTaxData_T5013::SEC_NAME, QStringLiteral("Section %1").arg(i));
        row->setAmount(CTaxData_T5013::SEC_NET, 100.0 * (i + 1));
    }
    QVERIFY(self->CountSFDPages() >= 2);
    const QString doc = documentOf(*h, 1);
    // The count is written with two digits, here 02 for the two flagged sections. Section 1,
    // unflagged, must not appear anywhere.
    QCOMPARE(textOf(doc, QStringLiteral("t1:SelectedFinancialDataRecordCount")), QStringLiteral("02"));
    QCOMPARE(doc.count(QStringLiteral("<sfd:SelectedFinancialData>")), 2);
    QVERIFY(doc.contains(QStringLiteral("<sfd:StatementName>Section 0</sfd:StatementName>")));
    QVERIFY(doc.contains(QStringLiteral("<sfd:StatementName>Section 2</sfd:StatementName>")));
    QVERIFY(!doc.contains(QStringLiteral("Section 1")));

    // With line 22900 the T777 is a record too.
    self->GetT1()->SetAmount(T1::L_22900, 300);
    self->GetForm(59)->SetAmount(900, 300);
    const QString withT777 = documentOf(*h, 1);
    QCOMPARE(textOf(withT777, QStringLiteral("t1:SelectedFinancialDataRecordCount")), QStringLiteral("03"));
    // The form code must be followed directly by the F9368 element, with no whitespace between
    // them.
    QVERIFY(withT777.contains(QStringLiteral("<sfd:FormTypeCode>59</sfd:FormTypeCode><t1:F9368>300.00</t1:F9368>")));

    // None written: no count element.
    Household none = makeReturn(9, [](ReturnFixtureBuilder& b) { b.form(59); });
    QVERIFY(!hasElement(documentOf(*none, 1), QStringLiteral("t1:SelectedFinancialDataRecordCount")));
}

QTEST_MAIN(TestT1Return)
#include "tst_t1return.moc"

/*
 * Checks the general helpers: safe division, residence days in a tax year, lenient text-to-number
 * parsing, e-mail and file name checks, and library file names. It also covers clock-based date
 * texts, amount formatting, folder and file helpers, HTML fragments, CSV parsing, and date and
 * phone texts. Most cases are table-driven, and where a helper has both a QString and a C-string
 * overload, each row is checked against both. The time case expects the texts of the moment given
 * to FixedClock, and TempHome supplies a scratch folder whose filePath() builds paths inside it.
 */
#include <QtTest>

#include "CString.h"
#include "FixedClock.h"
#include "HtmlHelpers.h"
#include "TempHome.h"
#include "VelkorUtils.h"

class TestUtils : public QObject
{
    Q_OBJECT
private slots:
    void divide_data();
    void divide();
    void residenceDays_data();
    void residenceDays();
    void stringToDouble_data();
    void stringToDouble();
    void email_data();
    void email();
    void fileNames_data();
    void fileNames();
    void libraryName();
    void timeTexts();
    void folders();
    void html();
    void csv_data();
    void csv();
    void dateAndPhoneTexts();
};

// div returns a/b, or the third argument when b is zero; for example, 10/0 with 7 gives 7.
void TestUtils::divide_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << 10.0 << 4.0 << 0.0 << 2.5;
    QTest::newRow("zero denominator") << 10.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("zero denominator, other value") << 10.0 << 0.0 << 7.0 << 7.0;
    QTest::newRow("negative") << -3.0 << 2.0 << 0.0 << -1.5;
}

void TestUtils::divide()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, d);
    QFETCH(double, expected);
    QCOMPARE(div(a, b, d), expected);
}

// An invalid date means no entry or no departure that year, and both end days are counted. Entry
// on 1 July 2025 gives 184 days (July through December), leaving on 31 January gives 31, and 1 to
// 10 March gives 10. Dates before or after the year either clamp to it or give 0.
void TestUtils::residenceDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("entry");
    QTest::addColumn<QDate>("departure");
    QTest::addColumn<int>("days");
    QTest::newRow("whole year") << 2025 << QDate() << QDate() << 365;
    QTest::newRow("leap year") << 2024 << QDate() << QDate() << 366;
    QTest::newRow("immigrant 1 July") << 2025 << QDate(2025, 7, 1) << QDate() << 184;
    QTest::newRow("emigrant 31 January") << 2025 << QDate() << QDate(2025, 1, 31) << 31;
    QTest::newRow("both") << 2025 << QDate(2025, 3, 1) << QDate(2025, 3, 10) << 10;
    QTest::newRow("entry last year") << 2025 << QDate(2020, 5, 5) << QDate() << 365;
    QTest::newRow("left before the year") << 2025 << QDate() << QDate(2024, 12, 31) << 0;
    QTest::newRow("came after it") << 2025 << QDate(2026, 1, 1) << QDate() << 0;
}

void TestUtils::residenceDays()
{
    QFETCH(int, year);
    QFETCH(QDate, entry);
    QFETCH(QDate, departure);
    QFETCH(int, days);
    QCOMPARE(DaysInCanadaInTaxYear(year, entry, departure), days);
    QCOMPARE(GetDaysInYear(2025), 365);
}

// Reads the longest numeric prefix after leading blanks: an optional sign, digits, an optional
// point and fraction, and an exponent only when digits follow the e. Parsing stops at the first
// other character, so "1,234.50" gives 1 and "abc12" gives 0; input with nothing parsable gives 0.
void TestUtils::stringToDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blank") << "   " << 0.0;
    QTest::newRow("plain") << "1234.56" << 1234.56;
    QTest::newRow("negative") << "-12.5" << -12.5;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("leading blanks") << "  42" << 42.0;
    QTest::newRow("trailing text") << "19.99 CAD" << 19.99;
    QTest::newRow("comma stops") << "1,234.50" << 1.0;
    QTest::newRow("point first") << "-.5" << -0.5;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("exponent") << "1e3x" << 1000.0;
    QTest::newRow("e without digits") << "5e" << 5.0;
    QTest::newRow("text first") << "abc12" << 0.0;
}

void TestUtils::stringToDouble()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(myStringToDouble(text), value);
    QCOMPARE(myStringToDouble(text.toUtf8().constData()), value);
}

void TestUtils::email_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("ok");
    // Valid addresses need exactly one @ and a dot in the domain; blanks, doubled dots and a
    // leading dot are rejected.
    QTest::newRow("plain") << "jane.doe@example.ca" << true;
    QTest::newRow("plus and subdomain") << "j+tax@mail.example.com" << true;
    QTest::newRow("no at") << "jane.example.ca" << false;
    QTest::newRow("two ats") << "a@b@example.ca" << false;
    QTest::newRow("no dot in domain") << "jane@localhost" << false;
    QTest::newRow("blank") << "jane doe@example.ca" << false;
    QTest::newRow("double dot") << "jane..doe@example.ca" << false;
    QTest::newRow("leading dot") << ".jane@example.ca" << false;
    QTest::newRow("empty") << "" << false;
}

void TestUtils::email()
{
    QFETCH(QString, address);
    QFETCH(bool, ok);
    QCOMPARE(checkEmail(address), ok);
    QCOMPARE(checkEmail(address.toUtf8().constData()), ok);
}

void TestUtils::fileNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Jane_Doe" << "Jane_Doe";
    QTest::newRow("slashes and colon") << "a/b\\c:d" << "a_b_c_d";
    QTest::newRow("wildcards") << "x*y?z\"<>|" << "x_y_z____";
    QTest::newRow("dots and blanks trimmed") << " ..name. " << "name";
    QTest::newRow("accents kept") << QString::fromUtf8("Ren\xc3\xa9") << QString::fromUtf8("Ren\xc3\xa9");
    QTest::newRow("empty") << "" << "unknown";
}

void TestUtils::fileNames()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(QString(makeValidFilename(text)), name);
}

void TestUtils::libraryName()
{
    QString file;
    // An empty base name is refused.
    QVERIFY(!getOSLibFilename(QString(), file));
    QVERIFY(getOSLibFilename(QStringLiteral("prov_on"), file));
#if defined(Q_OS_LINUX)
    // On Linux the base name is wrapped as lib<name>.so.
    QCOMPARE(file, QStringLiteral("libprov_on.so"));
#endif
}

void TestUtils::timeTexts()
{
    FixedClock clock(QDateTime(QDate(2026, 4, 30), QTime(23, 5, 9)));
    QCOMPARE(getCurTimeStr(), QStringLiteral("2026-04-30 23:05:09"));
    CString t;
    // Format 0 gives the date and the time, format 1 the date only, and the XML form joins date
    // and time with a T.
    GetCurTime(t, 0);
    QCOMPARE(QString(t), QStringLiteral("2026-04-30 23:05:09"));
    GetCurTime(t, 1);
    QCOMPARE(QString(t), QStringLiteral("2026-04-30"));
    getXMLDateTimeString(false, t);
    QCOMPARE(QString(t), QStringLiteral("2026-04-30T23:05:09"));
    // Amounts get thousands separators and two decimals; -0.004 rounds to 0.00 with no minus sign,
    // while -0.005 becomes -0.01.
    QCOMPARE(getAmountString(1234.5), QStringLiteral("1,234.50"));
    QCOMPARE(getAmountString(-0.004), QStringLiteral("0.00"));
    QCOMPARE(getAmountString(-0.005), QStringLiteral("-0.01"));
    CString report;
    // With a digit count of -2 the result still has separators and two decimals, and -0.001 with 2
    // digits rounds to 0.00 without a sign.
    myDoubleToString(-1234.5, -2, report);
    QCOMPARE(QString(report), QStringLiteral("-1,234.50"));
    myDoubleToString(-0.001, 2, report);
    QCOMPARE(QString(report), QStringLiteral("0.00"));
    QCOMPARE(GetPureDigitStr(QStringLiteral("(613) 555-0199")), QStringLiteral("6135550199"));
}

void TestUtils::folders()
{
    TempHome home;
    QVERIFY(home.isValid());
    const QString deep = home.filePath(QStringLiteral("a/b/c"));
    // makeFolderExists creates the missing intermediate folders, returns true when the folder
    // already exists, and returns false for an empty path.
    QVERIFY(makeFolderExists(deep));
    QVERIFY(makeFolderExists(deep)); // already there
    QVERIFY(QDir(deep).exists());
    QVERIFY(!makeFolderExists(QString()));
    QFile f(home.filePath(QStringLiteral("file")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    QVERIFY(!makeFolderExists(f.fileName())); // a file is in the way
    QByteArray bytes;
    // loadFileToString reads the whole file into bytes and returns false for a missing file.
    QVERIFY(loadFileToString(f.fileName(), bytes));
    QCOMPARE(bytes, QByteArray("x"));
    QVERIFY(!loadFileToString(home.filePath(QStringLiteral("missing")), bytes));
}

void TestUtils::html()
{
    QString html;
    // An item is written as bold label, colon, value and <br> only when its value is non-empty. A
    // value equal to the fourth argument is also skipped, as the Box 14 call shows, so only Tax
    // Year reaches the output.
    toHtmlOneLineItem(html, QStringLiteral("2025"), QStringLiteral("Tax Year"), QString());
    toHtmlOneLineItem(html, QString(), QStringLiteral("Version"), QString());
    toHtmlOneLineItem(html, QStringLiteral("0.0"), QStringLiteral("Box 14"), QStringLiteral("0.0"));
    QCOMPARE(html, QStringLiteral("<b>Tax Year:</b> 2025<br>\n"));
    html.clear();
    toHtmlTableStart(html);
    // Cell texts are HTML-escaped, and an empty third cell is left out of the row instead of being
    // written as an empty td.
    toHtmlOneTableRow(html, QStringLiteral("a<b"), QStringLiteral("1"), QString());
    toHtmlOneTableRow(html, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
    toHtmlTableEnd(html);
    QVERIFY(html.contains(QStringLiteral("<tr><td>a&lt;b</td><td>1</td></tr>")));
    QVERIFY(html.contains(QStringLiteral("<tr><td>x</td><td>y</td><td>z</td></tr>")));
}

void TestUtils::csv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QStringList>>("rows");
    // ParseCSV returns the number of rows, and rows end at LF or CRLF, with or without a final
    // line end. Quoted cells may hold commas, line ends and doubled quotes. An empty line is a row
    // with one empty cell, and empty input gives no rows.
    QTest::newRow("plain") << QByteArray("a,b\r\nc,d\n") << QList<QStringList>({{"a", "b"}, {"c", "d"}});
    QTest::newRow("no final line end") << QByteArray("a,b\nc") << QList<QStringList>({{"a", "b"}, {"c"}});
    QTest::newRow("quoted comma and quote") << QByteArray("\"x, y\",\"say \"\"hi\"\"\"\n")
                                            << QList<QStringList>({{"x, y", "say \"hi\""}});
    QTest::newRow("quoted line end") << QByteArray("\"a\nb\",c\n") << QList<QStringList>({{"a\nb", "c"}});
    QTest::newRow("empty cells") << QByteArray(",,\n") << QList<QStringList>({{"", "", ""}});
    QTest::newRow("empty line is a row") << QByteArray("a\n\nb\n") << QList<QStringList>({{"a"}, {""}, {"b"}});
    QTest::newRow("empty") << QByteArray() << QList<QStringList>();
}

void TestUtils::csv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QStringList>, rows);
    QList<QStringList> got;
    QCOMPARE(ParseCSV(bytes, got), rows.size());
    QCOMPARE(got, rows);
}

void TestUtils::dateAndPhoneTexts()
{
    const QDate d(2025, 3, 7);
    // Format 1 gives yyyyMMdd and format 2 gives yyyy-MM-dd; an invalid date gives an empty
    // string.
    QCOMPARE(GetDateStr(d, 1), QStringLiteral("20250307"));
    QCOMPARE(GetDateStr(d, 2), QStringLiteral("2025-03-07"));
    QVERIFY(GetDateStr(QDate(), 1).isEmpty());
    QString t;
    // Format 7 writes only the month and day, as MMdd.
    FormatQDate(t, d, 7);
    QCOMPARE(t, QStringLiteral("0307"));
    // Text holding a digit, as in (613), counts as a phone entry; blanks and a hyphen alone do
    // not.
    QVERIFY(ChkPhoneStrHasSomething(QStringLiteral("(613)")));
    QVERIFY(!ChkPhoneStrHasSomething(QStringLiteral(" - ")));
    // With true, the leading country code 1 is dropped, leaving ten digits; with false, it is
    // kept.
    QCOMPARE(GetRawPhoneStr(QStringLiteral("+1 613-555-0199"), true), QStringLiteral("6135550199"));
    QCOMPARE(GetRawPhoneStr(QStringLiteral("+1 613-555-0199"), false), QStringLiteral("16135550199"));
}

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"

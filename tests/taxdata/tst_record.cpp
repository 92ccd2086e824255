// The downloaded taxpayer record: reading an item of the reply, its bounds,
// its lookups, the refund set-off program table and its HTML report.
#include "TaxDataFixtures.h"

#include <taxdata/TDDTaxDataOnePerson.h>
#include <taxdata/TaxSlip.h>

#include <CString.h>
#include <RefundSetOffPrograms.h>
#include <tinyxml.h>

#include <QtTest>

namespace {

// Parses the item text and reads it into the record; the reader's result.
int readItem(TDDTaxDataOnePerson& record, const QByteArray& xml)
{
    // The encoding is fixed to UTF-8 rather than detected from the text, so non-ASCII fixture text
    // is read the same way in every run.
    TiXmlDocument doc;
    doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    // A fixture that fails to parse stops the whole run through qFatal, so a broken fixture can
    // never be mistaken for a result of the reader.
    if (doc.Error())
        qFatal("fixture is not XML: %s", doc.ErrorDesc());
    return record.ReadFromXml(doc.FirstChildElement());
}

// Builds count back-to-back copies of one element; the capacity rows use it to go one element past
// each list's limit. A count of zero or less gives an empty array.
QByteArray repeat(const QByteArray& element, int count)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += element;
    return all;
}

// Joins the expected HTML pieces with no separator, so the pieces can be split anywhere for
// readability without changing the expected text.
QString concat(const QStringList& parts)
{
    return parts.join(QString());
}

} // namespace

// Each private slot runs as one test; a slot ending in _data fills a table, and the slot of the
// same name without it runs once per row, fetching the columns by name.
class TestRecord : public QObject
{
    Q_OBJECT

private slots:
    void readFullItem();
    void withoutIdentifier();
    void capacities_data();
    void capacities();
    void setOffPrograms_data();
    void setOffPrograms();
    void zeroRrspRows_data();
    void zeroRrspRows();
    void skeletonReport();
    void fullReport_data();
    void fullReport();
};

void TestRecord::readFullItem()
{
    // The constructor is given 2025, the same year that the HBP and LLP lookups below ask for.
    TDDTaxDataOnePerson r(2025);
    // Reading returns 0 when the item carries an identifier, and the identifier given to fullItem
    // comes back unchanged.
    QCOMPARE(readItem(r, fixtures::fullItem("ABCDEF")), 0);
    QCOMPARE(r.identifier, QByteArray("ABCDEF"));
    QCOMPARE(r.disabilityCode, QByteArray("A"));
    QCOMPARE(r.clientDisabilityCode, QByteArray("C"));
    QCOMPARE(r.postalCodeOnFile, QByteArray("K1A0B1"));
    QCOMPARE(r.unfiledYears, QList<QByteArray>({"2021", "2022"}));
    QCOMPARE(r.rrspHistory.size(), 2);
    // Each RRSP history row is a list of seven texts: the tax year, then six amounts. The Summary
    // report prints them in this order: undeducted 100, current year 2000, total 2100, repayment
    // 0, deducted 2000 and unclaimed 100.
    QCOMPARE(r.rrspHistory[1], QList<QByteArray>({"2024", "100", "2000", "2100", "0", "2000", "100"}));
    QVERIFY(r.fhsaPresent);
    // fhsaTexts keeps the FHSA amounts by position; index 3 is the fourth, which the report prints
    // as the annual limit, 8000.
    QCOMPARE(r.fhsaTexts[3], QByteArray("8000"));
    QVERIFY(r.uncashedCheque && !r.gstHstReturnOutstanding && r.manageOnlineMail && r.foreignPropertyDeclared);
    // A repayment without a year gives an empty year, which no lookup matches.
    QCOMPARE(r.hbpRepayments.size(), 3);
    QCOMPARE(r.hbpRepayments[2], TDDTaxDataOnePerson::TextPair("", "75"));
    // The lookup turns the matching amount text into a double, here 250.5; a year that has no
    // entry gives 0.0 rather than an error.
    QCOMPARE(r.GetHbpAmountForYear("2025"), 250.5);
    QCOMPARE(r.GetHbpAmountForYear(""), 0.0);
    QCOMPARE(r.GetHbpAmountForYear("2026"), 0.0);
    QCOMPARE(r.GetLlpAmountForYear("2025"), 400.0);
    QVERIFY(r.llpUpdateDate.isEmpty());
    QCOMPARE(r.rrspUpdateDate, QByteArray("2025-03-15"));
    QCOMPARE(r.rrspDeductionLimitAmount, QByteArray("15000"));
    QVERIFY(r.canadaWorkersBenefit && r.onlineServiceRegistration && r.cebDebtOwing && !r.bankrupt);
    QCOMPARE(r.refundSetOffs.size(), 3);
    // The third set-off has a code the program table lacks, so its phone is an empty array, and
    // the report prints that set-off without a Phone part.
    QCOMPARE(r.refundSetOffs[2].phone, QByteArray()); // unknown program code
    QCOMPARE(r.reassessments.size(), 1);
    QVERIFY(r.reassessmentInProgress);
    QCOMPARE(r.reassessmentYears, QList<QByteArray>({"2023", "2024"}));
    QCOMPARE(r.clientUnfiledYears, QList<QByteArray>({"2020"}));
    // The two lookups search separate lists by tax year; the report prints these lists as the
    // federal tuition carry-forward, 4000, and the provincial one, 3500.
    QCOMPARE(r.GetLastYearAmountForKey("2024"), 4000.0);
    QCOMPARE(r.GetLastYearAmountForKey2("2024"), 3500.0);
    QCOMPARE(r.businessInvestmentLosses, QList<TDDTaxDataOnePerson::TextPair>({{"2021", "800"}}));
    // Twenty kinds; the element that only begins with a kind's name is skipped.
    QCOMPARE(r.GetSlipCount(), 20);
    QCOMPARE(r.slipRemark, QByteArray("partial"));
    // Slips keep the order of the Slips element: the first slip has type 1 and the twentieth, at
    // index 19, has type 26.
    QCOMPARE(r.GetSlip(0)->GetSlipType(), 1);
    QCOMPARE(r.GetSlip(19)->GetSlipType(), 26);
}

// Without an identifier nothing else is read; an empty identifier is read.
void TestRecord::withoutIdentifier()
{
    TDDTaxDataOnePerson none(2025);
    // -1 is the reader's result when the IndividualTaxpayerIdentifier element is absent, even
    // though Summary and Slips are both present.
    QCOMPARE(readItem(none, "<Item><Summary><InstalmentAmount>5</InstalmentAmount></Summary>"
                            "<Slips><T4Slip/></Slips></Item>"),
             -1);
    QVERIFY(none.instalmentAmount.isEmpty());
    QCOMPARE(none.GetSlipCount(), 0);

    TDDTaxDataOnePerson empty(2025);
    // The presence of the element decides the result, not its text: an empty identifier still lets
    // the Summary be read, and the result is 0.
    QCOMPARE(readItem(empty, "<Item><IndividualTaxpayerIdentifier/><Summary><InstalmentAmount>5</InstalmentAmount>"
                             "</Summary></Item>"),
             0);
    QVERIFY(empty.identifier.isEmpty());
    QCOMPARE(empty.instalmentAmount, QByteArray("5"));
}

// Each row holds one element more than its list keeps: 101 RRSP rows keep 100, 11 HBP repayments
// keep 10, 41 set-offs keep 40, 2049 slips keep 2048, 21 reassessments keep 20 and 101 non-capital
// losses keep 100.
void TestRecord::capacities_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("count");
    // Every row needs the identifier; without it nothing after it is read, and every list would
    // stay at zero whatever its capacity.
    const QByteArray id = "<IndividualTaxpayerIdentifier>x</IndividualTaxpayerIdentifier>";
    QTest::newRow("101 RRSP rows") << "<I>" + id + "<Summary><RRSPContributionHistory>" +
                                          repeat("<RRSPContribution><TaxYear>2020</TaxYear></RRSPContribution>", 101) +
                                          "</RRSPContributionHistory></Summary></I>"
                                   << "rrsp" << 100;
    // The HBP repayments take their year from the year attribute and their amount from the element
    // text.
    QTest::newRow("11 HBP repayments") << "<I>" + id + "<Summary><HomeBuyerPlan><HomeBuyerPlanRequiredRepaymentAmount>" +
                                              repeat("<RequiredRepayment year=\"2025\">1</RequiredRepayment>", 11) +
                                              "</HomeBuyerPlanRequiredRepaymentAmount></HomeBuyerPlan></Summary></I>"
                                       << "hbp" << 10;
    QTest::newRow("41 set-offs") << "<I>" + id + "<Client><RefundSetOffs>" +
                                        repeat("<RefundSetoff><RefundSetoffProgramCode>EI</RefundSetoffProgramCode>"
                                               "</RefundSetoff>",
                                               41) +
                                        "</RefundSetOffs></Client></I>"
                                 << "setoffs" << 40;
    // The slip rows use RC62Slip, a kind the factory knows, each with one box, so that every
    // element yields a slip.
    QTest::newRow("2049 slips") << "<I>" + id + "<Slips>" + repeat("<RC62Slip><A boxNumber=\"10\">1</A></RC62Slip>", 2049) +
                                       "</Slips></I>"
                                << "slips" << 2048;
    // The children of Reassessments and NonCapitalLosses are named R and L here, and the reader
    // still counts them, so these lists do not depend on the child element's name.
    QTest::newRow("21 reassessments") << "<I>" + id + "<Client><Reassessments>" +
                                             repeat("<R><TaxYear>2020</TaxYear></R>", 21) + "</Reassessments></Client></I>"
                                      << "reassessments" << 20;
    QTest::newRow("101 non-capital losses") << "<I>" + id + "<CarryOver><NonCapitalLosses>" +
                                                   repeat("<L><TaxYear>2020</TaxYear></L>", 101) +
                                                   "</NonCapitalLosses></CarryOver></I>"
                                            << "noncapital" << 100;
}

void TestRecord::capacities()
{
    QFETCH(QByteArray, item);
    QFETCH(QString, list);
    QFETCH(int, count);
    TDDTaxDataOnePerson r(2025);
    // The reader still returns 0 when it drops the elements past a list's capacity.
    QCOMPARE(readItem(r, item), 0);
    // The map turns the row's list name into the size of the matching list, so one slot checks six
    // lists. A name missing from the map would give 0 through value().
    const QMap<QString, int> sizes{{"rrsp", r.rrspHistory.size()},
                                   {"hbp", r.hbpRepayments.size()},
                                   {"setoffs", r.refundSetOffs.size()},
                                   {"slips", r.GetSlipCount()},
                                   {"reassessments", r.reassessments.size()},
                                   {"noncapital", r.nonCapitalLosses.size()}};
    QCOMPARE(sizes.value(list), count);
}

// FindRefundSetOffProgram maps a program abbreviation to the table's contact text: the telephone
// line when the program has one, otherwise its other contact text, otherwise an empty array.
void TestRecord::setOffPrograms_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QByteArray>("phone");
    // The first line of an abbreviation wins over the later one.
    QTest::newRow("toll-free") << QByteArray("CSL") << QByteArray("Toll-Free   888-555-0101   Ext");
    // "CPP" is padded to four characters in the table.
    QTest::newRow("padded abbreviation") << QByteArray("CPP") << QByteArray("Telephone   613-555-0100   Ext");
    QTest::newRow("other when no telephone") << QByteArray("GST") << QByteArray("Write to the tax centre");
    // A known program with neither a telephone nor other text gives an empty array, the same as an
    // unknown code or an empty one.
    QTest::newRow("neither") << QByteArray("ONSA") << QByteArray();
    QTest::newRow("unknown") << QByteArray("ZZZZ") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestRecord::setOffPrograms()
{
    QFETCH(QByteArray, code);
    QFETCH(QByteArray, phone);
    // The lookup returns the telephone text whole, trailing Ext included; the set-off section of
    // the report is where that part is cut off.
    QCOMPARE(FindRefundSetOffProgram(code), phone);
}

// A row counts as zero only when every amount is empty or parses to zero; 0.001 and -5 both count
// as non-zero, so a tiny or negative amount is enough to keep a row.
void TestRecord::zeroRrspRows_data()
{
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<bool>("zero");
    QTest::newRow("0") << QByteArray("0") << true;
    QTest::newRow("0.00") << QByteArray("0.00") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("0.001") << QByteArray("0.001") << false;
    QTest::newRow("-5") << QByteArray("-5") << false;
}

void TestRecord::zeroRrspRows()
{
    QFETCH(QByteArray, amount);
    QFETCH(bool, zero);
    // Each amount column in turn gets the test value while the others hold different spellings of
    // zero (0, 0.00, empty). RrspRowTexts is the row length, and starting at 1 leaves the year
    // column alone.
    for (int i = 1; i < TDDTaxDataOnePerson::RrspRowTexts; ++i) {
        QList<QByteArray> row{"2024", "0", "0.00", "", "0", "0", "0"};
        row[i] = amount;
        QCOMPARE(TDDTaxDataOnePerson::IsZeroRrspRow(row), zero);
    }
    // The tax year is not an amount.
    QVERIFY(TDDTaxDataOnePerson::IsZeroRrspRow({"2024", "0", "0", "0", "0", "0", "0"}));
}

// A bare item still prints every fixed heading and label, so this expected text pins down the
// report's skeleton when there is no data.
void TestRecord::skeletonReport()
{
    TDDTaxDataOnePerson r(2025);
    QCOMPARE(readItem(r, fixtures::bareItem("abc")), 0);
    // html starts as old and the expected text has no trace of it, so ToHtml replaces the string
    // rather than appending to it.
    CString html("old");
    // The second and third arguments are put verbatim into the first heading, and the result is 0.
    QCOMPARE(r.ToHtml(html, QStringLiteral("046454286"), QStringLiteral("2026-01-02T03:04:05")), 0);
    // Empty items still print their labels with nothing after them; the WITB and review flags
    // print No, and the lists print no rows.
    QCOMPARE(QString(html),
             concat({"<body>\n<h3>SIN: 046454286, update time: 2026-01-02T03:04:05</h3><br>\n<h3>Summary</h3>",
                     "<b>Instalment:</b> <br>\n",
                     "<b>HBP Repayment up-to-date:</b> <br>\n<b>HBP Required Repayment Remaining:</b> <br>\n",
                     "<b>LLP Outstanding Balance:</b> <br>\n<b>LLP Repayment up-to-date:</b> <br>\n",
                     "<b>LLP Remaining Balance:</b> <br>\n",
                     "<ul></ul></h3><br>\n",
                     "<h3>Client Information</h3><br><h4>- Receive WITB benefit: No<br>",
                     "- CRA may review tax return: No<br><br>\n</h4>",
                     "<br>\n",
                     "<h3>Re-Assessment</h3>\n<b>Re-assessment in progress:</b> No<br>\n",
                     "<br>\n<h3>CarryOver Amounts</h3><br><br><br>\n",
                     "</body>\n"}));
}

// Each row gives a prefix of one section's heading and that section's whole expected text.
// Prefixes let the headings that carry a count, such as Total records: 3, still be found.
void TestRecord::fullReport_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("section"); // from its "<h3>" to the next

    // The summary prints the RRSP row under its seven labels, twelve FHSA lines (the fourth is
    // fhsaTexts[3]) and every HBP repayment, including the one with an empty year, printed as tax
    // year: with nothing after it. It ends with the list of true flags.
    QTest::newRow("summary")
        << "<h3>Summary"
        << concat({"<h3>Summary</h3>",
                   "<b>Client may be able to claim disability tax credit:</b> A<br>\n<b>Instalment:</b> 1200.00<br>\n",
                   "<b>Access Code:</b> AB12CD34<br>\n<b>Canada Training Credit Limit:</b> 1250<br>\n",
                   "<b>EI Election on self-employment:</b> N<br>\n",
                   "<br>\n<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n<font>2021 2022 </font><br>\n",
                   "<br>\n<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n",
                   "<b>Tax Year:</b> 2024<br>\n<b>Undeducted Contribution Amount:</b> 100<br>\n",
                   "<b>Current Year Contribution Amount:</b> 2000<br>\n<b>Total Contribution Amount:</b> 2100<br>\n",
                   "<b>Repayment to HBP/LLP Amount:</b> 0<br>\n<b>Contribution Deducted Amount:</b> 2000<br>\n",
                   "<b>Total Unclaimed Contribution Amount:</b> 100<br>\n<br>\n<br>\n",
                   "<br>\n<h4>FHSA Plan:</h4>\n",
                   "<b>FHSA Variable 'B' Prior Year Amount:</b> 1<br>\n",
                   "<b>FHSA Prior Year Transfer from RRSP Amount:</b> 2<br>\n",
                   "<b>FHSA Prior Year Designated to RRSP/RRIF Amount:</b> 3<br>\n",
                   "<b>FHSA Annual Limit Amount:</b> 8000<br>\n",
                   "<b>FHSA Prior Year Deduction Amount:</b> 5<br>\n",
                   "<b>FHSA Unused Contribution Amount Available to Deduct in Future Years:</b> 6<br>\n",
                   "<b>FHSA Carry Forward Amount for Current Year:</b> 7<br>\n",
                   "<b>FHSA Carry Forward Amount for Prior Year:</b> 8<br>\n",
                   "<b>FHSA Variable 'F' Prior Year Amount:</b> 9<br>\n",
                   "<b>FHSA Variable 'H' Prior Year Amount:</b> 10<br>\n",
                   "<b>Total Contribution Made to FHSA in Prior Year:</b> 11<br>\n",
                   "<b>Contribution to FHSA in Prior Year before First Withdraw:</b> 12<br>\n<br>\n",
                   "<br>\n<b>HBP Update Time:</b> 2025-02-01<br>\n<b>HBP Repayable Balance:</b> 9000<br>\n",
                   "<b>HBP Repayment up-to-date:</b> 1000<br>\n",
                   "<b>HBP Required Repayment:</b> tax year: 2024, required amount: 100<br>\n",
                   "<b>HBP Required Repayment:</b> tax year: 2025, required amount: 250.5<br>\n",
                   "<b>HBP Required Repayment:</b> tax year: , required amount: 75<br>\n<br>\n",
                   "<b>LLP Outstanding Balance:</b> 4000<br>\n<b>LLP Repayment up-to-date:</b> <br>\n",
                   "<b>LLP Remaining Balance:</b> <br>\n",
                   "<b>LLP Required Repayment:</b> tax year: 2025, required amount: 400<br>\n",
                   "<br>\n<b>RRSP Update Time:</b> 2025-03-15<br>\n<b>RRSP Deduction Limit:</b> 15000<br>\n",
                   "<b>RRSP Unused Amount:</b> 100<br>\n<br>\n<br>\n",
                   "<ul><li>- has uncashed cheque(s)<br>\n<li>- Manage Online Mail Elected<br>\n",
                   "<li>- Foreign Property Declared<br>\n<li>- Electronic Correspondence Preference Indicator = Y<br>\n",
                   "</ul></h3><br>\n"});
    // Only the client flags that are true get a line, while WITB and review print both Yes and No;
    // the disability code C here is clientDisabilityCode, not the summary's A.
    QTest::newRow("client")
        << "<h3>Client Information"
        << concat({"<h3>Client Information</h3><br><h4>- Client has full My Account access.<br>",
                   "- My Account access level = F<br>- Client has Canada Emergency Benefits (CEB) debt owing.<br>",
                   "- Receive WITB benefit: Yes<br>- CRA may review tax return: No<br>",
                   "<b>Immigrate date:</b> 2010-07-01<br>\n<b>Disability Eligible code:</b> C<br>\n<br>\n</h4>",
                   "<b>Client may have an outstanding debt with another federal, provincial,             or territorial ",
                   "government program. For more information about this debt, see Refund set-off</b><br>\n",
                   "<b>Refund Set-off:</b> Y<br>\n"});
    // The toll-free telephone without " Ext"; "Other" when the program has no
    // telephone; the short form for a program not in the table.
    QTest::newRow("set-offs") << "<h3>Total records: 3 - Refund Set-off Codes"
                              << concat({"<h3>Total records: 3 - Refund Set-off Codes</h3><br>\n",
                                         "Refund Setoff Program :(0101)<br>",
                                         "Code:(CSL)  Amount:($350.00) Phone:(Toll-Free   888-555-0101  )<br><br>",
                                         "Code:(GST)  Amount:($20.00) Phone:(Write to the tax centre)<br><br>",
                                         "Code:(ZZZZ)  Amount:($5)<br><br><br>\n<br>\n"});
    // The in-progress years print in parentheses on one line, after their count; each finished
    // reassessment then prints its year and date.
    QTest::newRow("reassessment") << "<h3>Re-Assessment"
                                  << concat({"<h3>Re-Assessment</h3>\n<b>Re-assessment in progress:</b> Yes<br>\n",
                                             "Total records: 2 - Re-Assessment In Progress<br>\n",
                                             "<h4>Tax Year: (2023) (2024) </h4><br>\n",
                                             "<br>\nTotal records: 1 - Re-Assessment<br>\n<b>Tax Year:</b> 2022<br>\n",
                                             "<b>ReAssessment Date:</b> 2024-05-01<br>\n<br>\n<br><br>\n"});
    // The heading counts clientUnfiledYears, here one year, which then prints in parentheses.
    QTest::newRow("unfiled") << "<h3>Total records: 1 - Unfiled"
                             << "<h3>Total records: 1 - Unfiled Returns</h3><br>\n<h4>Tax Year: (2020) </h4><br>\n<br>\n";
    // Each carry-over list prints its own count heading and one block per row; the tuition blocks
    // show the 4000 and 3500 that the two ForKey lookups return.
    QTest::newRow("carry-over")
        << "<h3>CarryOver"
        << concat({"<h3>CarryOver Amounts</h3><br>",
                   "<br>\n<h4>Total records: 1 - Non-Capital Loss</h4>\n<p><b>Tax Year:</b> 2019<br>\n",
                   "<b>Current Year Non-Capital Loss Amount:</b> 5000<br>\n<b>Prior Year Non-Capital Loss Amount:</b> 0<br>\n",
                   "<b>Subsequent Year Non-Capital Loss Amount:</b> 1000<br>\n<br>\n</p>",
                   "<br>\n<h4>Total records: 1 - Capital Gain Loss</h4>\n<p><b>Tax Year:</b> 2020<br>\n",
                   "<b> Inclusion Rate %:</b> 50<br>\n<b> Taxable Capital Gain Amount (12700):</b> 0<br>\n",
                   "<b>Unapplied Net Loss Amount:</b> 700<br>\n<b>Prior Year Net Loss Amount:</b> 0<br>\n",
                   "<b>Subsequent Year Net Loss Amount:</b> 0<br>\n<br>\n</p>",
                   "<br>\n<h4>Total records: 1 - Capital Gain Deduction</h4>\n<p><b>Tax Year:</b> 2018<br>\n",
                   "<b>Capital Gain Deduction (25400):</b> 1000<br>\n<b>Net Capital Gain Loss (10700):</b> 1000<br>\n",
                   "<b>Net Farm Property Disposition:</b> 0<br>\n",
                   "<b>Net Small Business Share Disposition (10699):</b> 0<br>\n<br>\n</p>",
                   "<br>\n<h4>Total records: 1 - Federal Tuition Education Textbook Amounts</h4>\n",
                   "<font><b>Tax Year:</b> 2024<br>\n<b>Carryforward Available Amount:</b> 4000<br>\n<br>\n</font>",
                   "<br>\n<h4>Total records: 1 - Provincial Tuition Education Textbook Amounts</h4>\n",
                   "<font color=\"#000000\"><b>Tax Year:</b> 2024<br>\n<b>Carryforward Available Amount:</b> 3500<br>\n",
                   "<br>\n</font>",
                   "<br>\n<h4>Total records: 1 - Business Investment Loss Amounts</h4>\n",
                   "<font color=\"#000000\"><b>Tax Year:</b> 2021<br>\n<b>Loss Amount:</b> 800<br>\n<br>\n</font>",
                   "<br><br>\n"});
    // The remark read with the slips is appended to the slip heading. Being the last <h3>, this
    // section runs to the end of the text and takes in </body>.
    QTest::newRow("remark") << "<h3>Tax Slips, remarked" << "<h3>Tax Slips, remarked as partial</h3><br>\n</body>\n";
}

void TestRecord::fullReport()
{
    QFETCH(QString, heading);
    QFETCH(QString, section);
    TDDTaxDataOnePerson r(2025);
    QCOMPARE(readItem(r, fixtures::fullItem("abc")), 0);
    // html starts empty here, and the return value is not checked, unlike in skeletonReport.
    CString html;
    r.ToHtml(html, QStringLiteral("046454286"), QStringLiteral("2026-01-02T03:04:05"));
    // The opening heading is checked on its own, since the rows only cut out sections from a later
    // <h3>.
    QVERIFY(html.startsWith(QStringLiteral("<body>\n<h3>SIN: 046454286, update time: 2026-01-02T03:04:05</h3><br>\n")));
    const int from = html.indexOf(heading);
    QVERIFY2(from >= 0, qPrintable(heading));
    // Searching from from + 1 skips the section's own <h3>; when no later heading exists, the cut
    // runs to the end of the text, as for the remark row.
    int to = html.indexOf(QStringLiteral("<h3>"), from + 1);
    if (to < 0)
        to = html.size();
    QCOMPARE(html.mid(from, to - from), section);

    // The slips follow in their order, each with its header and lines.
    QVERIFY(html.contains(QStringLiteral("<h3>Tax Slips, number of slips = 20</h3><br>\n"
                                         "<b><font color='red'>1 - T4</font></b><br><b>Tax Year:</b> 2025<br>\n")));
    QVERIFY(html.contains(QStringLiteral("<b><font color='red'>3 - T4A(P)</font></b><br>")));
}

// Creates a QCoreApplication without a GUI and runs every private slot of TestRecord.
QTEST_GUILESS_MAIN(TestRecord)
#include "tst_record.moc"

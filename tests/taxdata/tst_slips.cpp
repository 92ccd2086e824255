// Downloaded slips: reading each kind, its report lines, and filling the
// return's slip forms from it.
#include "TaxDataFixtures.h"

#include <taxdata/TaxSlipKinds.h>

#include <CSlipData_T4AOAS.h>
#include <CSlipData_T5007.h>
#include <FormFactory.h>
#include <FormTypes.h>
#include <MyDataStream.h>
#include <TaxData_Slip_PRPP.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T4RSP.h>
#include <TaxData_Slip_T5.h>
#include <TypeTables.h>
#include <tinyxml.h>

#include <QBuffer>
#include <QtTest>

#include <memory>

namespace {

// A slip read from one fixture file as the taxpayer record reads it.
std::unique_ptr<TaxSlip> readSlip(const QByteArray& xml)
{
    TiXmlDocument doc;
    doc.Parse(xml.constData(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlElement* e = doc.FirstChildElement();
    // A missing root element or a name the factory does not know leaves the pointer null, which
    // every caller checks.
    std::unique_ptr<TaxSlip> slip(e ? CreateTaxSlip(e->Value()) : nullptr);
    if (slip) {
        // The common items are read before the kind's own items and boxes, both from the same root
        // element.
        slip->ReadCommonItems(e);
        slip->ReadSlipItems(e);
    }
    return slip;
}

std::unique_ptr<TaxSlip> fixtureSlip(const char* file)
{
    // The fixtures sit under slips/ and are named by a number and the kind, for example 01-t4.xml.
    return readSlip(fixtures::read(QStringLiteral("slips/") + QLatin1String(file)));
}

// The kind's own items that are not empty, as "name=value|...".
QString ownItems(TaxSlip* s)
{
    QStringList o;
    // Empty values are dropped, so each expected string lists only what the fixture set.
    const auto add = [&o](const char* name, const QByteArray& v) {
        if (!v.isEmpty())
            o << QLatin1String(name) + QLatin1Char('=') + QString::fromUtf8(v);
    };
    // Each branch tries one kind with dynamic_cast. A kind without a branch gives an empty string,
    // as T4E, T4AOAS, RC62 and RC210 do in kinds_data.
    if (auto* t = dynamic_cast<TaxSlipT4*>(s)) {
        add("employer", t->employerName);
        add("province", t->province);
        add("cpp", t->cppExemptCode);
        add("ei", t->eiExemptCode);
        add("ppip", t->ppipExemptCode);
    } else if (auto* t = dynamic_cast<TaxSlipT4A*>(s)) {
        add("payer", t->payerName);
    } else if (auto* t = dynamic_cast<TaxSlipT4AP*>(s)) {
        // T4A(P) keeps eleven box texts by position, boxes 13 to 23, so index 0 is box 13 and
        // index 9 is box 22.
        for (int i = 0; i < 11; ++i)
            add(qPrintable(QString::number(13 + i)), t->boxes[i]);
    } else if (auto* t = dynamic_cast<TaxSlipT4RSP*>(s)) {
        add("payer", t->payerName);
    } else if (auto* t = dynamic_cast<TaxSlipT4RIF*>(s)) {
        add("payer", t->payerName);
    } else if (auto* t = dynamic_cast<TaxSlipT5*>(s)) {
        add("payer", t->payerName);
    } else if (auto* t = dynamic_cast<TaxSlipT3*>(s)) {
        add("trust", t->trustName);
    } else if (auto* t = dynamic_cast<TaxSlipT5007*>(s)) {
        add("payer", t->payerName);
        add("10", t->box10);
        add("11", t->box11);
    } else if (auto* t = dynamic_cast<TaxSlipT5013*>(s)) {
        add("payer", t->payerName);
    } else if (auto* t = dynamic_cast<TaxSlipT5008*>(s)) {
        // The T5008 boxes are not numbered one after another, so a name table maps each position
        // to its box number; BoxCount must not exceed the eleven names.
        static const char* const n[] = {"11", "13", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
        for (int i = 0; i < TaxSlipT5008::BoxCount; ++i)
            add(n[i], t->boxes[i]);
    } else if (auto* t = dynamic_cast<TaxSlipRRSPReceipt*>(s)) {
        add("issuer", t->issuerName);
        add("number", t->rrspNumber);
        add("contract", t->contractNumber);
        add("spouse", t->spouseContributionIndicator);
        add("prior", t->priorYearContributionAmount);
        add("current", t->currentYearContributionAmount);
    } else if (auto* t = dynamic_cast<TaxSlipMBRentalAssistSlip*>(s)) {
        add("payer", t->payerName);
        add("shelter", t->shelterBenefitAmount);
    } else if (auto* t = dynamic_cast<TaxSlipPRPP*>(s)) {
        add("contract", t->contractNumber);
        add("current", t->employeeCurrent);
        add("currentExempt", t->employeeCurrentExempt);
        add("employer", t->employer);
        add("prior", t->employeePrior);
        add("priorExempt", t->employeePriorExempt);
        add("version", t->versionDescription);
    } else if (auto* t = dynamic_cast<TaxSlipT1204*>(s)) {
        add("payer", t->payerName);
        add("82", t->box82);
        add("84", t->box84);
    } else if (auto* t = dynamic_cast<TaxSlipT2202*>(s)) {
        // The session count is added even when it is zero, then one entry per session: number,
        // from..to, part-time/full-time months and fees. The first T2202 session reads
        // 1:2025-01..2025-04,0/4,3000.
        o << QStringLiteral("sessions=%1").arg(t->sessionCount);
        for (int k = 0; k < t->sessionCount; ++k)
            o << QStringLiteral("%1:%2..%3,%4/%5,%6")
                     .arg(k + 1)
                     .arg(QString::fromUtf8(t->fromPeriod[k]), QString::fromUtf8(t->toPeriod[k]),
                          QString::fromUtf8(t->partTimeMonths[k]), QString::fromUtf8(t->fullTimeMonths[k]),
                          QString::fromUtf8(t->eligibleFees[k]));
    } else if (auto* t = dynamic_cast<TaxSlipT4FHSA*>(s)) {
        add("payer", t->payerName);
    }
    // The items are joined with | in branch order, which is the order each expected own column is
    // written in.
    return o.join(QLatin1Char('|'));
}

QString html(const QStringList& lines)
{
    return lines.join(QString());
}

// A T5 form that counts its own slip calculations.
class CountingT5 : public TaxData_Slip_T5
{
public:
    // Counts, then runs the base calculation, so the form still gets its computed fields while
    // ownCalculation checks that one fill ran it exactly once.
    void CalculateSlip() override
    {
        ++runs;
        TaxData_Slip_T5::CalculateSlip();
    }
    int runs = 0;
};

// Counts without calling the base calculation, so a run would be seen while the form keeps only
// what the fill wrote.
class CountingT4A : public TaxData_Slip_T4A
{
public:
    void CalculateSlip() override { ++runs; }
    int runs = 0;
};

// Writes the form into memory. The same 66098 and empty CString are passed to Serialize here and
// in load, so the round trip uses one layout.
QByteArray save(CTaxData_Form& f)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which is returned once the stream has finished
    // writing into it.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    f.Serialize(66098, CString(), ar);
    return bytes;
}

// Takes the bytes by value because QBuffer needs a pointer to a non-const array, even when it only
// reads.
bool load(CTaxData_Form& f, QByteArray bytes)
{
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MyDataStream ar(&buf, MyDataStream::Loading);
    // Returns what Serialize reports while loading; filledFieldsSurviveSave requires it to be
    // true.
    return f.Serialize(66098, CString(), ar);
}

} // namespace

class TestSlips : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void boxLines_data();
    void boxLines();
    void header();
    void factory_data();
    void factory();
    void t4Earnings_data();
    void t4Earnings();
    void t4Exempt_data();
    void t4Exempt();
    void ownCalculation();
    void t2202Sessions();
    void wrongFormClass();
    void filledFieldsSurviveSave_data();
    void filledFieldsSurviveSave();
};

// One row per fixture file. The expected box list is also the count that GetBoxCount and
// BoxesToHtml must both give, so every box read appears in it, with or without a caption.
void TestSlips::kinds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("common"); // tax year|version|issuer
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("boxes"); // number=trimmed text, all boxes the slip holds
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("boxLines");

    // Box 28 three times keeps the last; the prefixed tax year with a box
    // number is also box "TY"; the whitespace-only box 24 and the empty
    // element are not read; 10, 28, 99 and TY have no caption.
    QTest::newRow("T4") << "01-t4.xml" << 1 << "2025|Original|"
                        << "employer=Acme & Sons Ltd|province=ON|cpp=1|ei=0|ppip=1"
                        << "10=ON;14=1234.50;16=68.15;16A=0.00;18=20.24;20=0;22=150;26=1234.5;28=1;44=12;45=3;99=5;TY=2025"
                        << html({"<b>Employer:</b> Acme &amp; Sons Ltd<br>\n", "<b>Box 10 - Province:</b> ON<br>\n",
                                 "<b>Box 28 - CPP/QPP exempt:</b> 1<br>\n", "<b>Box 28 - PPIP exempt:</b> 1<br>\n"})
                        << html({"Box 14 - Employment income: 1234.50<br>\n", "Box 16 - CPP Contribution: 68.15<br>\n",
                                 "Box 16A - 2nd CPP Contribution: 0.00<br>\n", "Box 18 - EI Premium Amount: 20.24<br>\n",
                                 "Box 20 - RPP Contribution: 0<br>\n", "Box 22 - Income Tax Deducted: 150<br>\n",
                                 "Box 26 - CPP/QPP Pensionable Earning: 1234.5<br>\n", "Box 44 - Union Due: 12<br>\n",
                                 "Box 45 - Employer Offered Dental Benefits: 3<br>\n"});
    // x:t4aslip; box 28 twice keeps the second; labelled boxes in text
    // order 104, 16, 20; box 127 has no caption.
    QTest::newRow("T4A") << "02-t4a.xml" << 2 << "2025||" << "payer=Northern Payroll Inc."
                         << "104=1500;127=40;16=2000;20=300;28=250.75"
                         << "<h4><b>Payer:</b> Northern Payroll Inc.<br>\n</h4>"
                         << html({"Box 104 - Research grants: 1500<br>\n", "Box 16 - Pension Superannuation Payment: 2000<br>\n",
                                  "Box 20 - Self-employment commission: 300<br>\n", "Box 28 - Other Income: 250.75<br>\n"});
    // EffectiveDate without a box number is not read.
    QTest::newRow("T4AP") << "03-t4ap.xml" << 3 << "2025||" << "13=2019-06|14=9000.00|20=9000.00|21=0|22=900"
                          << "13=2019-06;14=9000.00;20=9000.00;21=0;22=900"
                          << html({"<h4><b>Box 13 - Effective Date:</b> 2019-06<br>\n",
                                   "<b>Box 14 - Retirement Benefit Amount:</b> 9000.00<br>\n",
                                   "<b>Box 20 - Taxable Benefit Amount:</b> 9000.00<br>\n",
                                   "<b>Box 21 - Number of Disability Month:</b> 0<br>\n",
                                   "<b>Box 22 - Income Tax Deducted:</b> 900<br>\n</h4>"})
                          << "";
    // Box 24 prints its raw text 1 among the box lines; filledFieldsSurviveSave checks that it
    // becomes the form's spousal flag.
    QTest::newRow("T4RSP") << "04-t4rsp.xml" << 4 << "2025||" << "payer=RRSP Trust Co" << "22=5000;24=1;30=500"
                           << "<h4><b>Payer::</b> RRSP Trust Co<br>\n</h4>"
                           << html({"Box 22 - RRSP Withdrawal Amount: 5000<br>\n", "Box 24 - RRSP Spouse Contribution: 1<br>\n",
                                    "Box 30 - Income Tax Deducted: 500<br>\n"});
    // A kind with no own items gives empty own HTML. As in T4A, the box lines follow the text
    // order of the box numbers, so box 7 comes after 26.
    QTest::newRow("T4E") << "05-t4e.xml" << 5 << "2025||" << "" << "14=7000;22=700;26=50;7=30" << ""
                         << html({"Box 14 - EI Benefit Payment Amount: 7000<br>\n", "Box 22 - Income Tax Deducted: 700<br>\n",
                                  "Box 26 - EI Overpayment Repayment: 50<br>\n", "Box 7 - Repayment Rate (%): 30<br>\n"});
    // Box 22 holding 0 still gets a line, as a 0 does in boxLines when there is no default.
    QTest::newRow("T4AOAS") << "06-t4aoas.xml" << 6 << "2025||" << "" << "18=8200.55;19=8600;22=0" << ""
                            << html({"Box 18 - Net OAS Payment: 8200.55<br>\n", "Box 19 - Gross OAS Payment: 8600<br>\n",
                                     "Box 22 - Income Tax Deducted: 0<br>\n"});
    QTest::newRow("T4RIF") << "07-t4rif.xml" << 7 << "2025||" << "payer=RRIF Bank" << "16=12000;28=1200"
                           << "<h4><b>Payer:</b> RRIF Bank<br>\n</h4>"
                           << html({"Box 16 - RIF Taxable Payment Amount: 12000<br>\n",
                                    "Box 28 - Income Tax Deducted Amount: 1200<br>\n"});
    // Box 27 holds text, CAD, and is printed as read; boxes are kept as texts, and only
    // GetBoxValue turns them into numbers.
    QTest::newRow("T5") << "08-t5.xml" << 8 << "2025||" << "payer=Big Bank" << "13=120.25;24=1000;25=1380;26=207.27;27=CAD"
                        << "<h4><b>Payer::</b> Big Bank<br>\n</h4>"
                        << html({"Box 13 - Canadian Interest Amount: 120.25<br>\n",
                                 "Box 24 - Actual Amount of Eligible Dividends: 1000<br>\n",
                                 "Box 25 - Taxable Amount of Eligible Dividends: 1380<br>\n",
                                 "Box 26 - Dividend tax credit for eligible dividends: 207.27<br>\n", "Box 27 - Currency: CAD<br>\n"});
    // The T3 names its issuer as a trust, which ownItems reports under trust rather than payer.
    QTest::newRow("T3") << "09-t3.xml" << 9 << "2025||" << "trust=Maple Fund Trust" << "21=50;49=200;50=276;51=41.45"
                        << "<h4><b>Trust Name:</b> Maple Fund Trust<br>\n</h4>"
                        << html({"Box 21 - Post Budget Capital Gain: 50<br>\n",
                                 "Box 49 - Actual Amount of Dividends Eligible Dividend: 200<br>\n",
                                 "Box 50 - Taxable Amount of Dividends Eligible Dividend: 276<br>\n",
                                 "Box 51 - Federal Dividend Tax Credit From Eligible Dividend: 41.45<br>\n"});
    // The type jumps to 11, because the type numbers are not consecutive across kinds. Boxes 10
    // and 11 print inside the own block, so the box-line text is empty while BoxesToHtml still
    // reports two boxes.
    QTest::newRow("T5007") << "10-t5007.xml" << 11 << "2025||" << "payer=Workers Board|10=3000|11=0" << "10=3000;11=0"
                           << html({"<h4><b>Payer:</b> Workers Board<br>\n",
                                    "<b>Box 10 - Worker Compensation Benefit Amount:</b> 3000<br>\n",
                                    "<b>Box 11 - Social Assistance Payments of Provincial or Territorial Supplements:</b> 0<br>\n</h4>"})
                           << "";
    // IssuerName leaves the issuer empty; PayerName sets the payer.
    QTest::newRow("T5013") << "11-t5013.xml" << 13 << "2025||" << "payer=Maple LP" << "151=-250;20=1000;5=10"
                           << "<h4><b>Payer:</b> Maple LP<br>\n</h4>"
                           << html({"Box 151 - Capital gains(losses): -250<br>\n",
                                    "Box 20 - Total business income (loss): 1000<br>\n",
                                    "Box 5 - Percentage of business (%): 10<br>\n"});
    // The only box has a caption, so the box lines equal exactly one line.
    QTest::newRow("RC62") << "12-rc62.xml" << 17 << "2025||" << "" << "10=500" << ""
                          << "Box 10 - UCCB Payment Amount: 500<br>\n";
    QTest::newRow("RC210") << "13-rc210.xml" << 18 << "2025||" << "" << "10=1200;11=300" << ""
                           << html({"Box 10 - Basic ACWB benefit Amount: 1200<br>\n",
                                    "Box 11 - ACWB disability benefit Amount: 300<br>\n"});
    // The issuer is a common item here. Boxes 13, 18, 19, 22 and 23 are absent, so ownItems drops
    // them, and the six boxes read print only in the own block.
    QTest::newRow("T5008") << "14-t5008.xml" << 19 << "2025||Broker Inc"
                           << "11=1|15=SH|16=100|17=ACME SHARES|20=1500|21=2100"
                           << "11=1;15=SH;16=100;17=ACME SHARES;20=1500;21=2100"
                           << html({"<h4><b>Issuer Name:</b> Broker Inc<br>\n", "<b>Box 11 - Recipient Type:</b> 1<br>\n",
                                    "<b>Box 15 - Type code of securities:</b> SH<br>\n",
                                    "<b>Box 16 - Quantity of securities:</b> 100<br>\n",
                                    "<b>Box 17 - Identification of securities:</b> ACME SHARES<br>\n",
                                    "<b>Box 20 - Security Book Value Amount:</b> 1500<br>\n",
                                    "<b>Box 21 - Security Settlement Amount:</b> 2100<br>\n</h4>"})
                           << "";
    // The current-year amount carries a box number and is read all the same.
    QTest::newRow("RRSP receipt") << "15-rrsp.xml" << 20 << "2025||Savings Co"
                                  << "issuer=Savings Co|number=R-1|contract=C-9|spouse=0|prior=1000|current=2500" << "CY=2500"
                                  << html({"<h4><b>Issuer Name:</b> Savings Co<br>\n", "<b>RRSP Number:</b> R-1<br>\n",
                                           "<b>RRSP Contract Number:</b> C-9<br>\n",
                                           "<b>Prior Year RRSP Contribution Amount:</b> 1000<br>\n",
                                           "<b>Current Year RRSP Contribution Amount:</b> 2500<br>\n</h4>"})
                                  << "";
    // The allowance is an own item and no box is read, so the expected box list is empty and
    // GetBoxCount must be 0.
    QTest::newRow("Manitoba rent") << "16-mbrent.xml" << 21 << "2025||" << "payer=Manitoba Housing|shelter=1200" << ""
                                   << html({"<h4><b>Payer Name:</b> Manitoba Housing<br>\n",
                                            "<b>Allowance Amount:</b> 1200<br>\n</h4>"})
                                   << "";
    // The version text is both the common version and the PRPP's own.
    QTest::newRow("PRPP") << "17-prpp.xml" << 22 << "2025|Amended|"
                          << "contract=PRPP-77|current=800|currentExempt=20|employer=400|prior=100|priorExempt=5|version=Amended"
                          << ""
                          << html({"<h4><b>Contract Number:</b> PRPP-77<br>\n",
                                   "<b>Employee Contributed Current year:</b> 800<br>\n",
                                   "<b>Employee contributed amount from exempt income current year:</b> 20<br>\n",
                                   "<b>Employee Contributed Prior year:</b> 100<br>\n",
                                   "<b>Employee contributed amount from exempt income prior year:</b> 5<br>\n",
                                   "<b>PRPP employer contributions:</b> 400<br>\n</h4>"})
                          << "";
    // Boxes 82 and 84 are both own items and boxes; their own-item lines carry captions without a
    // box number.
    QTest::newRow("T1204") << "18-t1204.xml" << 23 << "2025||" << "payer=Public Works|82=8000|84=500" << "82=8000;84=500"
                           << html({"<h4><b>Payer Name:</b> Public Works<br>\n", "<b>Contract Service Payment:</b> 8000<br>\n",
                                    "<b>Service and Goods Payment:</b> 500<br>\n</h4>"})
                           << "";
    // Five sessions keep four.
    QTest::newRow("T2202") << "19-t2202.xml" << 25 << "2025||University of the North"
                           << "sessions=4|1:2025-01..2025-04,0/4,3000|2:2025-05..2025-06,2/0,500|3:2025-09..2025-12,0/4,2500|"
                              "4:2025-12..2025-12,0/0,0"
                           << "11=1;13=Computer Science;14=S123;15=123456789RZ0001;24=2;25=8;26=6000"
                           << html({"<h4><b>School Name:</b> University of the North<br>\n", "<b>Box 11 - School Type:</b> 1<br>\n",
                                    "<b>Box 13 - Name of Program or Course:</b> Computer Science<br>\n",
                                    "<b>Box 14 - Student Number:</b> S123<br>\n",
                                    "<b>Box 15 - Filer Account Number:</b> 123456789RZ0001<br>\n",
                                    "<b>Box 24 - Total number of months part-time:</b> 2<br>\n",
                                    "<b>Box 25 - Total number of months full-time:</b> 8<br>\n",
                                    "<b>Box 26 - Total eligible tuition fee:</b> 6000<br>\n",
                                    "<br>\nSession: 1<br>\n<b>Box 19 - From (YYYY-MM):</b> 2025-01<br>\n",
                                    "<b>Box 20 - To (YYYY-MM):</b> 2025-04<br>\n<b>Box 22 - Number of months full-time:</b> 4<br>\n",
                                    "<b>Box 23 - Eligible tuition fee:</b> 3000<br>\n",
                                    "<br>\nSession: 2<br>\n<b>Box 19 - From (YYYY-MM):</b> 2025-05<br>\n",
                                    "<b>Box 20 - To (YYYY-MM):</b> 2025-06<br>\n<b>Box 21 - Number of months part-time:</b> 2<br>\n",
                                    "<b>Box 23 - Eligible tuition fee:</b> 500<br>\n",
                                    "<br>\nSession: 3<br>\n<b>Box 19 - From (YYYY-MM):</b> 2025-09<br>\n",
                                    "<b>Box 20 - To (YYYY-MM):</b> 2025-12<br>\n<b>Box 22 - Number of months full-time:</b> 4<br>\n",
                                    "<b>Box 23 - Eligible tuition fee:</b> 2500<br>\n",
                                    "<br>\nSession: 4<br>\n<b>Box 19 - From (YYYY-MM):</b> 2025-12<br>\n",
                                    "<b>Box 20 - To (YYYY-MM):</b> 2025-12<br>\n<b>Box 23 - Eligible tuition fee:</b> 0<br>\n</h4>"})
                           << "";
    // Box 14 holds a contract number as text and still prints among the box lines.
    QTest::newRow("T4FHSA") << "20-t4fhsa.xml" << 26 << "2025||" << "payer=Credit Union" << "14=FHSA-1;18=8000"
                            << "<h4><b>Name:</b> Credit Union<br>\n</h4>"
                            << html({"Box 14 - FHSA Contract Number: FHSA-1<br>\n", "Box 18 - Contribution: 8000<br>\n"});
}

void TestSlips::kinds()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(QString, common);
    QFETCH(QString, own);
    QFETCH(QString, boxes);
    QFETCH(QString, items);
    QFETCH(QString, boxLines);

    auto slip = fixtureSlip(qPrintable(file));
    QVERIFY(slip);
    QCOMPARE(slip->GetSlipType(), type);
    // The common items are joined with |, so a missing one shows as an empty field; 2025|| means
    // neither version nor issuer was read.
    QCOMPARE(QString::fromUtf8(slip->taxYear + '|' + slip->version + '|' + slip->issuer), common);
    QCOMPARE(ownItems(slip.get()), own);

    // An empty expected string must mean no boxes; splitting it would give one empty entry and a
    // count of 1.
    const QStringList expected = boxes.isEmpty() ? QStringList() : boxes.split(QLatin1Char(';'));
    QCOMPARE(slip->GetBoxCount(), expected.size());
    for (const QString& b : expected) {
        // Neither = nor ; occurs in the fixtures' box values, so a plain split gives the number
        // and the text.
        const QStringList kv = b.split(QLatin1Char('='));
        QCOMPARE(QString(slip->GetBoxText(qPrintable(kv[0]))), kv[1]);
    }

    CString ownHtml;
    // Passed 1 as its second argument, the call must return 0 for every kind, whatever it writes.
    QCOMPARE(slip->SlipItemsToHtml(ownHtml, 1), 0);
    QCOMPARE(QString(ownHtml), items);
    CString boxHtml;
    // BoxesToHtml returns how many boxes the slip holds, not how many lines it wrote: the T4 holds
    // 13 boxes but writes 9 lines.
    QCOMPARE(slip->BoxesToHtml(boxHtml), expected.size());
    QCOMPARE(QString(boxHtml), boxLines);
}

// BoxLineToHtml writes a line for box 14 unless the trimmed text is empty or equals the default,
// ignoring case. The comparison is on text, so 0.00 still prints against a default of 0.
void TestSlips::boxLines_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("number");
    // GetBoxValue parses the trimmed text, so "  1234.50 " gives 1234.5, while the line keeps the
    // text 1234.50.
    QTest::newRow("trimmed") << "  1234.50 " << "" << "Box 14 - Employment income: 1234.50<br>\n" << 1234.5;
    QTest::newRow("spaces only") << "   " << "" << "" << 0.0;
    QTest::newRow("0 with empty default") << "0" << "" << "Box 14 - Employment income: 0<br>\n" << 0.0;
    QTest::newRow("0 against default 0") << "0" << "0" << "" << 0.0;
    QTest::newRow("0.00 against default 0") << "0.00" << "0" << "Box 14 - Employment income: 0.00<br>\n" << 0.0;
    QTest::newRow("default ignores case") << "Abc" << "aBC" << "" << 0.0;
    // Text that is not a number gives 0 from GetBoxValue and is HTML-escaped in the line.
    QTest::newRow("value escaped") << "<b>" << "" << "Box 14 - Employment income: &lt;b&gt;<br>\n" << 0.0;
}

void TestSlips::boxLines()
{
    QFETCH(QString, value);
    QFETCH(QString, defaultText);
    QFETCH(QString, line);
    QFETCH(double, number);
    TaxSlipT4 slip;
    // SetBoxValue stores the text as given; the line and the value both work from its trimmed
    // form.
    slip.SetBoxValue("14", value);
    CString out;
    // The result is true exactly when a line was written.
    QCOMPARE(slip.BoxLineToHtml(out, "14", "Box 14 - Employment income", qPrintable(defaultText)), !line.isEmpty());
    QCOMPARE(QString(out), line);
    QCOMPARE(slip.GetBoxValue("14"), number);
    CString all;
    // BoxesToHtml counts the box even when it writes nothing for it, so the count is 1 in every
    // row.
    QCOMPARE(slip.BoxesToHtml(all), 1);
    // BoxesToHtml is not given the row's default, so its text is compared only in the rows that
    // have none.
    if (defaultText.isEmpty())
        QCOMPARE(QString(all), line);
    // Box numbers are texts: "014" and "14a" are other boxes.
    QCOMPARE(slip.GetBoxValue("014"), 0.0);
    QVERIFY(slip.GetBoxText("14a").IsEmpty());
}

void TestSlips::header()
{
    auto slip = fixtureSlip("01-t4.xml");
    CString h;
    // The number passed in becomes the red prefix before the kind's name, followed by the tax year
    // and version lines.
    slip->HeaderToHtml(h, 3);
    QCOMPARE(QString(h), QStringLiteral("<b><font color='red'>3 - T4</font></b><br>"
                                        "<b>Tax Year:</b> 2025<br>\n<b>Version:</b> Original<br>\n"));
    // An element without any text gives empty items and no box.
    auto empty = readSlip("<T4ESlip><a/><b><c>1</c></b></T4ESlip>");
    QVERIFY(empty->taxYear.isEmpty() && empty->version.isEmpty() && empty->issuer.isEmpty());
    QCOMPARE(empty->GetBoxCount(), 0);
    CString eh;
    empty->HeaderToHtml(eh, 1);
    // With no items read, the header is only the numbered kind line.
    QCOMPARE(QString(eh), QStringLiteral("<b><font color='red'>1 - T4E</font></b><br>"));
}

// CreateTaxSlip matches the element name ignoring case, after dropping at most one namespace
// prefix. The whole remaining name must match, so a longer name or a trailing colon gives no slip.
void TestSlips::factory_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("type"); // 0: no slip
    QTest::newRow("prefixed lower case") << "x:t4aslip" << 2;
    QTest::newRow("upper case") << "T4SLIP" << 1;
    QTest::newRow("two colons") << "a:b:T4Slip" << 0;
    QTest::newRow("longer name") << "T4SlipExtra" << 0;
    QTest::newRow("prefix only") << "T4Slip:" << 0;
    QTest::newRow("rrsp receipt") << "ns7:rrspcontributionreceiptslip" << 20;
    QTest::newRow("manitoba") << "ManitobaRentAssistSlip" << 21;
    QTest::newRow("fhsa") << "t4fhsaslip" << 26;
}

void TestSlips::factory()
{
    QFETCH(QString, element);
    QFETCH(int, type);
    std::unique_ptr<TaxSlip> slip(CreateTaxSlip(qPrintable(element)));
    QCOMPARE(slip ? slip->GetSlipType() : 0, type);
    // A null name gives no slip.
    QVERIFY(!CreateTaxSlip(nullptr));
}

// The form starts with 77, 88 and 99. With 0.005, box 24 keeps 77 and its flag stays 0; with
// 0.009, box 24 becomes 0.009 and its flag 1.
void TestSlips::t4Earnings_data()
{
    QTest::addColumn<QString>("box24");
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("flag");
    QTest::newRow("below the threshold") << "0.005" << 77.0 << 0;
    QTest::newRow("at the threshold") << "0.009" << 0.009 << 1;
    QTest::newRow("reported") << "41000" << 41000.0 << 1;
    QTest::newRow("missing") << "" << 77.0 << 0;
}

// Boxes 24 and 26 and their flags change only when the slip reports at
// least 0.009; a missing box 44 writes 0.
void TestSlips::t4Earnings()
{
    QFETCH(QString, box24);
    QFETCH(double, amount);
    QFETCH(int, flag);
    // The slip holds box 24 only when the row gives one, and it never holds box 26 or 44.
    TaxSlipT4 slip;
    if (!box24.isEmpty())
        slip.SetBoxValue("24", box24);
    TaxData_Slip_T4 form;
    // The prefilled values show which boxes a fill overwrites and which it leaves alone.
    form.SetAmount(TaxData_Slip_T4::BOX_24, 77);
    form.SetAmount(TaxData_Slip_T4::BOX_26, 88);
    form.SetAmount(TaxData_Slip_T4::BOX_44, 99);
    slip.FillSlipForm(&form);
    QCOMPARE(form.GetAmount(TaxData_Slip_T4::BOX_24), amount);
    QCOMPARE(form.GetInt(TaxData_Slip_T4::FLAG_BOX24), flag);
    // The slip has no box 26, so 88 stays and its flag is 0.
    QCOMPARE(form.GetAmount(TaxData_Slip_T4::BOX_26), 88.0);
    QCOMPARE(form.GetInt(TaxData_Slip_T4::FLAG_BOX26), 0);
    // Box 44 is overwritten even though the slip lacks it, so 99 drops to 0.
    QCOMPARE(form.GetAmount(TaxData_Slip_T4::BOX_44), 0.0);
}

// An exemption code sets the form flag only when it reads as 1; 0.9 gives 0, so the code is not
// rounded up.
void TestSlips::t4Exempt_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("flag");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("0.9") << "0.9" << 0;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestSlips::t4Exempt()
{
    QFETCH(QString, code);
    QFETCH(int, flag);
    TaxSlipT4 slip;
    slip.cppExemptCode = code.toUtf8();
    slip.eiExemptCode = code.toUtf8();
    slip.ppipExemptCode = "1";
    slip.province = "QC";
    TaxData_Slip_T4 form;
    // The flags start at the opposite of the expected value, so each row shows the fill writing
    // them in both directions.
    form.SetInt(TaxData_Slip_T4::FLAG_CPP_EXEMPT, 1 - flag);
    form.SetInt(TaxData_Slip_T4::FLAG_EI_EXEMPT, 1 - flag);
    slip.FillSlipForm(&form);
    QCOMPARE(form.GetInt(TaxData_Slip_T4::FLAG_CPP_EXEMPT), flag);
    QCOMPARE(form.GetInt(TaxData_Slip_T4::FLAG_EI_EXEMPT), flag);
    QCOMPARE(form.GetInt(TaxData_Slip_T4::FLAG_PPIP_EXEMPT), 0); // not copied
    // Province QC on the slip makes the filled form answer IsQuebec.
    QVERIFY(form.IsQuebec());
}

// The slip form's own calculation runs once for a T5 and not for a T4A.
void TestSlips::ownCalculation()
{
    auto t5 = fixtureSlip("08-t5.xml");
    CountingT5 t5form;
    // Filling a T5 form runs its CalculateSlip once, which the overridden counter records.
    t5->FillSlipForm(&t5form);
    QCOMPARE(t5form.runs, 1);
    // The T5 fill puts box 13, 120.25, into form amount 13 and the payer into PAYER_NAME.
    QCOMPARE(t5form.GetAmount(13), 120.25);
    QCOMPARE(t5form.GetText(TaxData_Slip_T5::PAYER_NAME), QStringLiteral("Big Bank"));

    auto t4a = fixtureSlip("02-t4a.xml");
    CountingT4A t4aform;
    t4a->FillSlipForm(&t4aform);
    // Filling a T4A never runs CalculateSlip, and box 28 still arrives as 250.75, the second of
    // the fixture's two box 28 values.
    QCOMPARE(t4aform.runs, 0);
    QCOMPARE(t4aform.GetAmount(28), 250.75);
}

void TestSlips::t2202Sessions()
{
    TaxSlipT2202 slip;
    // Only two sessions are set, so sessions 3 and 4 keep the form values 77 and 2025-09 that were
    // written before the fill.
    slip.sessionCount = 2;
    slip.fromPeriod[0] = "2025-01";
    slip.eligibleFees[0] = "3000";
    slip.partTimeMonths[1] = "2";
    // Box 11 is stored with spaces and reaches the form trimmed, as 1; box 13 goes to PROGRAM.
    slip.SetBoxValue("11", QStringLiteral(" 1 "));
    slip.SetBoxValue("13", QStringLiteral("Law"));
    using T = TaxData_Slip_T2202;
    T form;
    form.SetAmount(T::SESSION3_TUITION, 77);
    form.SetText(T::SESSION4_FROM, QStringLiteral("2025-09"));
    // A stale BOX_12 text is set so that the fill can be seen clearing it, while the session
    // fields beyond the count keep theirs.
    form.SetText(T::BOX_12, QStringLiteral("old"));
    slip.FillSlipForm(&form);
    QCOMPARE(form.GetText(T::SESSION1_FROM), QStringLiteral("2025-01"));
    QCOMPARE(form.GetAmount(T::SESSION1_TUITION), 3000.0);
    QCOMPARE(form.GetAmount(T::SESSION2_PART_MONTHS), 2.0);
    QCOMPARE(form.GetAmount(T::SESSION3_TUITION), 77.0);
    QCOMPARE(form.GetText(T::SESSION4_FROM), QStringLiteral("2025-09"));
    QCOMPARE(form.GetText(T::BOX_11), QStringLiteral("1"));
    QCOMPARE(form.GetText(T::PROGRAM), QStringLiteral("Law"));
    QVERIFY(form.GetText(T::BOX_12).isEmpty()); // the slip lacks box 12
}

// A slip given a form of another class, or nothing, changes nothing; T5008
// and RRSP receipts fill no form.
void TestSlips::wrongFormClass()
{
    // Each fixture is read in turn; a file the factory does not know gives no slip and is skipped.
    const QStringList files = fixtures::slipFiles();
    for (const QString& file : files) {
        auto slip = fixtureSlip(qPrintable(file));
        if (!slip)
            continue;
        // Every type from 1 to SLIP_TYPE_MAX is tried; CreateSlip gives null for a number with no
        // form, and that number is skipped.
        for (int type = 1; type <= SLIP_TYPE_MAX; ++type) {
            std::unique_ptr<CTaxData_Form> form(CreateSlip(type));
            // The slip's own type is skipped, except 19 (T5008) and 20 (RRSP receipt), which must
            // leave even their own form unchanged.
            if (!form || (type == slip->GetSlipType() && type != 19 && type != 20))
                continue;
            // A second fresh form of the same type is the baseline: IsDifferent being false means
            // the fill left the form as it was created.
            std::unique_ptr<CTaxData_Form> blank(CreateSlip(type));
            slip->FillSlipForm(form.get());
            QVERIFY2(!form->IsDifferent(blank.get()), qPrintable(file + QStringLiteral(" into type %1").arg(type)));
        }
        // A null form must be accepted without writing anything.
        slip->FillSlipForm(nullptr);
    }
}

// One row per fixture file from slipFiles, named after the file.
void TestSlips::filledFieldsSurviveSave_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& f : fixtures::slipFiles())
        QTest::newRow(qPrintable(f)) << f;
}

// Every field a fill writes is a field of the form that saving keeps.
void TestSlips::filledFieldsSurviveSave()
{
    QFETCH(QString, file);
    auto slip = fixtureSlip(qPrintable(file));
    // Unknown names and the two kinds that fill nothing return early, since there is nothing to
    // round-trip.
    if (!slip || slip->GetSlipType() == 19 || slip->GetSlipType() == 20)
        return;
    std::unique_ptr<CTaxData_Form> form(CreateSlip(slip->GetSlipType()));
    QVERIFY(form);
    std::unique_ptr<CTaxData_Form> blank(CreateSlip(slip->GetSlipType()));
    slip->FillSlipForm(form.get());
    // The fill must change something, or the round trip below would prove nothing.
    QVERIFY(form->IsDifferent(blank.get()));
    std::unique_ptr<CTaxData_Form> back(CreateSlip(slip->GetSlipType()));
    // Saves the filled form and loads it into a third fresh form, which must then match the filled
    // one field for field.
    QVERIFY(load(*back, save(*form)));
    QVERIFY(!back->IsDifferent(form.get()));

    // The fields added for the downloaded data read back with their values.
    switch (slip->GetSlipType()) {
    case SLIP_T4:
        // Box 26, 1234.5, is read with its flag set to 1.
        QCOMPARE(back->GetInt(TaxData_Slip_T4::FLAG_BOX26), 1);
        QCOMPARE(back->GetAmount(TaxData_Slip_T4::BOX_26), 1234.5);
        // The flag is 0 because the fixture's box 24 holds only whitespace and is not read.
        QCOMPARE(back->GetInt(TaxData_Slip_T4::FLAG_BOX24), 0);
        // Box 10 is stored as the number getProvince gives for ON, not as the text.
        QCOMPARE(back->GetInt(TaxData_Slip_T4::BOX_10), getProvince(QStringLiteral("ON")));
        // The name is stored unescaped; only the HTML escapes the ampersand.
        QCOMPARE(back->GetText(TaxData_Slip_T4::PAYER_NAME), QStringLiteral("Acme & Sons Ltd"));
        break;
    case SLIP_T4RSP:
        // The slip's box 24 text 1 becomes the spousal flag.
        QCOMPARE(back->GetInt(TaxData_Slip_T4RSP::FLAG_SPOUSAL), 1);
        break;
    case SLIP_PRPP:
        // The PRPP version text, Amended, is kept in its own form field, along with the contract
        // number and the exempt prior-year amount 5.
        QCOMPARE(back->GetText(TaxData_Slip_PRPP::SLIP_VERSION), QStringLiteral("Amended"));
        QCOMPARE(back->GetText(TaxData_Slip_PRPP::CONTRACT_NUMBER), QStringLiteral("PRPP-77"));
        QCOMPARE(back->GetAmount(TaxData_Slip_PRPP::EXEMPT_PRIOR), 5.0);
        break;
    case SLIP_T2202: {
        using T = TaxData_Slip_T2202;
        // BOX_10 and BOX_12 are empty because the fixture has neither box; BOX_11, PROGRAM, BOX_14
        // and BOX_15 hold the texts read.
        const QStringList texts{back->GetText(T::BOX_10), back->GetText(T::BOX_11), back->GetText(T::BOX_12),
                                back->GetText(T::PROGRAM), back->GetText(T::BOX_14), back->GetText(T::BOX_15)};
        QCOMPARE(texts, QStringList({"", "1", "", "Computer Science", "S123", "123456789RZ0001"}));
        // The fourth session's end survives the round trip; the fixture's fifth session was never
        // kept.
        QCOMPARE(back->GetText(T::SESSION4_TO), QStringLiteral("2025-12"));
        break;
    }
    default:
        break;
    }
}

// Creates a QCoreApplication without a GUI and runs every private slot of TestSlips.
QTEST_GUILESS_MAIN(TestSlips)
#include "tst_slips.moc"

// The couple optimisation search.
#include <QtTest>

#include <memory>

#include "DataShareAmtDlg.h"
#include "FamilyTaxData.h"
#include "IncomeSharePair.h"
#include "IncomeThresholdList.h"
#include "IndividualTaxData.h"
#include "ReturnFixtureBuilder.h"
#include "SplitSearch.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "FormTypes.h"

namespace {

using T1 = TaxData_T1New;
using T1032 = TaxData_T1032_New;

// GetRefundTotals fills three totals, and only the third is used. It is the balance the exactness
// tests below compare against their sweeps.
double balance(const FamilyTaxData& h)
{
    double s = 0, p = 0, t = 0;
    h.GetRefundTotals(s, p, t);
    return t;
}

// A married Ontario couple born in the given years. Self: pension (T4A box
// 16) and OAS when old enough; spouse: employment income. Both T1032 with the
// self as transferer when pension is given; donations on the two Schedule 9.
struct Couple {
    int selfBorn;
    int spouseBorn;
    // All amounts are in dollars. A value of zero or less leaves that slip or form out of the
    // household.
    double selfPension;
    double selfOas;
    double selfEmployment;
    double spouseIncome;
    double spousePension;
    double selfDonations;
    double spouseDonations;
};

// Each person always gets a T1032, with role 0 for the self and 1 for the spouse. Returns are
// calculated once before the household is returned, so computed fields such as MAX_SPLIT are
// filled when a test reads them.
std::unique_ptr<FamilyTaxData> build(const Couple& c)
{
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
        .on(FORM_T1)
        .date(T1::BIRTH_DATE, QDate(c.selfBorn, 3, 1))
        .integer(T1::MARITAL_STATUS, 0);
    if (c.selfPension > 0)
        b.slip(SLIP_T4A).amount(16, c.selfPension);
    if (c.selfOas > 0)
        b.slip(SLIP_T4AOAS).amount(18, c.selfOas);
    if (c.selfEmployment > 0)
        b.slip(SLIP_T4).amount(14, c.selfEmployment);
    b.form(FORM_T1032).integer(T1032::ROLE, 0);
    if (c.selfDonations > 0)
        b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, c.selfDonations);
    // spouse switches the builder to the second person, so the calls that follow go to the spouse.
    b.spouse(9)
        .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
        .on(FORM_T1)
        .date(T1::BIRTH_DATE, QDate(c.spouseBorn, 7, 1))
        .integer(T1::MARITAL_STATUS, 0);
    if (c.spouseIncome > 0)
        b.slip(SLIP_T4).amount(14, c.spouseIncome);
    if (c.spousePension > 0)
        b.slip(SLIP_T4A).amount(16, c.spousePension);
    b.form(FORM_T1032).integer(T1032::ROLE, 1);
    if (c.spouseDonations > 0)
        b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, c.spouseDonations);
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->CalculateReturns();
    return h;
}

T1032* t1032(FamilyTaxData& h, bool self)
{
    // dynamic_cast gives null if the form found is not a T1032.
    return dynamic_cast<T1032*>((self ? h.GetSelf() : h.GetSpouse())->GetForm(FORM_T1032));
}

TaxData_Sch9* sch9(FamilyTaxData& h, bool self)
{
    return dynamic_cast<TaxData_Sch9*>((self ? h.GetSelf() : h.GetSpouse())->GetForm(FORM_SCH9, 0, true));
}

// Writes the same split on both T1032 forms, then recalculates, passing the self's form to
// CalculateReturns.
void setSplit(FamilyTaxData& h, double v)
{
    t1032(h, true)->SetAmount(T1032::SPLIT_AMOUNT, v);
    t1032(h, false)->SetAmount(T1032::SPLIT_AMOUNT, v);
    h.CalculateReturns(0, t1032(h, true));
}

// The two adjustments always sum to unclaimed. For example, with unclaimed 800 and v of -2500, the
// self gets -2500 and the spouse 3300.
void setDonation(FamilyTaxData& h, double v, double unclaimed)
{
    sch9(h, true)->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, v);
    sch9(h, false)->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, unclaimed - v);
    h.CalculateReturns(0, sch9(h, true));
}

} // namespace

class TestOptimize : public QObject
{
    Q_OBJECT
private slots:
    void transferableAmount_data();
    void transferableAmount();
    void gridCandidates();
    void gridFindsNarrowDip();
    void sharedAdjustmentsReachTheReturn();
    void pensionSearchIsExact_data();
    void pensionSearchIsExact();
    void donationSearchIsExact();
    void recordClampsDonations();
};

// Thresholds are 50000 and 100000. The expected values are the outputs up and low. In the rows
// named for transfers from the spouse to the self, both values are negative.
void TestOptimize::transferableAmount_data()
{
    QTest::addColumn<double>("selfIncome");
    QTest::addColumn<double>("selfAmount");
    QTest::addColumn<double>("spouseIncome");
    QTest::addColumn<double>("spouseAmount");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("lower");
    QTest::newRow("spouse to self") << 40000.0 << 1000.0 << 70000.0 << 30000.0 << -20000.0 << -10000.0;
    QTest::newRow("self to spouse") << 70000.0 << 30000.0 << 40000.0 << 1000.0 << 20000.0 << 10000.0;
    QTest::newRow("stopped short") << 70000.0 << 5000.0 << 40000.0 << 1000.0 << 5000.0 << 5000.0;
    QTest::newRow("two brackets") << 120000.0 << 50000.0 << 10000.0 << 0.0 << 50000.0 << 40000.0;
    QTest::newRow("same bracket") << 60000.0 << 3000.0 << 70000.0 << 4000.0 << -4000.0 << 3000.0;
    QTest::newRow("stopped short at once") << 52000.0 << 1000.0 << 48000.0 << 500.0 << 1000.0 << 1000.0;
    QTest::newRow("both below") << 20000.0 << 100.0 << 30000.0 << 200.0 << 0.0 << 0.0;
}

void TestOptimize::transferableAmount()
{
    QFETCH(double, selfIncome);
    QFETCH(double, selfAmount);
    QFETCH(double, spouseIncome);
    QFETCH(double, spouseAmount);
    QFETCH(double, upper);
    QFETCH(double, lower);
    IncomeThresholdList list;
    list.Init();
    // Inserted out of order. BracketIndex(50000) = 1 and BracketIndex(49999.99) = 0 show that a
    // threshold belongs to the bracket above it.
    list.InsertSorted(100000);
    list.InsertSorted(50000);
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.BracketIndex(50000), 1);
    QCOMPARE(list.BracketIndex(49999.99), 0);
    // up and low start at 1, so the checks prove the call overwrites both, including with the
    // empty list.
    double up = 1, low = 1;
    list.TransferableAmount(IncomeSharePair(selfIncome, selfAmount), IncomeSharePair(spouseIncome, spouseAmount), up,
                            low);
    QCOMPARE(up, upper);
    QCOMPARE(low, lower);

    IncomeThresholdList empty;
    empty.TransferableAmount(IncomeSharePair(selfIncome, selfAmount), IncomeSharePair(spouseIncome, spouseAmount), up,
                             low);
    QCOMPARE(up, 0.0);
    QCOMPARE(low, 0.0);
}

void TestOptimize::gridCandidates()
{
    // A metric that never improves: the first pass for M = 250 tries 0, 100
    // and 200, then the end 250; the start value is kept.
    QList<double> tried;
    double best = 42.0;
    double value = 0;
    // The first callback stores each candidate in value, and the metric reads it back. tried
    // records candidates in the order tried, and only the first four are checked.
    SplitSearch::run(0.0, 250.0, best, 10.0, [&](double v) { value = v; }, [] { return 10.0; }, &tried);
    QCOMPARE(tried.mid(0, 4), (QList<double>{0.0, 100.0, 200.0, 250.0}));
    QCOMPARE(best, 42.0);

    // Nothing for an empty range.
    tried.clear();
    SplitSearch::run(0.0, 0.0, best, 10.0, [&](double v) { value = v; }, [] { return 1.0; }, &tried);
    SplitSearch::run(0.0, -5.0, best, 10.0, [&](double v) { value = v; }, [] { return 1.0; }, &tried);
    // Neither a zero-width range nor a reversed one tries any candidate.
    QVERIFY(tried.isEmpty());

    // A linear metric falling toward the top: the end of the range wins,
    // which the grid alone would never try.
    best = 0.0;
    // The metric falls as the candidate rises, so best becoming 250 shows the search keeps the
    // lowest metric.
    SplitSearch::run(0.0, 250.0, best, 1000.0, [&](double v) { value = v; }, [&] { return 1000.0 - value; });
    QCOMPARE(best, 250.0);

    // Ties keep the earliest candidate.
    best = -1.0;
    SplitSearch::run(0.0, 500.0, best, 10.0, [&](double v) { value = v; },
                     [&] { return value >= 100.0 && value <= 300.0 ? 5.0 : 10.0; });
    // The metric is 5 on 100 to 300 and 10 elsewhere. 100 is the first candidate inside that band,
    // so it wins over the later ties.
    QCOMPARE(best, 100.0);
}

void TestOptimize::gridFindsNarrowDip()
{
    // Two dips: a wide shallow one at 700 and a deeper one at 2345.6; the
    // answer is exact to the 0.1 step.
    double value = 0;
    const auto metric = [&] {
        // At 700 this gives min(100, 90 + 0.4 × 1645.6 = 748.24) = 100. At 2345.6 it gives
        // min(593.68, 90) = 90, so the narrower dip is the lower one.
        return std::min(100.0 + 0.3 * std::fabs(value - 700.0), 90.0 + 0.4 * std::fabs(value - 2345.6));
    };
    double best = 0.0;
    QList<double> tried;
    SplitSearch::run(0.0, 5000.0, best, 1000.0, [&](double v) { value = v; }, metric, &tried);
    // Within 0.05 of the dip means within half a 0.1 step. The second check keeps the number of
    // metric calls under 400.
    QVERIFY(std::fabs(best - 2345.6) < 0.05);
    QVERIFY(tried.size() < 400);
}

void TestOptimize::sharedAdjustmentsReachTheReturn()
{
    // The self has 80000 of employment and 500 of donations; the spouse has 30000. Neither has a
    // pension.
    auto h = build({1975, 1978, 0, 0, 80000, 30000, 0, 500, 0});
    CTaxData_Form* t1 = h->GetSelf()->GetForm(FORM_T1);
    const double interest = t1->GetAmount(T1::L_12100);
    const double gains = t1->GetAmount(T1::L_12700);
    const double before = balance(*h);
    t1->SetAmount(T1::SHARED_INTEREST_ADJ, 1000);
    h->CalculateReturns();
    QCOMPARE(t1->GetAmount(T1::L_12100), interest + 1000);
    // 80,000 of employment income in Ontario: 20.5% federal + 9.15% Ontario
    // on the next 1,000 (worked by hand: 205 + 91.50 = 296.50).
    QCOMPARE(balance(*h) - before, 296.50);
    t1->SetAmount(T1::SHARED_INTEREST_ADJ, 0);
    t1->SetAmount(T1::SHARED_CAPGAIN_ADJ, 1000);
    h->CalculateReturns();
    QCOMPARE(t1->GetAmount(T1::L_12700), gains + 500);
    QCOMPARE(balance(*h) - before, 148.25);
    t1->SetAmount(T1::SHARED_CAPGAIN_ADJ, 0);
    h->CalculateReturns();
    // 500 of donations more: the first 200 at 15% are already used by the
    // 500 claimed, so the next 500 count at 29% on Schedule 9: 145.
    TaxData_Sch9* s9 = sch9(*h, true);
    const double credit = s9->GetAmount(TaxData_Sch9::L_34900);
    s9->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, 500);
    h->CalculateReturns();
    QCOMPARE(s9->GetAmount(TaxData_Sch9::L_34900) - credit, 145.0);
    // Nothing of it is saved: the adjustments are what-if values only.
    FamilyTaxData copy;
    // The copy is taken while the adjustment is set. IsSameAs must still report the two equal
    // after it is reset on h, so the comparison ignores the adjustment.
    copy = *h;
    s9->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, 0);
    QVERIFY(h->IsSameAs(copy));
}

void TestOptimize::pensionSearchIsExact_data()
{
    QTest::addColumn<int>("selfBorn");
    QTest::addColumn<int>("spouseBorn");
    QTest::addColumn<double>("pension");
    QTest::addColumn<double>("oas");
    QTest::addColumn<double>("employment");
    QTest::addColumn<double>("spouseIncome");
    QTest::addColumn<double>("spousePension");
    QTest::newRow("pensioners, full split best") << 1955 << 1957 << 24000.0 << 8800.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("transferer above the OAS recovery threshold")
        << 1956 << 1958 << 50000.0 << 8800.0 << 36000.0 << 10000.0 << 0.0;
    QTest::newRow("both 65+ in the age-amount phase-out")
        << 1954 << 1955 << 60000.0 << 8800.0 << 0.0 << 20000.0 << 6000.0;
    QTest::newRow("spouse's credits run out") << 1958 << 1962 << 18000.0 << 8800.0 << 0.0 << 9000.0 << 0.0;
}

void TestOptimize::pensionSearchIsExact()
{
    QFETCH(int, selfBorn);
    QFETCH(int, spouseBorn);
    QFETCH(double, pension);
    QFETCH(double, oas);
    QFETCH(double, employment);
    QFETCH(double, spouseIncome);
    QFETCH(double, spousePension);
    auto h = build({selfBorn, spouseBorn, pension, oas, employment, spouseIncome, spousePension, 0, 0});
    // MAX_SPLIT is read after build has calculated the returns. Above 1000, the dollar sweep
    // covers many candidates.
    const double maxSplit = t1032(*h, true)->GetAmount(T1032::MAX_SPLIT);
    QVERIFY2(maxSplit > 1000, qPrintable(QString::number(maxSplit)));

    // The sweep: every whole dollar and both ends.
    double lowest = 1e18;
    // Brute force over every whole dollar. maxSplit is then tried on its own, since it may have
    // cents the sweep steps over.
    for (double v = 0; v <= maxSplit; v += 1.0) {
        setSplit(*h, v);
        lowest = std::min(lowest, balance(*h));
    }
    setSplit(*h, maxSplit);
    lowest = std::min(lowest, balance(*h));

    // The split is reset to 0 so the search starts from a known state, not from the sweep's last
    // value.
    setSplit(*h, 0.0);
    double best = 0.0;
    h->OptimizePensionSplit(maxSplit, best);
    setSplit(*h, best);
    // Half a cent allows for rounding between the search's answer and the sweep's best dollar.
    QVERIFY2(balance(*h) <= lowest + 0.005,
             qPrintable(QStringLiteral("search %1 at %2, sweep %3").arg(balance(*h)).arg(best).arg(lowest)));
    qInfo("max split %.2f, best %.2f, combined balance %.2f", maxSplit, best, lowest);
}

void TestOptimize::donationSearchIsExact()
{
    // D1, D2 and D3: the self's shareable donations, the spouse's and the
    // unclaimed ones; the spouse's credits run out on a small income.
    auto h = build({1980, 1982, 0, 0, 90000, 16000, 0, 2500, 1200});
    const double d1 = 2500, d2 = 1200, d3 = 800;
    double lowest = 1e18;
    // The range runs from the self giving up all 2500 of its own to the self taking the spouse's
    // 1200 and the 800 unclaimed.
    for (double v = -d1; v <= d2 + d3; v += 1.0) {
        setDonation(*h, v, d3);
        lowest = std::min(lowest, balance(*h));
    }
    // best starts at the upper end of the range before the search sets it.
    double best = d2 + d3;
    h->OptimizeDonationSplit(-d1, d2 + d3, d3, best);
    setDonation(*h, best, d3);
    QVERIFY2(balance(*h) <= lowest + 0.005,
             qPrintable(QStringLiteral("search %1 at %2, sweep %3").arg(balance(*h)).arg(best).arg(lowest)));
    qInfo("donation adjustment %.2f, combined balance %.2f", best, lowest);

    // The whole optimisation on a working copy with the record.
    DataShareAmtDlg record;
    record.fld_Donation_1 = d1;
    record.fld_Donation_2 = d2;
    record.fld_Donation_3 = d3;
    record.fld_BankInterest_3 = 3000;
    FamilyTaxData copy;
    copy = *h;
    // The full optimisation runs on a copy, leaving h untouched. Its two donation adjustments must
    // still sum to d3, as setDonation keeps them.
    copy.OptimizeCoupleAmounts(record);
    const double adjSelf = sch9(copy, true)->GetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ);
    const double adjSpouse = sch9(copy, false)->GetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ);
    QCOMPARE(adjSelf + adjSpouse, d3);
}

// The record has 19 fields, led by fld_BankInterest_1_Claimed, with Pension_1 read-only and
// Donation_3 editable. CheckData returns 0. It lowers Donation_1 from 500 to its claimed 300 and
// Donation_2 from 10 to 0, while leaving the bank interest of 99999 as entered.
void TestOptimize::recordClampsDonations()
{
    DataShareAmtDlg d;
    QCOMPARE(int(d.fields().size()), 19);
    QCOMPARE(d.fields().front()->getName(), QStringLiteral("fld_BankInterest_1_Claimed"));
    QVERIFY(d.fld_Pension_1.getAttr() & FIELD_ATTR_READONLY);
    QVERIFY(!(d.fld_Donation_3.getAttr() & FIELD_ATTR_READONLY));
    d.fld_Donation_1_Claimed = 300;
    d.fld_Donation_1 = 500;
    d.fld_Donation_2 = 10;
    d.fld_BankInterest_1 = 99999;
    QCOMPARE(d.CheckData(), 0);
    QCOMPARE(d.fld_Donation_1.GetValue(), 300.0);
    QCOMPARE(d.fld_Donation_2.GetValue(), 0.0);
    QCOMPARE(d.fld_BankInterest_1.GetValue(), 99999.0);
}

QTEST_MAIN(TestOptimize)
#include "tst_optimize.moc"

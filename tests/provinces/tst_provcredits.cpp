// The provincial lines beyond the credit amounts: the low-income tax
// reductions a couple claims once, each province's own disability amounts,
// the additional tax for minimum tax purposes, the provincial foreign tax
// credit and the political contribution credits. Every expected figure is
// worked by hand from the 2025 forms (428 and 479, T691, T2209/T2036).
#include <QtTest>
#include <QLabel>
#include <QRegularExpression>

#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "BaseTaxPage.h"
#include "CFieldForm.h"
#include "CTaxData_T1219.h"
#include "TaxData_T1New.h"
#include "TaxData_T224.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "federal/FederalTax.h"
#include "provincial/ProvFormFields.h"
#include "provincial/ProvFormTypes.h"
#include "provincial/ProvTaxCalc2025.h"

#include <cmath>
#include <memory>

using namespace ProvFormFields;

namespace {

// To the cent, half away from zero.
double cents(double v) { return std::round(v * 100.0 + (v < 0 ? -1e-7 : 1e-7)) / 100.0; }

enum Province { AB = 1, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT };

// A T4 of the year: CPP 5.95% and EI 1.64% of the earnings.
void t4(ReturnFixtureBuilder& b, double earnings)
{
    b.person()->GetT1()->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1985, 6, 15));
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    b.slip(SLIP_T4).amount(14, earnings).amount(16, 0.0595 * (earnings - 3500)).amount(18, 0.0164 * earnings);
    b.amount(24, earnings).amount(26, earnings);
}

DependantInfo child(int age)
{
    DependantInfo d;
    d.SetFirstName(QStringLiteral("Child"));
    d.birthDate = QDate(2025 - age, 6, 1);
    d.code = DEP_REL_CHILD;
    d.flag = DEP_FLAG_LIVES_WITH;
    return d;
}

// One return through the provincial manager of its province, with the
// federal forms the provincial steps read.
struct OneReturn
{
    CMultiProvsTaxMgr mgr;
    TaxData_T1New t1;
    TaxData_T691New t691;
    TaxData_T2209_2036 country;
    QList<CTaxData_Form*> t2209;
    std::unique_ptr<CTaxData_Form> f428;
    std::unique_ptr<CTaxData_Form> f479;
    bool withT691 = false;

    explicit OneReturn(int province, double taxableIncome) : mgr(nullptr)
    {
        mgr.GetProvManager(province, true);
        mgr.SetProvince(province);
        t1.SetDate(TaxData_T1New::BIRTH_DATE, QDate(1985, 3, 1));
        t1.SetAmount(23600, taxableIncome);
        t1.SetAmount(26000, taxableIncome);
        t1.SetAmount(30000, 16129);
        f428.reset(mgr.NewProvForm(ProvFormTypes::taxForm428(province), true));
        if (ProvFormTypes::credits479(province))
            f479.reset(mgr.NewProvForm(ProvFormTypes::credits479(province), true));
    }
    // A T2209 of 3,000 of foreign dividends with 450 of foreign tax, on a
    // net income of 60,000, and the federal credit it gave.
    void addForeignDividends(double federalCredit)
    {
        country.SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, 3000);
        country.SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, 450);
        country.SetAmount(TaxData_T2209_2036::INCOME, 60000);
        country.SetAmount(TaxData_T2209_2036::NONBUSINESS_CREDIT, federalCredit);
        t2209.append(&country);
    }
    void run()
    {
        mgr.SetTaxFormInfo(&t1, nullptr);
        mgr.BeginProvTaxCalc(&t1);
        CTaxData_Form* minTax = withT691 ? &t691 : nullptr;
        mgr.CalcProvTax(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, t2209, minTax, nullptr);
        mgr.CalcProvCredits(&t1, nullptr, nullptr, nullptr, nullptr, nullptr, t2209, minTax, nullptr, nullptr);
        mgr.CalcProvRefundableCredits(&t1, nullptr, nullptr, t2209);
    }
};

// The T691 of a filer with 300,000 of taxable income, 280,000 of it the
// taxable half of a 560,000 capital gain, and only the basic personal amount:
//   regular tax: 58,399.85 + (300,000 - 253,414) x 33% = 73,773.23, less
//   16,129 x 14.5% = 2,338.71: 71,434.52;
//   adjusted taxable income 300,000 + 280,000 = 580,000; less 177,882 =
//   402,118 x 20.5% = 82,434.19; less half the credit amounts at 14.5%
//   (1,169.35): 81,264.84; above the regular tax: 9,830.32.
void fillLargeGainT691(TaxData_T691New& t)
{
    t.SetAmount(TaxData_T691New::TAXABLE_INCOME, 300000);
    t.SetAmount(TaxData_T691New::TAXABLE_GAINS, 280000);
    t.SetAmount(TaxData_T691New::CREDIT_AMOUNTS, 16129);
    t.SetAmount(TaxData_T691New::TAX_ON_INCOME, 73773.23);
    t.SetAmount(TaxData_T691New::REGULAR_CREDITS, 2338.71);
    t.CalculateToLine65andMinitaxCarryOverAndLine102();
    t.CalculateToEnd();
}

} // namespace

class TestProvCredits : public QObject
{
    Q_OBJECT
private:
    ScriptedPrompter prompter; // answers every question with its fallback button

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void lowIncomeReductionOncePerCouple_data();
    void lowIncomeReductionOncePerCouple();
    void ownDisabilityAmounts_data();
    void ownDisabilityAmounts();
    void minimumTaxLargeGain();
    void additionalTaxForMinimumTax_data();
    void additionalTaxForMinimumTax();
    void provincialForeignTaxCredit_data();
    void provincialForeignTaxCredit();
    void politicalContributionCredits_data();
    void politicalContributionCredits();
    void contributionsEnteredOnTheProvincesOwnLine();
    void everyJurisdiction_data();
    void everyJurisdiction();
    void ontarioCareCredit_data();
    void ontarioCareCredit();
    void saskatchewanHomeBuyer();
    void britishColumbiaTopDonationRate_data();
    void britishColumbiaTopDonationRate();
    void pagesShowTheProvincesOwnLines_data();
    void pagesShowTheProvincesOwnLines();
    void minimumTaxThroughTheReturn_data();
    void minimumTaxThroughTheReturn();
    void foreignIncomeThroughTheReturn();
    void dividendLinesRoundApart();
    void enteredCreditsInTheFormsOrder();
};

// A couple with low incomes, both in the province, through the household
// recalculation. Each T4: CPP base 4.95% of earnings above 3,500 (line
// 30800), EI 1.64% (line 31200), net income the earnings less the enhanced
// 1%. The one with the higher net income claims the reduction on family net
// income; in NB, NL and PE the other claims what it leaves unused, in NS no
// one else does.
void TestProvCredits::lowIncomeReductionOncePerCouple_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("selfEarnings");
    QTest::addColumn<double>("spouseEarnings");
    QTest::addColumn<int>("children");
    QTest::addColumn<double>("selfAfterCredits");
    QTest::addColumn<double>("spouseAfterCredits");
    QTest::addColumn<double>("reduction");
    QTest::addColumn<double>("spouseFromSelf");
    QTest::addColumn<double>("spouseTax");

    // NB: 23,795 x 9.4% = 2,236.73 less (13,396 + 1,014.75 + 393.60) x 9.4%
    // = 1,391.61: 845.12. Spouse: 1,678.37 - (13,396 + 717.75 + 295.20) x
    // 9.4% = 1,354.44: 323.93. Reduction 802 + 802 - 3% x (41,650 - 21,920)
    // = 1,012.10: 845.12 used, 166.98 to the spouse: 323.93 - 166.98.
    QTest::newRow("NB") << int(NB) << 24000.0 << 18000.0 << 0 << 845.12 << 323.93 << 1012.10 << 166.98 << 156.95;
    // NL: 23,894 x 8.7% = 2,078.78 less (11,067 + 1,019.70 + 395.24) x 8.7%
    // = 1,085.93: 992.85. Spouse 18,251 x 8.7% = 1,587.84 less (11,067 +
    // 737.55 + 301.76) x 8.7% = 1,053.25: 534.59. Reduction 997 + 557 - 16% x
    // (42,145 - 40,461) = 1,284.56: 992.85 used, 291.71 to the spouse.
    QTest::newRow("NL") << int(NL) << 24100.0 << 18400.0 << 0 << 992.85 << 534.59 << 1284.56 << 291.71 << 242.88;
    // NS, two children: 13,895 x 8.79% = 1,221.37 less (11,744 + 519.75 +
    // 229.60) x 8.79% = 1,098.17: 123.20. Spouse 12,905 x 8.79% = 1,134.35
    // less (11,744 + 470.25 + 213.20) x 8.79% = 1,092.37: 41.98. Reduction
    // 300 + 300 + 2 x 165 - 5% x (26,800 - 15,000) = 340: 123.20 used; the
    // spouse keeps 41.98 of tax.
    QTest::newRow("NS") << int(NS) << 14000.0 << 13000.0 << 2 << 123.20 << 41.98 << 340.0 << 0.0 << 41.98;
    // PE, children of 5 and 8: the claimant's amounts add 1,200 for the
    // child under 6: 19,934 x 9.5% = 1,893.73 less (14,650 + 821.70 + 329.64
    // + 1,200) x 9.5% = 1,615.13: 278.60. Spouse 16,964 x 9.5% = 1,611.58
    // less (14,650 + 673.20 + 280.44) x 9.5% = 1,482.35: 129.23. Reduction
    // 350 + 350 + 2 x 300 - 5% x (36,898 - 22,650) = 587.60: 278.60 used,
    // 309.00 to the spouse, who needs 129.23 of it.
    QTest::newRow("PE") << int(PE) << 20100.0 << 17100.0 << 2 << 278.60 << 129.23 << 587.60 << 309.00 << 0.0;
}

void TestProvCredits::lowIncomeReductionOncePerCouple()
{
    QFETCH(int, province);
    QFETCH(double, selfEarnings);
    QFETCH(double, spouseEarnings);
    QFETCH(int, children);
    QFETCH(double, selfAfterCredits);
    QFETCH(double, spouseAfterCredits);
    QFETCH(double, reduction);
    QFETCH(double, spouseFromSelf);
    QFETCH(double, spouseTax);

    ReturnFixtureBuilder b(province);
    t4(b, selfEarnings);
    b.spouse(province);
    t4(b, spouseEarnings);
    std::unique_ptr<FamilyTaxData> h(b.build());
    if (children > 0) {
        h->dependants->AllocData(children);
        const int ages[] = {5, 8};
        for (int i = 0; i < children; ++i)
            h->dependants->pData[i] = child(ages[i]);
    }
    for (IndividualTaxData* p : {h->self, h->spouse})
        p->CompleteAfterLoad(1);
    for (int round = 0; round < 2; ++round) { // a second recalculation changes nothing
        h->CalculateReturns(-1, nullptr);
        CTaxData_Form* mine = h->self->GetForm(ProvFormTypes::taxForm428(province), 0, false);
        CTaxData_Form* theirs = h->spouse->GetForm(ProvFormTypes::taxForm428(province), 0, false);
        QVERIFY(mine && theirs);
        QCOMPARE(mine->GetAmount(L_TaxAfterCredits), selfAfterCredits);
        QCOMPARE(theirs->GetAmount(L_TaxAfterCredits), spouseAfterCredits);
        // The claimant uses what their tax allows.
        QCOMPARE(mine->GetAmount(L_LowIncomeReduction), std::min(selfAfterCredits, reduction));
        QCOMPARE(mine->GetAmount(L_LirUnused), spouseFromSelf);
        QCOMPARE(h->self->GetT1()->GetAmount(42800), 0.0);
        // The other spouse: never the family's reduction a second time.
        QCOMPARE(theirs->GetAmount(L_LirFromSpouse), spouseFromSelf);
        QCOMPARE(theirs->GetAmount(L_LowIncomeReduction), std::min(spouseAfterCredits, spouseFromSelf));
        QCOMPARE(h->spouse->GetT1()->GetAmount(42800), spouseTax);
    }
}

// The disability amounts of Alberta (17,219) and Manitoba (6,180), not the
// federal 10,138: for the filer (line 58440) and transferred from a
// dependant (line 58480, what the dependant does not need of the
// province's amount, as the federal line 31800 shows it).
void TestProvCredits::ownDisabilityAmounts_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("federalOwn");
    QTest::addColumn<double>("federalTransfer");
    QTest::addColumn<double>("own");
    QTest::addColumn<double>("transferred");
    QTest::addColumn<double>("tax");

    // Alberta, taxable income 60,000: 4,800.00 of tax; credits (22,323 +
    // 17,219) x 8% = 3,163.36: 1,636.64.
    QTest::newRow("AB own") << int(AB) << 10138.0 << 0.0 << 17219.0 << 0.0 << 1636.64;
    // A dependant with no income transfers all of it: (22,323 + 17,219) x 8%.
    QTest::newRow("AB dependant, whole") << int(AB) << 0.0 << 10138.0 << 0.0 << 17219.0 << 1636.64;
    // A dependant who needs 4,000 of the amount: 17,219 - 4,000 = 13,219;
    // (22,323 + 13,219) x 8% = 2,843.36: 1,956.64.
    QTest::newRow("AB dependant, part") << int(AB) << 0.0 << 6138.0 << 0.0 << 13219.0 << 1956.64;
    // Manitoba, 60,000: 5,076.00 + 13,000 x 12.75% = 6,733.50; credits
    // (15,780 + 6,180) x 10.8% = 2,371.68: 4,361.82.
    QTest::newRow("MB own") << int(MB) << 10138.0 << 0.0 << 6180.0 << 0.0 << 4361.82;
    // A dependant who needs 4,000: 6,180 - 4,000 = 2,180; (15,780 + 2,180) x
    // 10.8% = 1,939.68: 4,793.82.
    QTest::newRow("MB dependant, part") << int(MB) << 0.0 << 6138.0 << 0.0 << 2180.0 << 4793.82;
    // A dependant who needs more than Manitoba's whole amount transfers nothing.
    QTest::newRow("MB dependant, none left") << int(MB) << 0.0 << 2000.0 << 0.0 << 0.0 << 5029.26;
    // New Brunswick, a filer under 18 with 5,000 of child and attendant
    // care: federal 10,138 + 5,914 - (5,000 - 3,464) = 14,516; NB 10,010 +
    // 5,839 - (5,000 - 3,420) = 14,269. Tax 4,822.76 + 8,694 x 14% =
    // 6,039.92, less (13,396 + 14,269) x 9.4% = 2,600.51: 3,439.41.
    QTest::newRow("NB under 18") << int(NB) << 14516.0 << 0.0 << 14269.0 << 0.0 << 3439.41;
}

void TestProvCredits::ownDisabilityAmounts()
{
    QFETCH(int, province);
    QFETCH(double, federalOwn);
    QFETCH(double, federalTransfer);
    QFETCH(double, own);
    QFETCH(double, transferred);
    QFETCH(double, tax);

    OneReturn r(province, 60000);
    r.t1.SetAmount(31600, federalOwn);
    r.t1.SetAmount(31800, federalTransfer);
    r.run();
    QCOMPARE(r.f428->GetAmount(L_Disability), own);
    QCOMPARE(r.f428->GetAmount(L_DisabilityTransferred), transferred);
    QCOMPARE(r.f428->GetAmount(L_ProvincialTax), tax);
    QCOMPARE(r.t1.GetAmount(42800), tax);
}

void TestProvCredits::minimumTaxLargeGain()
{
    TaxData_T691New t;
    fillLargeGainT691(t);
    QCOMPARE(t.GetAmount(TaxData_T691New::ADJUSTED_NET_INCOME), 580000.0);
    QCOMPARE(t.GetAmount(TaxData_T691New::REGULAR_TAX), 71434.52);
    QCOMPARE(t.GetAmount(TaxData_T691New::RESULT), 81264.84);
    QCOMPARE(t.GetAmount(TaxData_T691New::MIN_TAX_APPLIES), 9830.32);
    QCOMPARE(t.GetAmount(TaxData_T691New::CARRY_NEXT), 9830.32);

    // Dividends count without their gross-up: 13,800 of taxable eligible
    // dividends are 10,000 received, 3,800 less adjusted taxable income.
    TaxData_T691New d;
    d.SetAmount(TaxData_T691New::TAXABLE_INCOME, 300000);
    d.SetAmount(TaxData_T691New::TAXABLE_DIVIDENDS, 13800);
    d.CalculateToLine65andMinitaxCarryOverAndLine102();
    QCOMPARE(d.GetAmount(TaxData_T691New::ADJUSTED_NET_INCOME), 296200.0);
}

// The large-gain T691 above on the Ontario and Alberta forms (taxable income
// 300,000, the basic personal amount only).
void TestProvCredits::additionalTaxForMinimumTax_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("additional");
    QTest::addColumn<double>("tax");

    // Alberta: 25,417.13 + 58,026 x 14% = 33,540.77, less 22,323 x 8% =
    // 1,785.84: 31,754.93; line 67: 9,830.32 x 35% = 3,440.61; line 75:
    // 35,195.54.
    QTest::newRow("AB") << int(AB) << 3440.61 << 35195.54;
    // Ontario: 20,957.60 + 80,000 x 13.16% = 31,485.60, less 12,747 x 5.05%
    // = 643.72: 30,841.88; surtax 5,026.38 + 8,472.56 = 13,498.94; line 72:
    // 9,830.32 x 24.63% = 2,421.21; line 73: 46,762.03; no reduction (line
    // 72 has an amount); health premium 900: 47,662.03.
    QTest::newRow("ON") << int(ON) << 2421.21 << 47662.03;
}

void TestProvCredits::additionalTaxForMinimumTax()
{
    QFETCH(int, province);
    QFETCH(double, additional);
    QFETCH(double, tax);

    OneReturn r(province, 300000);
    fillLargeGainT691(r.t691);
    r.withT691 = true;
    r.run();
    QCOMPARE(r.f428->GetAmount(L_AdditionalMinTax), additional);
    QCOMPARE(r.f428->GetAmount(L_TaxReduction), 0.0);
    QCOMPARE(r.t1.GetAmount(42800), tax);

    // Without a T691 there is no additional tax.
    OneReturn plain(province, 300000);
    plain.run();
    QCOMPARE(plain.f428->GetAmount(L_AdditionalMinTax), 0.0);
    QCOMPARE(plain.t1.GetAmount(42800), cents(tax - additional));
}

// 3,000 of foreign dividends with 450 of foreign tax, net income 60,000: the
// provincial credit takes the foreign tax the federal credit left, at most
// the provincial tax x 3,000 / 60,000.
void TestProvCredits::provincialForeignTaxCredit_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("federalCredit");
    QTest::addColumn<double>("credit");
    QTest::addColumn<double>("tax");

    // Ontario, 60,000: 2,670.74 + 7,114 x 9.15% = 3,321.67, less 643.72 =
    // 2,677.95 (line 81); limit 5% = 133.90; health premium 600.
    QTest::newRow("ON, 100 left") << int(ON) << 350.0 << 100.0 << 3177.95;
    QTest::newRow("ON, limit") << int(ON) << 300.0 << 133.90 << 3144.05;
    // Alberta, 60,000: 4,800 less 22,323 x 8% = 1,785.84: 3,014.16 (line
    // 68); limit 5% = 150.71.
    QTest::newRow("AB, limit") << int(AB) << 250.0 << 150.71 << 2863.45;
    // New Brunswick, 60,000: 4,822.76 + 8,694 x 14% = 6,039.92, less 13,396
    // x 9.4% = 1,259.22: 4,780.70; limit 5% = 239.04; 450 - 400 = 50 left.
    QTest::newRow("NB, 50 left") << int(NB) << 400.0 << 50.0 << 4730.70;
}

void TestProvCredits::provincialForeignTaxCredit()
{
    QFETCH(int, province);
    QFETCH(double, federalCredit);
    QFETCH(double, credit);
    QFETCH(double, tax);

    OneReturn r(province, 60000);
    r.addForeignDividends(federalCredit);
    r.run();
    QCOMPARE(r.f428->GetAmount(L_ForeignTaxCredit), credit);
    QCOMPARE(r.t1.GetAmount(42800), tax);
}

// The credit on 500 of contributions in each jurisdiction, and at the
// amounts where the forms print their maxima.
void TestProvCredits::politicalContributionCredits_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("contributions");
    QTest::addColumn<double>("credit");

    QTest::newRow("AB 500") << int(AB) << 500.0 << 300.0;   // 75% x 200 + 50% x 300
    QTest::newRow("AB 2,400") << int(AB) << 2400.0 << 1000.0; // maximum 1,000
    QTest::newRow("BC 500") << int(BC) << 500.0 << 275.0;   // 75% x 100 + 50% x 400
    QTest::newRow("BC 1,200") << int(BC) << 1200.0 << 500.0; // maximum 500
    QTest::newRow("MB 500") << int(MB) << 500.0 << 350.0;   // 75% x 400 + 50% x 100
    QTest::newRow("NB 500") << int(NB) << 500.0 << 300.0;
    QTest::newRow("NL 500") << int(NL) << 500.0 << 275.0;
    QTest::newRow("NS 500") << int(NS) << 500.0 << 300.0;
    QTest::newRow("NT 500") << int(NT) << 500.0 << 300.0;   // 100% x 100 + 50% x 400
    QTest::newRow("NU 500") << int(NU) << 500.0 << 300.0;
    QTest::newRow("ON 500") << int(ON) << 500.0 << 375.0;   // 75% x 500
    QTest::newRow("ON 3,793") << int(ON) << 3793.0 << 1666.82; // the form's maximum
    QTest::newRow("PE 500") << int(PE) << 500.0 << 275.0;
    QTest::newRow("SK 500") << int(SK) << 500.0 << 350.0;
    QTest::newRow("YT 500") << int(YT) << 500.0 << 350.0;
    QTest::newRow("YT 1,270") << int(YT) << 1270.0 << 648.32; // 475 + 520 x 33.33% = 173.316
    QTest::newRow("QC") << int(QC) << 500.0 << 0.0;
}

void TestProvCredits::politicalContributionCredits()
{
    QFETCH(int, province);
    QFETCH(double, contributions);
    QFETCH(double, credit);
    QCOMPARE(ProvTax2025::PoliticalCredit(province, contributions), credit);
}

// The contribution is entered on the province's own line: AB428 60030,
// BC428 60400, MB428 61794, ON479 63110 (refundable there); the credit
// comes off the tax, never below nil.
void TestProvCredits::contributionsEnteredOnTheProvincesOwnLine()
{
    // Federal: 500 -> 75% x 400 + 50% x 100 = 350; 1,270 -> 648.32 at the
    // worksheet's 33.33%.
    QCOMPARE(FederalTax::PoliticalCredit(500), 350.0);
    QCOMPARE(FederalTax::PoliticalCredit(1270), 648.32);

    OneReturn ab(AB, 60000); // 3,014.16 of tax (see above), less 300
    ab.f428->SetAmount(L_AbPoliticalContributions, 500);
    ab.run();
    QCOMPARE(ab.f428->GetAmount(L_PoliticalCredit), 300.0);
    QCOMPARE(ab.t1.GetAmount(42800), 2714.16);

    OneReturn bc(BC, 20000); // 1,012.00 of tax; credits 12,932 x 5.06% = 654.36: 357.64; reduction 562
    bc.f428->SetAmount(L_BcPoliticalContributions, 500);
    bc.run();
    QCOMPARE(bc.f428->GetAmount(L_PoliticalCredit), 0.0); // nothing left to take it from
    QCOMPARE(bc.t1.GetAmount(42800), 0.0);

    OneReturn mb(MB, 60000); // 6,733.50 less 15,780 x 10.8% = 1,704.24: 5,029.26, less 350
    mb.f428->SetAmount(L_MbPoliticalContributions, 500);
    mb.run();
    QCOMPARE(mb.t1.GetAmount(42800), 4679.26);

    OneReturn on(ON, 60000); // refundable: ON479 line 16 reaches line 47900
    QVERIFY(on.f479);
    on.f479->SetAmount(ON_PoliticalContributions, 500);
    on.run();
    QCOMPARE(on.f479->GetAmount(ON_PoliticalCredit), 375.0);
    QCOMPARE(on.t1.GetAmount(47900), 375.0);
    QCOMPARE(on.t1.GetAmount(42800), 3277.95); // 2,677.95 + 600
}

// Each jurisdiction: taxable income 60,000 with 3,000 of foreign dividends
// (450 of foreign tax paid), 500 of political contributions, and the
// province's refundable credit where this program computes one. The
// federal T2209: basic federal tax 8,857.51 - 2,338.71 = 6,518.80, limit x
// 3,000 / 60,000 = 325.94, so 124.06 of the foreign tax is left for the
// province (at most 5% of its tax). Only the basic personal amount.
void TestProvCredits::everyJurisdiction_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<int>("credit479"); // the 479 entry, 0 when none
    QTest::addColumn<double>("entry479");
    QTest::addColumn<double>("afterCredits");
    QTest::addColumn<double>("foreignCredit");
    QTest::addColumn<double>("political");
    QTest::addColumn<double>("tax");
    QTest::addColumn<double>("refundable");

    // AB: 4,800 - 1,785.84; line 69, then line 72.
    QTest::newRow("AB") << int(AB) << 0 << 0.0 << 3014.16 << 124.06 << 300.0 << 2590.10 << 0.0;
    // BC: 2,493.52 + 10,721 x 7.7% = 3,319.04, less 654.36; the renter's
    // credit for 12 months at a family income of 60,000: 400.
    QTest::newRow("BC") << int(BC) << int(BC_RentMonths) << 12.0 << 2664.68 << 124.06 << 275.0 << 2265.62 << 400.0;
    // MB: 6,733.50 - 1,704.24; political (line 69) before the foreign tax
    // credit (line 73); fertility 40% x 10,000.
    QTest::newRow("MB") << int(MB) << int(MB_FertilityExpenses) << 10000.0 << 5029.26 << 124.06 << 350.0 << 4555.20
                        << 4000.0;
    // NB: 4,822.76 + 8,694 x 14% = 6,039.92, less 1,259.22.
    QTest::newRow("NB") << int(NB) << 0 << 0.0 << 4780.70 << 124.06 << 300.0 << 4356.64 << 0.0;
    // NL: 3,844.70 + 15,808 x 14.5% = 6,136.86, less 11,067 x 8.7% = 962.83;
    // physical activity 8.7% x 1,000.
    QTest::newRow("NL") << int(NL) << int(NL_PhysicalActivityExpenses) << 1000.0 << 5174.03 << 124.06 << 275.0
                        << 4774.97 << 87.0;
    // NS: 2,681.57 + 29,493 x 14.95% = 7,090.77, less 11,744 x 8.79% =
    // 1,032.30; the volunteer firefighters' credit 500.
    QTest::newRow("NS") << int(NS) << int(NS_VolunteerFirefighter) << 1.0 << 6058.47 << 124.06 << 300.0 << 5634.41
                        << 500.0;
    // NT: 3,065.88 + 8,036 x 8.6% = 3,756.98, less 17,842 x 5.9% = 1,052.68.
    QTest::newRow("NT") << int(NT) << 0 << 0.0 << 2704.30 << 124.06 << 300.0 << 2280.24 << 0.0;
    // NU: 2,188.28 + 5,293 x 7% = 2,558.79, less 19,274 x 4% = 770.96; the
    // foreign tax credit limit 5% x 1,787.83 = 89.39.
    QTest::newRow("NU") << int(NU) << 0 << 0.0 << 1787.83 << 89.39 << 300.0 << 1398.44 << 0.0;
    // ON: 3,321.67 - 643.72; no surtax, no reduction; line 82; health
    // premium 600; the political credit is refundable (ON479 line 16).
    QTest::newRow("ON") << int(ON) << 0 << 0.0 << 2677.95 << 124.06 << 0.0 << 3153.89 << 375.0;
    // PE: 3,166.16 + 26,672 x 13.47% = 6,758.88, less 14,650 x 9.5% = 1,391.75.
    QTest::newRow("PE") << int(PE) << 0 << 0.0 << 5367.13 << 124.06 << 275.0 << 4968.07 << 0.0;
    // SK: 5,613.62 + 6,537 x 12.5% = 6,430.75, less 19,491 x 10.5% =
    // 2,046.56; fertility 50% x 10,000.
    QTest::newRow("SK") << int(SK) << int(SK_FertilityExpenses) << 10000.0 << 4384.19 << 124.06 << 350.0 << 3910.13
                        << 5000.0;
    // YT: 3,672.00 + 2,625 x 9% = 3,908.25, less 16,129 x 6.4% = 1,032.26.
    QTest::newRow("YT") << int(YT) << 0 << 0.0 << 2875.99 << 124.06 << 350.0 << 2401.93 << 0.0;
}

void TestProvCredits::everyJurisdiction()
{
    QFETCH(int, province);
    QFETCH(int, credit479);
    QFETCH(double, entry479);
    QFETCH(double, afterCredits);
    QFETCH(double, foreignCredit);
    QFETCH(double, political);
    QFETCH(double, tax);
    QFETCH(double, refundable);

    OneReturn r(province, 60000);
    r.addForeignDividends(325.94);
    switch (province) {
    case AB:
        r.f428->SetAmount(L_AbPoliticalContributions, 500);
        break;
    case BC:
        r.f428->SetAmount(L_BcPoliticalContributions, 500);
        break;
    case MB:
        r.f428->SetAmount(L_MbPoliticalContributions, 500);
        break;
    case ON:
        r.f479->SetAmount(ON_PoliticalContributions, 500);
        break;
    default:
        r.f428->SetAmount(L_PoliticalContributions, 500);
        break;
    }
    if (credit479) {
        QVERIFY(r.f479);
        auto* credits = dynamic_cast<CFieldForm*>(r.f479.get());
        QVERIFY(credits);
        const FieldDef* def = credits->fieldTable().find(credit479);
        QVERIFY(def);
        if (def->kind == FieldKind::Flag)
            credits->SetFlag(credit479, entry479 != 0.0);
        else if (def->kind == FieldKind::Int)
            credits->SetInt(credit479, int(entry479));
        else
            credits->SetAmount(credit479, entry479);
    }
    r.run();
    QCOMPARE(r.f428->GetAmount(L_TaxAfterCredits), afterCredits);
    QCOMPARE(r.f428->GetAmount(L_ForeignTaxCredit), foreignCredit);
    QCOMPARE(r.f428->GetAmount(L_PoliticalCredit), political);
    QCOMPARE(r.t1.GetAmount(42800), tax);
    QCOMPARE(r.t1.GetAmount(47900), refundable);
}

// Schedule ON479-A: the rate of the child care expenses deduction by
// adjusted family income, each part of a step counting whole.
void TestProvCredits::ontarioCareCredit_data()
{
    QTest::addColumn<double>("selfNet");
    QTest::addColumn<double>("spouseNet");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("credit");

    const double deduction = 8000; // one child under 7
    QTest::newRow("20,000") << 12000.0 << 8000.0 << 75.0 << 0.75 * deduction;
    QTest::newRow("20,001: one part") << 12001.0 << 8000.0 << 73.0 << 0.73 * deduction;
    QTest::newRow("40,000") << 25000.0 << 15000.0 << 59.0 << 0.59 * deduction;
    // 55,000: 59% - 2% x 3 (15,000 / 5,000) = 53%: 4,240.
    QTest::newRow("55,000") << 30000.0 << 25000.0 << 53.0 << 4240.0;
    // 60,001: 51% - 2% x 1 = 49%.
    QTest::newRow("60,001") << 40001.0 << 20000.0 << 49.0 << 3920.0;
    QTest::newRow("150,000") << 100000.0 << 50000.0 << 1.0 << 80.0;
    QTest::newRow("150,001") << 100001.0 << 50000.0 << 0.0 << 0.0;
}

void TestProvCredits::ontarioCareCredit()
{
    QFETCH(double, selfNet);
    QFETCH(double, spouseNet);
    QFETCH(double, rate);
    QFETCH(double, credit);

    OneReturn r(ON, selfNet);
    r.t1.SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    r.t1.SetAmount(TaxData_T1New::SPOUSE_NET_INCOME, spouseNet);
    r.t1.SetAmount(21400, 8000);
    r.run();
    QCOMPARE(r.f479->GetAmount(ON_Care), credit);
    QCOMPARE(r.t1.GetAmount(47900), credit);

    // The schedule shows the same, filled by the Ontario manager.
    TaxData_T224 schedule;
    r.mgr.BeforeFormCalculate(FORM_T224, &schedule);
    schedule.Calculate01();
    QCOMPARE(schedule.GetAmount(TaxData_T224::FAMILY_INCOME), selfNet + spouseNet);
    QCOMPARE(schedule.GetAmount(TaxData_T224::RATE), rate);
    QCOMPARE(schedule.GetAmount(TaxData_T224::CARE_CREDIT), credit);
}

// A Saskatchewan first-time home buyer: the federal 10,000 of line 31270
// gives 15,000 on the SK428 (half of it when the buyers share the claim).
// Taxable income 60,007: 5,613.62 + 6,544 x 12.5% = 6,431.62; EI 1.00.
void TestProvCredits::saskatchewanHomeBuyer()
{
    OneReturn r(SK, 60007);
    r.t1.SetAmount(31200, 1);
    r.t1.SetAmount(31270, 10000);
    r.run();
    QCOMPARE(r.f428->GetAmount(L_SkHomeBuyers), 15000.0);
    // (19,491 + 1 + 15,000) x 10.5% = 3,621.66: 2,809.96.
    QCOMPARE(r.t1.GetAmount(42800), 2809.96);

    OneReturn shared(SK, 60007);
    shared.t1.SetAmount(31200, 1);
    shared.t1.SetAmount(31270, 5000);
    shared.run();
    QCOMPARE(shared.f428->GetAmount(L_SkHomeBuyers), 7500.0);
    // (19,492 + 7,500) x 10.5% = 2,834.16: 3,597.46.
    QCOMPARE(shared.t1.GetAmount(42800), 3597.46);
}

// A British Columbia donor of 10,000 (Schedule 9: 200 on line 13, 9,800 on
// line 14): the gifts above 200 paid out of income above 259,829 at 20.5%.
void TestProvCredits::britishColumbiaTopDonationRate_data()
{
    QTest::addColumn<double>("taxableIncome");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("donations");
    QTest::addColumn<double>("tax");

    // 300,001: all 9,800 at 20.5% = 2,009.00, plus 200 x 5.06% = 10.12.
    // Tax: 30,341.16 + 40,172 x 20.5% = 38,576.42; less 654.36 + 2,019.12.
    QTest::newRow("all above") << 300001.0 << 9800.0 << 2019.12 << 35902.94;
    // 261,829: 2,000 at 20.5% = 410.00, 7,800 at 16.8% = 1,310.40, plus
    // 10.12 = 1,730.52. Tax: 30,341.16 + 2,000 x 20.5% = 30,751.16; less
    // 654.36 + 1,730.52.
    QTest::newRow("part above") << 261829.0 << 2000.0 << 1730.52 << 28366.28;
    // 200,000: none above: 9,800 x 16.8% = 1,646.40 + 10.12.
    QTest::newRow("below") << 200000.0 << 0.0 << 1656.52 << 0.0;
}

void TestProvCredits::britishColumbiaTopDonationRate()
{
    QFETCH(double, taxableIncome);
    QFETCH(double, top);
    QFETCH(double, donations);
    QFETCH(double, tax);

    CMultiProvsTaxMgr mgr(nullptr);
    mgr.GetProvManager(BC, true);
    std::unique_ptr<CTaxData_Form> f(mgr.NewProvForm(FORM_BC428, true));
    ProvTax2025::Input in;
    in.taxableIncome = in.netIncome = taxableIncome;
    in.donationsFirst = 200;
    in.donationsRest = 9800;
    QVERIFY(ProvTax2025::Compute(BC, in, *f));
    QCOMPARE(f->GetAmount(L_BcDonationsTop), top);
    QCOMPARE(f->GetAmount(L_Donations), donations);
    if (tax > 0)
        QCOMPARE(f->GetAmount(L_ProvincialTax), tax);
}

// The 428 page of a province shows the lines its 2025 form prints, each
// under its number, and no other province's line.
void TestProvCredits::pagesShowTheProvincesOwnLines_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<QList<int>>("printed");

    const QList<int> common = {58040, 58080, 58120, 58160, 58240, 58280, 58300, 58305, 58330, 58360, 58440,
                               58480, 58520, 58560, 58640, 58689, 58729, 58769, 58800, 58840, 58969, 61500,
                               61510, 61520, 61540};
    QTest::newRow("ON428") << int(ON) << common + QList<int>{58185, 60969, 60970, 62140, 62150};
    QTest::newRow("AB428") << int(AB) << common + QList<int>{58200, 58400, 60030, 61545};
    QTest::newRow("BC428") << int(BC)
                           << common + QList<int>{58175, 58315, 58316, 58600, 58980, 60400, 60450, 60470, 68810};
    QTest::newRow("MB428") << int(MB)
                           << common + QList<int>{58200, 58315, 58316, 58325, 58326, 58400, 58600, 60800, 60830,
                                                  60850, 60860, 60920, 61470, 61794};
    // The provinces whose 2025 form is not at hand: the common lines, their
    // caregiver and infirm-dependant lines (Yukon: the federal caregiver
    // amounts on 58185) and, where the province still has a tuition credit,
    // the tuition transferred from a child; no other province's line.
    const QList<int> care = {58200, 58400};
    QTest::newRow("NB428") << int(NB) << common + care + QList<int>{58600};
    QTest::newRow("NL428") << int(NL) << common + care + QList<int>{58600};
    QTest::newRow("NS428") << int(NS) << common + care;
    QTest::newRow("NT428") << int(NT) << common + care + QList<int>{58600};
    QTest::newRow("NU428") << int(NU) << common + care + QList<int>{58600};
    QTest::newRow("PE428") << int(PE) << common + care + QList<int>{58600};
    QTest::newRow("SK428") << int(SK) << common + care;
    QTest::newRow("YT428") << int(YT) << common + QList<int>{58185, 58600};
}

void TestProvCredits::pagesShowTheProvincesOwnLines()
{
    QFETCH(int, province);
    QFETCH(QList<int>, printed);

    OneReturn r(province, 50000);
    QList<BaseTaxPage*> pages;
    QVERIFY(r.f428->BuildPages(pages, nullptr) > 0);
    QSet<int> shown;
    const QRegularExpression line(QStringLiteral("^Line (\\d{5}) - "));
    for (BaseTaxPage* page : pages)
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            const QRegularExpressionMatch m = line.match(label->text());
            if (m.hasMatch())
                shown.insert(m.captured(1).toInt());
        }
    qDeleteAll(pages);
    for (int l : printed)
        QVERIFY2(shown.contains(l), qPrintable(QStringLiteral("line %1 is not on the page").arg(l)));
    for (int l : shown)
        QVERIFY2(printed.contains(l), qPrintable(QStringLiteral("line %1 is not on this province's form").arg(l)));
}

// A return owing minimum tax, through the household recalculation: a T3
// with 600,000 of capital gains (box 21), nothing else. Net and taxable
// income 300,000; federal basic personal amount 14,538 (net income above
// 253,414). Regular tax 58,399.85 + 46,586 x 33% = 73,773.23, less 14,538 x
// 14.5% = 2,108.01: 71,665.22. Adjusted taxable income 600,000; (600,000 -
// 177,882) x 20.5% = 86,534.19, less 14,538 x 50% x 14.5% = 1,054.01:
// 85,480.18, which is 13,814.96 above the regular tax.
void TestProvCredits::minimumTaxThroughTheReturn_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<double>("additional");
    QTest::addColumn<double>("tax");

    // Ontario: line 71 44,340.82 (see the large-gain T691 above); line 72
    // 13,814.96 x 24.63% = 3,402.62; health premium 900.
    QTest::newRow("ON") << int(ON) << 3402.62 << 48643.44;
    // Alberta: line 66 31,754.93; line 67 13,814.96 x 35% = 4,835.24.
    QTest::newRow("AB") << int(AB) << 4835.24 << 36590.17;
}

void TestProvCredits::minimumTaxThroughTheReturn()
{
    QFETCH(int, province);
    QFETCH(double, additional);
    QFETCH(double, tax);

    ReturnFixtureBuilder b(province);
    b.person()->GetT1()->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1970, 6, 15));
    b.slip(SLIP_T3).amount(21, 600000);
    b.form(FORM_SCH3);
    b.form(FORM_T691);
    b.form(FORM_T1219);
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->self->CompleteAfterLoad(1);
    h->CalculateReturns(-1, nullptr);
    CTaxData_Form* t1 = h->self->GetT1();
    QCOMPARE(t1->GetAmount(26000), 300000.0);
    CTaxData_Form* t691 = h->self->GetForm(FORM_T691, 0, false);
    QVERIFY(t691);
    QCOMPARE(t691->GetAmount(TaxData_T691New::REGULAR_TAX), 71665.22);
    QCOMPARE(t691->GetAmount(TaxData_T691New::MIN_TAX_APPLIES), 13814.96);
    CTaxData_Form* f428 = h->self->GetForm(ProvFormTypes::taxForm428(province), 0, false);
    QVERIFY(f428);
    QCOMPARE(f428->GetAmount(L_AdditionalMinTax), additional);
    QCOMPARE(t1->GetAmount(42800), tax);
    // The T1219 shows both.
    CTaxData_Form* t1219 = h->self->GetForm(FORM_T1219, 0, false);
    QVERIFY(t1219);
    QCOMPARE(t1219->GetAmount(CTaxData_T1219::MIN_TAX), 13814.96);
    QCOMPARE(t1219->GetAmount(CTaxData_T1219::PROV_MIN_TAX), additional);
}

// Ontario, a T4 of 60,000 and a T5 with 3,000 of foreign income (box 15) and
// 450 of foreign tax (box 16), through the household recalculation.
//   Net and taxable income 60,000 + 3,000 - 565 (enhanced CPP) = 62,435.
//   Federal: 8,319.38 + 5,060 x 20.5% = 9,356.68, less (16,129 + 2,796.75
//   + 984 + 1,471) x 14.5% = 3,100.21: 6,256.47; T2209 limit 6,256.47 x
//   3,000 / 62,435 = 300.62 (under the 450 paid): 149.38 left.
//   ON428: 2,670.74 + 9,549 x 9.15% = 3,544.47, less (12,747 + 2,796.75 +
//   984) x 5.05% = 834.65: 2,709.82; line 82: the lesser of 149.38 and
//   2,709.82 x 3,000 / 62,435 = 130.21; no LIFT; health premium 600.
void TestProvCredits::foreignIncomeThroughTheReturn()
{
    ReturnFixtureBuilder b(ON);
    b.person()->GetT1()->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1985, 6, 15));
    b.slip(SLIP_T4).amount(14, 60000).amount(16, 0.0595 * 56500).amount(18, 984).amount(24, 60000).amount(26, 60000);
    b.slip(SLIP_T5).amount(15, 3000).amount(16, 450);
    b.form(FORM_T2209);
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->self->CompleteAfterLoad(1);
    h->CalculateReturns(-1, nullptr);
    CTaxData_Form* t1 = h->self->GetT1();
    QCOMPARE(t1->GetAmount(26000), 62435.0);
    CTaxData_Form* t2209 = h->self->GetForm(FORM_T2209, 0, false);
    QVERIFY(t2209);
    QCOMPARE(t2209->GetAmount(TaxData_T2209_2036::NONBUSINESS_CREDIT), 300.62);
    CTaxData_Form* on428 = h->self->GetForm(FORM_ON428, 0, false);
    QVERIFY(on428);
    QCOMPARE(on428->GetAmount(L_TaxAfterCredits), 2709.82);
    QCOMPARE(on428->GetAmount(L_ForeignTaxCredit), 130.21);
    QCOMPARE(t1->GetAmount(42800), 3179.61);
}

// Worksheet ON428: the eligible and the other dividends' credits are lines of
// their own: 1,000.05 x 10% = 100.005 -> 100.01 and 100 x 2.9863% = 2.9863
// -> 2.99: 103.00 (rounded once, the sum would be 102.99).
void TestProvCredits::dividendLinesRoundApart()
{
    CMultiProvsTaxMgr mgr(nullptr);
    mgr.GetProvManager(ON, true);
    std::unique_ptr<CTaxData_Form> f(mgr.NewProvForm(FORM_ON428, true));
    ProvTax2025::Input in;
    in.taxableIncome = in.netIncome = 50000;
    in.eligibleDividends = 1000.05;
    in.otherDividends = 100;
    QVERIFY(ProvTax2025::Compute(ON, in, *f));
    QCOMPARE(f->GetAmount(L_DividendCredit), 103.00);
}

// The credits entered on the BC428 and MB428 come off the tax in the
// forms' order, each at most the tax left.
void TestProvCredits::enteredCreditsInTheFormsOrder()
{
    // BC, 100,000: 6,288.15 + 1,440 x 10.5% = 6,439.35, less 654.36 =
    // 5,784.99; logging 500 (line 81), political 275 on 500 (line 84), ESOP
    // 1,500 + EVCC 1,000 held to 2,000 (line 88), mining 100 (line 90):
    // 2,909.99.
    OneReturn bc(BC, 100000);
    bc.f428->SetAmount(L_BcLoggingCredit, 500);
    bc.f428->SetAmount(L_BcPoliticalContributions, 500);
    bc.f428->SetAmount(L_BcEsop, 1500);
    bc.f428->SetAmount(L_BcEvcc, 1000);
    bc.f428->SetAmount(L_BcMiningFlowThrough, 100);
    bc.run();
    QCOMPARE(bc.f428->GetAmount(L_BcEmployeeShareCredits), 2000.0);
    QCOMPARE(bc.t1.GetAmount(42800), 2909.99);

    // BC, 60,000: 2,664.68 less 500 and 275 leaves 1,889.68 for the ESOP
    // and EVCC credits; nothing for the mining credit.
    OneReturn low(BC, 60000);
    low.f428->SetAmount(L_BcLoggingCredit, 500);
    low.f428->SetAmount(L_BcPoliticalContributions, 500);
    low.f428->SetAmount(L_BcEsop, 1500);
    low.f428->SetAmount(L_BcEvcc, 1000);
    low.f428->SetAmount(L_BcMiningFlowThrough, 100);
    low.run();
    QCOMPARE(low.f428->GetAmount(L_BcEmployeeShareCredits), 1889.68);
    QCOMPARE(low.t1.GetAmount(42800), 0.0);

    // MB, 60,000 with fitness 500 and children's arts 500: (15,780 + 1,000)
    // x 10.8% = 1,812.24; 6,733.50 - 1,812.24 = 4,921.26; less political 350,
    // labour-sponsored 1,000, community enterprise 200, small business venture
    // capital 300, employee share purchase 400, mineral exploration 500:
    // 2,171.26. The entered amounts stay as typed.
    OneReturn mb(MB, 60000);
    mb.f428->SetAmount(L_MbFitness, 500);
    mb.f428->SetAmount(L_MbChildrenArts, 500);
    mb.f428->SetAmount(L_MbPoliticalContributions, 500);
    mb.f428->SetAmount(L_MbLabourSponsored, 1000);
    mb.f428->SetAmount(L_MbCommunityEnterprise, 200);
    mb.f428->SetAmount(L_MbSmallBusinessVc, 300);
    mb.f428->SetAmount(L_MbEmployeeShare, 400);
    mb.f428->SetAmount(L_MbMineralExploration, 500);
    mb.run();
    mb.run();
    QCOMPARE(mb.f428->GetAmount(L_TaxAfterCredits), 4921.26);
    QCOMPARE(mb.t1.GetAmount(42800), 2171.26);
    QCOMPARE(mb.f428->GetAmount(L_MbFitness), 500.0);
    QCOMPARE(mb.f428->GetAmount(L_MbLabourSponsored), 1000.0);
}

QTEST_MAIN(TestProvCredits)
#include "tst_provcredits.moc"

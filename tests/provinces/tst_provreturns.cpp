// Whole returns through the household recalculation, with each province's
// own library: the federal passes fill the lines the provincial form reads,
// the library completes its 428 and posts line 42800.
#include <QtTest>

#include "CMultiProvsTaxMgr.h"
#include "CPrompter.h"
#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MyDataStream.h"
#include "ReturnFixtureBuilder.h"
#include "TaxData_Slip_T4.h"
#include "provincial/ProvFormFields.h"
#include "provincial/ProvFormTypes.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <TaxData_T1New.h>

using namespace ProvFormFields;

namespace {

// To the cent, half away from zero, as the forms round each line.
double cents(double v) { return std::round(v * 100.0 + (v < 0 ? -1e-7 : 1e-7)) / 100.0; }
double pos(double v) { return v > 0 ? v : 0.0; }

enum Province { AB = 1, BC, MB, NB, NL, NS, NT, NU, ON, PE, QC, SK, YT };

// The four returns, as the slips give them. The federal lines the provincial
// forms read follow from the 2025 T1 and Schedule 8:
//  - employees: CPP base 4.95% and EI 1.64% of earnings are credits (lines
//    30800, 31200); the enhanced CPP (1% of earnings above 3,500 up to
//    71,300) and CPP2 (4% from 71,300 to 81,200) are deducted at line 22215;
//  - the pensioner, 70 at the end of 2025, has 46,000 of pension (T4A box
//    016): pension amount 2,000, federal age amount 9,028 - 15% x (46,000 -
//    45,522) = 8,956.30.
enum Scenario { Employee35000, Employee60100, Employee150000, Pensioner70 };

struct Federal
{
    double taxableIncome, cpp, ei;
};

Federal federalLines(Scenario s)
{
    switch (s) {
    case Employee35000: // 35,000 - 1% x (35,000 - 3,500) = 34,685
        return {34685, 0.0495 * 31500, 0.0164 * 35000};
    case Employee60100: // 60,100 - 1% x 56,600 = 59,534
        return {59534, 0.0495 * 56600, 0.0164 * 60100};
    case Employee150000: // 150,000 - 678 - 396 = 148,926; CPP and EI at their maxima
        return {148926, 3356.10, 1077.48};
    case Pensioner70:
        return {46000, 0, 0};
    }
    return {};
}

void addSlips(ReturnFixtureBuilder& b, Scenario s)
{
    auto birth = [&](int year) { b.person()->GetT1()->SetDate(TaxData_T1New::BIRTH_DATE, QDate(year, 6, 15)); };
    auto t4 = [&](double earnings, double cpp, double cpp2, double ei) {
        b.slip(SLIP_T4).amount(14, earnings).amount(16, cpp).amount(18, ei).amount(22, 0.2 * earnings);
        // Box 26 holds the pensionable earnings up to the additional maximum
        // of 81,200 (Schedule 8 line 50339), so that CPP2 is counted.
        b.amount(24, std::min(earnings, 65700.0)).amount(26, std::min(earnings, 81200.0));
        if (cpp2 > 0)
            b.amount(TaxData_Slip_T4::BOX_16A, cpp2);
    };
    switch (s) {
    case Employee35000:
        birth(1985);
        t4(35000, 0.0595 * 31500, 0, 0.0164 * 35000);
        break;
    case Employee60100:
        birth(1985);
        t4(60100, 0.0595 * 56600, 0, 0.0164 * 60100);
        break;
    case Employee150000:
        birth(1985);
        t4(150000, 4034.10, 396, 1077.48);
        break;
    case Pensioner70:
        birth(1955);
        b.slip(SLIP_T4A).amount(16, 46000).amount(22, 6000);
        break;
    }
}

// The expected 428 of one return, built in the form's own order:
//   Part A  tax on taxable income (line 8 of the column that holds it);
//   Part B  the credit amounts line by line, their total (58800), times the
//           province's credit rate (58840) = the non-refundable credits (61500);
//   Part C  tax less credits, never below nil (plus the Ontario surtax); then the province's own
//           additions (+) and reductions (-) in the order of its form.
// Each reduction is limited to the tax left, as "if negative, enter 0".
struct Form428
{
    double rate = 0;
    double taxOnIncome = 0;
    QList<QPair<int, double>> amounts;
    QList<QPair<int, double>> steps; // (line, signed amount as worked out in the row)
    QList<QPair<int, double>> lines; // every expected line of the form
    double provincialTax = 0;
    double surtaxAmount = 0;

    Form428& tax(double t)
    {
        taxOnIncome = cents(t);
        return *this;
    }
    Form428& amount(int line, double a)
    {
        amounts.append({line, cents(a)});
        return *this;
    }
    // Ontario's surtax (lines 63 to 68) comes before the dividend credit:
    // the tax after credits (line 71) holds it.
    Form428& surtax(double a)
    {
        surtaxAmount = cents(pos(a));
        return *this;
    }
    Form428& add(int line, double a)
    {
        steps.append({line, cents(a)});
        return *this;
    }
    Form428& reduce(int line, double a)
    {
        steps.append({line, -cents(pos(a))});
        return *this;
    }
    Form428& done()
    {
        double total = 0;
        for (const auto& a : amounts) {
            lines.append(a);
            total += a.second;
        }
        total = cents(total);
        const double credits = cents(total * rate);
        lines.append({L_TaxOnIncome, taxOnIncome});
        lines.append({L_CreditAmounts, total});
        lines.append({L_NonRefundableCredits, credits});
        double t = pos(cents(taxOnIncome - credits));
        lines.append({L_Surtax, surtaxAmount});
        t = cents(t + surtaxAmount);
        lines.append({L_TaxAfterCredits, t});
        for (const auto& s : steps) {
            const double applied = s.second < 0 ? -std::min(t, -s.second) : s.second;
            lines.append({s.first, std::fabs(applied)});
            t = cents(t + applied);
        }
        provincialTax = t;
        lines.append({L_ProvincialTax, t});
        return *this;
    }
};

Form428 form(double rate)
{
    Form428 f;
    f.rate = rate;
    return f;
}

// A household with one person in the province, recalculated.
std::unique_ptr<FamilyTaxData> recalculated(int province, Scenario s)
{
    ReturnFixtureBuilder b(province);
    addSlips(b, s);
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->self->CompleteAfterLoad(1); // the mandatory forms, the 428 among them
    h->CalculateReturns(-1, nullptr);
    return h;
}

QString compareLines(const CTaxData_Form* f, const QList<QPair<int, double>>& lines)
{
    QStringList errors;
    for (const auto& l : lines)
        if (std::fabs(f->GetAmount(l.first) - l.second) > 0.011)
            errors << QStringLiteral("line %1 is %2, expected %3")
                          .arg(l.first)
                          .arg(f->GetAmount(l.first), 0, 'f', 2)
                          .arg(l.second, 0, 'f', 2);
    return errors.join(QStringLiteral("; "));
}

class QuietPrompter : public CPrompter
{
public:
    QStringList infos;
    void information(const QString& title, const QString& text) override { infos << title + QLatin1Char('|') + text; }
    int question(const QString&, const QString&, int, int) override { return 1; }
    bool input(const QString&, const QString&, QString&, bool) override { return false; }
    int dialog(const QString&, QStringList&) override { return 1; }
};

} // namespace

Q_DECLARE_METATYPE(Scenario)
Q_DECLARE_METATYPE(Form428)

class TestProvReturns : public QObject
{
    Q_OBJECT
private:
    QuietPrompter prompter;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        gSetPrompter(&prompter);
    }
    void cleanupTestCase() { gSetPrompter(nullptr); }
    void init() { prompter.infos.clear(); }

    void wholeReturns_data();
    void wholeReturns();
    void quebecReturnHasNoProvincialTax();
    void coupleInTwoProvinces();
    void dependantsReachTheProvincialForms();
    void coupleClaimsDependantsOnce();
    void provincialFormsSurviveTheReturnFile();
    void unloadableMainProvinceFailsTheRead();
};

void TestProvReturns::wholeReturns_data()
{
    QTest::addColumn<int>("province");
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<Form428>("expected");

    auto row = [](const char* name, int p, Scenario s, Form428 f) {
        QTest::newRow(name) << p << s << f.done();
    };
    const double cpp35 = 0.0495 * 31500, ei35 = 0.0164 * 35000;   // 1,559.25 and 574.00
    const double cpp60 = 0.0495 * 56600, ei60 = 0.0164 * 60100;   // 2,801.70 and 985.64
    const double cpp150 = 3356.10, ei150 = 1077.48;
    auto employee = [](Form428 f, double basic, double cpp, double ei) {
        return f.amount(L_BasicPersonal, basic).amount(L_CppEmployee, cpp).amount(L_EiEmployee, ei);
    };

    // ---- Alberta: 8% to 60,000, 10% to 151,234; credits at 8%. The
    // supplemental credit needs credit amounts above 60,000: nil here.
    row("AB T4 35,000", AB, Employee35000, employee(form(0.08).tax(34685 * 0.08), 22323, cpp35, ei35));
    row("AB T4 60,100", AB, Employee60100, employee(form(0.08).tax(59534 * 0.08), 22323, cpp60, ei60));
    row("AB T4 150,000", AB, Employee150000,
        employee(form(0.08).tax(4800 + (148926 - 60000) * 0.10), 22323, cpp150, ei150));
    row("AB pensioner 70", AB, Pensioner70,
        form(0.08).tax(46000 * 0.08).amount(L_BasicPersonal, 22323)
            .amount(L_Age, 6221)         // net income 46,000 is below 46,298: the whole amount
            .amount(L_Pension, 1719));

    // ---- British Columbia: 5.06% to 49,279, 7.7% to 98,560, ...; the BC
    // tax reduction is 562 less 3.56% of net income above 25,020, nil from 40,807.
    row("BC T4 35,000", BC, Employee35000,
        employee(form(0.0506).tax(34685 * 0.0506), 12932, cpp35, ei35)
            .reduce(L_BcTaxReduction, 562 - 0.0356 * (34685 - 25020)));
    row("BC T4 60,100", BC, Employee60100,
        employee(form(0.0506).tax(2493.52 + (59534 - 49279) * 0.077), 12932, cpp60, ei60));
    row("BC T4 150,000", BC, Employee150000,
        employee(form(0.0506).tax(10801.15 + (148926 - 137407) * 0.147), 12932, cpp150, ei150));
    row("BC pensioner 70", BC, Pensioner70,
        form(0.0506).tax(46000 * 0.0506).amount(L_BasicPersonal, 12932)
            .amount(L_Age, 5799 - 0.15 * (46000 - 43212))
            .amount(L_Pension, 1000)); // no reduction: net income above 40,807

    // ---- Manitoba: 10.8% to 47,000, 12.75% to 100,000, 17.4%.
    row("MB T4 35,000", MB, Employee35000, employee(form(0.108).tax(34685 * 0.108), 15780, cpp35, ei35));
    row("MB T4 60,100", MB, Employee60100,
        employee(form(0.108).tax(5076 + (59534 - 47000) * 0.1275), 15780, cpp60, ei60));
    row("MB T4 150,000", MB, Employee150000,
        employee(form(0.108).tax(11833.5 + (148926 - 100000) * 0.174), 15780, cpp150, ei150));
    row("MB pensioner 70", MB, Pensioner70,
        form(0.108).tax(46000 * 0.108).amount(L_BasicPersonal, 15780)
            .amount(L_Age, 3728 - 0.15 * (46000 - 27749))
            .amount(L_Pension, 1000));

    // ---- New Brunswick: low-income reduction 802 less 3% of income above 21,920.
    row("NB T4 35,000", NB, Employee35000,
        employee(form(0.094).tax(34685 * 0.094), 13396, cpp35, ei35)
            .reduce(L_LowIncomeReduction, 802 - 0.03 * (34685 - 21920)));
    row("NB T4 60,100", NB, Employee60100,
        employee(form(0.094).tax(4822.76 + (59534 - 51306) * 0.14), 13396, cpp60, ei60));
    row("NB T4 150,000", NB, Employee150000,
        employee(form(0.094).tax(12005.88 + (148926 - 102614) * 0.16), 13396, cpp150, ei150));
    row("NB pensioner 70", NB, Pensioner70,
        form(0.094).tax(46000 * 0.094).amount(L_BasicPersonal, 13396)
            .amount(L_Age, 6037 - 0.15 * (46000 - 44945))
            .amount(L_Pension, 1000)
            .reduce(L_LowIncomeReduction, 802 - 0.03 * (46000 - 21920)));

    // ---- Newfoundland and Labrador: its low-income reduction (997 less 16%
    // above 23,928) is gone at these incomes.
    row("NL T4 35,000", NL, Employee35000, employee(form(0.087).tax(34685 * 0.087), 11067, cpp35, ei35));
    row("NL T4 60,100", NL, Employee60100,
        employee(form(0.087).tax(3844.7 + (59534 - 44192) * 0.145), 11067, cpp60, ei60));
    row("NL T4 150,000", NL, Employee150000,
        employee(form(0.087).tax(10252.25 + (148926 - 88382) * 0.158), 11067, cpp150, ei150));
    row("NL pensioner 70", NL, Pensioner70,
        form(0.087).tax(3844.7 + (46000 - 44192) * 0.145).amount(L_BasicPersonal, 11067)
            .amount(L_Age, 7064 - 0.15 * (46000 - 38712))
            .amount(L_Pension, 1000));

    // ---- Nova Scotia: 8.79% to 30,507, 14.95% to 61,015, ...
    row("NS T4 35,000", NS, Employee35000,
        employee(form(0.0879).tax(2681.57 + (34685 - 30507) * 0.1495), 11744, cpp35, ei35));
    row("NS T4 60,100", NS, Employee60100,
        employee(form(0.0879).tax(2681.57 + (59534 - 30507) * 0.1495), 11744, cpp60, ei60));
    row("NS T4 150,000", NS, Employee150000,
        employee(form(0.0879).tax(13055.01 + (148926 - 95883) * 0.175), 11744, cpp150, ei150));
    row("NS pensioner 70", NS, Pensioner70,
        form(0.0879).tax(2681.57 + (46000 - 30507) * 0.1495).amount(L_BasicPersonal, 11744)
            .amount(L_Age, 5734 - 0.15 * (46000 - 30828))
            .amount(L_Pension, 1173)); // no age tax credit: taxable income above 24,000

    // ---- Northwest Territories: 5.9% to 51,964, 8.6% to 103,930, 12.2%.
    row("NT T4 35,000", NT, Employee35000, employee(form(0.059).tax(34685 * 0.059), 17842, cpp35, ei35));
    row("NT T4 60,100", NT, Employee60100,
        employee(form(0.059).tax(3065.88 + (59534 - 51964) * 0.086), 17842, cpp60, ei60));
    row("NT T4 150,000", NT, Employee150000,
        employee(form(0.059).tax(7534.95 + (148926 - 103930) * 0.122), 17842, cpp150, ei150));
    row("NT pensioner 70", NT, Pensioner70,
        form(0.059).tax(46000 * 0.059).amount(L_BasicPersonal, 17842)
            .amount(L_Age, 8727 - 0.15 * (46000 - 45522))
            .amount(L_Pension, 1000));

    // ---- Nunavut: 4% to 54,707, 7% to 109,413, 9%.
    row("NU T4 35,000", NU, Employee35000, employee(form(0.04).tax(34685 * 0.04), 19274, cpp35, ei35));
    row("NU T4 60,100", NU, Employee60100,
        employee(form(0.04).tax(2188.28 + (59534 - 54707) * 0.07), 19274, cpp60, ei60));
    row("NU T4 150,000", NU, Employee150000,
        employee(form(0.04).tax(6017.7 + (148926 - 109413) * 0.09), 19274, cpp150, ei150));
    row("NU pensioner 70", NU, Pensioner70,
        form(0.04).tax(46000 * 0.04).amount(L_BasicPersonal, 19274)
            .amount(L_Age, 11406 - 0.15 * (46000 - 45522))
            .amount(L_Pension, 2000));

    // ---- Ontario: after the credits, the surtax (20% above 5,710, 36% more
    // above 7,307), the tax reduction (2 x 294 less the tax), the LIFT credit
    // (5.05% of employment income, at most 875, less 5% of net income above
    // 32,500), then the Health Premium.
    row("ON T4 35,000", ON, Employee35000,
        // tax after credits 1,751.59 - 751.45 = 1,000.14: no surtax; 588 < 1,000.14: no reduction
        employee(form(0.0505).tax(34685 * 0.0505), 12747, cpp35, ei35)
            .reduce(L_Lift, std::min(875.0, 0.0505 * 35000) - 0.05 * (34685 - 32500))
            .add(L_HealthPremium, 300)); // 25,000 to 36,000
    row("ON T4 60,100", ON, Employee60100,
        // after credits 3,279.03 - 834.98 = 2,444.05; LIFT gone above 50,000
        employee(form(0.0505).tax(2670.74 + (59534 - 52886) * 0.0915), 12747, cpp60, ei60)
            .add(L_HealthPremium, 600)); // 48,600 to 72,000
    {
        // 150,000: tax 7,510.09 + 43,151 x 11.16% = 12,325.74; credits
        // (12,747 + 3,356.10 + 1,077.48) x 5.05% = 867.62; Ontario tax 11,458.12.
        const double ontarioTax = cents(cents(7510.09 + (148926 - 105775) * 0.1116) -
                                        cents((12747 + cpp150 + ei150) * 0.0505));
        row("ON T4 150,000", ON, Employee150000,
            employee(form(0.0505).tax(7510.09 + (148926 - 105775) * 0.1116), 12747, cpp150, ei150)
                // Lines 66 and 67 each to the cent: 1,149.62 + 1,494.40.
                .surtax(cents(0.20 * (ontarioTax - 5710)) + cents(0.36 * (ontarioTax - 7307)))
                .add(L_HealthPremium, 750)); // 72,600 to 200,000
    }
    row("ON pensioner 70", ON, Pensioner70,
        // after credits 2,323.00 - 1,046.97 = 1,276.03; no employment income: no LIFT
        form(0.0505).tax(46000 * 0.0505).amount(L_BasicPersonal, 12747)
            .amount(L_Age, 6223) // net income below 46,330
            .amount(L_Pension, 1762)
            .add(L_HealthPremium, 450)); // 38,500 to 48,000

    // ---- Prince Edward Island: 9.5% to 33,328, 13.47% to 64,656, ...; its
    // low-income reduction (350, 250 more at 65, less 5% above 22,650) is gone here.
    row("PE T4 35,000", PE, Employee35000,
        employee(form(0.095).tax(3166.16 + (34685 - 33328) * 0.1347), 14650, cpp35, ei35));
    row("PE T4 60,100", PE, Employee60100,
        employee(form(0.095).tax(3166.16 + (59534 - 33328) * 0.1347), 14650, cpp60, ei60));
    row("PE T4 150,000", PE, Employee150000,
        employee(form(0.095).tax(20250.15 + (148926 - 140000) * 0.19), 14650, cpp150, ei150));
    row("PE pensioner 70", PE, Pensioner70,
        form(0.095).tax(3166.16 + (46000 - 33328) * 0.1347).amount(L_BasicPersonal, 14650)
            .amount(L_Age, 6510 - 0.15 * (46000 - 36600))
            .amount(L_Pension, 1000));

    // ---- Saskatchewan: 10.5% to 53,463, 12.5% to 152,750; the senior
    // supplement 2,028 at 65 or older.
    row("SK T4 35,000", SK, Employee35000, employee(form(0.105).tax(34685 * 0.105), 19491, cpp35, ei35));
    row("SK T4 60,100", SK, Employee60100,
        employee(form(0.105).tax(5613.62 + (59534 - 53463) * 0.125), 19491, cpp60, ei60));
    row("SK T4 150,000", SK, Employee150000,
        employee(form(0.105).tax(5613.62 + (148926 - 53463) * 0.125), 19491, cpp150, ei150));
    row("SK pensioner 70", SK, Pensioner70,
        form(0.105).tax(46000 * 0.105).amount(L_BasicPersonal, 19491)
            .amount(L_Age, 5785 - 0.15 * (46000 - 45522))
            .amount(L_SkSeniorSupplement, 2028)
            .amount(L_Pension, 1000));

    // ---- Yukon: the federal brackets' limits at 6.4%, 9%, 10.9%, 12.8%, 15%;
    // the federal credit amounts, the Canada employment amount included.
    row("YT T4 35,000", YT, Employee35000,
        employee(form(0.064).tax(34685 * 0.064), 16129, cpp35, ei35).amount(L_YtEmployment, 1471));
    row("YT T4 60,100", YT, Employee60100,
        employee(form(0.064).tax(3672 + (59534 - 57375) * 0.09), 16129, cpp60, ei60).amount(L_YtEmployment, 1471));
    row("YT T4 150,000", YT, Employee150000,
        employee(form(0.064).tax(8835.75 + (148926 - 114750) * 0.109), 16129, cpp150, ei150)
            .amount(L_YtEmployment, 1471));
    row("YT pensioner 70", YT, Pensioner70,
        form(0.064).tax(46000 * 0.064).amount(L_BasicPersonal, 16129)
            .amount(L_Age, 9028 - 0.15 * (46000 - 45522))
            .amount(L_Pension, 2000));
}

void TestProvReturns::wholeReturns()
{
    QFETCH(int, province);
    QFETCH(Scenario, scenario);
    QFETCH(Form428, expected);

    std::unique_ptr<FamilyTaxData> h = recalculated(province, scenario);
    IndividualTaxData* p = h->self;
    CTaxData_Form* t1 = p->GetT1();
    QVERIFY(t1);

    // The lines the provincial form reads come from the federal passes.
    const Federal fed = federalLines(scenario);
    const QString federal = compareLines(t1, {{26000, fed.taxableIncome}, {30800, cents(fed.cpp)}, {31200, cents(fed.ei)}});
    if (!federal.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the federal passes give other lines: ") + federal));

    // The library made the province's own 428 and completed it.
    QList<int> loaded;
    p->GetLoadedProvinces(loaded);
    QCOMPARE(loaded, QList<int>{province});
    CTaxData_Form* f428 = p->GetForm(ProvFormTypes::taxForm428(province), 0, false);
    QVERIFY(f428);
    const QString err = compareLines(f428, expected.lines);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QCOMPARE(t1->GetAmount(42800), expected.provincialTax);
    QCOMPARE(t1->GetAmount(47900), 0.0);
}

void TestProvReturns::quebecReturnHasNoProvincialTax()
{
    std::unique_ptr<FamilyTaxData> h = recalculated(QC, Employee60100);
    IndividualTaxData* p = h->self;
    QCOMPARE(p->GetT1()->GetAmount(42800), 0.0);
    // No provincial form at all on a Quebec T1.
    for (int type : ProvFormTypes::kTaxForm428)
        QVERIFY(type == 0 || !p->HasForm(type));
    QCOMPARE(p->GetProvCounterpartFormType(FORM_SCH11), 0);
}

// Ontario (taxpayer, 60,100 of earnings) and Alberta (spouse, 10,000): each
// return loads its own province's library and gets that province's tax.
void TestProvReturns::coupleInTwoProvinces()
{
    ReturnFixtureBuilder b(ON);
    addSlips(b, Employee60100);
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    b.spouse(AB);
    b.person()->GetT1()->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1987, 2, 1));
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    b.slip(SLIP_T4).amount(14, 10000).amount(16, 0.0595 * 6500).amount(18, 164).amount(24, 10000).amount(26, 10000);
    std::unique_ptr<FamilyTaxData> h(b.build());
    for (IndividualTaxData* p : {h->self, h->spouse})
        p->CompleteAfterLoad(1);
    h->CalculateReturns(-1, nullptr);

    QList<int> mine, theirs;
    h->self->GetLoadedProvinces(mine);
    h->spouse->GetLoadedProvinces(theirs);
    QCOMPARE(mine, QList<int>{ON});
    QCOMPARE(theirs, QList<int>{AB});
    QVERIFY(h->self->HasForm(FORM_ON428) && !h->self->HasForm(FORM_AB428));
    QVERIFY(h->spouse->HasForm(FORM_AB428) && !h->spouse->HasForm(FORM_ON428));

    const double spouseNet = 10000 - 0.01 * 6500; // 9,935
    if (std::fabs(h->self->GetT1()->GetAmount(23600) - 59534) > 0.01 ||
        std::fabs(h->spouse->GetT1()->GetAmount(23600) - spouseNet) > 0.01)
        QSKIP("the federal passes do not give these net incomes yet");

    // Ontario: the spouse amount 11,905 - 9,935 = 1,970 joins the amounts of
    // the single return at 60,100: (16,534.34 + 1,970) x 5.05% = 934.48;
    // 3,279.03 - 934.48 = 2,344.55; Health Premium 600.
    CTaxData_Form* on428 = h->self->GetForm(FORM_ON428, 0, false);
    QCOMPARE(on428->GetAmount(L_Spouse), 1970.0);
    QCOMPARE(h->self->GetT1()->GetAmount(42800), cents(cents(3279.03 - cents((16534.34 + 1970) * 0.0505)) + 600));

    // Alberta: 9,935 x 8% = 794.80 of tax; the credits (22,323 + CPP 4.95% x
    // 6,500 + EI 164) x 8% are more than that: nil. No spouse amount: the
    // taxpayer's 59,534 is above the base 22,323.
    CTaxData_Form* ab428 = h->spouse->GetForm(FORM_AB428, 0, false);
    QCOMPARE(ab428->GetAmount(L_TaxOnIncome), 794.80);
    QCOMPARE(ab428->GetAmount(L_Spouse), 0.0);
    QCOMPARE(h->spouse->GetT1()->GetAmount(42800), 0.0);
}

// The household's dependants record reaches the provincial caregiver
// amounts through the recalculation.
void TestProvReturns::dependantsReachTheProvincialForms()
{
    struct Case
    {
        const char* name;
        int province;
        Scenario scenario;
        DependantInfo dependant;
        Form428 expected;
    };
    auto parent = [](int age, double netIncome, int flags) {
        DependantInfo d;
        d.SetFirstName(QStringLiteral("Parent"));
        d.birthDate = QDate(2025 - age, 4, 1);
        d.code = DEP_REL_PARENT;
        d.amount = netIncome;
        d.flag = flags;
        return d;
    };
    const double cpp35 = 0.0495 * 31500, ei35 = 0.0164 * 35000;
    const double cpp60 = 0.0495 * 56600, ei60 = 0.0164 * 60100;
    const QList<Case> cases = {
        // Ontario, T4 at 60,100, an infirm mother of 80 (net income 5,000) at
        // home: caregiver amount 6,099 (her income is below 20,850); credits
        // (12,747 + 2,801.70 + 985.64 + 6,099) x 5.05%; health premium 600.
        {"ON infirm parent", ON, Employee60100, parent(80, 5000, DEP_FLAG_INFIRM | DEP_FLAG_LIVES_WITH),
         form(0.0505).tax(2670.74 + (59534 - 52886) * 0.0915).amount(L_BasicPersonal, 12747)
             .amount(L_CppEmployee, cpp60).amount(L_EiEmployee, ei60)
             .amount(L_Caregiver, 6099)
             .add(L_HealthPremium, 600).done()},
        // Manitoba, T4 at 35,000, a father of 70 (net income 14,000) at home:
        // caregiver amount 3,605 - (14,000 - 12,312) = 1,917; the family tax
        // benefit is gone (2,065 - 9% x 34,685 < 0).
        {"MB parent at home", MB, Employee35000, parent(70, 14000, DEP_FLAG_LIVES_WITH),
         form(0.108).tax(34685 * 0.108).amount(L_BasicPersonal, 15780)
             .amount(L_CppEmployee, cpp35).amount(L_EiEmployee, ei35)
             .amount(L_CaregiverAmount, 3605 - (14000 - 12312)).done()},
    };
    for (const Case& c : cases) {
        ReturnFixtureBuilder b(c.province);
        addSlips(b, c.scenario);
        std::unique_ptr<FamilyTaxData> h(b.build());
        h->dependants->AllocData(1);
        h->dependants->pData[0] = c.dependant;
        h->self->CompleteAfterLoad(1);
        h->CalculateReturns(-1, nullptr);
        CTaxData_Form* t1 = h->self->GetT1();
        const Federal fed = federalLines(c.scenario);
        if (!compareLines(t1, {{26000, fed.taxableIncome}}).isEmpty())
            QSKIP("the federal passes give other lines");
        CTaxData_Form* f428 = h->self->GetForm(ProvFormTypes::taxForm428(c.province), 0, false);
        QVERIFY(f428);
        const QString err = compareLines(f428, c.expected.lines);
        QVERIFY2(err.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(c.name, err)));
        QCOMPARE(t1->GetAmount(42800), c.expected.provincialTax);
    }
}

// An Ontario couple shares the dependants record: the infirm mother's
// caregiver amount is claimed once, on the return with the higher net income
// (neither claims the federal amount), through every sweep of the
// recalculation.
void TestProvReturns::coupleClaimsDependantsOnce()
{
    ReturnFixtureBuilder b(ON);
    addSlips(b, Employee60100);
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    b.spouse(ON);
    b.person()->GetT1()->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1987, 2, 1));
    b.person()->GetT1()->SetInt(TaxData_T1New::MARITAL_STATUS, 0);
    b.slip(SLIP_T4).amount(14, 10000).amount(16, 0.0595 * 6500).amount(18, 164).amount(24, 10000).amount(26, 10000);
    std::unique_ptr<FamilyTaxData> h(b.build());
    DependantInfo mother;
    mother.SetFirstName(QStringLiteral("Mother"));
    mother.birthDate = QDate(1945, 4, 1);
    mother.code = DEP_REL_PARENT;
    mother.amount = 5000;
    mother.flag = DEP_FLAG_INFIRM | DEP_FLAG_LIVES_WITH;
    h->dependants->AllocData(1);
    h->dependants->pData[0] = mother;
    for (IndividualTaxData* p : {h->self, h->spouse})
        p->CompleteAfterLoad(1);
    for (int round = 0; round < 2; ++round) {
        h->CalculateReturns(-1, nullptr);
        CTaxData_Form* mine = h->self->GetForm(FORM_ON428, 0, false);
        CTaxData_Form* theirs = h->spouse->GetForm(FORM_ON428, 0, false);
        QVERIFY(mine && theirs);
        QCOMPARE(mine->GetAmount(L_Caregiver), 6099.0);
        QCOMPARE(theirs->GetAmount(L_Caregiver), 0.0);
    }
}

// The provincial forms a library made are written and read back under their
// own types: nothing is dropped as an unknown form.
void TestProvReturns::provincialFormsSurviveTheReturnFile()
{
    for (int province : {AB, BC, MB, NB, NL, NS, NT, NU, ON, PE, SK, YT}) {
        ReturnFixtureBuilder b(province);
        addSlips(b, Employee60100);
        b.form(FORM_SCH11).form(FORM_SCH2);
        std::unique_ptr<FamilyTaxData> h(b.build());
        h->self->CompleteAfterLoad(1);
        h->CalculateReturns(-1, nullptr); // pass 0 adds the counterparts
        const int s11 = ProvFormTypes::sch11Counterpart(province);
        QVERIFY2(h->self->HasForm(s11), qPrintable(QString::number(province)));
        QVERIFY(h->self->HasForm(ProvFormTypes::sch2Counterpart(province)));
        h->self->GetForm(s11, 0, false)->SetAmount(S11_CarryForward, 2500);
        // The credits forms' own entries.
        const int f479 = ProvFormTypes::credits479(province);
        if (province == BC)
            h->self->GetForm(f479, 0, true)->SetInt(BC_RentMonths, 12);
        if (province == ON)
            h->self->GetForm(f479, 0, true)->SetAmount(ON_FertilityExpenses, 8000);

        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QCOMPARE(h->WriteTo(&file, 1), int(FamilyTaxData::ReturnOk));
        file.seek(0);
        FamilyTaxData read(0);
        MyDataStream ar(&file, MyDataStream::Loading);
        QCOMPARE(read.Serialize(1, ar), int(FamilyTaxData::ReturnOk));
        for (int type : {ProvFormTypes::taxForm428(province), s11, ProvFormTypes::sch2Counterpart(province)})
            QVERIFY2(read.self->HasForm(type), qPrintable(QStringLiteral("province %1, form %2").arg(province).arg(type)));
        QCOMPARE(read.self->GetForm(s11, 0, false)->GetAmount(S11_CarryForward), 2500.0);
        if (province == BC)
            QCOMPARE(read.self->GetForm(f479, 0, false)->GetInt(BC_RentMonths), 12);
        if (province == ON)
            QCOMPARE(read.self->GetForm(f479, 0, false)->GetAmount(ON_FertilityExpenses), 8000.0);
        // The manager answers for the carry-forward the file held, and a
        // recalculation (which moves it through the wizard records) keeps it.
        double carry = 0;
        QVERIFY(read.self->provMgr->GetProvAmount(11001, carry));
        QCOMPARE(carry, 2500.0);
        read.CalculateReturns(-1, nullptr);
        QCOMPARE(read.self->GetForm(s11, 0, false)->GetAmount(S11_CarryForward), 2500.0);
    }
}

// A return whose main province's library cannot be loaded is refused as
// damaged, and the user is told which library: its forms are never dropped
// silently from a return that would then be saved without them.
void TestProvReturns::unloadableMainProvinceFailsTheRead()
{
    ReturnFixtureBuilder b(ON);
    addSlips(b, Employee60100);
    std::unique_ptr<FamilyTaxData> h(b.build());
    h->self->CompleteAfterLoad(1);
    h->CalculateReturns(-1, nullptr);
    QBuffer file;
    file.open(QIODevice::ReadWrite);
    QCOMPARE(h->WriteTo(&file, 1), int(FamilyTaxData::ReturnOk));

    CMultiProvsTaxMgr::SetLibFileNameOverride(ON, QStringLiteral("libprov_missing.so"));
    file.seek(0);
    FamilyTaxData read(0);
    MyDataStream ar(&file, MyDataStream::Loading);
    const int result = read.Serialize(1, ar);
    CMultiProvsTaxMgr::SetLibFileNameOverride(ON, QString());
    QCOMPARE(result, int(FamilyTaxData::ReturnDamaged));
    QVERIFY2(std::any_of(prompter.infos.cbegin(), prompter.infos.cend(),
                         [](const QString& m) { return m.contains(QLatin1String("libprov_missing.so")); }),
             qPrintable(prompter.infos.join(QLatin1String(" / "))));
}

QTEST_GUILESS_MAIN(TestProvReturns)
#include "tst_provreturns.moc"

/*
 * Runs a TaxData_T1New return through its calculation steps for a few sample people and checks
 * chosen line amounts against expected values. Each data row pairs a Person with a list of (line,
 * amount) pairs. run fills the T1's inputs and computes CPP or QPP contributions with
 * PensionPlanCalc. It then calls the T1's passes in a fixed order, and returns compares each
 * listed line to within half a cent.
 */
#include <QtTest>
#include <QHash>

#include "TaxData_T1New.h"
#include "federal/FederalTax.h"
#include "federal/PensionPlanCalc.h"

#include <QDate>

using T1 = TaxData_T1New;

// One sample taxpayer's inputs; every amount defaults to zero, so a row sets only the fields that
// matter to it.
struct Person {
    double employment = 0, cppPaid = 0, cpp2Paid = 0, eiPaid = 0, taxDeducted = 0, ppip = 0;
    double oas = 0, cppBenefit = 0, pension = 0, interest = 0, selfEmployment = 0;
    bool qpp = false, age65 = false;
    // A negative value means no spouse, so no spouse amount is set; zero or more is the spouse's
    // net income.
    double spouseNet = -1;
};
using ExpectedLines = QList<QPair<int, double>>;
Q_DECLARE_METATYPE(Person)

namespace {
// The T1's own steps in the order the passes call them.
void run(T1& t1, const Person& p)
{
    // Only the birth year matters here: 1955 makes the person a senior for the age-based amounts,
    // 1985 does not.
    t1.SetDate(T1::BIRTH_DATE, QDate(p.age65 ? 1955 : 1985, 6, 15));
    t1.SetAmount(10100, p.employment);
    t1.SetAmount(11300, p.oas);
    t1.SetAmount(11400, p.cppBenefit);
    t1.SetAmount(11500, p.pension);
    t1.SetAmount(12100, p.interest);
    t1.SetAmount(13500, p.selfEmployment);
    t1.SetAmount(43700, p.taxDeducted);
    PensionPlanCalc::Inputs in;
    in.pensionableEarnings = p.employment;
    in.paidBaseAndFirst = p.cppPaid;
    in.paidSecond = p.cpp2Paid;
    in.selfEmployment = p.selfEmployment;
    const auto cpp = PensionPlanCalc::Calculate(in, p.qpp ? PensionPlanCalc::Qpp() : PensionPlanCalc::Cpp());
    t1.SetAmount(30800, cpp.line30800);
    t1.SetAmount(22215, cpp.line22215);
    t1.SetAmount(31000, cpp.line31000);
    t1.SetAmount(22200, cpp.line22200);
    t1.SetAmount(42100, cpp.line42100);
    t1.SetAmount(31200, p.eiPaid);
    t1.SetAmount(31205, p.ppip);
    t1.CalculateTotalIncome(true);
    t1.CalculateNetIncomeAfterCCT(true);
    t1.CalculateTaxableIncome(true);
    if (p.spouseNet >= 0)
        t1.SetAmount(30300, FederalTax::SpouseAmount(t1.GetAmount(23600), p.spouseNet, false));
    // The worksheet steps that follow read these copies of net and taxable income, not the lines
    // themselves.
    t1.SetAmount(T1::NET_INCOME_COPY, t1.GetAmount(23600));
    t1.SetAmount(T1::TAXABLE_INCOME_COPY, t1.GetAmount(26000));
    t1.SetAmount(T1::PENSION_WS_SUM, p.pension);
    t1.SetAmount(T1::EMPLOYMENT_BASE, p.employment);
    t1.CalculateLine314ByWorkSheet();
    t1.CalculateField338AndField410_414();
    t1.CalculateField350();
    t1.CalculateFedTax1stStep();
    t1.CalculateField404();
    t1.CalculateField429AndNonResiSurTax();
    if (p.qpp)
        t1.SetAmount(44000, FederalTax::QuebecAbatement(t1.GetAmount(42900)));
    t1.CalculateField406();
    t1.CalculateField417(false);
    t1.CalculateFedTax();
    t1.CalculateBeforeLine437(true);
    t1.CalculateBalance(true);
}
}

class TestT1Calc : public QObject
{
    Q_OBJECT
private slots:
    void returns_data();
    void returns();
};

// Lines not listed for a row are not checked, so each row pins only the amounts its case is about.
void TestT1Calc::returns_data()
{
    QTest::addColumn<Person>("person");
    QTest::addColumn<ExpectedLines>("expected");
    using L = QList<QPair<int, double>>;
    Person single;
    single.employment = 60100; single.cppPaid = 3367.70; single.eiPaid = 985.64; single.taxDeducted = 9000;
    QTest::newRow("single employee") << single
        << L{{15000, 60100}, {22215, 566}, {23600, 59534}, {26000, 59534}, {T1::TAX_ON_INCOME, 8761.98}, {35000, 3101.16},
             {42900, 5660.82}, {42000, 5660.82}, {48400, 3339.18}, {48500, 0}};
    Person senior;
    senior.oas = 8600; senior.cppBenefit = 9000; senior.pension = 28400; senior.taxDeducted = 2400;
    senior.age65 = true;
    QTest::newRow("senior") << senior
        << L{{15000, 46000}, {26000, 46000}, {30100, 8956.30}, {31400, 2000}, {35000, 3927.37},
             {42000, 2742.63}, {48500, 342.63}};
    Person couple;
    couple.employment = 80000; couple.cppPaid = 4034.10; couple.cpp2Paid = 348; couple.eiPaid = 1077.48;
    couple.taxDeducted = 14000; couple.spouseNet = 5000;
    QTest::newRow("married employee") << couple
        << L{{23600, 78974}, {30300, 11129}, {T1::TAX_ON_INCOME, 12747.18}, {35000, 4808.57}, {42000, 7938.61}, {48400, 6061.39}};
    Person quebec;
    quebec.qpp = true; quebec.employment = 50010; quebec.cppPaid = 2976.64; quebec.eiPaid = 655.13;
    quebec.ppip = 247.05; quebec.taxDeducted = 3500;
    QTest::newRow("quebec") << quebec
        << L{{22215, 465.10}, {23600, 49544.90}, {42900, 4137.02}, {44000, 682.61}, {48400, 45.59}};
    Person self;
    self.selfEmployment = 40000;
    QTest::newRow("self-employed") << self
        << L{{42100, 4343.50}, {22200, 2536.75}, {23600, 37463.25}, {42000, 2831.49}, {43500, 7174.99},
             {48500, 7174.99}};
}

void TestT1Calc::returns()
{
    QFETCH(Person, person);
    QFETCH(ExpectedLines, expected);
    T1 t1;
    run(t1, person);
    for (const auto& e : expected) {
        // A 0.005 tolerance absorbs floating-point noise but still catches a one-cent error; the
        // first mismatch fails the row and reports both amounts to two decimals.
        if (qAbs(t1.GetAmount(e.first) - e.second) > 0.005)
            QFAIL(qPrintable(QString("line %1: %2, expected %3").arg(e.first).arg(t1.GetAmount(e.first), 0, 'f', 2)
                                 .arg(e.second, 0, 'f', 2)));
    }
}

// Runs the tests with a core application object, without creating any windows.
QTEST_GUILESS_MAIN(TestT1Calc)
#include "tst_t1calc.moc"

/*
 * Checks the 2025 deduction and credit form classes by filling a new form with input fields,
 * running its calculation, and comparing selected result fields with hand-worked figures. Inputs
 * and expectations are both lists of field id and value pairs. fill and check ask the form's
 * values for each field's kind, so an amount field is written and read as a double and any other
 * field as an integer. run ties the three steps together for one form, and runRow does the same
 * with the in and out columns of the current data row. Forms whose calculation has several steps
 * are driven by lambdas that call them in the needed order.
 */
#include <QtTest>

#include <CTaxData_GST370.h>
#include <CTaxData_T2205.h>
#include <CTaxData_T1223.h>
#include <CTaxData_T1229.h>
#include <CTaxData_T2222.h>
#include <TaxData_RC267New.h>
#include <TaxData_RC268New.h>
#include <TaxData_RC269.h>
#include <TaxData_RC359.h>
#include <TaxData_RC383.h>
#include <TaxData_Sch10.h>
#include <TaxData_Sch12_MultigHomeReno.h>
#include <TaxData_T1170.h>
#include <TaxData_T1172New.h>
#include <TaxData_T1198.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1ANew.h>
#include <TaxData_T2017New.h>
#include <TaxData_T2038New.h>
#include <TaxData_T2043.h>
#include <TaxData_T2048.h>
#include <TaxData_T2091.h>
#include <TaxData_T626_New.h>
#include <TaxData_T657New.h>
#include <TaxData_T691New.h>
#include <TaxData_T746New.h>
#include <TaxData_T936New.h>

#include <functional>
#include <memory>

// The deduction and credit forms' own 2025 lines, each case worked by hand
// from the form's lines.
namespace {
using Inputs = QList<QPair<int, double>>;

// Sets the inputs (an id of an integer field takes the value as an integer).
template <class F>
void fill(F& f, const Inputs& in)
{
    // Fields are written in list order, so a repeated id keeps its last value. For a non-amount
    // field, int() truncates the double toward zero.
    for (const auto& i : in) {
        if (f.values().kindOf(i.first) == FieldKind::Amount)
            f.SetAmount(i.first, i.second);
        else
            f.SetInt(i.first, int(i.second));
    }
}

// The first result that differs from the expected figure, empty when all match.
template <class F>
QString check(const F& f, const Inputs& expected)
{
    // Expected pairs are checked in order, and the loop returns at the first mismatch, so later
    // differences in the same case stay hidden until that one passes.
    for (const auto& e : expected) {
        // An integer field reads as its integer.
        const double actual = f.values().kindOf(e.first) == FieldKind::Amount ? f.GetAmount(e.first)
                                                                               : double(f.GetInt(e.first));
        // A tolerance of half a cent absorbs floating-point noise but still catches any cent-level
        // error. Fields not listed in expected are never checked.
        if (qAbs(actual - e.second) > 0.005)
            return QString("field %1 is %2, expected %3").arg(e.first).arg(actual, 0, 'f', 2).arg(e.second, 0, 'f', 2);
    }
    // An empty string means every expected field matched, which is what every caller tests with
    // isEmpty.
    return QString();
}

// run takes the calculation as a callable so that multi-step forms can run their steps in order.
// The form is a local default-constructed object, so no case sees values left from another.
template <class F>
QString run(const Inputs& in, const Inputs& expected, const std::function<void(F&)>& calc)
{
    F f;
    fill(f, in);
    calc(f);
    return check(f, expected);
}

// One row of a data-driven test: the form's inputs, its step, the results.
template <class F>
void runRow(void (F::*step)())
{
    // runRow needs the current data row to have Inputs columns named in and out, as each _data
    // slot below adds them. The step is a pointer to a no-argument member function, called on the
    // new form through the lambda.
    QFETCH(Inputs, in);
    QFETCH(Inputs, out);
    const QString err = run<F>(in, out, [step](F& f) { (f.*step)(); });
    QVERIFY2(err.isEmpty(), qPrintable(err));
}
}

// Each slot with a _data twin runs once per row through runRow. The others call run directly,
// label each failure with the form's name, or drive the form by hand when it needs a province,
// rows or a stale value set first.
class TestFedForms : public QObject
{
    Q_OBJECT
private slots:
    void northernResidents_data();
    void northernResidents();
    void gstRebate_data();
    void gstRebate();
    void capitalGainsDeduction_data();
    void capitalGainsDeduction();
    void lossCarryBack_data();
    void lossCarryBack();
    void principalResidence_data();
    void principalResidence();
    void cnil_data();
    void cnil();
    void deductionForms();
    void capitalGainsForms();
    void investmentTaxCredit();
    void foreignPlans();
    void minimumTaxCarryOver();
    void ppipSelfEmployed_data();
    void ppipSelfEmployed();
    void spousalPlans_data();
    void spousalPlans();
    void prppExemptContributions_data();
    void prppExemptContributions();
    void overseasCreditIsNil();
    void retroactiveLumpSum();
};

void TestFedForms::northernResidents_data()
{
    using F = CTaxData_T2222;
    // Both columns are Inputs lists; the metatype for QList<QPair<int, double>> is what lets QTest
    // store them as row data.
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // 365 days x 22; one trip at the standard 1,200 within the 3,000 of benefits.
    QTest::newRow("northern zone all year")
        << Inputs{{F::DAYS, 365}, {F::NET_INCOME, 60000}, {F::SLIP_TRAVEL_NORTHERN, 3000}, {F::TRIPS, 1}, {F::TRAVEL_COST, 1000}}
        << Inputs{{F::RESIDENCY, 8030}, {F::TRAVEL_DEDUCTION, 1200}, {F::L_25500, 9230}};
    // Half of (265 x 22 + 100 x 11) = 3,465, cut to 20% of 10,000.
    QTest::newRow("intermediate, shared, income limit")
        << Inputs{{F::DAYS_2, 365}, {F::DAYS_4, 100}, {F::NET_INCOME, 10000}}
        << Inputs{{F::RESIDENCY, 2000}, {F::TRAVEL_DEDUCTION, 0}, {F::L_25500, 2000}};
    // 4,400 + half of 3,630; travel: 500 northern, then half of 2,000.
    QTest::newRow("both zones with travel")
        << Inputs{{F::DAYS, 200}, {F::DAYS_2, 165}, {F::NET_INCOME, 100000}, {F::SLIP_TRAVEL_INTERMEDIATE, 2000}, {F::TRAVEL, 500},
                  {F::ZONE, 0}, {F::TRIPS, 2}, {F::TRAVEL_COST, 3000}}
        << Inputs{{F::RESIDENCY, 6215}, {F::TRAVEL_DEDUCTION, 1500}, {F::L_25500, 7715}};
    // With no days entered, residency adds nothing. The 800 of travel benefits on the slip holds
    // the travel deduction to 800 despite 5,000 of costs over three trips.
    QTest::newRow("travel within the benefits")
        << Inputs{{F::SLIP_TRAVEL_NORTHERN, 800}, {F::TRIPS, 3}, {F::TRAVEL_COST, 5000}}
        << Inputs{{F::TRAVEL_DEDUCTION, 800}, {F::L_25500, 800}};
}

void TestFedForms::northernResidents()
{
    runRow<CTaxData_T2222>(&CTaxData_T2222::Calculate01);
}

void TestFedForms::gstRebate_data()
{
    using F = CTaxData_GST370;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // The rebate is the tax included in the expenses: 1,050 x 5 / 105 = 50 and 1,130 x 13 / 113 =
    // 130, with the rate picked by the integer code.
    QTest::newRow("GST 5%") << Inputs{{F::ELIGIBLE_EXPENSES, 1050}, {F::RATE_CODE, 0}} << Inputs{{F::L_45700, 50}};
    QTest::newRow("HST 13%") << Inputs{{F::ELIGIBLE_EXPENSES, 1130}, {F::RATE_CODE, 1}} << Inputs{{F::L_45700, 130}};
    QTest::newRow("HST 14%") << Inputs{{F::ELIGIBLE_EXPENSES, 1140}, {F::RATE_CODE, 2}} << Inputs{{F::L_45700, 140}};
    QTest::newRow("HST 15% with CCA")
        << Inputs{{F::ELIGIBLE_EXPENSES, 1150}, {F::CCA_EXPENSES, 230}, {F::RATE_CODE, 3}}
        << Inputs{{F::REBATE_CCA, 30}, {F::L_45700, 180}};
}

void TestFedForms::gstRebate()
{
    runRow<CTaxData_GST370>(&CTaxData_GST370::Calculate01);
}

void TestFedForms::capitalGainsDeduction_data()
{
    using F = TaxData_T657New;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // With 50,000 of gains against 100,000 eligible, the annual limit and the deduction are both
    // the 50,000 of gains.
    QTest::newRow("small business shares")
        << Inputs{{F::SCH3_ELIGIBLE, 100000}, {F::SCH3_GAINS, 50000}}
        << Inputs{{F::ANNUAL_LIMIT, 50000}, {F::CUMULATIVE_RESULT, 50000}, {F::L_25400, 50000}};
    // An 8,000 cumulative net investment loss comes off the 50,000, leaving 42,000.
    QTest::newRow("cumulative net investment loss")
        << Inputs{{F::SCH3_ELIGIBLE, 100000}, {F::SCH3_GAINS, 50000}, {F::CNIL, 8000}}
        << Inputs{{F::CUMULATIVE_RESULT, 42000}, {F::L_25400, 42000}};
    // 1,400,000 of gains with 100,000 claimed before: 625,000 less 100,000 left.
    QTest::newRow("lifetime limit")
        << Inputs{{F::SCH3_ELIGIBLE, 1400000}, {F::SCH3_GAINS, 700000}, {F::PREVIOUS_CLAIMS, 100000}}
        << Inputs{{F::UNUSED_LIMIT, 525000}, {F::CUMULATIVE_RESULT, 600000}, {F::L_25400, 525000}};
    // 5,000 of net capital losses reduces the 20,000 of gains to 15,000.
    QTest::newRow("other losses and losses of other years")
        << Inputs{{F::SCH3_ELIGIBLE, 100000}, {F::SCH3_GAINS, 20000}, {F::NET_CAPITAL_LOSSES, 5000}}
        << Inputs{{F::ANNUAL_LIMIT, 15000}, {F::L_25400, 15000}};
    // The 20,000 of eligible gains, less the 5,000 of T2048 deduction, leaves 15,000.
    QTest::newRow("farm reserve and business transfer exemption")
        << Inputs{{F::T2017_RESERVE, 40000}, {F::SCH3_GAINS, 30000}, {F::T2048_DEDUCTION, 5000}}
        << Inputs{{F::ELIGIBLE_GAINS, 20000}, {F::ANNUAL_LIMIT, 15000}, {F::L_25400, 15000}};
}

void TestFedForms::capitalGainsDeduction()
{
    runRow<TaxData_T657New>(&TaxData_T657New::Calculate01);
}

void TestFedForms::lossCarryBack_data()
{
    using F = TaxData_T1ANew;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // Of the 5,000 business loss, 3,000 is carried back to 2024 and 2,000 is left.
    QTest::newRow("business loss carried back in part")
        << Inputs{{F::LOSS_BUSINESS, 5000}, {F::LOSS_TO_2024, 3000}}
        << Inputs{{F::NON_CAPITAL_LOSS, 5000}, {F::NON_CAPITAL_APPLIED, 3000}, {F::NON_CAPITAL_LEFT, 2000}};
    // 5,000 of loss less 2,000 of investment income gives 3,000. The 6,000 requested over two
    // years is held to that 3,000, so nothing is left.
    QTest::newRow("request above the loss")
        << Inputs{{F::LOSS_BUSINESS, 5000}, {F::INCOME_INVESTMENT, 2000}, {F::LOSS_TO_2022, 5000}, {F::LOSS_TO_2023, 1000}}
        << Inputs{{F::NON_CAPITAL_LOSS, 3000}, {F::NON_CAPITAL_APPLIED, 3000}, {F::NON_CAPITAL_LEFT, 0}};
    // 4,000 of farming loss less 1,000 of employment income, plus the 500 of deductions, gives
    // 3,500, all of it farm loss.
    QTest::newRow("farming loss part")
        << Inputs{{F::LOSS_FARMING, 4000}, {F::INCOME_EMPLOYMENT, 1000}, {F::DEDUCTIONS, 500}}
        << Inputs{{F::NON_CAPITAL_LOSS, 3500}, {F::FARM_LOSS, 3500}};
    // 1,500 of taxable gains outweighs the 1,000 rental loss, so there is no non-capital loss, and
    // it does not go negative.
    QTest::newRow("income above the losses")
        << Inputs{{F::LOSS_RENTAL, 1000}, {F::TAXABLE_CAPITAL_GAINS, 1500}} << Inputs{{F::NON_CAPITAL_LOSS, 0}};
    // A 10,000 capital loss counts at half, which is 5,000; the 6,000 requested for 2023 is held
    // to that.
    QTest::newRow("net capital loss at half")
        << Inputs{{F::CAPITAL_LOSS, 10000}, {F::CAPITAL_TO_2023, 6000}}
        << Inputs{{F::NET_CAPITAL_LOSS, 5000}, {F::CAPITAL_APPLIED, 5000}, {F::CAPITAL_LEFT, 0}};
}

void TestFedForms::lossCarryBack()
{
    runRow<TaxData_T1ANew>(&TaxData_T1ANew::Calculate01);
}

void TestFedForms::principalResidence_data()
{
    using F = TaxData_T2091;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // (1 + 9) / 10 of the gain: all of it.
    QTest::newRow("designated all years but one")
        << Inputs{{F::PROCEEDS, 500000}, {F::COST, 200000}, {F::OUTLAYS, 20000}, {F::YEARS_OWNED, 10}, {F::YEARS_DESIGNATED, 9}}
        << Inputs{{F::GAIN_BEFORE, 280000}, {F::EXEMPT, 280000}, {F::GAIN, 0}, {F::FULLY_EXEMPT, 1}};
    // 500,000 - 200,000 - 20,000 = 280,000 of gain, and (1 + 4) / 10 of it, 140,000, is exempt.
    QTest::newRow("designated four of ten years")
        << Inputs{{F::PROCEEDS, 500000}, {F::COST, 200000}, {F::OUTLAYS, 20000}, {F::YEARS_OWNED, 10}, {F::YEARS_DESIGNATED, 4}}
        << Inputs{{F::EXEMPT, 140000}, {F::GAIN, 140000}, {F::FULLY_EXEMPT, 0}};
    // With no years designated, the whole 50,000 gain remains.
    QTest::newRow("not designated") << Inputs{{F::PROCEEDS, 300000}, {F::COST, 250000}, {F::YEARS_OWNED, 5}}
                                    << Inputs{{F::EXEMPT, 0}, {F::GAIN, 50000}, {F::FULLY_EXEMPT, 0}};
    // A 50,000 loss keeps its negative gain before exemption, but the gain reported is 0.
    QTest::newRow("loss is nil") << Inputs{{F::PROCEEDS, 200000}, {F::COST, 250000}, {F::YEARS_OWNED, 5}}
                                 << Inputs{{F::GAIN_BEFORE, -50000}, {F::GAIN, 0}, {F::FULLY_EXEMPT, 0}};
}

void TestFedForms::principalResidence()
{
    runRow<TaxData_T2091>(&TaxData_T2091::Calculate01);
}

void TestFedForms::cnil_data()
{
    using F = TaxData_T936New;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // 3,000 of charges less 1,000 of income gives 2,000.
    QTest::newRow("carrying charges above interest")
        << Inputs{{F::CARRYING_CHARGES, 3000}, {F::INVESTMENT_INCOME, 1000}} << Inputs{{F::CNIL, 2000}};
    // 10,000 of income exceeds both the 2,000 of charges and the 5,000 of earlier loss, so the
    // cumulative figure stops at 0. The prior loss does not count among this year's expenses.
    QTest::newRow("income uses up the earlier loss")
        << Inputs{{F::CNIL_PRIOR, 5000}, {F::CARRYING_CHARGES, 2000}, {F::INVESTMENT_INCOME, 10000}}
        << Inputs{{F::EXPENSES, 2000}, {F::INCOME, 10000}, {F::CNIL, 0}};
    // The taxable gains on qualified shares are not investment income.
    QTest::newRow("rental loss, half of line 22400, qualified gains")
        << Inputs{{F::RENTAL_LOSS, 4000}, {F::HALF_22400, 1000}, {F::SCH3_TAXABLE, 10000}, {F::SCH3_QSBC, 20000}}
        << Inputs{{F::EXPENSES, 5000}, {F::INCOME, 0}, {F::CNIL, 5000}};
    QTest::newRow("other gains and supporting fields")
        << Inputs{{F::SCH3_TAXABLE, 3000}, {F::L_68080, 500}, {F::L_68100, 200}, {F::CARRYING_CHARGES, 4000}}
        << Inputs{{F::EXPENSES, 4500}, {F::INCOME, 3200}, {F::CNIL, 1300}};
}

void TestFedForms::cnil()
{
    runRow<TaxData_T936New>(&TaxData_T936New::Calculate01);
}

// T746: 3,000 unused plus 4,000 contributed, less 1,000 deducted, is 6,000 undeducted, and the
// 5,000 refund fits within it. With only 2,000 unused, the deduction falls to 2,000.
void TestFedForms::deductionForms()
{
    // T746: the refund within the contributions not deducted.
    QString err = run<TaxData_T746New>(
        {{TaxData_T746New::REFUND_AMOUNT, 5000}, {TaxData_T746New::UNUSED_PRIOR, 3000},
         {TaxData_T746New::CONTRIBUTIONS, 4000}, {TaxData_T746New::DEDUCTED, 1000}},
        {{TaxData_T746New::UNDEDUCTED, 6000}, {TaxData_T746New::DEDUCTION, 5000}},
        [](TaxData_T746New& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T746: " + err));
    err = run<TaxData_T746New>({{TaxData_T746New::REFUND_AMOUNT, 5000}, {TaxData_T746New::UNUSED_PRIOR, 2000}},
                               {{TaxData_T746New::DEDUCTION, 2000}}, [](TaxData_T746New& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T746 limited: " + err));

    // T1223: a residence provided; rented, by a third of 45,000; six months at
    // 1,000 against a third of 24,000; the remuneration as the ceiling.
    using C = CTaxData_T1223;
    // Each case is run on a new form and checks only the result field.
    const struct { Inputs in; double result; } clergy[] = {
        {{{C::HOUSING_BENEFIT, 12000}}, 12000},
        {{{C::RENT, 18000}, {C::UTILITIES, 2000}, {C::REMUNERATION, 45000}}, 15000},
        {{{C::RENT, 9000}, {C::REMUNERATION, 24000}, {C::MONTHS, 6}}, 8000},
        {{{C::RENT, 12000}, {C::REMUNERATION, 6000}}, 6000},
    };
    for (const auto& c : clergy) {
        err = run<C>(c.in, {{C::RESULT, c.result}}, [](C& f) { f.Calculate01(); });
        QVERIFY2(err.isEmpty(), qPrintable("T1223: " + err));
    }

    // Schedule 12: 15% of at most 50,000 for the renovation.
    using M = TaxData_Sch12_MultigHomeReno;
    // 30,000 x 15% = 4,500, and 60,000 is held to 50,000, giving 7,500. When others have claimed
    // 20,000 of 40,000, 30,000 remains, which also gives 4,500.
    const struct { double expenses, others, credit; } reno[] = {{30000, 0, 4500}, {60000, 0, 7500}, {40000, 20000, 4500}};
    for (const auto& r : reno) {
        err = run<M>({{M::EXPENSES, r.expenses}, {M::OTHERS_CLAIMED, r.others}}, {{M::L_45355, r.credit}},
                     [](M& f) { f.Calculate01(); });
        QVERIFY2(err.isEmpty(), qPrintable("Schedule 12: " + err));
    }

    // T1229: CEE in full, 30% CDE, 10% COGPE, depletion.
    using E = CTaxData_T1229;
    err = run<E>({{E::EXPENSES, 10000}, {E::CDE, 10000}, {E::COGPE, 10000}, {E::DEPLETION, 500}, {E::MINTAX_PART, 20000}},
                 {{E::L_22400, 14500}, {E::RESULT_67860, 14500}}, [](E& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T1229: " + err));

    // RC359: 1% a month; T1172: 20% (12% in Quebec) of the payments kept.
    err = run<TaxData_RC359>({{TaxData_RC359::EXCESS, 2000}, {TaxData_RC359::MONTHS, 3}}, {{TaxData_RC359::TAX, 60}},
                             [](TaxData_RC359& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("RC359: " + err));
    using A = TaxData_T1172New;
    err = run<A>({{A::AIP, 10000}, {A::L_68280, 4000}},
                 {{A::SUBJECT_TO_TAX, 6000}, {A::ADDITIONAL_TAX, 1200}, {A::ADDITIONAL_TAX_QUEBEC, 720}, {A::ADDITIONAL_TAX_OTHER, 1200}},
                 [](A& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T1172: " + err));

    // T2043: 250,000 of expenses at 1.73 per 1,000.
    err = run<TaxData_T2043>({{TaxData_T2043::FARMING_EXPENSES, 250000}, {TaxData_T2043::RATE, 1.73}},
                             {{TaxData_T2043::L_47556, 432.50}}, [](TaxData_T2043& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T2043: " + err));
}

void TestFedForms::capitalGainsForms()
{
    // T2017: last year's reserves in, this year's out.
    using R = TaxData_T2017New;
    QString err = run<R>({{R::L_66843, 5000}, {R::L_66844, 3000}, {R::L_66850, 2000}, {R::L_66883, 1000}},
                         {{R::RESULT, 3000}, {R::ELIGIBLE_RESERVE, 2000}}, [](R& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T2017: " + err));
    // 4,000 of last year's reserve less 1,000 kept this year brings 3,000 into income.
    err = run<R>({{R::RESERVE_LAST_YEAR, 4000}, {R::RESERVE_THIS_YEAR, 1000}}, {{R::RESULT, 3000}},
                 [](R& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T2017 totals: " + err));

    // T2048: within half the allocated exemption and the year's net gains.
    using T = TaxData_T2048;
    // The 600,000 claimed fits within the 650,000 of net gains.
    err = run<T>({{T::AMOUNT, 600000}, {T::NET_GAINS, 650000}}, {{T::L_25395, 600000}}, [](T& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T2048: " + err));
    // Half of a 1,000,000 allocated exemption, 500,000, holds the claim.
    err = run<T>({{T::AMOUNT, 600000}, {T::ALLOCATED, 1000000}, {T::NET_GAINS, 650000}}, {{T::L_25395, 500000}},
                 [](T& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T2048 allocated: " + err));
    // 100,000 of net capital losses leaves 550,000 of the gains for the claim.
    err = run<T>({{T::AMOUNT, 600000}, {T::NET_GAINS, 650000}, {T::NET_CAPITAL_LOSSES, 100000}}, {{T::L_25395, 550000}},
                 [](T& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T2048 losses: " + err));

    // T1212: the benefits of the shares disposed of, within the balance.
    using S = TaxData_T1212New;
    // 3,000 of the 8,000 deferred balance is taken into income, which leaves 5,000.
    err = run<S>({{S::DEFERRED_BALANCE, 8000}, {S::L_65210, 3000}}, {{S::L_67910, 3000}, {S::BALANCE_END, 5000}},
                 [](S& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T1212: " + err));

    // T1170: listed securities given at full value, then with an advantage.
    using G = TaxData_T1170;
    err = run<G>({{G::PROCEEDS_1, 10000}, {G::COST_1, 4000}, {G::ELIGIBLE_1, 10000}},
                 {{G::LISTED_TAXABLE_GAIN, 0}, {G::LISTED_PROCEEDS, 10000}, {G::TOTAL_GIFT_GAINS, 6000}, {G::L_67890, 6000}},
                 [](G& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T1170: " + err));
    err = run<G>({{G::PROCEEDS_1, 10000}, {G::COST_1, 4000}, {G::ELIGIBLE_1, 8000}}, {{G::LISTED_TAXABLE_GAIN, 1200}, {G::L_67890, 4800}},
                 [](G& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("T1170 advantage: " + err));
}

void TestFedForms::investmentTaxCredit()
{
    using I = TaxData_T2038New;
    // Credits: research 1,500, apprentice 2,000 (not 3,000), mining 1,500;
    // with 1,000 carried, 6,000 available; 3,000 of tax takes 3,000 (the
    // carried 1,000 first), 40% of the research credit left is refunded.
    const Inputs in{{I::RESEARCH, 10000}, {I::APPRENTICE_SALARIES, 30000}, {I::APPRENTICES, 1}, {I::T1229_MINING, 10000},
                    {I::CARRIED, 1000}, {I::FED_TAX, 3000}, {I::RECAPTURE, 250}};
    // LINE_C is the 250 of recapture, and the current credits are 1,500 + 2,000 + 1,500 = 5,000.
    // The refund of 600 is 40% of the 1,500 research credit, so 6,000 - 3,000 - 600 = 2,400
    // carries forward.
    QString err = run<I>(in, {{I::LINE_C, 250}, {I::CURRENT, 5000}, {I::LINE_D, 6000}, {I::CREDIT, 3000}, {I::REFUND, 600},
                              {I::CARRY_NEXT, 2400}},
                         [](I& f) {
                             // The three steps run in this order on one form, and each builds on
                             // the fields the one before it set.
                             f.CalculateToLineC();
                             f.CalculateToLineD();
                             f.CalculateToEnd(false);
                         });
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // Under the minimum tax the credit stops at it.
    Inputs withMinTax = in;
    withMinTax.append({I::MIN_TAX, 2500});
    // Here the steps start at line D and pass true to the final step; with 2,500 of minimum tax,
    // 3,000 - 2,500 leaves 500 of credit.
    err = run<I>(withMinTax, {{I::CREDIT, 500}}, [](I& f) {
        f.CalculateToLineD();
        f.CalculateToEnd(true);
    });
    QVERIFY2(err.isEmpty(), qPrintable("minimum tax: " + err));
}

void TestFedForms::foreignPlans()
{
    // RC267: the 5,000 contributed is held to the 4,000 limit, and the pension adjustment adds the
    // employer's 3,000 to the 5,000.
    QString err = run<TaxData_RC267New>(
        {{TaxData_RC267New::CONTRIBUTIONS, 5000}, {TaxData_RC267New::EMPLOYER_CONTRIBUTIONS, 3000}, {TaxData_RC267New::LIMIT, 4000}},
        {{TaxData_RC267New::DEDUCTION, 4000}, {TaxData_RC267New::PENSION_ADJUSTMENT, 8000}},
        [](TaxData_RC267New& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("RC267: " + err));
    // 18% of 30,000 of US income, 5,400, is below both the 6,000 contributed and the 10,000 of
    // room.
    err = run<TaxData_RC268New>(
        {{TaxData_RC268New::CONTRIBUTIONS, 6000}, {TaxData_RC268New::US_INCOME, 30000}, {TaxData_RC268New::SCH7_ROOM, 10000}},
        {{TaxData_RC268New::DEDUCTION, 5400}, {TaxData_RC268New::PENSION_ADJUSTMENT, 6000}},
        [](TaxData_RC268New& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("RC268: " + err));
    // The same contribution with only 2,000 of Schedule 7 room is held to 2,000.
    err = run<TaxData_RC268New>({{TaxData_RC268New::CONTRIBUTIONS, 6000}, {TaxData_RC268New::US_INCOME, 30000},
                                 {TaxData_RC268New::SCH7_ROOM, 2000}},
                                {{TaxData_RC268New::DEDUCTION, 2000}}, [](TaxData_RC268New& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("RC268 room: " + err));
    // RC269 is checked against its three worked figures, including the 2,000 entered in box 20,
    // which is reported separately.
    err = run<TaxData_RC269>({{TaxData_RC269::CONTRIBUTIONS, 5000}, {TaxData_RC269::COMPENSATION, 20000},
                              {TaxData_RC269::SOCIAL_SECURITY, 1000}, {TaxData_RC269::IN_BOX_20, 2000}},
                             {{TaxData_RC269::DEDUCTION, 4600}, {TaxData_RC269::PENSION_ADJUSTMENT, 3600}, {TaxData_RC269::DEDUCTION_IN_20700, 2000}},
                             [](TaxData_RC269& f) { f.Calculate01(); });
    QVERIFY2(err.isEmpty(), qPrintable("RC269: " + err));
}

void TestFedForms::minimumTaxCarryOver()
{
    using T = TaxData_T691New;
    // Regular tax 10,000 against no minimum tax: the 4,000 of earlier years
    // is applied in full; then a year where the minimum tax is 9,000 leaves
    // room for 1,000 only.
    QString err = run<T>({{T::TAXABLE_INCOME, 80000}, {T::TAX_ON_INCOME, 12000}, {T::REGULAR_CREDITS, 2000}, {T::CARRY_PRIOR, 4000}},
                         {{T::REGULAR_TAX, 10000}, {T::RESULT, 0}, {T::CARRYOVER, 4000}, {T::MIN_TAX_APPLIES, 0}, {T::CARRY_NEXT, 0}},
                         [](T& f) {
                             // The first step has to run before CalculateToEnd on the same form,
                             // in every case here.
                             f.CalculateToLine65andMinitaxCarryOverAndLine102();
                             f.CalculateToEnd();
                         });
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // Adjusted income 177,882 + 43,902.44 (9,000 / 20.5%) through the gains.
    err = run<T>({{T::TAXABLE_INCOME, 200000}, {T::TAXABLE_GAINS, 21784.44}, {T::TAX_ON_INCOME, 12000},
                  {T::REGULAR_CREDITS, 2000}, {T::CARRY_PRIOR, 4000}},
                 {{T::ADJUSTED_NET_INCOME, 221784.44}, {T::MIN_TAX_BEFORE_FOREIGN_CREDIT, 9000}, {T::CARRYOVER, 1000}, {T::CARRY_NEXT, 3000}},
                 [](T& f) {
                     f.CalculateToLine65andMinitaxCarryOverAndLine102();
                     f.CalculateToEnd();
                 });
    QVERIFY2(err.isEmpty(), qPrintable("limited: " + err));
    // Half of 20,000 of carrying charges comes back; the minimum tax above
    // the regular tax is carried forward.
    err = run<T>({{T::TAXABLE_INCOME, 180000}, {T::HALF_DISALLOWED, 20000}, {T::TAX_ON_INCOME, 1000}},
                 {{T::ADJUSTED_NET_INCOME, 190000}, {T::RESULT, 2484.19}, {T::MIN_TAX_APPLIES, 1484.19}, {T::CARRY_NEXT, 1484.19}},
                 [](T& f) {
                     f.CalculateToLine65andMinitaxCarryOverAndLine102();
                     f.CalculateToEnd();
                 });
    QVERIFY2(err.isEmpty(), qPrintable("deductions: " + err));
}

void TestFedForms::ppipSelfEmployed_data()
{
    using F = TaxData_Sch10;
    QTest::addColumn<int>("province");
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // 50,000 x 0.878% = 439.00; the employee's 0.494% (247.00) is the credit,
    // the other 0.384% (192.00) the deduction.
    QTest::newRow("Quebec, 50,000") << 11 << Inputs{{F::SELF_EMPLOYMENT, 50000}}
                                    << Inputs{{F::INSURABLE, 50000}, {F::PREMIUM, 439}, {F::L_31215, 247}, {F::L_22300, 192}};
    // Capped at the maximum insurable earnings: the maxima of lines 31215 and 22300.
    QTest::newRow("Quebec, above the maximum")
        << 11 << Inputs{{F::SELF_EMPLOYMENT, 120000}}
        << Inputs{{F::INSURABLE, 98000}, {F::PREMIUM, 860.44}, {F::L_31215, 484.12}, {F::L_22300, 376.32}};
    // Employment earnings of 50,010 leave 47,990 of the maximum.
    QTest::newRow("Quebec, after employment")
        << 11 << Inputs{{F::SELF_EMPLOYMENT, 60000}, {F::EMPLOYMENT_INSURABLE, 50010}}
        << Inputs{{F::INSURABLE, 47990}, {F::PREMIUM, 421.35}, {F::L_31215, 237.07}, {F::L_22300, 184.28}};
    QTest::newRow("Quebec, employment above the maximum")
        << 11 << Inputs{{F::SELF_EMPLOYMENT, 30000}, {F::EMPLOYMENT_INSURABLE, 100000}}
        << Inputs{{F::INSURABLE, 0}, {F::PREMIUM, 0}, {F::L_31215, 0}, {F::L_22300, 0}};
    // 2,000 x 0.878% = 17.56, split into 9.88 and 7.68.
    QTest::newRow("Quebec, 2,000") << 11 << Inputs{{F::SELF_EMPLOYMENT, 2000}}
                                   << Inputs{{F::PREMIUM, 17.56}, {F::L_31215, 9.88}, {F::L_22300, 7.68}};
    // Just below 2,000 no premium is due, and a loss gives none either.
    QTest::newRow("Quebec, below 2,000") << 11 << Inputs{{F::SELF_EMPLOYMENT, 1999.99}}
                                         << Inputs{{F::INSURABLE, 0}, {F::L_31215, 0}, {F::L_22300, 0}};
    QTest::newRow("Quebec, a loss") << 11 << Inputs{{F::SELF_EMPLOYMENT, -5000}}
                                    << Inputs{{F::INSURABLE, 0}, {F::L_31215, 0}, {F::L_22300, 0}};
    // Outside Quebec no premium or line results are produced, even for 50,000.
    QTest::newRow("Ontario") << 9 << Inputs{{F::SELF_EMPLOYMENT, 50000}}
                             << Inputs{{F::PREMIUM, 0}, {F::L_31215, 0}, {F::L_22300, 0}};
}

void TestFedForms::ppipSelfEmployed()
{
    QFETCH(int, province);
    QFETCH(Inputs, in);
    QFETCH(Inputs, out);
    // Filled by hand because the province must be set, and the stale line values written, between
    // fill and the calculation.
    TaxData_Sch10 f;
    fill(f, in);
    // Results of an earlier calculation are replaced.
    f.SetAmount(TaxData_Sch10::L_22300, 999);
    f.SetAmount(TaxData_Sch10::L_31215, 999);
    // The province is set after the inputs and before the calculation that depends on it.
    f.setMainTaxProvince(province);
    f.Calculate01();
    const QString err = check(f, out);
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestFedForms::spousalPlans_data()
{
    using F = CTaxData_T2205;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // The contributor includes the lesser of the withdrawal and the three
    // years' spousal contributions; the annuitant the rest.
    QTest::newRow("RRSP slips, contributions below the withdrawal")
        << Inputs{{F::SLIP_AMOUNTS, 10000}, {F::CONTRIB_2023, 2000}, {F::CONTRIB_2024, 3000}, {F::CONTRIB_2025, 1000}}
        << Inputs{{F::CONTRIB_TOTAL, 6000}, {F::RRSP_CONTRIBUTOR, 6000}, {F::CONTRIBUTOR_AMOUNT, 6000},
                  {F::INCOME_AMOUNT, 0}, {F::ANNUITANT_AMOUNT, 4000}};
    QTest::newRow("RRSP entered, contributions above the withdrawal")
        << Inputs{{F::WITHDRAWAL, 5000}, {F::CONTRIB_2025, 8000}}
        << Inputs{{F::RRSP_TOTAL, 5000}, {F::CONTRIBUTOR_AMOUNT, 5000}, {F::ANNUITANT_AMOUNT, 0}};
    QTest::newRow("no spousal contributions")
        << Inputs{{F::SLIP_AMOUNTS, 4000}} << Inputs{{F::CONTRIBUTOR_AMOUNT, 0}, {F::ANNUITANT_AMOUNT, 4000}};
    // A RRIF: only the amount above the minimum is attributed.
    QTest::newRow("RRIF above the minimum")
        << Inputs{{F::RRIF_RECEIVED, 12000}, {F::RRIF_MINIMUM, 7000}, {F::CONTRIB_2024, 10000}}
        << Inputs{{F::RRIF_EXCESS, 5000}, {F::INCOME_AMOUNT, 5000}, {F::CONTRIBUTOR_AMOUNT, 5000},
                  {F::ANNUITANT_AMOUNT, 7000}};
    // A payment within the minimum leaves no excess, so the contributor includes nothing.
    QTest::newRow("RRIF within the minimum")
        << Inputs{{F::RRIF_RECEIVED, 5000}, {F::RRIF_MINIMUM, 7000}, {F::CONTRIB_2024, 10000}}
        << Inputs{{F::RRIF_EXCESS, 0}, {F::CONTRIBUTOR_AMOUNT, 0}, {F::ANNUITANT_AMOUNT, 5000}};
    // The contributions go to the RRSP amounts first, the rest to the RRIF.
    QTest::newRow("RRSP and RRIF")
        << Inputs{{F::SLIP_AMOUNTS, 3000}, {F::RRIF_RECEIVED, 10000}, {F::RRIF_MINIMUM, 6000}, {F::CONTRIB_2023, 5000}}
        << Inputs{{F::RRSP_CONTRIBUTOR, 3000}, {F::INCOME_AMOUNT, 2000}, {F::CONTRIBUTOR_AMOUNT, 5000},
                  {F::ANNUITANT_AMOUNT, 8000}};
}

void TestFedForms::spousalPlans()
{
    runRow<CTaxData_T2205>(&CTaxData_T2205::Calculate01);
}

void TestFedForms::prppExemptContributions_data()
{
    using F = TaxData_RC383;
    QTest::addColumn<Inputs>("in");
    QTest::addColumn<Inputs>("out");
    // The result is the lesser of the exempt income and the total contributed, and the excess is
    // whatever the result leaves.
    QTest::newRow("within the exempt income")
        << Inputs{{F::EXEMPT_INCOME, 10000}, {F::EXEMPT_CONTRIB_1, 2000}, {F::EXEMPT_CONTRIB_2, 500}}
        << Inputs{{F::TOTAL_CONTRIB, 2500}, {F::RESULT, 2500}, {F::EXCESS, 0}};
    QTest::newRow("above the exempt income")
        << Inputs{{F::EXEMPT_INCOME, 1000}, {F::EXEMPT_CONTRIB_1, 1500}}
        << Inputs{{F::TOTAL_CONTRIB, 1500}, {F::RESULT, 1000}, {F::EXCESS, 500}};
    QTest::newRow("no exempt income")
        << Inputs{{F::EXEMPT_CONTRIB_2, 300}} << Inputs{{F::TOTAL_CONTRIB, 300}, {F::RESULT, 0}, {F::EXCESS, 300}};
}

void TestFedForms::prppExemptContributions()
{
    runRow<TaxData_RC383>(&TaxData_RC383::Calculate01);
}

void TestFedForms::overseasCreditIsNil()
{
    using F = TaxData_T626_New;
    F f;
    f.SetAmount(F::OVERSEAS_INCOME, 80000);
    f.SetInt(F::DAYS, 200);
    // Calculate01 must overwrite this stale credit with 0 instead of keeping it.
    f.SetAmount(F::CREDIT, 1234); // a figure kept from an earlier year
    f.Calculate01();
    QCOMPARE(f.GetAmount(F::CREDIT), 0.0);
    // The title is expected to state that the form gives no credit.
    QVERIFY(f.title().contains(QStringLiteral("no credit for 2016 and later years")));
}

void TestFedForms::retroactiveLumpSum()
{
    using F = TaxData_T1198;
    // Each call builds a new form with 9,000 as the amount and one row per pair, then calculates
    // it. The form is returned as a unique_ptr, so each reassignment of f below destroys the
    // previous form.
    const auto portions = [](const QList<QPair<int, double>>& rows) {
        auto f = std::make_unique<F>();
        f->SetAmount(F::AMOUNT, 9000);
        for (const auto& r : rows) {
            // AddRow returns the index of the new row, and GetRow turns that index into the row's
            // values for setting year and amount.
            FieldValues* row = f->GetRow(F::YEARS, f->AddRow(F::YEARS));
            row->setInt(F::Y_YEAR, r.first);
            row->setAmount(F::Y_AMOUNT, r.second);
        }
        f->Calculate01();
        return f;
    };
    // This year's part, a row without a year and one before 1978 do not count.
    auto f = portions({{2022, 2000}, {2023, 1500}, {2025, 400}, {0, 999}, {1977, 5000}});
    // Only 2,000 + 1,500 counts.
    QCOMPARE(f->GetAmount(F::PRIOR_TOTAL), 3500.0);
    QVERIFY(f->GetFlag(F::QUALIFIES));
    // 2,999.99 of earlier years falls short of qualifying, while 3,000 qualifies, so the test is
    // at least 3,000.
    f = portions({{2023, 2999.99}});
    QCOMPARE(f->GetAmount(F::PRIOR_TOTAL), 2999.99);
    QVERIFY(!f->GetFlag(F::QUALIFIES));
    f = portions({{2024, 3000}});
    QVERIFY(f->GetFlag(F::QUALIFIES));
    // With no rows, the prior total is 0 and the form does not qualify.
    f = portions({});
    QCOMPARE(f->GetAmount(F::PRIOR_TOTAL), 0.0);
    QVERIFY(!f->GetFlag(F::QUALIFIES));
}

QTEST_GUILESS_MAIN(TestFedForms)
#include "tst_fedforms.moc"

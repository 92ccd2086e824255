// Every slip kind reaches the return: one box of one slip, recalculated, is
// found on the line or form field its transfer row names; the tax deducted
// reaches line 43700; and a second recalculation changes nothing.
#include <QtTest>

#include <CFieldForm.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch6.h>
#include <TaxData_Slip_NR4.h>
#include <TaxData_Slip_PRPP.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T4A.h>
#include <TaxData_Slip_T4ARCA.h>
#include <TaxData_Slip_T4PS.h>
#include <TaxData_Slip_T5006.h>
#include <TaxData_Slip_T5013.h>
#include <TaxData_Slip_MBShelterAssist.h>
#include <TaxData_T1New.h>

#include <memory>

namespace {
using T1 = TaxData_T1New;

struct Target
{
    // Selects how the form is looked up in the test body: FORM_T1 goes through GetT1(), any other
    // type through FindForm, which can return null.
    int formType; // FORM_T1 for the T1
    // Field id on that form, read with GetAmount.
    int field;
    // Amount the field must hold after recalculation, matched within 0.005 rather than exactly.
    double expected;
};
using Targets = QList<Target>;
}
// Registers the list type with Qt's meta-type system so QTest::addColumn<Targets> and QFETCH can
// carry it as a row value.
Q_DECLARE_METATYPE(Targets)

class TestSlipKinds : public QObject
{
    Q_OBJECT
private slots:
    // Builds one named row per slip box; QtTest runs the test function once for each row.
    void boxReachesItsLine_data();
    // Builds a return with one slip, recalculates it, checks each target field, then recalculates
    // again and checks that no T1 amount moves.
    void boxReachesItsLine();
};

void TestSlipKinds::boxReachesItsLine_data()
{
    // Slip kind handed to the builder's slip(), such as SLIP_T4.
    QTest::addColumn<int>("slip");
    // Field id on that slip; most rows give the printed box number, some give a named field of the
    // slip class.
    QTest::addColumn<int>("box");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("form"); // a form the row needs, 0 for none
    QTest::addColumn<Targets>("targets");
    // The form parameter comes last with a default of 0 so most rows omit it, but the values are
    // streamed in column order (slip, box, value, form, targets); that order must stay matched to
    // the addColumn calls.
    auto row = [](const char* name, int slip, int box, double value, Targets t, int form = 0) {
        QTest::newRow(name) << slip << box << value << form << t;
    };
    // Short alias so the target lists fit on one line.
    const int T = FORM_T1;
    row("RC62 box 10 UCCB", SLIP_RC62, 10, 1200, {{T, T1::L_11700, 1200}});
    row("RC62 box 12 UCCB repayment", SLIP_RC62, 12, 300, {{T, T1::L_21300, 300}});
    // The row passes FORM_SCH6 as its form, so the schedule exists and the target lookup finds it
    // rather than failing on a null form.
    row("RC210 box 10 advance CWB", SLIP_RC210, 10, 400, {{FORM_SCH6, TaxData_Sch6::ACWB_BASIC, 400}}, FORM_SCH6);
    row("T3 box 26 other income", SLIP_T3, 26, 400, {{T, T1::L_13000, 400}});
    row("T3 box 21 capital gains", SLIP_T3, 21, 900, {{FORM_SCH3, TaxData_Sch3::L_17400, 900}}, FORM_SCH3);
    row("T4 box 14 employment income", SLIP_T4, 14, 30000, {{T, T1::L_10100, 30000}});
    row("T4 box 22 tax deducted", SLIP_T4, 22, 4000, {{T, T1::L_43700, 4000}});
    row("T4 box 20 RPP", SLIP_T4, 20, 1200, {{T, T1::L_20700, 1200}});
    row("T4 box 42 commissions", SLIP_T4, 42, 2000, {{T, T1::L_10120, 2000}});
    row("T4 box 44 union dues", SLIP_T4, 44, 500, {{T, T1::L_21200, 500}});
    row("T4 box 52 pension adjustment", SLIP_T4, 52, 3000, {{T, T1::L_20600, 3000}});
    row("T4 box 66 retiring allowance", SLIP_T4, 66, 5000, {{T, T1::L_13000, 5000}});
    row("T4 box 87 volunteer honoraria", SLIP_T4, 87, 1000, {{T, T1::L_10105, 1000}, {T, T1::L_10100, 0}});
    row("T5 box 13 interest", SLIP_T5, 13, 300, {{T, T1::L_12100, 300}});
    row("T5 box 24 eligible dividends", SLIP_T5, 24, 1000, {{T, T1::L_12000, 1380}, {T, T1::L_12010, 0}});
    // 100 in box 10 becomes 115, a gross-up of 1.15, and the same 115 shows on both 12000 and
    // 12010.
    row("T5 box 10 other dividends", SLIP_T5, 10, 100, {{T, T1::L_12000, 115}, {T, T1::L_12010, 115}});
    row("T4E box 14 benefits", SLIP_T4E, 14, 6000, {{T, T1::L_11900, 6000}});
    row("T4E box 22 tax deducted", SLIP_T4E, 22, 600, {{T, T1::L_43700, 600}});
    row("PRPP employer contributions", SLIP_PRPP, TaxData_Slip_PRPP::EMPLOYER, 700, {{T, T1::L_20810, 700}});
    row("T4RSP box 22 withdrawal", SLIP_T4RSP, 22, 5000, {{T, T1::L_12900, 5000}});
    row("T4RSP box 30 tax deducted", SLIP_T4RSP, 30, 1000, {{T, T1::L_43700, 1000}});
    row("T4A(OAS) box 18 pension", SLIP_T4AOAS, 18, 8500, {{T, T1::L_11300, 8500}});
    row("T4A(OAS) box 21 supplements", SLIP_T4AOAS, 21, 2500, {{T, T1::L_14600, 2500}});
    row("T4A(OAS) box 22 tax deducted", SLIP_T4AOAS, 22, 500, {{T, T1::L_43700, 500}});
    row("T4A(P) box 20 benefits", SLIP_T4AP, 20, 9000, {{T, T1::L_11400, 9000}});
    row("T4A(P) box 22 tax deducted", SLIP_T4AP, 22, 700, {{T, T1::L_43700, 700}});
    row("T4A box 16 pension", SLIP_T4A, 16, 8000, {{T, T1::L_11500, 8000}});
    row("T4A box 18 lump-sum", SLIP_T4A, 18, 2000, {{T, T1::L_13000, 2000}});
    row("T4A box 22 tax deducted", SLIP_T4A, 22, 900, {{T, T1::L_43700, 900}});
    row("T4A box 34 pension adjustment", SLIP_T4A, 34, 800, {{T, T1::L_20600, 800}});
    row("T4A box 106 death benefit", SLIP_T4A, 106, 12000, {{T, T1::L_13000, 2000}});
    row("T4A box 131 RDSP", SLIP_T4A, 131, 1500, {{T, T1::L_12500, 1500}});
    row("T4FHSA box 22 income", SLIP_T4FHSA, 22, 2000, {{T, T1::L_12905, 2000}});
    row("T4FHSA box 30 tax deducted", SLIP_T4FHSA, 30, 200, {{T, T1::L_43700, 200}});
    row("T2202 tuition", SLIP_T2202, TaxData_Slip_T2202::SESSION1_TUITION, 3000,
        {{FORM_SCH11, TaxData_Sch11::L_32000, 3000}}, FORM_SCH11);
    row("T5007 box 10 workers' compensation", SLIP_T5007, 10, 3000, {{T, T1::L_14400, 3000}});
    row("T5007 box 11 social assistance", SLIP_T5007, 11, 2000, {{T, T1::L_14500, 2000}});
    row("T5013 amount A partnership income", SLIP_T5013, TaxData_Slip_T5013::AMOUNT_A, 1000, {{T, T1::L_12200, 1000}});
    row("T4RIF box 16 payments under 65", SLIP_T4RIF, 16, 4000, {{T, T1::L_13000, 4000}});
    row("T4RIF box 28 tax deducted", SLIP_T4RIF, 28, 400, {{T, T1::L_43700, 400}});
    row("T4PS box 31 other employment income", SLIP_T4PS, TaxData_Slip_T4PS::BOX_31, 600, {{T, T1::L_10400, 600}});
    row("T4PS box 33 other income", SLIP_T4PS, TaxData_Slip_T4PS::BOX_33, 250, {{T, T1::L_13000, 250}});
    // Box 25 already holds the taxable amount: 138 passes through to 12000 unchanged, with no
    // second gross-up.
    row("T4PS box 25 taxable eligible dividends", SLIP_T4PS, TaxData_Slip_T4PS::BOX_25, 138, {{T, T1::L_12000, 138}});
    row("T4PS box 35 taxable other dividends", SLIP_T4PS, TaxData_Slip_T4PS::BOX_35, 115,
        {{T, T1::L_12000, 115}, {T, T1::L_12010, 115}});
    row("T4PS box 30 capital gains", SLIP_T4PS, TaxData_Slip_T4PS::BOX_30, 800, {{FORM_SCH3, TaxData_Sch3::L_17400, 800}},
        FORM_SCH3);
    row("T5006 net cost", SLIP_T5006, TaxData_Slip_T5006::CLASS_A_COST_1, 2000, {{T, T1::L_41300, 2000}});
    row("T4ARCA box 12 distributions", SLIP_T4ARCA, TaxData_Slip_T4ARCA::BOX_12, 3000, {{T, T1::L_13000, 3000}});
    row("T4ARCA box 22 tax deducted", SLIP_T4ARCA, TaxData_Slip_T4ARCA::BOX_22, 300, {{T, T1::L_43700, 300}});
    row("NR4 gross income", SLIP_NR4, TaxData_Slip_NR4::AMOUNT_A, 1000, {{T, T1::L_13000, 1000}});
    row("NR4 tax withheld", SLIP_NR4, TaxData_Slip_NR4::AMOUNT_C, 250, {{T, T1::L_43700, 250}});
    // The target is a field of the T1, not a numbered line, yet it is looked up the same way.
    row("Manitoba shelter assistance", SLIP_MB_SHELTER, TaxData_Slip_MBShelterAssist::AMOUNT, 450,
        {{T, T1::MB_SHELTER, 450}});
}

void TestSlipKinds::boxReachesItsLine()
{
    QFETCH(int, slip);
    QFETCH(int, box);
    QFETCH(double, value);
    QFETCH(int, form);
    QFETCH(Targets, targets);
    // A fresh builder for every row, so no slip or form carries over from another row.
    ReturnFixtureBuilder b(9);
    // Every row gets the same birth date, so any difference between rows comes from the slip
    // alone.
    b.person()->GetT1()->SetDate(T1::BIRTH_DATE, QDate(1985, 6, 15));
    // The form is added only when the person lacks it, so a form the builder already made is not
    // added twice.
    if (form && !b.person()->FindForm(form))
        b.form(form);
    // Exactly one box of one slip gets a value; every other box stays at its default.
    b.slip(slip).amount(box, value);
    // The unique_ptr frees the household even when a QVERIFY2 below returns early from the test.
    std::unique_ptr<FamilyTaxData> h(b.build());
    // The same call is repeated at the second recalculation, so both passes run under identical
    // arguments.
    h->CalculateReturns(-1, nullptr);
    IndividualTaxData* p = h->self;
    for (const Target& t : targets) {
        // A missing non-T1 form yields null here, caught by the next check before any dereference.
        const CTaxData_Form* f = t.formType == FORM_T1 ? p->GetT1() : p->FindForm(t.formType);
        QVERIFY2(f, qPrintable(QStringLiteral("no form %1").arg(t.formType)));
        const double actual = f->GetAmount(t.field);
        // A tolerance of half a cent absorbs floating-point rounding in the recalculated amount.
        QVERIFY2(qAbs(actual - t.expected) < 0.005,
                 qPrintable(QStringLiteral("form %1 field %2 is %3, expected %4")
                                .arg(t.formType).arg(t.field).arg(actual, 0, 'f', 2).arg(t.expected, 0, 'f', 2)));
    }
    // A second recalculation changes no amount of the T1.
    const auto* t1 = static_cast<const CFieldForm*>(p->GetT1());
    // Holds one entry per field-table index; non-amount fields store 0.0 so index i of this vector
    // always matches field i.
    QVector<double> before;
    for (int i = 0; i < t1->fieldTable().count(); ++i)
        before << (t1->fieldTable().at(i).kind == FieldKind::Amount ? t1->values().amountAt(i) : 0.0);
    // The second pass over already-calculated data must give the same amounts, so no step may add
    // to a value it produced before.
    h->CalculateReturns(-1, nullptr);
    for (int i = 0; i < t1->fieldTable().count(); ++i) {
        // Only amount fields are compared; text, date and integer fields are skipped.
        if (t1->fieldTable().at(i).kind != FieldKind::Amount)
            continue;
        // On failure the message names the field id and both values, so the drifting field is
        // identified without a debugger.
        QVERIFY2(qAbs(t1->values().amountAt(i) - before[i]) < 0.005,
                 qPrintable(QStringLiteral("field %1 moved from %2 to %3 on the second recalculation")
                                .arg(t1->fieldTable().at(i).id).arg(before[i]).arg(t1->values().amountAt(i))));
    }
}

// Runs all rows through QTest with the given command-line arguments, so QtTest options such as
// picking one function apply; per Qt, the result is 0 when nothing failed and nonzero otherwise.
int runSlipKindTests(int argc, char** argv)
{
    TestSlipKinds t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_slipkinds.moc"

// Return-wide rules on investments, capital gains and minimum tax.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <CReturnSettings.h>
#include <FormTypes.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1172New.h>
#include <TaxData_T1206New.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2017New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T5004.h>
#include <TaxData_T691New.h>
#include <TaxData_T936New.h>

#include <QtTest>

using namespace ValTest;
using B = ReturnFixtureBuilder;
using L = TaxData_T1New;
using S3 = TaxData_Sch3;
using T936 = TaxData_T936New;
using T691 = TaxData_T691New;

namespace {

// Rows name the messages they expect through these constants, each numbered after the rule that
// emits it. One text can serve several rules: m35 covers rules 35 and 50, m37 covers 37 and 52,
// and rule 49 reports with m46c.
const QString m30 = QStringLiteral(
    "Please add form federal Schedule 3 to your tax return when you have form T1170 in tax return already.");
const QString m31 = QStringLiteral(
    "You entered an amount in line 33700 of Schedule 9, please enter the related entry in schedule 3.");
const QString m32 = QStringLiteral(
    "You entered an amount in line 33900 of Schedule 9, please enter the related fields in schedule 3.");
const QString m34 =
    QStringLiteral("Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3.");
const QString m35 =
    QStringLiteral("Field 68080, in form T936 or reported as supporting field, requires an entry at "
                   "field 14100, 14300 or 23200 of form T1.");
const QString m36 =
    QStringLiteral("Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, "
                   "14300 or 25100 of form T1.");
const QString m37 = QStringLiteral("Field 68110 in form T936 requires an amount at field 13000 of T1.");
const QString m38 =
    QStringLiteral("Field 68150 in Chart A of form T936 can only be claimed if there is an entry at "
                   "field 17599/17600 of Schedule 3.");
const QString m39 =
    QStringLiteral("The supporting field 68080 is claimed for field 23200 of T1, or in form T5013, "
                   "T1163, and T2042. Please also enter the full amount of field 6808 in form T936.");
const QString m40 = QStringLiteral("The supporting field 68100 is claimed for line 13000, 25100 of form T1, "
                                   "or for box 26 of T3 tax slip, or box 24, "
                                   "28 of T4A tax slip, or in form T5013, T1163, and T2042. Please also "
                                   "enter the full amount of field 68100 in form "
                                   "T936.");
const QString m41 =
    QStringLiteral("The supporting field 68110 is claimed for line 13000 of form T1, or for box 28 of "
                   "T4A slip. Please also enter the full amount of field 68110 in form T936.");
const QString m42 = QStringLiteral("Field 68140 of form T936 needs an amount in field 17600 of Schedule 3.");
const QString m43 =
    QStringLiteral("The supporting field 68150 is claimed for box 21 of T3 tax slip. Please also enter "
                   "the full amount of field 68150 in form T936.");
const QString m44 =
    QStringLiteral("Please include form T936 in the tax return since supporting field 68100/68110 is "
                   "claimed for line 13000 of T1.");
const QString m45 =
    QStringLiteral("Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 of Form T936.");
const QString m46a = QStringLiteral(
    "There should be only one form T2091 in tax return according to Field 17900 of Schedule 3.");
const QString m46b = QStringLiteral(
    "There should be two or more form T2091 in tax return according to Field 17900 of Schedule 3.");
const QString m46c =
    QStringLiteral("Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.");
const QString m47 = QStringLiteral(
    "Answer to field 17905 of Schedule 3 requires a form T2125 to report property-flipping activities.");
const QString m48 = QStringLiteral(
    "A paper return is required by CRA since there is a net loss of property-flipping activity reported.");
const QString m68 =
    QStringLiteral("There should be an amount in field 11000 of schedule 3 since field 66844 is "
                   "greater than field 66843 in form T2017.");
const QString m69 =
    QStringLiteral("There should be an amount in field 10700 of schedule 3 since field 66850 is "
                   "greater than field 66883 in form T2017.");
const QString m70 = QStringLiteral("There should be an amount in field 66905 of form T2017.");
const QString m81 = QStringLiteral("Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
const QString m82 = QStringLiteral("Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
const QString m83 = QStringLiteral("Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
const QString m84 =
    QStringLiteral("Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
const QString m85 = QStringLiteral(
    "You cannot enter an amount at line 6783 in T691 while there is no amount claimed at line 12600 in T1.");
const QString m86 =
    QStringLiteral("You cannot enter an amount at line 6784 in T691 while there is no amount claimed "
                   "at field 12200, 22100 or 23200 in T1.");
const QString m87 =
    QStringLiteral("You cannot enter an amount at line 6786 in T691 while there is no amount claimed "
                   "at line 22100, 22400 or 23200 in T1.");
const QString m88 =
    QStringLiteral("Field 67924 of form T691 requires an amount at field 22100 of T1 return.");
const QString m89 =
    QStringLiteral("Field 67926 of form T691 requires an amount at field 22900 of T1 return.");
const QString m90 =
    QStringLiteral("Field 67922 of form T691 cannot be greater than field 25300 of T1 return.");
const QString m91 =
    QStringLiteral("Supporting field 67820 for field 22100 or 23200 of T1 is entered, however the full "
                   "amount of field 6782 is NOT entered in Alternative Minimum Tax form T691.");
const QString m92 =
    QStringLiteral("Supporting field 67830 for field 12600 of T1 is entered, however the full amount "
                   "of field 6783 is NOT entered in Alternative Minimum Tax form T691.");
const QString m93 =
    QStringLiteral("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is entered, however "
                   "the full amount of field 6784 is NOT entered in Alternative Minimum Tax form T691.");
const QString m94 =
    QStringLiteral("Supporting field 6786 for field 221, 224 or 232 is entered in T1 return, however "
                   "the full amount of field 6786 is NOT entered in Alternative Minimum Tax form T691.");
const QString m95 =
    QStringLiteral("Claiming supporting field 67820 requires an amount at field 22100 or 23200 of form T1.");
const QString m96 = QStringLiteral("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
const QString m97 =
    QStringLiteral("Claiming supporting field 67840 requires an amount at line 12200, 22100 or 23200 of T1.");
const QString m98 =
    QStringLiteral("Claiming supporting field 67860 requires an amount at line 22100, 22400 or 23200 of T1.");
const QString m99 =
    QStringLiteral("Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of T1.");
const QString m100 = QStringLiteral("The supporting field 67650 is claimed for box 11 of T5003 slip, or for "
                                    "field 22400, 23200 of form T1, or in form "
                                    "T5013, T776, T1163, T2042, T2124, T2121. Please also enter the full "
                                    "amount of field 6765 in form T5004.");

// Switches the builder's current target back to the T1 and returns it. Chained amount and integer
// calls after a form() call then write T1 fields, not fields of the form opened last.
B& t1(B& b)
{
    return b.on(FORM_T1);
}

// Schedule 3 answered for principal residences, with n T2091 forms.
ValTest::Build principalResidence(int answer, int t2091Count)
{
    return [=](B& b) {
        // Field 17900 gets the answer unchanged. In the rows, answers 0 and 1 expect exactly one
        // form, 2 expects two or more, and 3 expects none.
        b.form(FORM_SCH3).integer(S3::L_17900, answer);
        // Even indices add the _WS form and odd ones the plain T2091. A count of 1 therefore adds
        // only the _WS form, so the one-form rows expect it to count as a T2091. A count of 2 adds
        // one of each.
        for (int i = 0; i < t2091Count; ++i)
            b.form(i % 2 ? FORM_T2091 : FORM_T2091_WS);
    };
}

// A flipped property disposed of; the T1 reports the net business income.
ValTest::Build flipping(double businessIncome, const QString& lifeEvents = QString(), bool t2125 = false)
{
    return [=](B& b) {
        t1(b).amount(L::L_13500, businessIncome).integer(L::PROV_SELF_EMPLOYED, 9);
        // With 17905 answered 0 and 17906 empty, rule 47 asks for a T2125. A non-empty life event
        // in 17906 or the T2125 below each silences it.
        b.form(FORM_SCH3).integer(S3::L_17905, 0).text(S3::L_17906, lifeEvents);
        // Only the form and a postcode are set; no income is entered on the T2125 itself.
        if (t2125)
            b.form(FORM_T2125).text(TaxData_T2125_New::POSTCODE, "K1A 0B1");
    };
}

} // namespace

// Data-driven QtTest suite: rules_data adds one table row per case, and QtTest runs rules once for
// each row. Q_OBJECT in a .cpp file is why the file ends by including its own moc output.
class TestInvestmentRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each data row of rules, so resetSettings runs ahead of every case,
    // including the edition row that writes CReturnSettings values.
    void init() { resetSettings(); }

    void rules_data()
    {
        // Sets up the table that the row() calls below fill with a case name, a callback that
        // builds the return, the expected messages and, in one row, an edition.
        ruleColumns();

        row("30 T1170 without Schedule 3", [](B& b) { b.form(FORM_T1170); }, {m30});
        // Rule 30 needs only the presence of Schedule 3, so an empty one is enough here.
        row("30 T1170 with Schedule 3", [](B& b) { b.form(FORM_T1170).form(FORM_SCH3); }, {});
        row("31 gift without Schedule 3", [](B& b) { b.form(FORM_SCH9).amount(TaxData_Sch9::L_33700, 100); },
            {m31});
        // Unlike rule 30, an empty Schedule 3 does not satisfy rule 31. The gift must also appear
        // in GIFT_1, as the next row does with the same 100.
        row("31 gift with empty Schedule 3",
            [](B& b) { b.form(FORM_SCH3).form(FORM_SCH9).amount(TaxData_Sch9::L_33700, 100); }, {m31});
        row("31 gift reported on Schedule 3",
            [](B& b) {
                b.form(FORM_SCH3).amount(S3::GIFT_1, 100).form(FORM_SCH9).amount(TaxData_Sch9::L_33700, 100);
            },
            {});
        row("32 gift of capital property",
            [](B& b) { b.form(FORM_SCH3).form(FORM_SCH9).amount(TaxData_Sch9::L_33900, 100); }, {m32});
        // The row name speaks of 13200, but the amount goes into L_13199, and that keeps rule 32
        // quiet. Rule 34 below is satisfied through L_13200 instead.
        row("32 reported at field 13200",
            [](B& b) {
                b.form(FORM_SCH3).amount(S3::L_13199, 500).form(FORM_SCH9).amount(TaxData_Sch9::L_33900, 100);
            },
            {});
        row("34 T1212 without Schedule 3",
            [](B& b) { b.form(FORM_T1212).amount(TaxData_T1212New::L_65210, 100); }, {m34});
        row("34 with field 13200",
            [](B& b) {
                b.form(FORM_SCH3)
                    .amount(S3::L_13200, 10)
                    .form(FORM_T1212)
                    .amount(TaxData_T1212New::L_65210, 100);
            },
            {});

        // 35 to 44, 50 to 52: T936 and the supporting amounts
        row("35-50 T936 68080 without income: twice",
            [](B& b) { b.form(FORM_T936).amount(T936::L_68080, 100); }, {m35, m35});
        // The row before got m35 twice, once each from rules 35 and 50 by its name. One farming
        // income line at 14100 quiets both.
        row("35 T936 68080 with farming income",
            [](B& b) {
                t1(b).amount(L::L_14100, 10);
                b.form(FORM_T936).amount(T936::L_68080, 100);
            },
            {});
        // Rules 36 and 51 share m36, and rules 37 and 52 share m37, hence the doubled
        // expectations.
        row("36-51 T936 68100 without income", [](B& b) { b.form(FORM_T936).amount(T936::L_68100, 100); },
            {m36, m36});
        row("37-52 T936 68110 without income", [](B& b) { b.form(FORM_T936).amount(T936::L_68110, 100); },
            {m37, m37});
        row("38 68150 without Schedule 3", [](B& b) { b.form(FORM_T936).amount(T936::L_68150, 100); }, {m38});
        row("38 68150 with field 17600",
            [](B& b) {
                b.form(FORM_SCH3).amount(S3::L_17600, 100);
                b.form(FORM_T936).amount(T936::L_68150, 100).amount(T936::L_68140, 100);
            },
            {});
        row("39 supporting 68080 above T936",
            [](B& b) {
                t1(b).amount(L::L_14100, 1).amount(L::SUPPORT_68080, 100.01);
                b.form(FORM_T936).amount(T936::L_68080, 100);
            },
            {m39});
        row("40 supporting 68100 above T936",
            [](B& b) {
                // 11400 is one of the lines m36 accepts, so only the mismatch of 200 against 100
                // is left to report.
                t1(b).amount(L::L_11400, 1).amount(L::SUPPORT_68100, 200);
                b.form(FORM_T936).amount(T936::L_68100, 100);
            },
            {m40});
        row("41 supporting 68110 above T936",
            [](B& b) {
                // A 1 at 13000 satisfies rule 37, leaving the supporting 200 above the T936's 100
                // for rule 41.
                t1(b).amount(L::L_13000, 1).amount(L::SUPPORT_68110, 200);
                b.form(FORM_T936).amount(T936::L_68110, 100);
            },
            {m41});
        row("42 68140 without Schedule 3", [](B& b) { b.form(FORM_T936).amount(T936::L_68140, 100); }, {m42});
        row("43 supporting 68150 above T936",
            [](B& b) {
                // Schedule 3 17600 and T936 68140, both at 100, keep rules 38, 42 and 45 quiet.
                // m43 alone then comes from 100.01 against 100 at 68150.
                t1(b).amount(L::SUPPORT_68150, 100.01);
                b.form(FORM_SCH3).amount(S3::L_17600, 100);
                b.form(FORM_T936).amount(T936::L_68150, 100).amount(T936::L_68140, 100);
            },
            {m43});
        row("44 supporting 68100 without T936",
            [](B& b) { t1(b).amount(L::L_13000, 1).amount(L::SUPPORT_68100, 100); }, {m44});
        row("44 supporting 68110 with line 13000 empty", [](B& b) { t1(b).amount(L::SUPPORT_68110, 100); },
            {m44, m37});
        row("50 supporting 68080 alone", [](B& b) { t1(b).amount(L::SUPPORT_68080, 100); }, {m35});
        // 23200 is one of the lines m35 lists, so rule 50 is satisfied. Unlike rule 44, a missing
        // T936 draws no message for 68080.
        row("50 supporting 68080 with income",
            [](B& b) { t1(b).amount(L::L_23200, 5).amount(L::SUPPORT_68080, 100); }, {});

        // 45 to 49: Schedule 3 and the T2091 forms
        row("45 field 17600 without T936", [](B& b) { b.form(FORM_SCH3).amount(S3::L_17600, 100); }, {m45});
        // 68140 equal to 17600 is enough. The row above shows the rule firing when the T936 is
        // absent.
        row("45 field 17600 covered by T936",
            [](B& b) {
                b.form(FORM_SCH3).amount(S3::L_17600, 100).form(FORM_T936).amount(T936::L_68140, 100);
            },
            {});
        // Each rule 46 row pairs the 17900 answer with how many T2091-type forms exist. Answer 3
        // with none is the only passing case that has no form.
        row("46 answered 0 without T2091", principalResidence(0, 0), {m46a});
        row("46 answered 1 with one T2091", principalResidence(1, 1), {});
        row("46 answered 1 with two T2091", principalResidence(1, 2), {m46a});
        row("46 answered 2 with one T2091", principalResidence(2, 1), {m46b});
        row("46 answered 2 with two T2091", principalResidence(2, 2), {});
        row("46 answered 3 without T2091", principalResidence(3, 0), {});
        row("46 answered 3 with a T2091", principalResidence(3, 1), {m46c});
        // A T2091 with no Schedule 3 at all gets the same text as answer 3 with a form.
        row("49 T2091 without Schedule 3", [](B& b) { b.form(FORM_T2091); }, {m46c});
        row(
            "47 flipping, EFILE edition, loss",
            [](B& b) {
                // Writes e-file credentials into CReturnSettings and adds a T183 before the
                // flipping setup. The Efile argument selects that edition, and only m47 is
                // expected.
                CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), QStringLiteral("12345"));
                CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), QStringLiteral("secret7"));
                b.form(FORM_T183);
                flipping(-100)(b);
            },
            {m47}, Efile);
        // Without the edition argument, the same loss of 100 draws both m47 and m48.
        row("47-48 flipping, NETFILE edition, loss", flipping(-100), {m47, m48});
        // A half-cent loss still brings m47, whose trigger is the 17905 answer, but it is too
        // small for m48.
        row("48 loss of half a cent", flipping(-0.005), {m47});
        // A life event in 17906, or a T2125 in the next row, silences m47 and with it m48, even
        // though the loss stays at 100.
        row("47 with a life event", flipping(-100, QStringLiteral("Death of a related person")), {});
        row("47 with T2125", flipping(-100, QString(), true), {});

        // 68 to 70: T2017 reserves
        auto reserves = [](double a43, double a44, double a50, double a83, double a05, bool sch3Amounts) {
            // Each argument feeds the T2017 field whose last two digits it is named after: 66843,
            // 66844, 66850, 66883 and 66905.
            return [=](B& b) {
                b.form(FORM_T2017)
                    .amount(TaxData_T2017New::L_66843, a43)
                    .amount(TaxData_T2017New::L_66844, a44)
                    .amount(TaxData_T2017New::L_66850, a50)
                    .amount(TaxData_T2017New::L_66883, a83)
                    .amount(TaxData_T2017New::L_66905, a05);
                // Both Schedule 3 lines get 1 together, so one flag satisfies rules 68 and 69 at
                // once.
                if (sch3Amounts)
                    b.form(FORM_SCH3).amount(S3::L_11000, 1).amount(S3::L_10700, 1);
            };
        };
        row("68 farm reserve grows", reserves(50, 100, 0, 0, 0, false), {m68});
        row("68 farm reserve on Schedule 3", reserves(50, 100, 0, 0, 0, true), {});
        // 66850 above 66883 triggers rule 69. With 66883 at 50 and 66905 empty, rule 70 fires as
        // well; the next row drops 66883 to 0 and m70 disappears.
        row("69-70 other reserve grows", reserves(0, 0, 100, 50, 0, false), {m69, m70});
        row("69 without this year's reserve", reserves(0, 0, 100, 0, 0, false), {m69});
        // All of these stay quiet once Schedule 3 is filled and 66905 holds 1.
        row("69-70 reported", reserves(0, 0, 100, 50, 1, true), {});

        // 81 to 83: T1206
        row("81 above line 12000",
            [](B& b) {
                // 99 at 12000 against 100 at 68330 fires rule 81. The next row lifts 12000 to 100
                // and passes, so equality is allowed.
                t1(b).amount(L::L_12000, 99);
                b.form(FORM_T1206).amount(TaxData_T1206New::L_68330, 100);
            },
            {m81});
        row("81 equal to line 12000",
            [](B& b) {
                t1(b).amount(L::L_12000, 100);
                b.form(FORM_T1206).amount(TaxData_T1206New::L_68330, 100);
            },
            {});
        // No T1 line is entered here, so 0.01 already exceeds the empty 12010 and, in the next
        // row, the empty 23200.
        row("82 above line 12010", [](B& b) { b.form(FORM_T1206).amount(TaxData_T1206New::L_68340, 0.01); },
            {m82});
        row("83 above line 23200", [](B& b) { b.form(FORM_T1206).amount(TaxData_T1206New::L_68360, 0.01); },
            {m83});

        // 84 to 98: T691 and the supporting amounts
        row("84 67820 without deductions", [](B& b) { b.form(FORM_T691).amount(T691::L_67820, 100); }, {m84});
        row("84 67820 with line 22100",
            [](B& b) {
                // One dollar at 22100 meets rule 84; 23200 is the other line it accepts.
                t1(b).amount(L::L_22100, 1);
                b.form(FORM_T691).amount(T691::L_67820, 100);
            },
            {});
        row("85 6783 without rental", [](B& b) { b.form(FORM_T691).amount(T691::L_6783, 100); }, {m85});
        // A T776 in the return is enough for rule 85, even with no 12600 amount on the T1.
        row("85 6783 with a T776", [](B& b) { b.form(FORM_T776).form(FORM_T691).amount(T691::L_6783, 100); },
            {});
        row("86 6784 without income", [](B& b) { b.form(FORM_T691).amount(T691::L_6784, 100); }, {m86});
        row("86 6784 with line 12200",
            [](B& b) {
                t1(b).amount(L::L_12200, 1);
                b.form(FORM_T691).amount(T691::L_6784, 100);
            },
            {});
        // Rule 87 fires when none of 22100, 22400 or 23200 holds an amount.
        row("87 6786 without deductions", [](B& b) { b.form(FORM_T691).amount(T691::L_6786, 100); }, {m87});
        row("88 67924 without line 22100", [](B& b) { b.form(FORM_T691).amount(T691::L_67924, 100); }, {m88});
        row("89 67926 without line 22900", [](B& b) { b.form(FORM_T691).amount(T691::L_67926, 100); }, {m89});
        row("90 67922 above line 25300",
            [](B& b) {
                // 99 at 25300 against 100 at 67922 fires rule 90.
                t1(b).amount(L::L_25300, 99);
                b.form(FORM_T691).amount(T691::L_67922, 100);
            },
            {m90});
        row("91 supporting 67820 above T691",
            [](B& b) {
                // 22100 at 1 keeps rules 84 and 95 quiet, so the supporting 100 against the T691's
                // 50 leaves only m91.
                t1(b).amount(L::L_22100, 1).amount(L::SUPPORT_67820, 100);
                b.form(FORM_T691).amount(T691::L_67820, 50);
            },
            {m91});
        row("92 supporting 67830 above T691",
            [](B& b) {
                t1(b).amount(L::SUPPORT_67830, 100);
                // The T776 quiets rules 85 and 96 without any 12600 amount.
                b.form(FORM_T776).form(FORM_T691).amount(T691::L_6783, 50);
            },
            {m92});
        row("93 supporting 67840 above T691",
            [](B& b) {
                // 12200 here and 22400 in the next row each satisfy their presence rule. That
                // leaves only the supporting amount of 100 against the T691's 50.
                t1(b).amount(L::L_12200, 1).amount(L::SUPPORT_67840, 100);
                b.form(FORM_T691).amount(T691::L_6784, 50);
            },
            {m93});
        row("94 supporting 67860 above T691",
            [](B& b) {
                t1(b).amount(L::L_22400, 1).amount(L::SUPPORT_67860, 100);
                b.form(FORM_T691).amount(T691::L_6786, 50);
            },
            {m94});
        row("95 supporting 67820 without T691", [](B& b) { t1(b).amount(L::SUPPORT_67820, 100); }, {m95});
        // With 23200 present and no T691 in the return, the supporting 67820 draws nothing. The
        // rows raise rule 91 only when a T691 exists.
        row("95 with line 23200", [](B& b) { t1(b).amount(L::L_23200, 1).amount(L::SUPPORT_67820, 100); },
            {});
        row("96 supporting 67830 without rental", [](B& b) { t1(b).amount(L::SUPPORT_67830, 100); }, {m96});
        // As with rule 85, a T776 satisfies rule 96 without any 12600 amount.
        row("96 supporting 67830 with a T776",
            [](B& b) {
                t1(b).amount(L::SUPPORT_67830, 100);
                b.form(FORM_T776);
            },
            {});
        row("97 supporting 67840 without income", [](B& b) { t1(b).amount(L::SUPPORT_67840, 100); }, {m97});
        row("98 supporting 67860 without deductions", [](B& b) { t1(b).amount(L::SUPPORT_67860, 100); },
            {m98});

        // 99, 100
        row("99 T1172 above line 13000",
            [](B& b) {
                t1(b).amount(L::L_13000, 100);
                // 68270 at 60 plus 68280 at 40.01 gives 100.01, one cent over 13000's 100. The
                // next row's 40 lands exactly on 100 and passes, so the check is on the sum.
                b.form(FORM_T1172)
                    .amount(TaxData_T1172New::L_68270, 60)
                    .amount(TaxData_T1172New::L_68280, 40.01);
            },
            {m99});
        row("99 T1172 equal to line 13000",
            [](B& b) {
                t1(b).amount(L::L_13000, 100);
                b.form(FORM_T1172)
                    .amount(TaxData_T1172New::L_68270, 60)
                    .amount(TaxData_T1172New::L_68280, 40);
            },
            {});
        row("100 supporting 67650 above T5004",
            [](B& b) {
                // A supporting 100.01 against 100 at T5004 field 6765 fires rule 100. The next row
                // shows that the same amount draws nothing when there is no T5004.
                t1(b).amount(L::SUPPORT_67650, 100.01);
                b.form(FORM_T5004).amount(TaxData_T5004::F6765, 100);
            },
            {m100});
        row("100 without T5004", [](B& b) { t1(b).amount(L::SUPPORT_67650, 100.01); }, {});
    }
    // QtTest calls this once for each row added in rules_data, and checkRuleRow checks the current
    // one.
    void rules() { checkRuleRow(); }
};

// Runs this suite with the given command-line arguments. QTest::qExec returns 0 when every test
// passes and non-zero otherwise.
int runInvestmentRuleTests(int argc, char** argv)
{
    TestInvestmentRules t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rules_investments.moc"

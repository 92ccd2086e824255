// Return-wide rules on pensions, savings, payroll contributions and benefits.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_RC381.h>
#include <TaxData_RC383.h>
#include <TaxData_Sch13.h>
#include <TaxData_Sch6.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2204_New.h>
#include <TaxData_T90.h>

#include <QtTest>

using namespace ValTest;
using B = ReturnFixtureBuilder;
using L = TaxData_T1New;

namespace {

// Messages are numbered by the rule that emits them, with letter suffixes where one rule chooses
// among several texts. Rule 33 rows also expect m9c or m9d, and rule 63 reports with m61.
const QString m9a = QStringLiteral("Schedule 8 is not needed, please remove it.");
const QString m9b = QStringLiteral("Please remove form RC381, it's not needed.");
const QString m9c = QStringLiteral("Please add schedule 8 into tax return to calculate CPP contribution.");
const QString m9d = QStringLiteral("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
const QString m14 = QStringLiteral("Field 31400 of T1 is too much according to other entries in tax return.");
const QString m17 =
    QStringLiteral("Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP retirement "
                   "benefit reported in T4A(P) slip.");
const QString m18 = QStringLiteral(
    "Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a self-employment income.");
const QString m19 = QStringLiteral("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
const QString m20 =
    QStringLiteral("Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
const QString m21 =
    QStringLiteral("Field 53550 in Schedule 13 requires at least one self-employment form and a T4 "
                   "tax slip showing EI insurable earning.");
const QString m22 =
    QStringLiteral("PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
const QString m23 =
    QStringLiteral("Line 438 on page 4 of T1 cannot exceed 40 percent of the income tax deducted on "
                   "Non-Quebec T4 slips.");
const QString m33a =
    QStringLiteral("Schedule 8 should be included in the tax return if field 122, 135, 137, 139, 141 "
                   "or 143 of T1 is claimed.");
const QString m33b = QStringLiteral(
    "Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or 14300 of T1 is claimed.");
const QString m54 =
    QStringLiteral("Schedule 6 can not be claimed because you were under age 19 in the tax year.");
const QString m55 =
    QStringLiteral("Please remove Schedule 6 for CWB because the tax payer is an immigrant in tax year.");
const QString m56 =
    QStringLiteral("Please remove Schedule 6 for CWB because the tax payer is an emigrant in tax year.");
const QString m57 = QStringLiteral("Please answer, in field 38105 of Schedule 6, whether you want to include "
                                   "tax-exempt income into calculation.");
const QString m58 = QStringLiteral(
    "Field 38105 in schedule 6 requires at least an amount in field 10105/10000/10026/38107/38109.");
const QString m59 =
    QStringLiteral("Working Income Tax Benefit cannot be claimed because tax payer died before July "
                   "1st in the tax year. Remove form Schedule 6.");
const QString m60 = QStringLiteral(
    "Field 24640 in Schedule 7 cannot be greater than the total of fields 11500, 12900 and 13000 of T1.");
const QString m61 =
    QStringLiteral("Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
const QString m62 = QStringLiteral(
    "You entered spouse RRSP amount, however, your marital status is not married or common-law.");
const QString m64 = QStringLiteral(
    "RRSP HBP repayment doesn't meet the minimum requirement according to last year assessment.");
const QString m65 = QStringLiteral(
    "RRSP LLP repayment doesn't meet the minimum requirement according to last year assessment.");
const QString m66 = QStringLiteral("Please remove form CPT20.");
const QString m67 = QStringLiteral(
    "The total of Field 58750 and 58810 from RC383 cannot be greater than the field 10000 of form T90.");
const QString m77 =
    QStringLiteral("Please remove T1032 of Split Pension Income, or confirm a separation with spouse "
                   "for less than 90 days in the tax year on page 1 of T1.");
const QString m78 =
    QStringLiteral("Please enter spouse social insurance number on page 1 of T1 as required by form T1032.");
const QString m79 = QStringLiteral("Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
const QString m80 =
    QStringLiteral("Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 of form T1032.");

// Switches the builder's target to the T1 and returns it for chaining.
B& t1(B& b)
{
    return b.on(FORM_T1);
}

// A married person whose spouse's SIN is valid (T1032 rows).
B& marriedWithSpouseSin(B& b)
{
    // Marital status 0 is what the married rows use, and this SIN is one the T1032 rows accept.
    // Rules 77 and 78 stay quiet, so only the rule under test reports.
    return t1(b).integer(L::MARITAL_STATUS, 0).text(L::SPOUSE_SIN, "046454286");
}

// Rule 66: the contribution form of the kind, CPT20 elected, the form's answer.
ValTest::Build cpt20(int kind, int answer, double amount)
{
    return [=](B& b) {
        // Kind 1 writes the election to Schedule 8 and any other kind writes it to RC381. Rule 9
        // thus always finds the matching form and stays quiet.
        t1(b).integer(L::PENSION_ELECTION_KIND, kind);
        // A CPT20 with an elected amount is added in every case. Rule 66 then depends on the
        // answer and ELECTED_AMOUNT: 2 passes, 0 and 3 fail, and 1 passes only with an amount.
        b.form(FORM_CPT20).amount(TaxData_CPT20_New::ELECTED_F399, 100);
        if (kind == 1)
            b.form(FORM_SCH8)
                .integer(TaxData_Sch8_14::CPT20_ELECTION, 1)
                .integer(TaxData_Sch8_14::ELECTION_ANSWER, answer)
                .amount(TaxData_Sch8_14::ELECTED_AMOUNT, amount);
        else
            b.form(FORM_RC381)
                .integer(TaxData_RC381::CPT20_ELECTION, 1)
                .integer(TaxData_RC381::ELECTION_ANSWER, answer)
                .amount(TaxData_RC381::ELECTED_AMOUNT, amount);
    };
}

// Applies an optional setup and then adds Schedule 6. When more tests false, the setup is skipped,
// but the schedule is still added.
ValTest::Build schedule6(const ValTest::Build& more)
{
    return [=](B& b) {
        if (more)
            more(b);
        b.form(FORM_SCH6);
    };
}

} // namespace

// Data-driven QtTest suite: rules_data adds one table row per case, and rules runs once per row.
// Q_OBJECT in a .cpp file requires the moc include at the end.
class TestPensionRules : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init before each data row, so resetSettings runs ahead of every case.
    void init() { resetSettings(); }

    void rules_data()
    {
        // Sets up the table that each row() call fills with a name, a builder callback and the
        // expected messages.
        ruleColumns();

        // 9: the contribution form the calculation chose
        row("9 none chosen, both forms", [](B& b) { b.form(FORM_SCH8).form(FORM_RC381); }, {m9a, m9b});
        // With no kind set, the row above flags both forms as unneeded. Kind 1 here selects
        // Schedule 8 and, lacking it, draws m9c.
        row("9 Schedule 8 chosen, missing", [](B& b) { b.integer(L::PENSION_ELECTION_KIND, 1); }, {m9c});
        row("9 Schedule 8 chosen, RC381 too",
            [](B& b) { b.integer(L::PENSION_ELECTION_KIND, 1).form(FORM_SCH8).form(FORM_RC381); }, {m9b});
        // Kind 2 selects RC381, so a Schedule 8 is both surplus and no substitute, giving m9a and
        // m9d. Kind 3 in the next row draws nothing.
        row("9 RC381 chosen, Schedule 8 instead",
            [](B& b) { b.integer(L::PENSION_ELECTION_KIND, 2).form(FORM_SCH8); }, {m9a, m9d});
        row("9 other value", [](B& b) { b.integer(L::PENSION_ELECTION_KIND, 3).form(FORM_SCH8); }, {});

        // 14: the pension income amount
        row("14 above the pensions", [](B& b) { b.amount(L::L_11500, 1000).amount(L::L_31400, 1000.01); },
            {m14});
        row("14 equal to the pensions", [](B& b) { b.amount(L::L_11500, 1000).amount(L::L_31400, 1000); },
            {});
        // Half a cent at 31400 draws nothing, even though HBP_INCOME is the only income entered.
        row("14 tiny amount never fires",
            [](B& b) { b.amount(L::HBP_INCOME, 100).amount(L::L_31400, 0.005); }, {});
        row("14 less the amounts included at 12900",
            [](B& b) {
                // The cap is 1000 at 12900 less 300 HBP, 200 LLP and 100 further deduction, which
                // leaves 400. The 400.01 claimed is therefore over.
                b.amount(L::L_12900, 1000)
                    .amount(L::HBP_INCOME, 300)
                    .amount(L::LLP_INCOME, 200)
                    .amount(L::FURTHER_PENSION_DEDUCTION, 100)
                    .amount(L::L_31400, 400.01);
            },
            {m14});
        row("14 less the pension split away",
            [](B& b) {
                // The 500 split on the T1032 comes off the 1000 pension, leaving 500, which is
                // below the 600 claimed. With ROLE 1 in the next row, the split is kept and 600
                // passes.
                marriedWithSpouseSin(b).amount(L::L_11500, 1000).amount(L::L_31400, 600);
                b.form(FORM_T1032).amount(TaxData_T1032_New::SPLIT_AMOUNT, 500);
            },
            {m14});
        row("14 the transferee keeps the split",
            [](B& b) {
                marriedWithSpouseSin(b).amount(L::L_11500, 1000).amount(L::L_31400, 600);
                b.form(FORM_T1032)
                    .amount(TaxData_T1032_New::SPLIT_AMOUNT, 500)
                    .integer(TaxData_T1032_New::ROLE, 1);
            },
            {});

        // 17: Schedule 8 election months need a retirement benefit
        row("17 without retirement benefit",
            [](B& b) {
                // Election months at 50372 without CPP_RETIREMENT draw m17. The next row sets
                // CPP_RETIREMENT and uses 50374, and it passes.
                b.integer(L::PENSION_ELECTION_KIND, 1).form(FORM_SCH8).amount(TaxData_Sch8_14::L_50372, 4);
            },
            {m17});
        row("17 with retirement benefit",
            [](B& b) {
                b.integer(L::PENSION_ELECTION_KIND, 1).integer(L::CPP_RETIREMENT, 1);
                b.form(FORM_SCH8).amount(TaxData_Sch8_14::L_50374, 4);
            },
            {});

        // 18 to 22: Schedule 13
        row("18 EI on self-employment without Schedule 13", [](B& b) { b.amount(L::L_31217, 100); }, {m18});
        // An empty Schedule 13 does not satisfy rule 18. It needs 54493, 54494 or self-employment
        // income, which the next two rows supply.
        row("18 Schedule 13 without amounts", [](B& b) { b.amount(L::L_31217, 100).form(FORM_SCH13); },
            {m18});
        row("18 Schedule 13 and self-employment income",
            [](B& b) { b.amount(L::L_31217, 100).amount(L::L_13500, 5000).form(FORM_SCH13); }, {});
        row("18 Schedule 13 field 54493",
            [](B& b) {
                // 10100 at 1000 covers the 10 at 54493, so rule 19 does not fire alongside.
                b.amount(L::L_31217, 100)
                    .amount(L::L_10100, 1000)
                    .form(FORM_SCH13)
                    .amount(TaxData_Sch13::L_54493, 10);
            },
            {});
        // Rule 19 allows 54493 up to 10100 inclusive: 1000.01 fires and 1000 does not.
        row("19 above employment income",
            [](B& b) { b.amount(L::L_10100, 1000).form(FORM_SCH13).amount(TaxData_Sch13::L_54493, 1000.01); },
            {m19});
        row("19 equal to employment income",
            [](B& b) { b.amount(L::L_10100, 1000).form(FORM_SCH13).amount(TaxData_Sch13::L_54493, 1000); },
            {});
        row("20 without T90", [](B& b) { b.form(FORM_SCH13).amount(TaxData_Sch13::L_54494, 100); }, {m20});
        // The T90 EMPLOYMENT amount is the limit for 54494, inclusive. With no T90, any amount
        // fires rule 20.
        row("20 within T90",
            [](B& b) {
                b.form(FORM_T90).amount(TaxData_T90::EMPLOYMENT, 100);
                b.form(FORM_SCH13).amount(TaxData_Sch13::L_54494, 100);
            },
            {});
        row("20 above T90",
            [](B& b) {
                b.form(FORM_T90).amount(TaxData_T90::EMPLOYMENT, 100);
                b.form(FORM_SCH13).amount(TaxData_Sch13::L_54494, 100.01);
            },
            {m20});
        // Rule 21 needs both self-employment income at 13500 and a T2204 with insurable earnings
        // of at least 1. 1 passes, 0.99 fails, and earnings without 13500 fail.
        row("21 without T2204",
            [](B& b) { b.amount(L::L_13500, 10).form(FORM_SCH13).amount(TaxData_Sch13::L_53550, 100); },
            {m21});
        row("21 insurable earnings of 1",
            [](B& b) {
                b.amount(L::L_13500, 10).form(FORM_T2204).amount(TaxData_T2204_New::INSURABLE_EARNINGS, 1);
                b.form(FORM_SCH13).amount(TaxData_Sch13::L_53550, 100);
            },
            {});
        row("21 insurable earnings of 0.99",
            [](B& b) {
                b.amount(L::L_13500, 10).form(FORM_T2204).amount(TaxData_T2204_New::INSURABLE_EARNINGS, 0.99);
                b.form(FORM_SCH13).amount(TaxData_Sch13::L_53550, 100);
            },
            {m21});
        row("21 without self-employment",
            [](B& b) {
                b.form(FORM_T2204).amount(TaxData_T2204_New::INSURABLE_EARNINGS, 500);
                b.form(FORM_SCH13).amount(TaxData_Sch13::L_53550, 100);
            },
            {m21});
        // An EI-exempt T4 with PPIP at box 55 needs 54493. The next row adds 100 there, with 10100
        // at 100 so that rule 19 stays quiet.
        row("22 PPIP on an EI-exempt T4",
            [](B& b) {
                b.slip(SLIP_T4)
                    .amount(TaxData_Slip_T4::BOX_55, 100)
                    .integer(TaxData_Slip_T4::FLAG_EI_EXEMPT, 1);
            },
            {m22});
        row("22 with Schedule 13 field 54493",
            [](B& b) {
                b.amount(L::L_10100, 100);
                b.slip(SLIP_T4)
                    .amount(TaxData_Slip_T4::BOX_55, 100)
                    .integer(TaxData_Slip_T4::FLAG_EI_EXEMPT, 1);
                b.form(FORM_SCH13).amount(TaxData_Sch13::L_54493, 100);
            },
            {});

        // 23: line 438 of a Quebec resident
        auto quebec = [](int province, double line438) {
            // Sets the person's province directly, with 1000 of T4 box 22 and the given 43800. For
            // province 11 the boundary is 450: 450 passes and 450.01 fires. Province 9 draws
            // nothing.
            return [=](B& b) {
                b.person()->province = province;
                b.amount(L::L_43800, line438).slip(SLIP_T4).amount(TaxData_Slip_T4::BOX_22, 1000);
            };
        };
        row("23 Quebec at 450", quebec(11, 450), {});
        row("23 Quebec at 450.01", quebec(11, 450.01), {m23});
        row("23 Ontario at 450.01", quebec(9, 450.01), {});

        // 33: self-employment needs the contribution form
        row("33 Schedule 8 missing",
            [](B& b) {
                // Self-employment at 13500 with 12 contributory months and no Schedule 8 fires
                // rules 9 and 33. The next row does the same for kind 2 with 14300 and RC381.
                b.integer(L::PENSION_ELECTION_KIND, 1).amount(L::L_13500, 1000).amount(L::CPP_MONTHS, 12);
            },
            {m9c, m33a});
        row("33 RC381 missing",
            [](B& b) {
                b.integer(L::PENSION_ELECTION_KIND, 2).amount(L::L_14300, 1000).amount(L::CPP_MONTHS, 12);
            },
            {m9d, m33b});
        // Without CPP_MONTHS, or with BANKRUPT_RETURN set and a bankruptcy date in the next row,
        // rule 33 stays quiet and only rule 9 reports.
        row("33 no contributory months",
            [](B& b) { b.integer(L::PENSION_ELECTION_KIND, 1).amount(L::L_13500, 1000); }, {m9c});
        row("33 bankrupt",
            [](B& b) {
                b.integer(L::PENSION_ELECTION_KIND, 1)
                    .amount(L::L_13500, 1000)
                    .amount(L::CPP_MONTHS, 12)
                    .date(L::BANKRUPTCY_DATE, QDate(2025, 6, 1))
                    .integer(L::BANKRUPT_RETURN, 1);
            },
            {m9c});

        // 54 to 59: Schedule 6
        auto under19 = [](int birthYear, int noSpouse, int noDependant) {
            return [=](B& b) {
                // With both Schedule 6 flags at 1, rule 54 fires only for the row labelled age 18.
                // A 0 in U19_NO_DEPENDANT lets that same age pass.
                b.date(L::BIRTH_DATE, QDate(birthYear, 2, 1))
                    .form(FORM_SCH6)
                    .integer(TaxData_Sch6::U19_NO_SPOUSE, noSpouse)
                    .integer(TaxData_Sch6::U19_NO_DEPENDANT, noDependant);
            };
        };
        row("54 age 18 alone", under19(2007, 1, 1), {m54});
        row("54 age 19 alone", under19(2006, 1, 1), {});
        row("54 age 18 with a dependant", under19(2007, 1, 0), {});
        row("55 new immigrant",
            [](B& b) {
                // An entry date inside the year plus a 38100 amount fires rule 55. Entry on the
                // year's first day, or a Schedule 6 with 38100 empty, draws nothing.
                b.date(L::ENTRY_DATE, QDate(2025, 3, 1)).form(FORM_SCH6).amount(TaxData_Sch6::L_38100, 100);
            },
            {m55});
        row("55 immigrant on January 1",
            [](B& b) {
                b.date(L::ENTRY_DATE, QDate(2025, 1, 1)).form(FORM_SCH6).amount(TaxData_Sch6::L_38100, 100);
            },
            {});
        row("55 first part empty", [](B& b) { b.date(L::ENTRY_DATE, QDate(2025, 3, 1)).form(FORM_SCH6); },
            {});
        row("56 emigrant",
            [](B& b) {
                // A departure date with 38100 filled fires rule 56, just as an entry date does for
                // rule 55.
                b.date(L::DEPARTURE_DATE, QDate(2025, 8, 1))
                    .form(FORM_SCH6)
                    .amount(TaxData_Sch6::L_38100, 100);
            },
            {m56});
        // Field 38105 must be answered when 38107 holds an amount or when the T1 flags tax-exempt
        // slip income with a T90 present.
        row("57 exempt amount, unanswered",
            [](B& b) { b.form(FORM_SCH6).amount(TaxData_Sch6::L_38107, 100); }, {m57});
        row("57 exempt slip income, unanswered",
            [](B& b) { b.integer(L::TAX_EXEMPT_SLIP_INCOME, 1).form(FORM_T90).form(FORM_SCH6); }, {m57});
        row("57 answered no",
            [](B& b) {
                // By the row names, 1 at 38105 means no and 0 means yes. Either answer silences
                // rule 57.
                b.form(FORM_SCH6).amount(TaxData_Sch6::L_38107, 100).integer(TaxData_Sch6::L_38105, 1);
            },
            {});
        row("57-58 answered yes",
            [](B& b) {
                b.form(FORM_SCH6).amount(TaxData_Sch6::L_38109, 100).integer(TaxData_Sch6::L_38105, 0);
            },
            {});
        row("58 yes without amounts", [](B& b) { b.form(FORM_SCH6).integer(TaxData_Sch6::L_38105, 0); },
            {m58});
        row("58 yes with T90 amount",
            [](B& b) {
                b.form(FORM_T90).amount(TaxData_T90::OTHER, 100);
                b.form(FORM_SCH6).integer(TaxData_Sch6::L_38105, 0);
            },
            {});
        row("58 yes with line 10105",
            [](B& b) { b.amount(L::L_10105, 100).form(FORM_SCH6).integer(TaxData_Sch6::L_38105, 0); }, {});
        row("58 yes with empty T90",
            [](B& b) {
                b.form(FORM_T90);
                b.form(FORM_SCH6).integer(TaxData_Sch6::L_38105, 0);
            },
            {m58});
        // Rule 59 fires for a death on the day before the cutoff named in m59 and for a death in
        // the prior year. A death on the cutoff day itself draws nothing.
        row("59 died on 30 June", schedule6([](B& b) { b.date(L::DEATH_DATE, QDate(2025, 6, 30)); }), {m59});
        row("59 died on 1 July", schedule6([](B& b) { b.date(L::DEATH_DATE, QDate(2025, 7, 1)); }), {});
        row("59 died last year", schedule6([](B& b) { b.date(L::DEATH_DATE, QDate(2024, 12, 31)); }), {m59});

        // 60 to 65: Schedule 7 and repayments
        row("60 transfers above the incomes",
            [](B& b) {
                // 11500 of 100 plus 13000 of -50 gives 50, so 100.01 at 24640 is over. The next
                // row's 60, 20 and 20 sum to exactly 100 and pass, with 12900 counted too.
                b.amount(L::L_11500, 100)
                    .amount(L::L_13000, -50)
                    .form(FORM_SCH7)
                    .amount(TaxData_Sch7::L_24640, 100.01);
            },
            {m60});
        row("60 transfers equal to the incomes",
            [](B& b) {
                b.amount(L::L_11500, 60)
                    .amount(L::L_12900, 20)
                    .amount(L::L_13000, 20)
                    .form(FORM_SCH7)
                    .amount(TaxData_Sch7::L_24640, 100);
            },
            {});
        row("61 own contribution at 72",
            [](B& b) {
                // By the row names, birth years one apart put the taxpayer at 72 and 71. An own
                // contribution, current or prior, fires rule 61 only at 72.
                b.date(L::BIRTH_DATE, QDate(1953, 1, 1))
                    .form(FORM_SCH7)
                    .amount(TaxData_Sch7::OWN_CURRENT, 100);
            },
            {m61});
        row("61 own contribution at 71",
            [](B& b) {
                b.date(L::BIRTH_DATE, QDate(1954, 1, 1)).form(FORM_SCH7).amount(TaxData_Sch7::OWN_PRIOR, 100);
            },
            {});
        // With no marital status set, a spousal contribution fires rule 62.
        row("62 spousal contribution while single",
            [](B& b) { b.form(FORM_SCH7).amount(TaxData_Sch7::SPOUSAL_PRIOR, 100); }, {m62});
        row("63 spousal contribution, spouse aged 72",
            [](B& b) {
                // Marital status 0 avoids rule 62. A spouse aged 72 then fires rule 63, which
                // reports with m61's text.
                b.integer(L::MARITAL_STATUS, 0).date(L::SPOUSE_BIRTH_DATE, QDate(1953, 5, 5));
                b.form(FORM_SCH7).amount(TaxData_Sch7::SPOUSAL_CURRENT, 100);
            },
            {m61});
        row("63 spousal contribution, spouse aged 71",
            [](B& b) {
                b.integer(L::MARITAL_STATUS, 0).date(L::SPOUSE_BIRTH_DATE, QDate(1954, 5, 5));
                b.form(FORM_SCH7).amount(TaxData_Sch7::SPOUSAL_CURRENT, 100);
            },
            {});
        row("64 repayment met",
            [](B& b) {
                // The repayment plus the amount included in income must reach HBP_REPAYMENT. 600 +
                // 400 = 1000 meets it, while 599.99 + 400 falls a cent short.
                b.amount(L::HBP_REPAYMENT, 1000)
                    .amount(L::HBP_INCOME, 400)
                    .form(FORM_SCH7)
                    .amount(TaxData_Sch7::L_24600, 600);
            },
            {});
        row("64 repayment short",
            [](B& b) {
                b.amount(L::HBP_REPAYMENT, 1000)
                    .amount(L::HBP_INCOME, 400)
                    .form(FORM_SCH7)
                    .amount(TaxData_Sch7::L_24600, 599.99);
            },
            {m64});
        // Including the full 1000 in income meets the requirement without any Schedule 7.
        row("64 included in income without Schedule 7",
            [](B& b) { b.amount(L::HBP_REPAYMENT, 1000).amount(L::HBP_INCOME, 1000); }, {});
        // LLP uses the same sum: 100 included against 500 required, with no repayment, is short.
        row("65 repayment short", [](B& b) { b.amount(L::LLP_REPAYMENT, 500).amount(L::LLP_INCOME, 100); },
            {m65});

        // 66: CPT20 election answers
        row("66 answer 2", cpt20(1, 2, 0), {});
        row("66 answer 0", cpt20(1, 0, 0), {m66});
        row("66 answer 3", cpt20(1, 3, 500), {m66});
        row("66 answer 1 without amount", cpt20(1, 1, 0), {m66});
        row("66 answer 1 with amount", cpt20(1, 1, 500), {});
        // Kind 2 sends the same answer through RC381 and gets the same result as on Schedule 8.
        row("66 RC381 answer 0", cpt20(2, 0, 0), {m66});

        // 67: RC383 against T90
        row("67 without T90", [](B& b) { b.form(FORM_RC383).amount(TaxData_RC383::EXEMPT_CONTRIB_1, 100); },
            {m67});
        row("67 within T90",
            [](B& b) {
                // RC383's two contributions are summed against the T90 EMPLOYMENT amount. 60 + 40
                // equals 100 and passes, 60 + 40.01 exceeds it, and with no T90 any amount fires.
                b.form(FORM_T90).amount(TaxData_T90::EMPLOYMENT, 100);
                b.form(FORM_RC383)
                    .amount(TaxData_RC383::EXEMPT_CONTRIB_1, 60)
                    .amount(TaxData_RC383::EXEMPT_CONTRIB_2, 40);
            },
            {});
        row("67 above T90",
            [](B& b) {
                b.form(FORM_T90).amount(TaxData_T90::EMPLOYMENT, 100);
                b.form(FORM_RC383)
                    .amount(TaxData_RC383::EXEMPT_CONTRIB_1, 60)
                    .amount(TaxData_RC383::EXEMPT_CONTRIB_2, 40.01);
            },
            {m67});

        // 77 to 80: T1032
        row("77-78 single with T1032", [](B& b) { b.form(FORM_T1032); }, {m77, m78});
        // The next rows keep marital status 0 and vary only the spouse SIN. All zeros, blanks and
        // a number that fails the check each draw m78.
        row("78 spouse SIN of zeros",
            [](B& b) { b.integer(L::MARITAL_STATUS, 0).text(L::SPOUSE_SIN, "000000000").form(FORM_T1032); },
            {m78});
        row("78 spouse SIN of blanks",
            [](B& b) { b.integer(L::MARITAL_STATUS, 0).text(L::SPOUSE_SIN, "   ").form(FORM_T1032); }, {m78});
        row("78 spouse SIN failing the check",
            [](B& b) { b.integer(L::MARITAL_STATUS, 0).text(L::SPOUSE_SIN, "123456789").form(FORM_T1032); },
            {m78});
        // Married with an accepted SIN, an empty T1032 draws nothing.
        row("77-78 married with a valid SIN", [](B& b) { marriedWithSpouseSin(b).form(FORM_T1032); }, {});
        row("79 above line 13000",
            [](B& b) {
                // 68026 at 100 against 13000 at 99.99 fires rule 79. A FURTHER_AMOUNT on the
                // T1032, or ROLE 1, turns the check off in the following rows.
                marriedWithSpouseSin(b).amount(L::L_13000, 99.99);
                b.form(FORM_T1032).amount(TaxData_T1032_New::L_68026, 100);
            },
            {m79});
        row("79 turned off",
            [](B& b) {
                marriedWithSpouseSin(b).amount(L::L_13000, 99.99);
                b.form(FORM_T1032)
                    .amount(TaxData_T1032_New::L_68026, 100)
                    .amount(TaxData_T1032_New::FURTHER_AMOUNT, 5);
            },
            {});
        row("79 transferee",
            [](B& b) {
                marriedWithSpouseSin(b).amount(L::L_13000, 99.99);
                b.form(FORM_T1032)
                    .amount(TaxData_T1032_New::L_68026, 100)
                    .integer(TaxData_T1032_New::ROLE, 1);
            },
            {});
        row("80 tax deducted short",
            [](B& b) {
                marriedWithSpouseSin(b).amount(L::L_43700, 399.99);
                b.form(FORM_T1032)
                    .amount(TaxData_T1032_New::L_68040, 500)
                    .amount(TaxData_T1032_New::L_68050, 100);
            },
            {m80});
        row("80 tax deducted enough",
            [](B& b) {
                marriedWithSpouseSin(b).amount(L::L_43700, 400);
                b.form(FORM_T1032)
                    .amount(TaxData_T1032_New::L_68040, 500)
                    .amount(TaxData_T1032_New::L_68050, 100);
            },
            {});
    }
    // QtTest calls this once for each row added in rules_data, and checkRuleRow checks the current
    // one.
    void rules() { checkRuleRow(); }
};

// Runs this suite with the given arguments and returns QTest::qExec's result, 0 when all tests
// pass.
int runPensionRuleTests(int argc, char** argv)
{
    TestPensionRules t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rules_pensions.moc"

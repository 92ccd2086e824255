// Return-wide rules on slip identification, electronic filing, residency,
// beneficiaries and the family and age conditions of credits.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <CReturnSettings.h>
#include <DependantInfoStruct.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch5.h>
#include <TaxData_Slip_T3.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_Slip_T5013.h>
#include <TaxData_T1248SchD.h>
#include <TaxData_T1New.h>
#include <TaxData_T778New.h>

#include <QtTest>

using namespace ValTest;
using B = ReturnFixtureBuilder;
using L = TaxData_T1New;

namespace {

// Tests the return-wide rules on slip identification, electronic filing, residency, beneficiaries,
// and the family and age conditions of credits, using the same QtTest data-driven pattern.
// rules_data adds rows that each hold a name, an optional lambda filling a ReturnFixtureBuilder,
// and the messages expected. For the EFILE rules, a row also holds the edition to validate under.
// rules runs checkRuleRow on the current row, and the string constants are the expected messages,
// keyed by rule number. efileReady writes through CReturnSettings, which outlives each builder,
// and init resets those settings.
const QString m1a =
    QStringLiteral("There is a T3 slip which has sharing percentage set to 0. Please correct the sharing "
                   "percentage or remove the T3 slip.");
const QString m1b =
    QStringLiteral("There is a T5 slip which has sharing percentage set to 0. Please correct the sharing "
                   "percentage or remove the T5 slip.");
const QString m1c = QStringLiteral("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
const QString m2 =
    QStringLiteral("Add form T183 - Information Return of Electronic Filing, to the tax return.");
const QString m3 =
    QStringLiteral("EFILER ID is missing or invalid in preference settings by menu Start | Preference.");
const QString m4 = QStringLiteral(
    "EFILER password is missing or invalid in preference settings by menu Start | Preference.");
const QString m5 =
    QStringLiteral("The residency status of form T1248 Schedule D does not agree with the dates of "
                   "entry or departure of the T1.");
const QString m6 = QStringLiteral("Tax beneficiary for deceased person requires a T3 slip in the return.");
const QString m7 = QStringLiteral("Tax beneficiary amount (Field 52080) must be more than $1.");
const QString m10 =
    QStringLiteral("Spouse amount can be claimed if the marital status changed during the tax year. "
                   "Marital status change is claimed on page 1 of form T1.");
const QString m11 = QStringLiteral("Tax payer's was married or living with common-law partner, to claim "
                                   "eligible dependant amount on line 30400 on "
                                   "Schedule 5, either (1)Tax payer's marital status changed during the tax "
                                   "year. Claim marital status change on "
                                   "page 1 of T1; or (2) Read the checkbox condition on top of Schedule 5.");
const QString m12 = QStringLiteral(
    "S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or the spouse's S.I.N.");
const QString m13 =
    QStringLiteral("According to dependant information, you entered more children for field 30500.");
const QString m15 =
    QStringLiteral("Please remove Schedule 2 because tax payer is not married or living with "
                   "common-law partner or widowed in tax year. You may need to claim a marital status "
                   "change on page 1 of T1.");
const QString m16 = QStringLiteral("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
const QString m24 = QStringLiteral(
    "Canada traing credit (Field 45350) cannot be claimed if tax payer's age is not between 26 and 65.");
const QString m25 =
    QStringLiteral("Canada traing credit (Field 45350) cannot be claimed by a new immigrant tax payer.");
const QString m26a =
    QStringLiteral("Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18.");
const QString m26b = QStringLiteral(
    "Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't have a spouse.");
const QString m27 = QStringLiteral("Schedule 15 cannot be claimed by a new immigrant tax payer.");
const QString m28 = QStringLiteral(
    "The chekbox selection for who has higher net income in form T778 is wrongfully selected.");
const QString m53 = QStringLiteral("Please add form [T90] into return to report tax-exempted income.");
const QString m104 = QStringLiteral("Form T929 can be included in the tax return only when disability amount "
                                    "is claimed on field 316 of Schedule 1.");

const QString kSin = QStringLiteral("046454286");

// The EFILE edition's prerequisites in place.
void efileReady(B& b, const QString& number = QStringLiteral("12345"),
                const QString& password = QStringLiteral("secret7"))
{
    // These two keys are CReturnSettings values rather than return fields. The defaults, a
    // 5-character number and a 7-character password, pass rules 3 and 4.
    CReturnSettings::setValue(QStringLiteral("BusinessEFileNum"), number);
    CReturnSettings::setValue(QStringLiteral("BusinessEFilePassword"), password);
    // Adding T183 satisfies rule 2, so the rows built on efileReady only exercise rules 3 and 4.
    b.form(FORM_T183);
}

B& born(B& b, int year)
{
    // The birth date falls mid-year, and the rows pass the tax year minus the age they name, so a
    // row for age 66 uses a 1959 birth.
    return b.on(FORM_T1).date(L::BIRTH_DATE, QDate(year, 6, 15));
}

B& married(B& b)
{
    return b.on(FORM_T1).integer(L::MARITAL_STATUS, 0);
}

void addChild(IndividualTaxData* person, int birthYear)
{
    // Grows the dependant array by one and fills its last slot. Indexing nCount - 1 after
    // AllocData(nCount + 1) relies on AllocData having set nCount to the new size.
    DependantInfoStruct* deps = person->dependants;
    deps->AllocData(deps->nCount + 1);
    DependantInfo& d = deps->pData[deps->nCount - 1];
    d.SetFirstName(QStringLiteral("Kid"));
    d.birthDate = QDate(birthYear, 3, 1);
    d.code = DEP_REL_CHILD;
}

// A beneficiary of a deceased person's estate with a T3 slip.
void beneficiary(B& b, bool deceased, bool t3, double amount)
{
    // Field 52080 holds the beneficiary amount that rule 7 checks. Each flag and the T3 slip are
    // optional, so rule 6 can be seen failing without the slip and without the deceased flag.
    b.integer(L::TAX_BENEFICIARY, 1).integer(L::DECEASED, deceased ? 1 : 0).amount(L::L_52080, amount);
    if (t3)
        b.slip(SLIP_T3);
}

} // namespace

class TestIdentityRules : public QObject
{
    Q_OBJECT
private slots:
    // Rows here write CReturnSettings values and switch on debug mode, so the settings are reset
    // before the test function runs.
    void init() { resetSettings(); }

    void rules_data()
    {
        ruleColumns();
        // A row with no builder and no messages: the default fixture on its own breaks none of
        // these rules.
        row("clean return", nullptr, {});

        // 1: slip identification
        row("1 two empty T3s and a T5 at half",
            [](B& b) {
                // Only one m1a is expected for the two T3 slips, one at 0 and one at 0.005; the T5
                // at 50 adds nothing.
                b.slip(SLIP_T3).amount(TaxData_Slip_T3::SHARE_PERCENT, 0);
                b.slip(SLIP_T3).amount(TaxData_Slip_T3::SHARE_PERCENT, 0.005);
                b.slip(SLIP_T5).amount(TaxData_Slip_T5::SHARE_PERCENT, 50);
            },
            {m1a});
        row("1 empty T5 after an empty T3",
            [](B& b) {
                // The expected messages follow slip order, T5 first. m1b appears once even though
                // two T5 slips are at 0.
                b.slip(SLIP_T5).amount(TaxData_Slip_T5::SHARE_PERCENT, 0);
                b.slip(SLIP_T3).amount(TaxData_Slip_T3::SHARE_PERCENT, 0);
                b.slip(SLIP_T5).amount(TaxData_Slip_T5::SHARE_PERCENT, 0);
            },
            {m1b, m1a});
        // A 9-character partnership ID alone, or a 6-character tax shelter ID alone, is enough for
        // a T5013.
        row("1 T5013 with a 9-character partnership ID",
            [](B& b) { b.slip(SLIP_T5013).text(TaxData_Slip_T5013::PARTNERSHIP_ID, "123456789"); }, {});
        row("1 T5013 with a 6-character tax shelter ID",
            [](B& b) { b.slip(SLIP_T5013).text(TaxData_Slip_T5013::TAX_SHELTER_ID, "TS1234"); }, {});
        row("1 each short T5013",
            [](B& b) {
                // Both IDs one character short, and a bare T5013, give one m1c per slip, unlike
                // the single message per type for T3 and T5.
                b.slip(SLIP_T5013)
                    .text(TaxData_Slip_T5013::PARTNERSHIP_ID, "12345678")
                    .text(TaxData_Slip_T5013::TAX_SHELTER_ID, "TS123");
                b.slip(SLIP_T5013);
            },
            {m1c, m1c});

        // 2 to 4: the EFILE edition's prerequisites
        row("2-4 NETFILE without T183 or EFILER data", nullptr, {}, Netfile);
        // Rules 2 to 4 apply under the EFILE edition only. The NETFILE row passes with nothing
        // set, while EFILE with nothing raises all three messages.
        row("2-4 EFILE without anything", nullptr, {m2, m3, m4}, Efile);
        // Blanks around the number are not counted, and a 7-character password passes.
        row(
            "3-4 EFILE ready, number with blanks", [](B& b) { efileReady(b, " 12345 ", "abcdefg"); }, {},
            Efile);
        // The number must be 5 characters long: 4 and 6 both raise m3.
        row(
            "3 number of 4 characters", [](B& b) { efileReady(b, "1234"); }, {m3}, Efile);
        row(
            "3 number of 6 characters", [](B& b) { efileReady(b, "123456"); }, {m3}, Efile);
        // Blanks around the password are not counted either, leaving 6 characters, which raises
        // m4.
        row(
            "4 password of 6 characters", [](B& b) { efileReady(b, "12345", " abcdef "); }, {m4}, Efile);
        row(
            "3 debug keys in debug mode",
            [](B& b) {
                efileReady(b);
                CReturnSettings::setDebugMode(true);
                CReturnSettings::setValue(QStringLiteral("BusinessEFileNumDbg"), QStringLiteral("54321"));
            },
            {m4}, Efile);

        // 5: residency of T1248 Schedule D
        row("5 immigrant status without an entry date",
            [](B& b) { b.form(FORM_T1248_SCHD).integer(TaxData_T1248SchD::RESIDENCY_TYPE, 4); }, {m5});
        // Residency type 4 on T1248 Schedule D needs an entry date on the T1. The previous row
        // without one raises m5, and this one passes.
        row("5 immigrant status with an entry date",
            [](B& b) {
                b.date(L::ENTRY_DATE, QDate(2025, 4, 1))
                    .form(FORM_T1248_SCHD)
                    .integer(TaxData_T1248SchD::RESIDENCY_TYPE, 4);
            },
            {});

        // 6, 7: beneficiary of a deceased person
        row("6 deceased with a T3", [](B& b) { beneficiary(b, true, true, 2); }, {});
        // Rule 6 needs both the deceased flag and a T3 slip; missing either one raises m6.
        row("6 not deceased with a T3", [](B& b) { beneficiary(b, false, true, 2); }, {m6});
        row("6 deceased without a T3", [](B& b) { beneficiary(b, true, false, 2); }, {m6});
        // The rows put the rule 7 cutoff at 1.49: that amount is flagged, while 1.50 and 1.492
        // pass. So the amount is not rounded to cents before the comparison.
        row("7 amount 1.49", [](B& b) { beneficiary(b, true, true, 1.49); }, {m7});
        row("7 amount 1.50", [](B& b) { beneficiary(b, true, true, 1.50); }, {});
        row("7 amount 1.492", [](B& b) { beneficiary(b, true, true, 1.492); }, {});

        // 10, 11, 12: Schedule 5
        row("10 spouse amount 0.75 single",
            [](B& b) { b.form(FORM_SCH5).amount(TaxData_Sch5::L_30300, 0.75); }, {});
        row("10 spouse amount single", [](B& b) { b.form(FORM_SCH5).amount(TaxData_Sch5::L_30300, 1.2); },
            {m10});
        row("10 spouse amount married",
            [](B& b) { married(b).form(FORM_SCH5).amount(TaxData_Sch5::L_30300, 500); }, {});
        // Claiming the eligible dependant while married raises m11, unless the T1 records a
        // marital status change or Schedule 5's top checkbox is ticked. A single taxpayer is not
        // checked.
        row("11 eligible dependant while married",
            [](B& b) { married(b).form(FORM_SCH5).integer(TaxData_Sch5::ELIGIBLE_DEP_CLAIM, 1); }, {m11});
        row("11 with a change of marital status",
            [](B& b) {
                married(b)
                    .integer(L::MARITAL_CHANGED, 1)
                    .form(FORM_SCH5)
                    .integer(TaxData_Sch5::ELIGIBLE_DEP_CLAIM, 1);
            },
            {});
        row("11 with the top checkbox",
            [](B& b) {
                married(b)
                    .form(FORM_SCH5)
                    .integer(TaxData_Sch5::ELIGIBLE_DEP_CLAIM, 1)
                    .integer(TaxData_Sch5::TOP_CHECKBOX, 1);
            },
            {});
        row("11 single", [](B& b) { b.form(FORM_SCH5).integer(TaxData_Sch5::ELIGIBLE_DEP_CLAIM, 1); }, {});
        // The Schedule 5 SIN still matches the taxpayer's with blanks around it, so m12 is raised.
        row("12 dependant SIN is the taxpayer's",
            [](B& b) { b.text(L::SIN, kSin).form(FORM_SCH5).text(TaxData_Sch5::F_55295, " 046454286 "); },
            {m12});
        // Letter case is ignored: ab1234567 as the spouse's SIN matches AB1234567 on Schedule 5.
        row("12 dependant SIN is the spouse's",
            [](B& b) {
                b.text(L::SPOUSE_SIN, "ab1234567").form(FORM_SCH5).text(TaxData_Sch5::F_55295, "AB1234567");
            },
            {m12});
        row("12 zeros",
            [](B& b) {
                b.text(L::SIN, "000000000").form(FORM_SCH5).text(TaxData_Sch5::F_55295, "000000000");
            },
            {});
        row("12 another SIN",
            [](B& b) { b.text(L::SIN, kSin).form(FORM_SCH5).text(TaxData_Sch5::F_55295, "130692544"); }, {});

        // 13: children for line 30500
        row("13 one child under 18 for two claimed",
            [](B& b) {
                // Both children are born early in the year. The 2022 child is under 18 and the
                // 2007 child has reached 18, so one child counts: claiming 2 raises m13, and
                // claiming 1 passes.
                addChild(b.person(), 2022);
                addChild(b.person(), 2007);
                b.integer(L::L_30499, 2);
            },
            {m13});
        row("13 one child under 18 for one claimed",
            [](B& b) {
                addChild(b.person(), 2022);
                addChild(b.person(), 2007);
                b.integer(L::L_30499, 1);
            },
            {});

        // 15, 16: Schedule 2
        row("15 Schedule 2 while single", [](B& b) { b.form(FORM_SCH2); }, {m15});
        // Schedule 2 on a single return raises m15. Marital status 2 with a spouse death date in
        // the tax year passes.
        row("15 Schedule 2 widowed in the year",
            [](B& b) {
                b.integer(L::MARITAL_STATUS, 2).date(L::SPOUSE_DEATH_DATE, QDate(2025, 3, 1)).form(FORM_SCH2);
            },
            {});
        row("16 line 36100 at 59114.01",
            [](B& b) { married(b).form(FORM_SCH2).amount(TaxData_Sch2::L_36100, 59114.01); }, {m16});
        row("16 line 36100 at 59114.005",
            [](B& b) { married(b).form(FORM_SCH2).amount(TaxData_Sch2::L_36100, 59114.005); }, {});

        // 24, 25: Canada training credit
        for (int age : {25, 26, 65, 66}) {
            // age is captured by value because each lambda runs later in rules, after this loop
            // has ended. Ages 25 and 66 expect m24, while 26 and 65 pass, so both bounds are
            // inclusive.
            const QByteArray name = "24 training credit at age " + QByteArray::number(age);
            row(
                name.constData(), [age](B& b) { born(b, 2025 - age).amount(L::L_45350, 250); },
                age == 25 || age == 66 ? QStringList{m24} : QStringList{});
        }
        // Entering Canada after the first day of the tax year counts as a new immigrant for rule
        // 25. Entry on the first day does not.
        row("25 new immigrant",
            [](B& b) { born(b, 1990).date(L::ENTRY_DATE, QDate(2025, 3, 2)).amount(L::L_45350, 250); },
            {m25});
        row("25 immigrant on January 1",
            [](B& b) { born(b, 1990).date(L::ENTRY_DATE, QDate(2025, 1, 1)).amount(L::L_45350, 250); }, {});

        // 26, 27: multigenerational home renovation
        row("26 age 17 without spouse", [](B& b) { born(b, 2008).amount(L::L_45355, 100); }, {m26b});
        // At age 17, the row without a spouse gives m26b and a spouse also aged 17 gives m26a. A
        // spouse aged 18, or a taxpayer aged 18, clears the rule.
        row("26 age 17 with a spouse of 17",
            [](B& b) {
                married(born(b, 2008)).date(L::SPOUSE_BIRTH_DATE, QDate(2008, 1, 1)).amount(L::L_45355, 100);
            },
            {m26a});
        row("26 age 17 with a spouse of 18",
            [](B& b) {
                married(born(b, 2008)).date(L::SPOUSE_BIRTH_DATE, QDate(2007, 1, 1)).amount(L::L_45355, 100);
            },
            {});
        row("26 age 18", [](B& b) { born(b, 2007).amount(L::L_45355, 100); }, {});
        // Rule 27 mirrors rule 25: entry after the first day of the year raises m27.
        row("27 new immigrant",
            [](B& b) { born(b, 1980).date(L::ENTRY_DATE, QDate(2025, 5, 1)).amount(L::L_45355, 100); },
            {m27});
        row("27 immigrant on January 1",
            [](B& b) { born(b, 1980).date(L::ENTRY_DATE, QDate(2025, 1, 1)).amount(L::L_45355, 100); }, {});

        // 28: T778's higher-income checkbox
        auto t778 = [](double own, double spouse, int higher, double added, int off) {
            // Builds a married couple with the given net incomes and T778 values. The arguments
            // are captured by copy because the builder runs after t778 returns.
            return [=](B& b) {
                married(b).amount(L::L_23600, own).amount(L::SPOUSE_NET_INCOME, spouse);
                b.form(FORM_T778)
                    .integer(TaxData_T778New::HIGHER_INCOME, higher)
                    .amount(TaxData_T778New::ADDED_AMOUNT, added)
                    .integer(TaxData_T778New::INDICATOR_2, off);
            };
        };
        // Equal incomes accept a clear box, while one cent more requires it ticked. A ticked box
        // on the lower income is flagged unless the added amount lifts it to the spouse's 50000
        // (40000 + 10000). INDICATOR_2 at 1 turns the check off.
        row("28 equal incomes, box clear", t778(50000, 50000, 0, 0, 0), {});
        row("28 higher income, box clear", t778(50000.01, 50000, 0, 0, 0), {m28});
        row("28 lower income, box ticked", t778(40000, 50000, 1, 0, 0), {m28});
        row("28 lower income made up by the added amount", t778(40000, 50000, 1, 10000, 0), {});
        row("28 turned off", t778(50000.01, 50000, 0, 0, 1), {});

        // 53: tax-exempt slip income needs T90
        row("53 indicator without T90", [](B& b) { b.integer(L::TAX_EXEMPT_SLIP_INCOME, 1); }, {m53});
        // Either the T1 indicator or any positive amount, even 0.01, calls for T90; adding T90
        // clears the message.
        row("53 amount without T90", [](B& b) { b.amount(L::TAX_EXEMPT_SLIP_AMOUNT, 0.01); }, {m53});
        row("53 with T90", [](B& b) { b.integer(L::TAX_EXEMPT_SLIP_INCOME, 1).form(FORM_T90); }, {});

        // 104: T929 needs the disability amount
        row("104 T929 without disability amount", [](B& b) { b.form(FORM_T929); }, {m104});
        // T929 passes only with DISABILITY_CLAIM set on the T1.
        row("104 T929 with disability amount",
            [](B& b) { b.integer(L::DISABILITY_CLAIM, 1).form(FORM_T929); }, {});
    }
    void rules() { checkRuleRow(); }
};

int runIdentityRuleTests(int argc, char** argv)
{
    TestIdentityRules t;
    // qExec runs every test slot with the given arguments and returns 0 when all rows pass.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rules_identity.moc"

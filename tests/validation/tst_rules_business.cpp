// Return-wide rules on self-employment, farming, fishing, rental and
// bankruptcy.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <CTaxData_T2222.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch7.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_T1163New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2042New.h>
#include <TaxData_T2121New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>
#include <TaxData_UnusedForm.h>

#include <QtTest>

using namespace ValTest;
using B = ReturnFixtureBuilder;
using L = TaxData_T1New;

namespace {

// Tests the return-wide validation rules for self-employment, farming, fishing, rental,
// employment-expense and bankruptcy data using QtTest's data-driven pattern. rules_data adds one
// row per case: a name, a lambda that fills a ReturnFixtureBuilder, and the messages the validator
// is expected to report. rules then runs checkRuleRow on the current row. The string constants
// hold those expected messages, named after the rule number they belong to. The helpers chain
// builder calls: t1 returns to the T1, selfEmployed and bankrupt set T1 fields, t2125 and rental
// add forms, and addT1273 appends a form entry straight into the person's form list.
const QString m8 = QStringLiteral("Self-employment activity is claimed, please enter the province for "
                                  "self-employment on page 1 of form T1.");
const QString m71 =
    QStringLiteral("Form T2043 needs farming income in the return, otherwise, remove form T2043.");
const QString m72 = QStringLiteral(
    "Number of months in form Schedule 11 can NOT be more than the pre-bankrupt months in the tax year.");
const QString m73 = QStringLiteral(
    "Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the tax year.");
const QString m74 = QStringLiteral("Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment "
                                   "amount at field 12900 on page 2 of T1.");
const QString m75 = QStringLiteral(
    "Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please remove tax form Schedule 6.");
const QString m76 = QStringLiteral("Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or LLP "
                                   "repayment at field 24620 in Schedule 7.");
const QString m101 =
    QStringLiteral("Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim cannot "
                   "create/increase a rental loss.");
const QString m102 =
    QStringLiteral("You reported income tax deducted in T4F tax slip, however, you didn't enter box 14 of "
                   "the T4F slip as supporting "
                   "field 5345 income with tax withheld at the bottom on page 1 of form T2121.");
const QString m103 =
    QStringLiteral("You added fishing related T4 slip in tax return, you also need to add form T2121 "
                   "to report the details of fishing activity.");
const QString m105 =
    QStringLiteral("Please remove form T777/T777S or TL2 from the tax return, because there is no "
                   "work expense claimed on line 22900 of T1.");
const QString m106farm =
    QStringLiteral("The province of main farmstead is not same as residence province on Dec. 31.");
const QString m106t1163 =
    QStringLiteral("Postcode in form T1163 indicates you are NOT doing business in the tax "
                   "province. Please correct the postcode or the tax return is NOT eligible "
                   "for NETFILE/EFILE service.");
const QString m106t2042 =
    QStringLiteral("Postcode in form T2042 indicates you are NOT doing business in the tax "
                   "province. Please correct the postcode or the tax return is NOT eligible "
                   "for NETFILE/EFILE service.");
const QString m106t2125 =
    QStringLiteral("Postcode in form T2125 indicates you are NOT doing business in the tax "
                   "province. Please correct the postcode or the tax return is NOT eligible "
                   "for NETFILE/EFILE service.");
const QString m106commission =
    QStringLiteral("Postcode in Commission form indicates you are NOT doing business in the "
                   "tax province. Please correct the postcode or the tax return is NOT "
                   "eligible for NETFILE/EFILE service.");
const QString m107a = QStringLiteral("There is no [T4] tax slip in the return.");
const QString m107b =
    QStringLiteral("You claimed placement agency income in T4 slip; however, you didn't report the "
                   "income in any self-employment business form.");
const QString m108a = QStringLiteral("Remove form T1163 since it's not allowed in this tax province.");
const QString m108b = QStringLiteral("Remove form T1273 since it's not allowed in this tax province.");
const QString m109 =
    QStringLiteral("Tax form T2125 is needed because tax slip T1204 is entered into tax return.");

// Postcodes for the business-form rows. With selfEmployed in place, a form at kOttawa passes and
// one at kVancouver is flagged. kWinnipeg passes in the rows that set the provinces to 3.
const QString kOttawa = QStringLiteral("K1A 0B1");
const QString kVancouver = QStringLiteral("V6B 1A1");
const QString kWinnipeg = QStringLiteral("R3C 4T3");

// Puts the builder back on the T1 after other forms were added, so the setters chained after it
// take T1 field ids from L.
B& t1(B& b)
{
    return b.on(FORM_T1);
}

// Self-employed in Ontario (the province on page 1).
B& selfEmployed(B& b)
{
    return t1(b).integer(L::PROV_SELF_EMPLOYED, 9);
}

// The rows pass kind 1 for a pre-bankruptcy return and kind 2 for a post-bankruptcy one. Rules 74
// to 76 flag only kind 1 here.
B& bankrupt(B& b, const QDate& date, int kind)
{
    return t1(b).date(L::BANKRUPTCY_DATE, date).integer(L::BANKRUPT_RETURN, kind);
}

// The rows pass FORM_T2125 or FORM_T2125_COMMISSION as type. The placement-agency flag is always
// written, 1 or 0, so rule 107 sees an explicit value either way.
B& t2125(B& b, int type, const QString& postcode, bool agency = false)
{
    return b.form(type)
        .text(TaxData_T2125_New::POSTCODE, postcode)
        .integer(TaxData_T2125_New::PLACEMENT_AGENCY, agency ? 1 : 0);
}

// The forms library has no class of the T1273: an entry holding a bare object.
void addT1273(IndividualTaxData* person)
{
    // The entry's type and its object's form number are both FORM_T1273, and the id comes from the
    // person's GetNextId. The rule 108 rows expect the validator to find this entry in
    // person->forms like any builder-made form.
    auto* entry = new TaxFormEntry;
    entry->type = FORM_T1273;
    entry->id = person->GetNextId();
    entry->object = new TaxData_UnusedForm(quint16(FORM_T1273));
    person->forms.append(entry);
}

B& rental(B& b, double net, double cca)
{
    return b.form(FORM_T776).amount(TaxData_T776New::YOUR_SHARE, net).amount(TaxData_T776New::L_9936, cca);
}

} // namespace

// QtTest runs rules once for every row that rules_data adds, calling init before it.
class TestBusinessRules : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSettings(); }

    void rules_data()
    {
        // Declares the data columns that row fills and that checkRuleRow reads back for each case.
        ruleColumns();

        // A T2125 alone raises m8, while the next row adds selfEmployed and passes. That is why
        // the later business-form rows call selfEmployed first, keeping m8 out of their expected
        // lists.
        row("8 T2125 without the province", [](B& b) { t2125(b, FORM_T2125, kOttawa); }, {m8});
        row("8 T2125 with the province", [](B& b) { t2125(selfEmployed(b), FORM_T2125, kOttawa); }, {});
        // A T2043 with nothing else raises m71. Adding a T2042 farming form clears it, and the
        // Ottawa postcode keeps rule 106 quiet for that T2042.
        row("71 T2043 without farming income", [](B& b) { b.form(FORM_T2043); }, {m71});
        row("71 T2043 with a T2042",
            [](B& b) {
                selfEmployed(b).form(FORM_T2042).text(TaxData_T2042New::POSTCODE, kOttawa).form(FORM_T2043);
            },
            {});

        // 72 to 76: bankruptcy
        row("72 months above the pre-bankruptcy months",
            [](B& b) {
                // With a mid-July bankruptcy the rows take 6 as the pre-bankruptcy month count: 7
                // full-time months is flagged, while 6 part-time months in the next row is not.
                bankrupt(b, QDate(2025, 7, 15), 1)
                    .form(FORM_SCH11)
                    .amount(TaxData_Sch11::FULL_TIME_MONTHS, 7);
            },
            {m72});
        row("72 months equal",
            [](B& b) {
                bankrupt(b, QDate(2025, 7, 15), 1)
                    .form(FORM_SCH11)
                    .amount(TaxData_Sch11::PART_TIME_MONTHS, 6);
            },
            {});
        // On a post-bankruptcy return with the same date, 6.5 part-time months is still flagged by
        // rule 72.
        row("72 post-bankruptcy months",
            [](B& b) {
                bankrupt(b, QDate(2025, 7, 15), 2)
                    .form(FORM_SCH11)
                    .amount(TaxData_Sch11::PART_TIME_MONTHS, 6.5);
            },
            {m72});
        // With no bankruptcy date or kind, even 13 months on Schedule 11 passes, so rule 72 only
        // weighs bankrupt returns.
        row("72 not bankrupt", [](B& b) { b.form(FORM_SCH11).amount(TaxData_Sch11::FULL_TIME_MONTHS, 13); },
            {});
        row("73 days above the pre-bankruptcy days",
            [](B& b) {
                // A bankruptcy on the eleventh day of the year leaves 10 pre-bankruptcy days, so
                // 11 days on T2222 is flagged.
                bankrupt(b, QDate(2025, 1, 11), 1).form(FORM_T2222).integer(CTaxData_T2222::DAYS, 11);
            },
            {m73});
        row("73 days cut to a whole number",
            [](B& b) {
                // DAYS_4 at 10.9 is cut to 10, which does not exceed the 10 pre-bankruptcy days,
                // so no message is expected.
                bankrupt(b, QDate(2025, 1, 11), 1).form(FORM_T2222).amount(CTaxData_T2222::DAYS_4, 10.9);
            },
            {});
        // HBP or LLP income on the T1 is flagged only on the pre-bankruptcy return; the kind 2 row
        // with LLP income passes.
        row("74 HBP included while bankrupt",
            [](B& b) { bankrupt(b, QDate(2025, 5, 1), 1).amount(L::HBP_INCOME, 100); }, {m74});
        row("74 post-bankruptcy return",
            [](B& b) { bankrupt(b, QDate(2025, 5, 1), 2).amount(L::LLP_INCOME, 100); }, {});
        // Schedule 6 is flagged on kind 1 and allowed on kind 2 with the same bankruptcy date.
        row("75 Schedule 6 while bankrupt", [](B& b) { bankrupt(b, QDate(2025, 5, 1), 1).form(FORM_SCH6); },
            {m75});
        row("75 Schedule 6 after the bankruptcy",
            [](B& b) { bankrupt(b, QDate(2025, 5, 1), 2).form(FORM_SCH6); }, {});
        row("76 HBP repayment while bankrupt",
            [](B& b) {
                // Rule 76 covers the Schedule 7 repayment field 24620 on a pre-bankruptcy return.
                bankrupt(b, QDate(2025, 5, 1), 1).form(FORM_SCH7).amount(TaxData_Sch7::L_24620, 100);
            },
            {m76});

        // 101: CCA creating a rental loss
        row("101 line 12600 at -0.015",
            [](B& b) {
                t1(b).amount(L::L_12600, -0.015);
                rental(b, -500, 100);
            },
            {});
        row("101 line 12600 at -0.02, two such T776",
            [](B& b) {
                // At -0.02 the two identical T776 forms are expected to yield a single m101, not
                // one per form.
                t1(b).amount(L::L_12600, -0.02);
                rental(b, -500, 100);
                rental(b, -500, 100);
            },
            {m101});
        row("101 the loss is on a T776 without CCA",
            [](B& b) {
                t1(b).amount(L::L_12600, -400);
                rental(b, -500, 0);
                rental(b, 100, 50);
            },
            {});

        // 102, 103: fishing
        auto fishing = [](double supporting) {
            // T2121 field 5345 receives supporting, and the fishing T4 carries 1000 in box 14 with
            // 100 of tax in box 22. supporting is captured by copy because this lambda runs after
            // the outer call has returned.
            return [=](B& b) {
                selfEmployed(b).form(FORM_T2121).amount(TaxData_T2121New::L_5345, supporting);
                b.slip(SLIP_T4)
                    .integer(TaxData_Slip_T4::FLAG_FISHING, 1)
                    .amount(TaxData_Slip_T4::BOX_14, 1000)
                    .amount(TaxData_Slip_T4::BOX_22, 100);
            };
        };
        // With 0 in field 5345 the withheld tax has no supporting income. 1000, equal to box 14,
        // clears the message.
        row("102 T4F with tax, no supporting amount", fishing(0), {m102});
        row("102 T4F with tax, supporting amount", fishing(1000), {});
        // The same taxed fishing T4 without any T2121 raises neither m102 nor m103. Rule 102 needs
        // the T2121, and rule 103 follows the FISHING_T4 flag used in the next rows.
        row("102 without T2121",
            [](B& b) {
                b.slip(SLIP_T4)
                    .integer(TaxData_Slip_T4::FLAG_FISHING, 1)
                    .amount(TaxData_Slip_T4::BOX_14, 1000)
                    .amount(TaxData_Slip_T4::BOX_22, 100);
            },
            {});
        // FISHING_T4 without FISHING_ACTIVITIES raises m103; setting FISHING_ACTIVITIES to 1
        // clears it.
        row("103 fishing T4 without activity", [](B& b) { b.integer(L::FISHING_T4, 1); }, {m103});
        row("103 fishing T4 with an activity",
            [](B& b) { b.integer(L::FISHING_T4, 1).integer(L::FISHING_ACTIVITIES, 1); }, {});

        // 105: employment-expense forms
        row("105 T777 without line 22900", [](B& b) { b.form(FORM_T777); }, {m105});
        row("105 TL2 without line 22900", [](B& b) { b.form(FORM_TL2); }, {m105});
        row("105 T777 with line 22900",
            [](B& b) {
                t1(b).amount(L::L_22900, 10);
                b.form(FORM_T777S);
            },
            {});

        // 106 to 109: the business-form walk, placement agencies, farm programmes
        row("106 T1163: farmstead and postcode elsewhere",
            [](B& b) {
                // The province is set both on the person and as the current return's main tax
                // province. A farmstead province of 2 and the Vancouver postcode both differ from
                // it, so m106farm and m106t1163 are both expected.
                b.person()->province = 3;
                selfEmployed(b).current()->setMainTaxProvince(3);
                b.form(FORM_T1163)
                    .integer(TaxData_T1163New::FARMSTEAD_PROVINCE, 2)
                    .text(TaxData_T1163New::POSTCODE, kVancouver);
            },
            {m106farm, m106t1163});
        row("106 T1163 at home",
            [](B& b) {
                // With the farmstead province at 3 and a Winnipeg postcode, neither the farmstead
                // check nor the postcode check fires.
                b.person()->province = 3;
                selfEmployed(b).current()->setMainTaxProvince(3);
                b.form(FORM_T1163)
                    .integer(TaxData_T1163New::FARMSTEAD_PROVINCE, 3)
                    .text(TaxData_T1163New::POSTCODE, kWinnipeg);
            },
            {});
        row("106 two T2125 with wrong postcodes",
            [](B& b) {
                // The Vancouver T2125 gives m106t2125, and the commission form with an empty
                // postcode gives m106commission. They are listed in the order the forms were
                // added; the Ottawa T2125 passes.
                t2125(selfEmployed(b), FORM_T2125, kVancouver);
                t2125(b, FORM_T2125_COMMISSION, QString());
                t2125(b, FORM_T2125, kOttawa);
            },
            {m106t2125, m106commission});
        row("106 T2042 elsewhere",
            [](B& b) { selfEmployed(b).form(FORM_T2042).text(TaxData_T2042New::POSTCODE, kVancouver); },
            {m106t2042});
        // A commission form flagged as placement agency, with no T4 slip at all, raises m107a.
        row("107 agency commission form without T4",
            [](B& b) { t2125(selfEmployed(b), FORM_T2125_COMMISSION, kOttawa, true); }, {m107a});
        row("107 agency form with a T4",
            [](B& b) {
                t2125(selfEmployed(b), FORM_T2125, kOttawa, true);
                b.slip(SLIP_T4);
            },
            {});
        // The rows use CHOICE_CODE 0 on a T4 as placement-agency income. With no business form it
        // raises m107b, while a T4 left at its defaults in the next row passes.
        row("107 T4 agency income without business form",
            [](B& b) { b.slip(SLIP_T4).integer(TaxData_Slip_T4::CHOICE_CODE, 0); }, {m107b});
        row("107 ordinary T4", [](B& b) { b.slip(SLIP_T4); }, {});
        row("107 agency T4 and a business form without agency",
            [](B& b) {
                // A business form without the agency flag does not cover an agency T4, so m107b
                // remains.
                t2125(selfEmployed(b), FORM_T2125, kOttawa);
                b.slip(SLIP_T4).integer(TaxData_Slip_T4::CHOICE_CODE, 0);
            },
            {m107b});
        row("108 T1163 where the T1273 is used",
            [](B& b) {
                // With the main tax province at 9 a T1163 is refused with m108a. The farmstead and
                // the Ottawa postcode agree with that province, so rule 106 adds nothing.
                selfEmployed(b).current()->setMainTaxProvince(9);
                b.form(FORM_T1163)
                    .integer(TaxData_T1163New::FARMSTEAD_PROVINCE, 9)
                    .text(TaxData_T1163New::POSTCODE, kOttawa);
            },
            {m108a});
        row("108 T1273 where the T1163 is used",
            [](B& b) {
                // A T1273 with the person's province at 3 raises m108b; the next row leaves the
                // province untouched and passes.
                b.person()->province = 3;
                selfEmployed(b);
                addT1273(b.person());
            },
            {m108b});
        row("108 T1273 in Ontario",
            [](B& b) {
                selfEmployed(b);
                addT1273(b.person());
            },
            {});
        // A T1204 slip needs a T2125. Having none, or only a commission form, raises m109, and a
        // plain T2125 clears it.
        row("109 T1204 without T2125", [](B& b) { b.slip(SLIP_T1204); }, {m109});
        row("109 the commission form does not count",
            [](B& b) {
                t2125(selfEmployed(b), FORM_T2125_COMMISSION, kOttawa);
                b.slip(SLIP_T1204);
            },
            {m109});
        row("109 with T2125",
            [](B& b) {
                t2125(selfEmployed(b), FORM_T2125, kOttawa);
                b.slip(SLIP_T1204);
            },
            {});
    }
    void rules() { checkRuleRow(); }
};

int runBusinessRuleTests(int argc, char** argv)
{
    TestBusinessRules t;
    // qExec runs every test slot with the given arguments and returns 0 when all rows pass.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_rules_business.moc"

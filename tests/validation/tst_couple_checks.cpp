// The couple cross-checks between the two returns of a household.

#include "ReturnFixtureBuilder.h"
#include "ValidationTestEnv.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch6.h>
#include <TaxData_T1New.h>
#include <TaxData_T778New.h>

#include <QtTest>

#include <memory>

using namespace ValTest;
using B = ReturnFixtureBuilder;
using L = TaxData_T1New;

namespace {

// Expected texts of the couple checks, numbered as the row names refer to them. c2a and c2b are
// the two directions of check 2.
const QString c1 =
    QStringLiteral("If you are widowed in the tax year, please check the box under marital status to "
                   "indicate marital status changed in the tax year, so spouse related amount can be "
                   "filed.");
const QString c2a =
    QStringLiteral("UCCB must be claimed by your spouse because your spouse has lower net income.");
const QString c2b = QStringLiteral("UCCB must be claimed by you because you have lower net income.");
const QString c3 =
    QStringLiteral("Both spouses claimed spouse amount in schedule 5, only one should claim it.");
const QString c4 =
    QStringLiteral("You and your spouse can NOT claim the amount at field 30500 at the same time.");
// The child number is put into the adoption text, so c5(2) names child 2.
QString c5(int child)
{
    return QStringLiteral(
               "The total of field 31300 (adoption) for child %1 in both returns is more than $19580.00.")
        .arg(child);
}
const QString c6 =
    QStringLiteral("The total of Home Buyer's Amount in field 31270 in both returns is more than $5,000.");
const QString c7 =
    QStringLiteral("To claim an amount in field 36000 of Schedule 2, there has to be an even larger "
                   "amount in field 32700 of spouse Schedule 11.");
const QString c8 = QStringLiteral(
    "Only one person between Married or Common-law couple can claim basic CWB benefit in schedule 6.");
const QString c9 = QStringLiteral(
    "One tax return should claim it has higher net income in form T778 for child care expenses.");
const QString c10 = QStringLiteral(
    "Please make sure form T1032 (Election to Split Pension) is presented in both coupled returns.");

// A couple: self's part, then the spouse's part on the spouse's return.
ValTest::Build couple(const ValTest::Build& own, const ValTest::Build& other)
{
    // Both returns get marital status value 0 before anything else, so every row starts as a
    // couple. own runs while the builder is still on self's T1. other runs after spouse() has
    // moved the builder to the spouse's return.
    return [=](B& b) {
        b.on(FORM_T1).integer(L::MARITAL_STATUS, 0);
        if (own)
            own(b);
        b.spouse().name(QStringLiteral("Bob"), QStringLiteral("Lee")).integer(L::MARITAL_STATUS, 0);
        if (other)
            other(b);
    };
}

ValTest::Build t1Amount(int id, double value)
{
    // The functor writes on the T1 of whichever return the builder is on when it runs, self's or
    // the spouse's.
    return [=](B& b) { b.on(FORM_T1).amount(id, value); };
}

ValTest::Build both(const ValTest::Build& a, const ValTest::Build& c)
{
    // Applies a and then c to the same builder, so both changes land on the same return, for
    // example two amounts on one T1.
    return [=](B& b) {
        a(b);
        c(b);
    };
}

ValTest::Build addForm(int type)
{
    // Adds an otherwise empty form of the given type to the current return.
    return [=](B& b) { b.form(type); };
}

} // namespace

class TestCoupleChecks : public QObject
{
    Q_OBJECT
private slots:
    // Settings are cleared before every row, so a stored value or debug mode left by an earlier
    // test cannot change which checks fire.
    void init() { resetSettings(); }

    void checks_data()
    {
        ruleColumns();
        // A bare couple with nothing else set: none of the ten checks may fire.
        row("clean couple", couple(nullptr, nullptr), {});

        // 1: widowed without the change of status
        auto widowed = [](bool inYear) {
            return [=](B& b) {
                b.on(FORM_T1).integer(L::MARITAL_STATUS, 2);
                if (inYear)
                    b.date(L::SPOUSE_DEATH_DATE, QDate(2025, 4, 1));
            };
        };
        // Both spouses widowed without a death date still yield c1 only once in the group.
        row("1 both widowed, one message", couple(widowed(false), widowed(false)), {c1});
        row("1 the other spouse widowed", couple(nullptr, widowed(false)), {c1});
        // Giving the widowed taxpayer a spouse death date within the year removes check 1.
        row("1 widowed in the year", couple(widowed(true), nullptr), {});

        // 2: the UCCB and the lower net income
        row("2 own UCCB, own income higher",
            couple(both(t1Amount(L::L_23600, 50000), t1Amount(L::L_11700, 1000)),
                   t1Amount(L::L_23600, 47999.99)),
            {c2a});
        // The boundary of check 2 from self's side: self has 50000 net income and 1000 UCCB. A
        // spouse income of 48000 passes, while 47999.99 fires c2a in the row above.
        row("2 own UCCB, income higher by the UCCB only",
            couple(both(t1Amount(L::L_23600, 50000), t1Amount(L::L_11700, 1000)),
                   t1Amount(L::L_23600, 48000)),
            {});
        // Opposite direction with 500 of spouse UCCB: a spouse income 1000 above self's fires c2b,
        // and a gap of 500 does not.
        row("2 spouse's UCCB, own income lower",
            couple(both(t1Amount(L::L_23600, 40000), t1Amount(L::SPOUSE_UCCB, 500)),
                   t1Amount(L::L_23600, 41000)),
            {c2b});
        row("2 spouse's UCCB, incomes close",
            couple(both(t1Amount(L::L_23600, 40000), t1Amount(L::SPOUSE_UCCB, 500)),
                   t1Amount(L::L_23600, 40500)),
            {});

        // 3, 4: one claim per couple
        row("3 both claim the spouse amount", couple(t1Amount(L::L_30300, 100), t1Amount(L::L_30300, 100)),
            {c3});
        row("3 one claims", couple(t1Amount(L::L_30300, 100), nullptr), {});
        // Any positive amount on both returns counts. A spouse amount of 0.01 is enough to fire
        // c4.
        row("4 both claim line 30500", couple(t1Amount(L::L_30500, 100), t1Amount(L::L_30500, 0.01)), {c4});

        // 5: adoption per child
        row("5 child 2 at 10000 each",
            couple(t1Amount(L::ADOPTION_CHILD_2, 10000), t1Amount(L::ADOPTION_CHILD_2, 10000)), {c5(2)});
        // The adoption limit applies to the couple's sum per child: 9790 twice is exactly 19580
        // and passes, while 10000 twice fires.
        row("5 child 2 at 9790 each",
            couple(t1Amount(L::ADOPTION_CHILD_2, 9790), t1Amount(L::ADOPTION_CHILD_2, 9790)), {});
        // Each child is summed on its own. Child 1 alone at 19580.01 fires, and child 6 at 15000
        // plus 5000 fires. The result is one c5 per child, in child order.
        row("5 children 1 and 6",
            couple(both(t1Amount(L::ADOPTION_CHILD_1, 19580.01), t1Amount(L::ADOPTION_CHILD_6, 15000)),
                   t1Amount(L::ADOPTION_CHILD_6, 5000)),
            {c5(1), c5(6)});

        // 6: home buyers' amount of the couple
        row("6 5000 and 5000.01", couple(t1Amount(L::L_31270, 5000), t1Amount(L::L_31270, 5000.01)), {c6});
        // This row differs from the one above only in the spouse's amount: 5000.005 instead of
        // 5000.01. Only the 5000.01 row expects c6, so the half cent must not count.
        row("6 5000 and 5000.005", couple(t1Amount(L::L_31270, 5000), t1Amount(L::L_31270, 5000.005)), {});

        // 7: Schedule 2 transfer against the spouse's Schedule 11
        auto sch2 = [](double amount) {
            return [=](B& b) { b.form(FORM_SCH2).amount(TaxData_Sch2::L_36000, amount); };
        };
        auto sch11 = [](double amount) {
            return [=](B& b) { b.form(FORM_SCH11).amount(TaxData_Sch11::L_32700, amount); };
        };
        // Check 7 compares self's Schedule 2 field 36000 with the spouse's Schedule 11 field
        // 32700. A missing Schedule 11 fails like a smaller amount, and an equal amount (100
        // against 100) is enough.
        row("7 no Schedule 11 for the spouse", couple(sch2(100), nullptr), {c7});
        row("7 spouse's Schedule 11 smaller", couple(sch2(100), sch11(99.99)), {c7});
        row("7 spouse's Schedule 11 enough", couple(sch2(100), sch11(100)), {});

        // 8 to 10: forms in both returns
        row("8 both claim the basic CWB", couple(addForm(FORM_SCH6), addForm(FORM_SCH6)), {c8});
        // Schedule 6 on both returns fires c8 unless the spouse's copy sets SPOUSE_CLAIMS_BASIC to
        // 1.
        row("8 the spouse leaves it",
            couple(addForm(FORM_SCH6),
                   [](B& b) { b.form(FORM_SCH6).integer(TaxData_Sch6::SPOUSE_CLAIMS_BASIC, 1); }),
            {});
        auto t778 = [](int higher) {
            return [=](B& b) { b.form(FORM_T778).integer(TaxData_T778New::HIGHER_INCOME, higher); };
        };
        // Check 9 needs exactly one of the two T778 forms to set HIGHER_INCOME. Both 0 or both 1
        // fire c9, 1 against 0 passes, and a T778 on one return only is not checked.
        row("9 neither declares the higher income", couple(t778(0), t778(0)), {c9});
        row("9 both declare it", couple(t778(1), t778(1)), {c9});
        row("9 one declares it", couple(t778(1), t778(0)), {});
        row("9 T778 in one return only", couple(t778(0), nullptr), {});
        // T1032 must be on both returns or on neither. A single copy on the spouse's side fires
        // c10.
        row("10 T1032 in one return", couple(nullptr, addForm(FORM_T1032)), {c10});
        row("10 T1032 in both", couple(addForm(FORM_T1032), addForm(FORM_T1032)), {});
    }
    // Each row runs through checkCoupleRow(), which always validates from self's side.
    void checks() { checkCoupleRow(); }

    void validatedPersonSpeaks()
    {
        // Checks 2 and 7 depend on who is validated; the symmetric ones do not.
        std::unique_ptr<FamilyTaxData> h(build(couple(
            [](B& b) {
                // These calls have no on(FORM_T1) of their own. They write on the T1 because
                // couple() has just moved the builder there.
                b.amount(L::L_23600, 50000).amount(L::L_11700, 1000).amount(L::L_30300, 1);
                b.form(FORM_SCH2).amount(TaxData_Sch2::L_36000, 100);
            },
            [](B& b) { b.amount(L::L_23600, 47000).amount(L::L_30300, 1); })));
        // Self holds the UCCB (1000, with 50000 against 47000) and the Schedule 2 amount, so c2a
        // and c7 join the shared c3 from self's side. From the spouse's side only the symmetric c3
        // remains.
        QCOMPARE(coupleGroup(*h, false), QStringList({c2a, c3, c7}));
        QCOMPARE(coupleGroup(*h, true), QStringList({c3}));
    }
};

int runCoupleCheckTests(int argc, char** argv)
{
    TestCoupleChecks t;
    // qExec's failure count is returned as is, and main() adds it to the other suites' counts.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_couple_checks.moc"

// Returns worked by hand from the 2025 forms, through a full recalculation of
// the household. Every expected figure is the form's arithmetic written out.
#include <QtTest>

#include <CMultiProvsTaxMgr.h>
#include <DependantInfoStruct.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TaxData_CPT20_New.h>
#include <TaxData_Sch2.h>
#include <TaxData_Sch6.h>
#include <TaxData_Sch8_14.h>
#include <TaxData_T1032_New.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>

#include <memory>

namespace {
using T1 = TaxData_T1New;
using Lines = QList<QPair<int, double>>;

// A person of the household being built: born on June 15 of the year, and
// married when the household is a couple.
void person(ReturnFixtureBuilder& b, int birthYear, bool married = false)
{
    CTaxData_Form* t1 = b.person()->GetT1();
    t1->SetDate(T1::BIRTH_DATE, QDate(birthYear, 6, 15));
    t1->SetInt(T1::MARITAL_STATUS, married ? 0 : 5);
}

// The household without provincial libraries: the federal figures alone.
std::unique_ptr<FamilyTaxData> calculate(ReturnFixtureBuilder& b)
{
    std::unique_ptr<FamilyTaxData> h(b.build());
    for (IndividualTaxData* p : {h->self, h->spouse})
        if (p && p->provMgr)
            p->provMgr->UnloadAll();
    h->CalculateReturns(-1, nullptr);
    return h;
}

QString compare(const CTaxData_Form* form, const Lines& expected)
{
    for (const auto& e : expected) {
        const double actual = form->GetAmount(e.first);
        if (qAbs(actual - e.second) > 0.005)
            return QStringLiteral("field %1 is %2, expected %3").arg(e.first).arg(actual, 0, 'f', 2).arg(e.second, 0, 'f', 2);
    }
    return QString();
}
}

class TestHandWorked : public QObject
{
    Q_OBJECT
private slots:
    void disabilityAmount_data();
    void disabilityAmount();
    void volunteerHonoraria_data();
    void volunteerHonoraria();
    void federalTaxOfAReturn();
    void typedAmountsAddToSlips();
    void rentalCapitalCostAllowance_data();
    void rentalCapitalCostAllowance();
    void businessUseOfHomeAboveIncome();
    void workersBenefitOncePerCouple();
    void spouseInSecondBracket();
    void pensionSplitMovesTaxDeducted();
    void amountsACoupleClaimsOnce();
    void caregiverForAChildOnce();
    void pensionPlanInputsOfPassTwo();
};

void TestHandWorked::disabilityAmount_data()
{
    QTest::addColumn<int>("birthYear");
    QTest::addColumn<double>("care");
    QTest::addColumn<double>("line31600");
    // 18 or older: line 31600 = 10,138.
    QTest::newRow("adult") << 1980 << 0.0 << 10138.0;
    // Under 18, worksheet: line 5 = 5,000 - 3,464 = 1,536; line 6 = 5,914 - 1,536
    // = 4,378; line 7 = 10,138 + 4,378 = 14,516.
    QTest::newRow("16 years old, care 5,000") << 2009 << 5000.0 << 14516.0;
    // Care below the threshold: the whole supplement, 10,138 + 5,914 = 16,052.
    QTest::newRow("16 years old, care 3,000") << 2009 << 3000.0 << 16052.0;
    // Care of 9,378 or more uses up the supplement: 10,138.
    QTest::newRow("16 years old, care 10,000") << 2009 << 10000.0 << 10138.0;
}

void TestHandWorked::disabilityAmount()
{
    QFETCH(int, birthYear);
    QFETCH(double, care);
    QFETCH(double, line31600);
    ReturnFixtureBuilder b(9);
    person(b, birthYear);
    b.integer(T1::DISABILITY_CLAIM, 1).amount(T1::CARE_EXPENSES_FOR_DISABILITY, care);
    auto h = calculate(b);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::L_31600), line31600);
    // Without the answer there is no amount, whatever was typed before.
    h->self->GetT1()->SetInt(T1::DISABILITY_CLAIM, 0);
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::L_31600), 0.0);
}

void TestHandWorked::volunteerHonoraria_data()
{
    QTest::addColumn<bool>("claim");
    QTest::addColumn<Lines>("lines");
    // Without the claim the exempt 1,000 is line 10105; with it, it is
    // employment income and line 31220 is the 6,000 of 2025.
    QTest::newRow("no claim") << false << Lines{{T1::L_10100, 30000}, {T1::L_10105, 1000}, {T1::L_31220, 0}};
    QTest::newRow("firefighter claim") << true << Lines{{T1::L_10100, 31000}, {T1::L_10105, 0}, {T1::L_31220, 6000}};
}

void TestHandWorked::volunteerHonoraria()
{
    QFETCH(bool, claim);
    QFETCH(Lines, lines);
    ReturnFixtureBuilder b(9);
    person(b, 1980);
    if (claim)
        b.amount(T1::VOLUNTEER_FIREFIGHTER_CLAIM, 1);
    b.slip(SLIP_T4).amount(14, 30000).amount(87, 1000);
    const int wrongKind = FieldValues::wrongKindAccesses();
    auto h = calculate(b);
    QCOMPARE(FieldValues::wrongKindAccesses(), wrongKind);
    const QString err = compare(h->self->GetT1(), lines);
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

// Taxable income 60,000: line 72 = 2,625; line 74 = 2,625 x 20.5% = 538.125,
// 538.13; line 76 = 538.13 + 8,319.38 = 8,857.51.
void TestHandWorked::federalTaxOfAReturn()
{
    ReturnFixtureBuilder b(9);
    person(b, 1980);
    b.slip(SLIP_T4).amount(14, 60000);
    auto h = calculate(b);
    const QString err = compare(h->self->GetT1(), {{T1::L_26000, 60000}, {T1::L_40400, 8857.51}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

// Other income typed (2,000) and a T4A lump sum (1,500): line 13000 = 3,500;
// union dues of 300 on receipts and 500 in box 44: line 21200 = 800. Both
// stay after two recalculations.
void TestHandWorked::typedAmountsAddToSlips()
{
    ReturnFixtureBuilder b(9);
    person(b, 1980);
    b.amount(T1::OWN_13000, 2000).amount(T1::OWN_21200, 300).amount(T1::OWN_10400, 450);
    b.slip(SLIP_T4A).amount(18, 1500);
    b.slip(SLIP_T4).amount(14, 40000).amount(44, 500);
    auto h = calculate(b);
    h->CalculateReturns(-1, nullptr);
    const QString err = compare(h->self->GetT1(), {{T1::L_13000, 3500}, {T1::OWN_13000, 2000}, {T1::L_21200, 800},
                                                   {T1::L_10400, 450}, {T1::L_15000, 40000 + 450 + 3500}});
    QVERIFY2(err.isEmpty(), qPrintable(err));
}

void TestHandWorked::rentalCapitalCostAllowance_data()
{
    QTest::addColumn<double>("cca");
    QTest::addColumn<double>("line12600");
    // Rent 20,000, no expenses: the CCA comes off the income before it,
    // and never makes a loss (25,000 claimed, 20,000 deducted).
    QTest::newRow("CCA 5,000") << 5000.0 << 15000.0;
    QTest::newRow("CCA 25,000") << 25000.0 << 0.0;
}

void TestHandWorked::rentalCapitalCostAllowance()
{
    QFETCH(double, cca);
    QFETCH(double, line12600);
    ReturnFixtureBuilder b(9);
    person(b, 1980);
    b.form(FORM_T776).amount(TaxData_T776New::GROSS_INCOME, 20000).amount(TaxData_T776New::L_9936, cca);
    auto h = calculate(b);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::L_12600), line12600);
    QCOMPARE(h->self->FindForm(FORM_T776)->GetAmount(TaxData_T776New::CCA_ALLOWED), 20000.0 - line12600);
}

// Sales 10,000, expenses 4,000 and meals of 1,000 (500 counts): 5,500 before
// the home; business-use-of-home 8,000 is held to 5,500 and 2,500 waits for
// next year; line 13500 = 0.
void TestHandWorked::businessUseOfHomeAboveIncome()
{
    ReturnFixtureBuilder b(9);
    person(b, 1980);
    b.form(FORM_T2125).amount(TaxData_T2125_New::GROSS_SALES, 10000).amount(TaxData_T2125_New::MEALS, 1000)
        .amount(TaxData_T2125_New::HOME_OFFICE, 8000);
    auto* t2125 = static_cast<CFieldForm*>(b.current());
    const int row = t2125->AddRow(TaxData_T2125_New::EXPENSES);
    t2125->GetRow(TaxData_T2125_New::EXPENSES, row)->setAmount(TaxData_T2125_New::ITEM_AMOUNT, 4000);
    auto h = calculate(b);
    const CTaxData_Form* f = h->self->FindForm(FORM_T2125);
    QCOMPARE(f->GetAmount(TaxData_T2125_New::NET_INCOME), 5500.0);
    QCOMPARE(f->GetAmount(TaxData_T2125_New::HOME_OFFICE_CARRY), 2500.0);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::L_13500), 0.0);
}

// Two spouses, each with employment income of 12,000 and net income of
// 12,000. Line 6 = 24,000; line 14 = 12,000 (equal working incomes: column
// 2); line 15 = 12,000. Line 20 = (24,000 - 3,000) x 27% = 5,670; line 22 =
// 2,813; line 25 = 0; line 28 = 2,813, claimed once: the spouse leaves it to
// the taxpayer.
void TestHandWorked::workersBenefitOncePerCouple()
{
    ReturnFixtureBuilder b(9);
    person(b, 1980, true);
    b.slip(SLIP_T4).amount(14, 12000);
    b.form(FORM_SCH6);
    b.spouse(9);
    person(b, 1981, true);
    b.slip(SLIP_T4).amount(14, 12000);
    b.form(FORM_SCH6).integer(TaxData_Sch6::SPOUSE_CLAIMS_BASIC, 1);
    auto h = calculate(b);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::L_45300), 2813.0);
    QCOMPARE(h->spouse->GetT1()->GetAmount(T1::L_45300), 0.0);
    // Left to nobody, each would claim it: the answer is what keeps it single.
    h->spouse->FindForm(FORM_SCH6)->SetInt(TaxData_Sch6::SPOUSE_CLAIMS_BASIC, 0);
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->spouse->GetT1()->GetAmount(T1::L_45300), 2813.0);
}

// The spouse's taxable income of 70,000 is in the second column: tax =
// 12,625 x 20.5% = 2,588.125, 2,588.13, + 8,319.38 = 10,907.51; Schedule 2
// weighs 10,907.51 / 14.5% = 75,224.21 instead of the taxable income.
void TestHandWorked::spouseInSecondBracket()
{
    ReturnFixtureBuilder b(9);
    person(b, 1955, true);
    b.form(FORM_SCH2);
    b.spouse(9);
    person(b, 1956, true);
    b.slip(SLIP_T4).amount(14, 70000);
    auto h = calculate(b);
    QCOMPARE(h->spouse->GetT1()->GetAmount(T1::L_26000), 70000.0);
    const CTaxData_Form* sch2 = h->self->FindForm(FORM_SCH2);
    QCOMPARE(sch2->GetAmount(TaxData_Sch2::SPOUSE_TAX_2), 10907.51);
    QCOMPARE(sch2->GetAmount(TaxData_Sch2::SPOUSE_TAX), 75224.21);
}

// Eligible pension income of 40,000 with 6,000 of tax deducted; 20,000 is
// split. T1032 Step 5: line P = 6,000 x 20,000 / 40,000 = 3,000, which leaves
// the pensioner's line 43700 and reaches the transferee's.
void TestHandWorked::pensionSplitMovesTaxDeducted()
{
    ReturnFixtureBuilder b(9);
    person(b, 1955, true);
    b.slip(SLIP_T4A).amount(16, 40000).amount(22, 6000);
    b.form(FORM_T1032).integer(TaxData_T1032_New::ROLE, 0).amount(TaxData_T1032_New::SPLIT_AMOUNT, 20000)
        .amount(TaxData_T1032_New::TAX_DEDUCTED, 6000);
    b.spouse(9);
    person(b, 1956, true);
    b.form(FORM_T1032).integer(TaxData_T1032_New::ROLE, 1).amount(TaxData_T1032_New::SPLIT_AMOUNT, 20000)
        .amount(TaxData_T1032_New::TAX_DEDUCTED, 6000);
    auto h = calculate(b);
    h->CalculateReturns(-1, nullptr);
    QString err = compare(h->self->GetT1(), {{T1::L_11500, 40000}, {T1::L_21000, 20000}, {T1::L_43700, 3000}});
    QVERIFY2(err.isEmpty(), qPrintable("pensioner: " + err));
    err = compare(h->spouse->GetT1(), {{T1::L_11600, 20000}, {T1::L_43700, 3000}});
    QVERIFY2(err.isEmpty(), qPrintable("transferee: " + err));
}

// The home buyers' amount is at most 10,000 for the couple: the taxpayer's
// 7,000 leaves the spouse 3,000 of the 6,000 claimed. A child's adoption
// expenses are at most 19,580 for the couple: 15,000 leaves 4,580 of the
// spouse's 10,000; another child's 2,000 is the spouse's alone.
void TestHandWorked::amountsACoupleClaimsOnce()
{
    ReturnFixtureBuilder b(9);
    person(b, 1980, true);
    b.amount(T1::OWN_31270, 7000).amount(T1::ADOPTION_CHILD_2, 15000);
    b.spouse(9);
    person(b, 1981, true);
    b.amount(T1::OWN_31270, 6000).amount(T1::ADOPTION_CHILD_2, 10000).amount(T1::ADOPTION_CHILD_3, 2000);
    auto h = calculate(b);
    QString err = compare(h->self->GetT1(), {{T1::L_31270, 7000}, {T1::L_31300, 15000}});
    QVERIFY2(err.isEmpty(), qPrintable("taxpayer: " + err));
    err = compare(h->spouse->GetT1(), {{T1::L_31270, 3000}, {T1::L_31300, 4580 + 2000}, {T1::OWN_31270, 6000}});
    QVERIFY2(err.isEmpty(), qPrintable("spouse: " + err));
}

// One infirm child of 10 in the household: line 30500 is 1 x 2,687 on the
// taxpayer's return and nothing on the spouse's, who also claimed the child.
void TestHandWorked::caregiverForAChildOnce()
{
    ReturnFixtureBuilder b(9);
    person(b, 1980, true);
    b.integer(T1::L_30499, 1);
    b.spouse(9);
    person(b, 1981, true);
    b.integer(T1::L_30499, 1);
    std::unique_ptr<FamilyTaxData> h(b.build());
    for (IndividualTaxData* p : {h->self, h->spouse})
        if (p->provMgr)
            p->provMgr->UnloadAll();
    h->dependants->AllocData(1);
    DependantInfo& child = h->dependants->pData[0];
    child.SetFirstName(QStringLiteral("Kim"));
    child.birthDate = QDate(2015, 3, 1);
    child.code = DEP_REL_CHILD;
    child.flag = DEP_FLAG_INFIRM;
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::L_30500), 2687.0);
    QCOMPARE(h->spouse->GetT1()->GetAmount(T1::L_30500), 0.0);
}

// Schedule 8 (Part 2): the 4 months of a CPP disability pension (T4A(P) box
// 23) are not contributory, so a person of 40 has 12 - 4 = 8 months. The
// CPT20 takes the election answered on Schedule 8; a person of 67 is asked
// the CPT30 question on Schedule 8.
void TestHandWorked::pensionPlanInputsOfPassTwo()
{
    ReturnFixtureBuilder b(9);
    person(b, 1985);
    b.slip(SLIP_T4).amount(14, 50000).amount(16, 2000).amount(26, 50000);
    b.slip(SLIP_T4AP).amount(16, 6000).amount(20, 6000).amount(23, 4);
    b.form(FORM_CPT20);
    auto h = calculate(b);
    const CTaxData_Form* sch8 = h->self->FindForm(FORM_SCH8);
    QVERIFY(sch8);
    QCOMPARE(h->self->GetT1()->GetAmount(T1::CPP_MONTHS), 8.0);
    QCOMPARE(sch8->GetInt(TaxData_Sch8_14::CPP_MONTHS), 8);

    CTaxData_Form* cpt20 = h->self->FindForm(FORM_CPT20);
    QCOMPARE(cpt20->GetInt(TaxData_CPT20_New::ELECTION_CHOICE), 0);
    h->self->FindForm(FORM_SCH8)->SetInt(TaxData_Sch8_14::ELECTION_ANSWER, 1);
    h->self->FindForm(FORM_SCH8)->SetAmount(TaxData_Sch8_14::ELECTED_AMOUNT, 5000);
    h->self->GetT1()->SetDate(T1::BIRTH_DATE, QDate(1958, 6, 15));
    h->CalculateReturns(-1, nullptr);
    QCOMPARE(cpt20->GetInt(TaxData_CPT20_New::ELECTION_CHOICE), 1);
    QCOMPARE(cpt20->GetAmount(TaxData_CPT20_New::ELECTION_CHOICE_AMOUNT), 5000.0);
    QVERIFY(h->self->FindForm(FORM_SCH8)->GetInt(TaxData_Sch8_14::CPT30_NEEDED) != 0);

    // Without Schedule 8 or the RC381 the CPT20 records no election.
    ReturnFixtureBuilder single(9);
    person(single, 1985);
    single.form(FORM_CPT20);
    auto h2 = calculate(single);
    QCOMPARE(h2->self->FindForm(FORM_CPT20)->GetInt(TaxData_CPT20_New::ELECTION_CHOICE), -100);
}

int runHandWorkedTests(int argc, char** argv)
{
    TestHandWorked t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_handworked.moc"

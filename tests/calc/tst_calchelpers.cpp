/*
 * Tests the per-person and household calculation helpers of IndividualTaxData and FamilyTaxData
 * against figures worked out by hand. Each test builds a fresh household with the fixture's
 * makeHousehold, reaches a person's T1 through t1Of, attaches forms and slips with addForm or
 * addSlip, and sets fields by id. It then runs one helper, or a short chain of them, and reads
 * back what they wrote. Some chains depend on order: FillT1032Parties runs before ApplyT1032Split,
 * so the split has been worked out before it is applied. The data-driven cases pair a _data method
 * that builds the table with a body that QFETCHes each column for every row.
 */
#include "CalcFixture.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <SlipTotalsStruct.h>
#include <TaxData_T1032_New.h>

#include <QtTest>
#include <TaxData_T1New.h>
#include <TaxData_T2209_2036.h>
#include <TaxData_T691New.h>

using namespace CalcFixture;

class TestCalcHelpers : public QObject
{
    Q_OBJECT
private slots:
    void foreignTaxTotalsWithoutForms();
    void foreignTaxTotals();
    void foreignPropertyAdjustment();
    void t1032Limits_data();
    void t1032Limits();
    void amountNetOfSelfEmployment_data();
    void amountNetOfSelfEmployment();
    void t1032Transferee();
    void t1032PensionCap();
    void minimumTaxFlags_data();
    void minimumTaxFlags();
    void gstCreditEligibility_data();
    void gstCreditEligibility();
    void householdCwbReminder();
    void spouseInfo();
    void personWithoutT1();
};

void TestCalcHelpers::foreignTaxTotalsWithoutForms()
{
    FamilyTaxData family;
    // The false argument builds a household without a spouse. Its spouse record then has no T1,
    // which personWithoutT1 relies on.
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    // Each total starts out stale at 9. With no T2209 form present, TotalT2209Forms must zero
    // every one of them rather than leave the old values in place.
    for (int id : {TaxData_T1New::L_40500, TaxData_T1New::T2209_TOTAL_1, TaxData_T1New::T2209_TOTAL_2, TaxData_T1New::T2209_TOTAL_3, TaxData_T1New::T2209_TOTAL_4})
        t1->SetAmount(id, 9.0);
    family.self->TotalT2209Forms();
    for (int id : {TaxData_T1New::L_40500, TaxData_T1New::T2209_TOTAL_1, TaxData_T1New::T2209_TOTAL_2, TaxData_T1New::T2209_TOTAL_3, TaxData_T1New::T2209_TOTAL_4})
        QCOMPARE(t1->GetAmount(id), 0.0);
}

void TestCalcHelpers::foreignTaxTotals()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* t1 = t1Of(p);
    t1->SetAmount(TaxData_T1New::BASIC_FED_TAX, 250.0);
    t1->SetAmount(TaxData_T1New::L_23600, 40000.0);
    // Net income is 40000 − 1000 = 39000, which equals form a's foreign income. The income ratio
    // for form a is therefore 1.
    t1->SetAmount(25000, 1000.0); // a deduction from net income
    CTaxData_Form* t691 = addForm(p, FORM_T691);
    CTaxData_Form* a = addForm(p, FORM_T2209);
    CTaxData_Form* b = addForm(p, FORM_T2209);
    a->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, 39000.0);
    a->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, 10.5);
    a->SetAmount(TaxData_T2209_2036::FOREIGN_BUSINESS_TAX, -10.5);
    b->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, 50.0);
    b->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, -0.004);
    b->SetAmount(TaxData_T2209_2036::FOREIGN_BUSINESS_INCOME, 7.0);
    b->SetInt(TaxData_T2209_2036::OWN_INCOME_FLAG, 1);
    b->SetAmount(TaxData_T2209_2036::NET_INCOME, 12345.0);
    p->TotalT2209Forms();
    // Form a has no flag of its own, so its NET_INCOME is filled from the T1.
    QCOMPARE(a->GetAmount(TaxData_T2209_2036::NET_INCOME), 39000.0);
    QCOMPARE(b->GetAmount(TaxData_T2209_2036::INCOME), 12345.0);
    QCOMPARE(a->GetAmount(TaxData_T2209_2036::BASIC_FED_TAX), 250.0);
    // Both forms write the same T691 fields. The values left there come from form b, the one
    // totalled last.
    QCOMPARE(t691->GetAmount(TaxData_T691New::FOREIGN_TAX_1), 50.0); // the last form wins
    QCOMPARE(t691->GetAmount(TaxData_T691New::FOREIGN_TAX_2), -0.004);
    // The income total is the plain sum 39000 + 50 = 39050. Only the tax totals are rounded.
    QCOMPARE(t1->GetAmount(TaxData_T1New::T2209_TOTAL_1), 39050.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::T2209_TOTAL_2), 11.0);  // 10.5 + (-0.004), each to whole dollars
    QCOMPARE(t1->GetAmount(TaxData_T1New::T2209_TOTAL_3), 7.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::T2209_TOTAL_4), -11.0); // -10.5
    // All of the first form's income is foreign: its credit is the tax paid.
    QCOMPARE(a->GetAmount(TaxData_T2209_2036::CREDIT), 10.5);
    // Form b's tax is negative (−0.004), so it yields no credit.
    QCOMPARE(b->GetAmount(TaxData_T2209_2036::CREDIT), 0.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::L_40500), 10.5);

    // Two credits of 250 each: the total never exceeds the basic federal tax.
    a->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, 5000.0);
    b->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, 12345.0);
    b->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, 1000.0);
    p->TotalT2209Forms();
    // Form a claims 5000 of tax against a ratio of 1 and is held to the 250 basic federal tax.
    // Form b has income 12345 over its own net income of 12345, claims 1000, and is held to 250
    // the same way.
    QCOMPARE(a->GetAmount(TaxData_T2209_2036::CREDIT), 250.0);
    QCOMPARE(b->GetAmount(TaxData_T2209_2036::CREDIT), 250.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::L_40500), 250.0);
    QCOMPARE(t691->GetAmount(TaxData_T691New::FOREIGN_CREDIT), 250.0);
}

void TestCalcHelpers::foreignPropertyAdjustment()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.self;
    CTaxData_Form* a = addForm(p, FORM_T2209);
    CTaxData_Form* b = addForm(p, FORM_T2209);
    a->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, 1000.0);
    // The adjustment is tax above 15 % of the income: 200 − 0.15 × 1000 = 50 for form a.
    a->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, 200.0); // 50 above 15 % of the income
    b->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_INCOME, 1000.0);
    b->SetAmount(TaxData_T2209_2036::FOREIGN_NONBUSINESS_TAX, 100.0);
    p->AdjustT2209Forms();
    QCOMPARE(a->GetAmount(TaxData_T2209_2036::ADJUSTMENT), 50.0);
    // Form b's 100 is below the 150 threshold. The adjustment stays at 0 and does not go negative.
    QCOMPARE(b->GetAmount(TaxData_T2209_2036::ADJUSTMENT), 0.0);
    // The T1 gets the sum of the per-form adjustments: 50 + 0.
    QCOMPARE(t1Of(p)->GetAmount(TaxData_T1New::FOREIGN_TAX_ADJUSTMENT), 50.0);
}

void TestCalcHelpers::t1032Limits_data()
{
    QTest::addColumn<double>("eligible");
    QTest::addColumn<double>("elected");
    QTest::addColumn<double>("taxDeducted");
    QTest::addColumn<double>("split");
    QTest::addColumn<double>("kept");
    QTest::addColumn<double>("taxMoved");
    // The elected 1500 is within half of 5000 and is kept as is. The tax moved is 1000 × 1500 /
    // 5000 = 300.
    QTest::newRow("within half") << 5000.0 << 1500.0 << 1000.0 << 1500.0 << 3500.0 << 300.0;
    // The election of 3000 is capped at half of 5000, giving 2500. The tax moved is 1000 × 2500 /
    // 5000 = 500.
    QTest::newRow("above half") << 5000.0 << 3000.0 << 1000.0 << 2500.0 << 2500.0 << 500.0;
    // A negative election gives a split of 0, and no tax moves.
    QTest::newRow("negative election") << 5000.0 << -5.0 << 1000.0 << 0.0 << 5000.0 << 0.0;
    // With no eligible pension, nothing can be split, whatever is elected.
    QTest::newRow("no eligible pension") << 0.0 << 800.0 << 100.0 << 0.0 << 0.0 << 0.0;
    // Half of 3333.33 is 1666.665, which rounds to 1666.67. The pensioner keeps the remaining
    // 1666.66, and the tax moved is 333.33 × 1666.67 / 3333.33 ≈ 166.67.
    QTest::newRow("odd cents") << 3333.33 << 5000.0 << 333.33 << 1666.67 << 1666.66 << 166.67;
}

void TestCalcHelpers::t1032Limits()
{
    QFETCH(double, eligible);
    QFETCH(double, elected);
    QFETCH(double, taxDeducted);
    QFETCH(double, split);
    QFETCH(double, kept);
    QFETCH(double, taxMoved);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetAmount(TaxData_T1New::L_11500, eligible);
    CTaxData_Form* t1032 = addForm(family.self, FORM_T1032);
    // Role 0 makes this person the pensioner. Role 1, used in the later tests, makes them the
    // transferee.
    t1032->SetInt(TaxData_T1032_New::ROLE, 0);
    t1032->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, elected);
    t1032->SetAmount(TaxData_T1032_New::TAX_DEDUCTED, taxDeducted);
    family.self->FillT1032Parties();
    family.self->ApplyT1032Split();
    // The split is the election held to its limits; the election stays as entered.
    QCOMPARE(t1032->GetAmount(TaxData_T1032_New::L_5344), split);
    QCOMPARE(t1032->GetAmount(TaxData_T1032_New::SPLIT_AMOUNT), elected);
    // The worked split is copied to field 21000 of the pensioner's T1.
    QCOMPARE(t1->GetAmount(21000), split);
    QCOMPARE(t1032->GetAmount(TaxData_T1032_New::PENSIONER_PENSION), kept);
    // Field 31400 is the kept pension capped at 2000.
    QCOMPARE(t1->GetAmount(31400), std::min(2000.0, kept));
    // SPLIT_TAX is negative for the pensioner, because the tax moves away from them.
    QCOMPARE(t1->GetAmount(TaxData_T1New::SPLIT_TAX), -taxMoved);
}

void TestCalcHelpers::amountNetOfSelfEmployment_data()
{
    // The five net self-employment lines 13500, 13700, 13900, 14100, 14300;
    // only those of at least 0.009 count.
    QTest::addColumn<QList<double>>("lines");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("withoutLoss");
    QTest::addColumn<double>("netOf");
    // The −5000 loss does not reduce the 1200 of profit. The result is 3000 − 1200 = 1800.
    QTest::newRow("business loss ignored") << QList<double>{-5000, 1200, 0, 0, 0} << 3000.0 << 1200.0 << 1800.0;
    // Here 1000 − 1200 would be −200, and the helper returns 0 instead.
    QTest::newRow("floored at 0") << QList<double>{0, 1200, 0, 0, 0} << 1000.0 << 1200.0 << 0.0;
    QTest::newRow("all five") << QList<double>{100, 200, 300, 400, 500} << 2000.0 << 1500.0 << 500.0;
    // Both 0.008 and −0.008 fall under the 0.009 threshold, so nothing is subtracted.
    QTest::newRow("below a cent") << QList<double>{0.008, 0, 0, 0, -0.008} << 10.0 << 0.0 << 10.0;
    QTest::newRow("only losses") << QList<double>{-1, -2, -3, -4, -5} << 10.0 << 0.0 << 10.0;
}

void TestCalcHelpers::amountNetOfSelfEmployment()
{
    QFETCH(QList<double>, lines);
    QFETCH(double, amount);
    QFETCH(double, withoutLoss);
    QFETCH(double, netOf);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    const int ids[] = {13500, 13700, 13900, 14100, 14300};
    for (int k = 0; k < 5; ++k)
        t1->SetAmount(ids[k], lines[k]);
    // The cast is needed because getSelfEmploymentIncomeWithoutLoss belongs to TaxData_T1New, not
    // to CTaxData_Form.
    QCOMPARE(static_cast<TaxData_T1New*>(t1)->getSelfEmploymentIncomeWithoutLoss(), withoutLoss);
    QCOMPARE(family.self->GetAmountNetOfSelfEmployment(amount), netOf);
}

void TestCalcHelpers::t1032Transferee()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetText(TaxData_T1New::FIRST_NAME, QStringLiteral("Ann"));
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, 5); // single, no spouse
    // The stale spouse name is set so the test can check that FillT1032Parties does not copy it
    // into the pensioner fields when there is no spouse.
    t1->SetText(TaxData_T1New::SPOUSE_FIRST_NAME, QStringLiteral("Old"));
    CTaxData_Form* t1032 = addForm(family.self, FORM_T1032);
    t1032->SetInt(TaxData_T1032_New::ROLE, 1);
    t1032->SetText(TaxData_T1032_New::PENSIONER_ADDRESS, QStringLiteral("somewhere"));
    t1032->SetAmount(TaxData_T1032_New::ELIGIBLE_PENSION, 1500.0); // the pensioner's, through the exchange
    t1032->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, 600.0);
    // A leftover value in field 21000 is set so the test can confirm that the transferee role
    // clears it.
    t1->SetAmount(21000, 5.0);
    family.self->FillT1032Parties();
    QCOMPARE(t1032->GetText(TaxData_T1032_New::TRANSFEREE_FIRST_NAME), QStringLiteral("Ann"));
    QVERIFY(t1032->GetText(TaxData_T1032_New::PENSIONER_FIRST_NAME).isEmpty());
    QVERIFY(t1032->GetText(TaxData_T1032_New::PENSIONER_SIN).isEmpty());
    QVERIFY(t1032->GetText(TaxData_T1032_New::PENSIONER_ADDRESS).isEmpty());
    // As transferee, this person receives the elected 600 in field 11600.
    QCOMPARE(t1->GetAmount(11600), 600.0);
    QCOMPARE(t1->GetAmount(21000), 0.0);

    // Without a T1032 the split lines are cleared.
    family.self->RemoveForm(t1032, true, false);
    family.self->FillT1032Parties();
    QCOMPARE(t1->GetAmount(11600), 0.0);
}

void TestCalcHelpers::t1032PensionCap()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    CTaxData_Form* t1032 = addForm(family.self, FORM_T1032);
    t1032->SetInt(TaxData_T1032_New::ROLE, 0);
    t1032->SetAmount(TaxData_T1032_New::ELIGIBLE_PENSION, 5000.0);
    t1032->SetAmount(TaxData_T1032_New::SPLIT_AMOUNT, 1500.0);
    // L_5344 is set directly because FillT1032Parties is not called here. ApplyT1032Split reads
    // the split from this field.
    t1032->SetAmount(TaxData_T1032_New::L_5344, 1500.0); // the split as worked out
    t1032->SetAmount(TaxData_T1032_New::TAX_DEDUCTED, 1000.0);
    family.self->ApplyT1032Split();
    QCOMPARE(t1032->GetAmount(TaxData_T1032_New::PENSIONER_PENSION), 3500.0);
    QCOMPARE(t1->GetAmount(31400), 2000.0); // the pensioner keeps 3,500: capped
    // The moved tax is 1000 × 1500 / 5000 = 300. It is negative for the pensioner.
    QCOMPARE(t1->GetAmount(TaxData_T1New::SPLIT_TAX), -300.0);
    t1032->SetInt(TaxData_T1032_New::ROLE, 1);
    t1032->SetAmount(TaxData_T1032_New::TRANSFEREE_OWN_PENSION, 200.0);
    family.self->ApplyT1032Split();
    // The transferee's pension is their own 200 plus the 1500 received, giving 1700. That is under
    // the 2000 cap, so field 31400 takes the full amount.
    QCOMPARE(t1032->GetAmount(TaxData_T1032_New::TRANSFEREE_PENSION), 1700.0);
    QCOMPARE(t1->GetAmount(31400), 1700.0);
    // The same 300 of tax appears with a positive sign on the transferee's side.
    QCOMPARE(t1->GetAmount(TaxData_T1New::SPLIT_TAX), 300.0);
    QCOMPARE(t1->GetAmount(TaxData_T1New::T1032_F5344), 1500.0);
}

void TestCalcHelpers::minimumTaxFlags_data()
{
    QTest::addColumn<double>("rental");
    QTest::addColumn<double>("gross");
    QTest::addColumn<bool>("withT691");
    QTest::addColumn<int>("t1Flag");
    QTest::addColumn<int>("firstTrigger");
    // Without a T691 form, a rental loss raises the flag on the T1.
    QTest::newRow("rental loss, no T691") << -100.0 << 0.0 << false << 1 << 0;
    // When a T691 is present, the trigger is set on the T691 and the T1 flag stays at 0.
    QTest::newRow("rental loss, T691") << -100.0 << 0.0 << true << 0 << 1;
    QTest::newRow("nil rental with gross") << 0.0 << 500.0 << false << 1 << 0;
    // Positive rental income and no gross amount raise neither flag.
    QTest::newRow("rental income, no worksheet") << 800.0 << 0.0 << true << 0 << 0;
    QTest::newRow("nothing") << 0.0 << 0.0 << false << 0 << 0;
}

void TestCalcHelpers::minimumTaxFlags()
{
    QFETCH(double, rental);
    QFETCH(double, gross);
    QFETCH(bool, withT691);
    QFETCH(int, t1Flag);
    QFETCH(int, firstTrigger);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetAmount(12600, rental);
    t1->SetAmount(12599, gross);
    // A null t691 marks the rows without the form, so the T691 check is skipped for them.
    CTaxData_Form* t691 = withT691 ? addForm(family.self, FORM_T691) : nullptr;
    family.self->FlagMinimumTaxForms();
    QCOMPARE(t1->GetInt(TaxData_T1New::MIN_TAX_FLAG), t1Flag);
    if (t691)
        QCOMPARE(t691->GetInt(TaxData_T691New::FIRST_TRIGGER), firstTrigger);
}

void TestCalcHelpers::gstCreditEligibility_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("marital");
    QTest::addColumn<bool>("eligible");
    // Both 17-year-old rows show that the birth month decides eligibility: June 30 qualifies and
    // July 1 does not.
    QTest::newRow("17, born June") << QDate(2008, 6, 30) << 5 << true;
    QTest::newRow("17, born July") << QDate(2008, 7, 1) << 5 << false;
    // A spouse makes a 16-year-old eligible despite the age.
    QTest::newRow("16 with a spouse") << QDate(2009, 1, 1) << 1 << true;
    QTest::newRow("40") << QDate(1985, 1, 1) << 5 << true;
}

void TestCalcHelpers::gstCreditEligibility()
{
    QFETCH(QDate, birth);
    QFETCH(int, marital);
    QFETCH(bool, eligible);
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetDate(TaxData_T1New::BIRTH_DATE, birth);
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, marital);
    QCOMPARE(family.self->IsGSTCreditEligible(), eligible);
    // A departure date makes the person ineligible in every row, whatever their age or marital
    // status.
    t1->SetDate(TaxData_T1New::DEPARTURE_DATE, QDate(2025, 5, 1));
    QCOMPARE(family.self->IsGSTCreditEligible(), false);
}

void TestCalcHelpers::householdCwbReminder()
{
    FamilyTaxData family;
    makeHousehold(family, true);
    // Both members get the same figures, so the household tests sum them: working income 700 +
    // 700, net income 10000 + 10000.
    for (IndividualTaxData* p : {family.self, family.spouse}) {
        t1Of(p)->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1990, 1, 1));
        t1Of(p)->SetAmount(TaxData_T1New::L_10100, 700.0);
        t1Of(p)->SetAmount(TaxData_T1New::L_23600, 10000.0);
    }
    QVERIFY(family.MayClaimCWB()); // working income 1400 >= 1150, net 20000 <= 28783
    t1Of(family.spouse)->SetAmount(TaxData_T1New::L_23600, 20000.0);
    // Net income becomes 10000 + 20000 = 30000, which is above 28783, so the household fails.
    QVERIFY(!family.MayClaimCWB());
    t1Of(family.spouse)->SetAmount(TaxData_T1New::L_23600, 10000.0);
    // Net income is put back so that the schedule alone decides the next result.
    addForm(family.self, FORM_SCH6);
    QVERIFY(!family.MayClaimCWB()); // the shown person already claims it
}

void TestCalcHelpers::spouseInfo()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    CTaxData_Form* t1 = t1Of(family.self);
    t1->SetInt(TaxData_T1New::MARITAL_STATUS, 5);
    // Marital status 5 with no T1032 gives no spouse information.
    QVERIFY(!family.self->HasSpouseInfo());
    addForm(family.self, FORM_T1032);
    // A T1032 form on its own is enough for HasSpouseInfo to report true.
    QVERIFY(family.self->HasSpouseInfo());
}

// Every helper tests for the T1 before it reads one: a person without a T1
// (the spouse record of a single return) gets the neutral answers.
void TestCalcHelpers::personWithoutT1()
{
    FamilyTaxData family;
    makeHousehold(family, false);
    IndividualTaxData* p = family.spouse;
    addForm(p, FORM_T2209);
    addForm(p, FORM_T1032);
    addForm(p, FORM_T778);
    addForm(p, FORM_T691);
    // Slips are still totalled for a person without a T1.
    addSlip(p, SLIP_T4AP)->SetAmount(14, 100.0);
    addSlip(p, SLIP_T5)->SetAmount(19, 10.0);
    SlipTotalsStruct totals;
    QSet<int> types;
    p->CalculateSlipTotals(totals, types);
    QCOMPARE(totals.t4apBox14, 100.0);
    QCOMPARE(totals.t5Box19, 10.0); // no age: not 65 or older
    // These helpers are run one after another only to check that each one returns without touching
    // a T1 the person does not have.
    p->AdjustT2209Forms();
    p->TotalT2209Forms();
    p->CopyT2209MinTaxColumns();
    p->FillT1032Parties();
    p->ApplyT1032Split();
    p->FlagMinimumTaxForms();
    QCOMPARE(p->GetAmountNetOfSelfEmployment(5.0), 5.0);
    QCOMPARE(p->GetEarnedIncome(), 0.0);
    QCOMPARE(p->GetT778IncomeAdjustment(), 0.0);
    // Every query falls back to a zero, false or pass-through answer. GetAmountNetOfSelfEmployment
    // returns its argument unchanged.
    QCOMPARE(p->GetCPPContributoryMonths(0, 0), 0);
    QCOMPARE(p->GetQPPContributoryMonths(0, 0), 0);
    QVERIFY(!p->MayClaimCWB());
    QVERIFY(!p->IsLikelyCWBEligible());
    QVERIFY(!p->HasSpouseInfo());
    QVERIFY(!p->IsGSTCreditEligible());
    QVERIFY(!p->IsUnderRRSPAgeLimit());
    QCOMPARE(p->CalculatePass(false, 0, 0, true), 0);
    // The exchange with the spouse is also expected to return 0 when that spouse has no T1.
    QCOMPARE(family.ExchangeSpouseData(1), 0);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication and runs every private slot as a test. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCalcHelpers)
#include "tst_calchelpers.moc"

// Applying downloaded tax data ("Auto-fill My Return") to the open return.
#include <CMultiProvsTaxMgr.h>
#include <CReturnSettings.h>
#include <FamilyTaxData.h>
#include <FixedClock.h>
#include <IndividualTaxData.h>
#include <ReturnFixtureBuilder.h>
#include <TaxData_LastYearAmounts.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch15.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch7.h>
#include <TaxData_Slip_T2202.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <taxdata/DataAFR.h>
#include <taxdata/TDDTaxDataOnePerson.h>
#include <taxdata/TaxSlipKinds.h>

#include <CTaxData_Form.h>
#include <FormTypes.h>

#include <QtTest>

#include <memory>

namespace {

using T1 = TaxData_T1New;

// Builds a T4 slip on the heap with province ON, box 14 set from income and box 22 always 8000;
// the caller passes it to AddSlip or wraps it in a unique_ptr. In fillEverything, cppCode "1"
// comes out as FLAG_CPP_EXEMPT 1 and the default "0" as 0.
TaxSlipT4* t4(const char* employer, const char* income, const char* cppCode = "0")
{
    auto* s = new TaxSlipT4;
    s->employerName = employer;
    s->province = "ON";
    s->cppExemptCode = cppCode;
    s->SetBoxValue("14", QString::fromLatin1(income));
    s->SetBoxValue("22", QStringLiteral("8000"));
    return s;
}

// Box 17 holds the description, box 16 the quantity, box 20 the cost and box 21 the proceeds. The
// import turns them into one Schedule 3 equity line that shareLines prints in that order, e.g.
// "ACME SHARES 10 900 1500".
TaxSlipT5008* t5008(const char* name, const char* quantity, const char* cost, const char* proceeds)
{
    auto* s = new TaxSlipT5008;
    s->boxes[TaxSlipT5008::Box17] = name;
    s->boxes[TaxSlipT5008::Box16] = quantity;
    s->boxes[TaxSlipT5008::Box20] = cost;
    s->boxes[TaxSlipT5008::Box21] = proceeds;
    return s;
}

// An indicator of "0" sends the amounts to Schedule 7's own columns and "1" to the spousal ones.
// In fillEverything, 100/200 land in OWN_PRIOR/OWN_CURRENT and 10/20 land in
// SPOUSAL_PRIOR/SPOUSAL_CURRENT.
TaxSlipRRSPReceipt* receipt(const char* spouse, const char* prior, const char* current)
{
    auto* s = new TaxSlipRRSPReceipt;
    s->spouseContributionIndicator = spouse;
    s->priorYearContributionAmount = prior;
    s->currentYearContributionAmount = current;
    return s;
}

// The import adds boxes 82 and 84 together into the contract statement's gross sales: 2000 + 500 =
// 2500 in fillEverything.
TaxSlipT1204* t1204(const char* services, const char* goods)
{
    auto* s = new TaxSlipT1204;
    s->box82 = services;
    s->box84 = goods;
    return s;
}

// A taxpayer record with two T4s, a T5, two T5008s, a T1204 and two RRSP
// receipts, and every amount the import reads.
std::unique_ptr<TDDTaxDataOnePerson> downloaded()
{
    auto d = std::make_unique<TDDTaxDataOnePerson>(2025);
    d->AddSlip(t4("Acme", "52000", "1"));
    d->AddSlip(t4("Bolt", "1000.50"));
    auto* t5 = new TaxSlipT5;
    t5->payerName = "Bank";
    t5->SetBoxValue("13", QStringLiteral("120.25"));
    d->AddSlip(t5);
    d->AddSlip(t5008("ACME SHARES", "10", "900", "1500"));
    d->AddSlip(t5008("BOLT FUND", "5", "400", "350"));
    d->AddSlip(t1204("2000", "500"));
    d->AddSlip(receipt("0", "100", "200"));
    d->AddSlip(receipt("1", "10", "20"));
    d->instalmentAmount = "1200";
    // Empty text reads as zero: fillEverything expects Schedule 11's CTC_LIMIT to be 0.
    d->canadaTrainingCreditLimitAmount = "";
    d->rrspDeductionLimitAmount = "15000";
    d->rrspUnusedContributionAmount = "300";
    // Only the "2025" entry is used. GetHbpAmountForYear("2025") gives 250.5, which is the value
    // that reaches the T1, and the "2024" 100 does not.
    d->hbpRepayments = {{"2024", "100"}, {"2025", "250.5"}};
    d->llpRepayments = {{"2025", "75"}};
    // The "2024" amount of 4000 becomes the federal tuition carry-forward;
    // GetLastYearAmountForKey2("2023") still reads 0 in recordLookups.
    d->federalTuition = {{"2023", "9"}, {"2024", "4000"}};
    d->provincialTuition = {{"2024", "3500"}};
    // Only the contribution entry is filled, and Schedule 15 is expected to show it as 8000.
    d->fhsaTexts[TDDTaxDataOnePerson::FhsaContribution] = "8000";
    return d;
}

// Keeps the slips in the return's order, so a comparison checks both which slips exist and where
// imported slips sit relative to typed ones.
QList<int> slipTypes(const IndividualTaxData* p)
{
    QList<int> out;
    for (const TaxFormEntry* e : p->slips)
        out << e->type;
    return out;
}

// Counts the entries whose form flags have the low bit set. These tests use that bit to tell
// imported slips from slips the user typed.
int autoFilledCount(const QList<TaxFormEntry*>& list)
{
    int n = 0;
    for (const TaxFormEntry* e : list)
        n += (e->object->getFlags() & 1) ? 1 : 0;
    return n;
}

// Prints the first EQUITY_COUNT rows of Schedule 3. QString::arg on a double drops trailing zeros,
// so 1500.0 prints as "1500". With no Schedule 3, the list is empty.
QStringList shareLines(const IndividualTaxData* p)
{
    auto* sch3 = dynamic_cast<const TaxData_Sch3*>(p->FindForm(FORM_SCH3));
    QStringList out;
    if (!sch3)
        return out;
    for (int i = 0; i < sch3->GetInt(TaxData_Sch3::EQUITY_COUNT); ++i) {
        const FieldValues* row = sch3->GetRow(TaxData_Sch3::EQUITY, i);
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(row->text(TaxData_Sch3::EQ_DESCRIPTION))
                   .arg(row->amount(TaxData_Sch3::EQ_QUANTITY))
                   .arg(row->amount(TaxData_Sch3::EQ_COST))
                   .arg(row->amount(TaxData_Sch3::EQ_PROCEEDS));
    }
    return out;
}

// Simulates a share line the user typed. It has quantity 1 and no cost or proceeds, so shareLines
// prints it as "NAME 1 0 0".
void addShareLine(IndividualTaxData* p, const QString& name)
{
    // The result is used without a null check, so this call must yield a Schedule 3 even on a
    // fresh return.
    auto* sch3 = dynamic_cast<TaxData_Sch3*>(p->GetForm(FORM_SCH3, 0, true));
    const int n = sch3->GetInt(TaxData_Sch3::EQUITY_COUNT);
    // Row storage is grown before the count is raised, so GetRow(n) is an allocated row when it is
    // written.
    sch3->AllocateMoreEquityEntries(n + 1);
    sch3->SetInt(TaxData_Sch3::EQUITY_COUNT, n + 1);
    FieldValues* row = sch3->GetRow(TaxData_Sch3::EQUITY, n);
    row->setText(TaxData_Sch3::EQ_DESCRIPTION, name);
    row->setAmount(TaxData_Sch3::EQ_QUANTITY, 1);
}

} // namespace

// Each test builds its own household from ReturnFixtureBuilder and applies a TDDTaxDataOnePerson
// through ApplyDownloadedTaxData with a DataAFR choosing what to fill. The fixed clock member
// keeps "now" constant, so the T1's DOWNLOAD_DATE has a single expected value.
class TestDownloadImport : public QObject
{
    Q_OBJECT

    FixedClock m_clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};

private slots:
    // The edition is set once for the whole class, because no test here changes it.
    void initTestCase() { CReturnSettings::setEdition(1); }

    // Everything chosen: the slips become auto-filled slip forms, T5008s
    // become share lines, RRSP receipts go to Schedule 7, the T1204 brings a
    // business statement, and the amounts reach their forms.
    void fillEverything()
    {
        // The expected T4 BOX_10 equals the builder's argument, 9.
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
        IndividualTaxData* p = h->self;
        // The last-year amounts record is created before the import. rrspAndRepayments shows that,
        // without it, HBP repayments are not applied anywhere.
        p->GetWizardData(2, true);
        auto d = downloaded();
        DataAFR all;
        // Fill option 0 selects every kind whatever the individual flags say (see selectors);
        // option 1 selects only the kinds whose flag is set.
        all.fld_iFillOption = 0;
        QCOMPARE(h->ApplyDownloadedTaxData(*d, all), 0);

        // Only four of the eight downloaded slips become slips: the T5008s become share lines, and
        // the RRSP receipts go to Schedule 7.
        QCOMPARE(slipTypes(p), (QList<int>{SLIP_T4, SLIP_T4, SLIP_T5, SLIP_T1204}));
        QCOMPARE(autoFilledCount(p->slips), 4);
        const CTaxData_Form* first = p->slips[0]->object;
        QCOMPARE(first->GetText(TaxData_Slip_T4::PAYER_NAME), QStringLiteral("Acme"));
        QCOMPARE(first->GetAmount(TaxData_Slip_T4::BOX_14), 52000.0);
        QCOMPARE(first->GetAmount(TaxData_Slip_T4::BOX_22), 8000.0);
        QCOMPARE(first->GetInt(TaxData_Slip_T4::BOX_10), 9);
        QCOMPARE(first->GetInt(TaxData_Slip_T4::FLAG_CPP_EXEMPT), 1);
        QCOMPARE(p->slips[1]->object->GetInt(TaxData_Slip_T4::FLAG_CPP_EXEMPT), 0);
        QCOMPARE(p->slips[2]->object->GetAmount(TaxData_Slip_T5::BOX_13), 120.25);

        QCOMPARE(shareLines(p), (QStringList{"ACME SHARES 10 900 1500", "BOLT FUND 5 400 350"}));

        // The T1204 is expected to bring a T2125 with a fixed business name, gross sales 2500 and
        // the auto-filled bit set.
        const CTaxData_Form* business = p->FindForm(FORM_T2125);
        QVERIFY(business);
        QCOMPARE(business->GetText(TaxData_T2125_New::BUSINESS_NAME), QStringLiteral("Government Service Contract"));
        QCOMPARE(business->GetAmount(TaxData_T2125_New::GROSS_SALES), 2500.0);
        QVERIFY(business->getFlags() & 1);

        const CTaxData_Form* sch7 = p->FindForm(FORM_SCH7);
        QVERIFY(sch7);
        QCOMPARE(sch7->GetAmount(TaxData_Sch7::OWN_PRIOR), 100.0);
        QCOMPARE(sch7->GetAmount(TaxData_Sch7::OWN_CURRENT), 200.0);
        QCOMPARE(sch7->GetAmount(TaxData_Sch7::SPOUSAL_PRIOR), 10.0);
        QCOMPARE(sch7->GetAmount(TaxData_Sch7::SPOUSAL_CURRENT), 20.0);
        QCOMPARE(sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT), 15000.0);
        QCOMPARE(sch7->GetAmount(TaxData_Sch7::L_24500), 300.0);

        const CTaxData_Form* t1 = p->GetT1();
        QCOMPARE(t1->GetAmount(T1::L_47600), 1200.0);
        // 4000 is the "2024" federal entry; the "2023" entry of 9 is not carried.
        QCOMPARE(t1->GetAmount(T1::TUITION_CARRY_FED), 4000.0);
        QCOMPARE(t1->GetAmount(T1::TUITION_CARRY_PROV), 3500.0);
        QCOMPARE(t1->GetAmount(T1::HBP_REPAYMENT), 250.5);
        QCOMPARE(t1->GetAmount(T1::LLP_REPAYMENT), 75.0);
        QCOMPARE(t1->GetInt(T1::DOWNLOADED_DATA), 1);
        // The date comes from the fixed clock member, not from the downloaded record.
        QCOMPARE(t1->GetDate(T1::DOWNLOAD_DATE), QDate(2026, 3, 2));

        const CTaxData_Form* last = p->GetWizardData(2);
        QCOMPARE(last->GetAmount(TaxData_LastYearAmounts::RRSP_LIMIT), 15000.0);
        QCOMPARE(last->GetAmount(TaxData_LastYearAmounts::TUITION_PROV), 3500.0);
        QCOMPARE(last->GetAmount(TaxData_LastYearAmounts::HBP_REPAYMENT), 250.5);

        const CTaxData_Form* sch11 = p->FindForm(FORM_SCH11);
        QVERIFY(sch11);
        QCOMPARE(sch11->GetAmount(TaxData_Sch11::TUITION_CARRY), 4000.0);
        QCOMPARE(sch11->GetAmount(TaxData_Sch11::CTC_LIMIT), 0.0);
        QVERIFY(p->HasForm(27)); // Ontario's counterpart
        double provincial = 0;
        // GetProvAmount reports whether the entry was found and writes the amount into provincial.
        QVERIFY(p->provMgr->GetProvAmount(11001, provincial));
        QCOMPARE(provincial, 3500.0);

        QCOMPARE(p->FindForm(FORM_SCH15)->GetAmount(TaxData_Sch15::FHSA_CONTRIBUTION), 8000.0);
    }

    // Importing the same data again replaces what the first import made:
    // one set of slips, of share lines and of contract statements; slips and
    // share lines the user typed, and what the user added to the contract
    // statement, stay.
    void importTwice()
    {
        // One typed T4 is present before the import. Its box 14 is set to 111 so it can be told
        // apart from imported T4s afterward.
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).slip(SLIP_T4).build());
        IndividualTaxData* p = h->self;
        p->slips[0]->object->SetAmount(TaxData_Slip_T4::BOX_14, 111);
        addShareLine(p, QStringLiteral("TYPED"));
        DataAFR all;
        all.fld_iFillOption = 0;
        auto d = downloaded();
        h->ApplyDownloadedTaxData(*d, all);
        // This edit to the imported statement, made between the two imports, must survive the
        // second import.
        p->FindForm(FORM_T2125)->SetAmount(TaxData_T2125_New::HOME_OFFICE, 640);
        h->ApplyDownloadedTaxData(*d, all);

        // The typed T4 comes first and the four auto-filled slips come after it. A count of 4
        // rather than 8 shows that the second import replaced the first one's slips.
        QCOMPARE(slipTypes(p), (QList<int>{SLIP_T4, SLIP_T4, SLIP_T4, SLIP_T5, SLIP_T1204}));
        QCOMPARE(autoFilledCount(p->slips), 4);
        QCOMPARE(p->slips[0]->object->GetAmount(TaxData_Slip_T4::BOX_14), 111.0);
        QCOMPARE(shareLines(p), (QStringList{"TYPED 1 0 0", "ACME SHARES 10 900 1500", "BOLT FUND 5 400 350"}));
        QCOMPARE(p->CountFormsOfType(FORM_T2125), 1);
        QCOMPARE(p->FindForm(FORM_T2125)->GetAmount(TaxData_T2125_New::HOME_OFFICE), 640.0);
    }

    // Three typed share lines and two T5008 slips give five lines, the
    // downloaded ones fourth and fifth.
    void shareLinesAppended()
    {
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
        IndividualTaxData* p = h->self;
        for (const char* name : {"A", "B", "C"})
            addShareLine(p, QString::fromLatin1(name));
        DataAFR some;
        // Only T5008 is chosen, so no slips are made and the two downloaded lines are appended
        // after the three typed ones.
        some.fld_iFillOption = 1;
        some.fld_bT5008 = true;
        auto d = downloaded();
        h->ApplyDownloadedTaxData(*d, some);
        QCOMPARE(shareLines(p), (QStringList{"A 1 0 0", "B 1 0 0", "C 1 0 0", "ACME SHARES 10 900 1500",
                                             "BOLT FUND 5 400 350"}));
        QVERIFY(p->slips.isEmpty());
    }

    // Only the kinds chosen: auto-filled slips of other kinds stay from an
    // earlier import, and nothing else is filled - but the download mark is set.
    void selection()
    {
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
        IndividualTaxData* p = h->self;
        DataAFR all;
        all.fld_iFillOption = 0;
        auto d = downloaded();
        h->ApplyDownloadedTaxData(*d, all);
        // The download mark is cleared here, to show that the next import sets it again even with
        // empty data and nothing chosen.
        p->GetT1()->SetInt(T1::DOWNLOADED_DATA, 0);

        DataAFR none;
        none.fld_iFillOption = 1;
        TDDTaxDataOnePerson empty(2025);
        // With nothing selected, slips auto-filled by the earlier import are kept.
        h->ApplyDownloadedTaxData(empty, none);
        QCOMPARE(slipTypes(p), (QList<int>{SLIP_T4, SLIP_T4, SLIP_T5, SLIP_T1204}));
        QCOMPARE(p->GetT1()->GetInt(T1::DOWNLOADED_DATA), 1);

        DataAFR onlyT5;
        onlyT5.fld_iFillOption = 1;
        onlyT5.fld_bT5 = true;
        // Choosing T5 with no T5 in the data removes the auto-filled T5 and adds nothing. The T4s
        // and the T1204 stay because their kinds were not chosen.
        h->ApplyDownloadedTaxData(empty, onlyT5);
        QCOMPARE(slipTypes(p), (QList<int>{SLIP_T4, SLIP_T4, SLIP_T1204}));
    }

    // RRSP receipts never become slips; all-zero totals make no Schedule 7.
    // Without the last-year amounts record, HBP/LLP repayments go nowhere.
    void rrspAndRepayments()
    {
        std::unique_ptr<FamilyTaxData> h(ReturnFixtureBuilder(9).build());
        IndividualTaxData* p = h->self;
        TDDTaxDataOnePerson d(2025);
        // A total of 0.005 counts as zero, so no Schedule 7 is made and no slip is added.
        d.AddSlip(receipt("0", "0", "0.005"));
        d.hbpRepayments = {{"2025", "500"}};
        DataAFR all;
        all.fld_iFillOption = 0;
        h->ApplyDownloadedTaxData(d, all);
        QVERIFY(p->slips.isEmpty());
        QVERIFY(!p->HasForm(FORM_SCH7));
        // No last-year record was created for this return, so the 500 repayment does not reach the
        // T1.
        QCOMPARE(p->GetT1()->GetAmount(T1::HBP_REPAYMENT), 0.0);
        // No FHSA text was set, so no Schedule 15 appears.
        QVERIFY(!p->HasForm(FORM_SCH15));
    }

    void selectors()
    {
        DataAFR r;
        // A default-constructed record selects no slip kind and no tuition.
        QVERIFY(!r.IsSlipKindSelected(1) && !r.IsTuitionSelected()); // nothing chosen yet
        r.fld_iFillOption = 1;
        r.fld_bT2202 = true;
        // Under option 1, a kind counts only if its own flag is set: kind 25 follows fld_bT2202
        // and kind 1 stays unselected.
        QVERIFY(r.IsSlipKindSelected(25));
        QVERIFY(!r.IsSlipKindSelected(1));
        r.fld_iFillOption = 0;
        // Option 0 selects every kind tried here, plus HBP/LLP, without any flag being set.
        QVERIFY(r.IsSlipKindSelected(1) && r.IsSlipKindSelected(24) && r.IsHBPLLPSelected());
    }

    void recordLookups()
    {
        auto d = downloaded();
        QCOMPARE(d->GetHbpAmountForYear("2025"), 250.5);
        // A year with no entry gives 0.
        QCOMPARE(d->GetHbpAmountForYear("2026"), 0.0);
        QCOMPARE(d->GetLastYearAmountForKey("2024"), 4000.0);
        QCOMPARE(d->GetLastYearAmountForKey2("2023"), 0.0);
        TDDTaxDataOnePerson f(2025);
        // ReadFhsaAmounts is false while every text is empty and becomes true once any one reaches
        // a cent. Texts that are all 0.005 count as zero, so the result is false again.
        QVERIFY(!f.ReadFhsaAmounts());
        f.fhsaTexts[TDDTaxDataOnePerson::FhsaCount - 1] = "0.01";
        QVERIFY(f.ReadFhsaAmounts());
        for (auto& t : f.fhsaTexts)
            t = "0.005";
        QVERIFY(!f.ReadFhsaAmounts());
        // AddSlip accepts exactly MaxSlips slips, refuses the next one, and leaves the count at
        // MaxSlips.
        for (int i = 0; i < TDDTaxDataOnePerson::MaxSlips; ++i)
            QVERIFY(f.AddSlip(new TaxSlipRC62));
        QVERIFY(!f.AddSlip(new TaxSlipRC62));
        QCOMPARE(f.GetSlipCount(), int(TDDTaxDataOnePerson::MaxSlips));
    }

    // The kind fills only a form of its own class; T2202 sessions beyond the
    // slip's count are left as they were.
    void slipFill()
    {
        TaxData_Slip_T2202 form;
        form.SetAmount(TaxData_Slip_T2202::SESSION2_TUITION, 77);
        TaxSlipT2202 slip;
        // The slip has one session, so filling writes session 1 and keeps the 77 already in
        // session 2.
        slip.sessionCount = 1;
        slip.fromPeriod[0] = "2025-01";
        slip.eligibleFees[0] = "3000";
        slip.FillSlipForm(&form);
        QCOMPARE(form.GetAmount(TaxData_Slip_T2202::SESSION1_TUITION), 3000.0);
        QCOMPARE(form.GetText(TaxData_Slip_T2202::SESSION1_FROM), QStringLiteral("2025-01"));
        QCOMPARE(form.GetAmount(TaxData_Slip_T2202::SESSION2_TUITION), 77.0);

        TaxData_Slip_T4 t4form;
        const TaxData_Slip_T4 blank;
        // A T2202 slip filling a T4 form leaves it identical to a blank T4 form.
        slip.FillSlipForm(&t4form);
        QVERIFY(!t4form.IsDifferent(&blank));
        std::unique_ptr<TaxSlipT4> w(t4("X", "10"));
        // 0.005 in box 24 fills as 0, while box 14 still fills as 10.
        w->SetBoxValue("24", QStringLiteral("0.005"));
        w->FillSlipForm(&t4form);
        QCOMPARE(t4form.GetAmount(TaxData_Slip_T4::BOX_24), 0.0);
        QCOMPARE(t4form.GetAmount(TaxData_Slip_T4::BOX_14), 10.0);
        // A null form is expected to be a no-op rather than a crash.
        w->FillSlipForm(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestDownloadImport)
#include "tst_downloadimport.moc"

// Applying a taxpayer's downloaded tax data ("Auto-fill My Return") to the
// person's return.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "taxdata/DataAFR.h"
#include "taxdata/TDDTaxDataOnePerson.h"
#include "taxdata/TaxSlipKinds.h"

#include <CClock.h>
#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_LastYearAmounts.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch15.h>
#include <TaxData_Sch3.h>
#include <TaxData_Sch7.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <VelkorUtils.h>

namespace {

// Bit 0 of an object's flags: filled in from downloaded data.
constexpr quint32 AutoFilled = 1;
// Slip kinds handled apart from the rest. RRSP receipts never become slips and are summed for
// Schedule 7. T5008 slips become Schedule 3 share lines. T1204 slips also get a business form.
constexpr int SlipT5008 = 19;
constexpr int SlipRRSPReceipt = 20;
constexpr int SlipT1204 = 23;
// The provincial manager's amount code of the provincial tuition carry-forward.
constexpr int ProvTuitionCarryCode = 11001;
// The business name written on each T2125 made or reused for a T1204 slip.
const char* const ContractDescription = "Government Service Contract";

// A null object counts as not filled in, so an entry without an object is never replaced.
bool isAutoFilled(const CTaxData_Form* obj)
{
    return obj && (obj->getFlags() & AutoFilled);
}

// Keeps the object's other flag bits. The object must not be null; each caller checks it first.
void markAutoFilled(CTaxData_Form* obj)
{
    obj->setFlags(obj->getFlags() | AutoFilled);
}

double number(const QByteArray& text)
{
    return myStringToDouble(text.constData());
}

// The Schedule 3 share lines of an earlier import go, so that importing the
// same data again does not add them twice; lines the user typed stay.
void removeDownloadedShareLines(TaxData_Sch3* sch3)
{
    // A negative count is read as 0. Rows below the count are in use, and removing one of them
    // shifts later rows down, so the count drops by one. Example: count 5 with downloaded rows at
    // 1 and 3 gives count 3. Walking from the last row keeps unvisited row indexes valid.
    int count = qMax(0, sch3->GetInt(TaxData_Sch3::EQUITY_COUNT));
    for (int i = sch3->GetRowCount(TaxData_Sch3::EQUITY) - 1; i >= 0; --i) {
        const FieldValues* row = sch3->GetRow(TaxData_Sch3::EQUITY, i);
        if (!row || !row->flag(TaxData_Sch3::EQ_DOWNLOADED))
            continue;
        sch3->RemoveRow(TaxData_Sch3::EQUITY, i);
        if (i < count)
            --count;
    }
    sch3->SetInt(TaxData_Sch3::EQUITY_COUNT, count);
}

// The new lines go after the kept ones. Example: 2 typed lines and 3 slips give a count of 5, and
// rows 2 to 4 are filled from the slips in order.
void appendShareLines(TaxData_Sch3* sch3, const QList<const TaxSlipT5008*>& slips)
{
    removeDownloadedShareLines(sch3);
    const int n = qMax(0, sch3->GetInt(TaxData_Sch3::EQUITY_COUNT));
    const int total = n + slips.size();
    sch3->AllocateMoreEquityEntries(total);
    sch3->SetInt(TaxData_Sch3::EQUITY_COUNT, total);
    for (int i = 0; i < slips.size(); ++i) {
        FieldValues* row = sch3->GetRow(TaxData_Sch3::EQUITY, n + i);
        if (!row)
            continue;
        const TaxSlipT5008* s = slips[i];
        // Box 21 is the proceeds, box 20 the cost, box 16 the quantity and box 17 the description.
        // The downloaded flag lets the next import remove exactly these lines.
        row->setAmount(TaxData_Sch3::EQ_PROCEEDS, number(s->boxes[TaxSlipT5008::Box21]));
        row->setAmount(TaxData_Sch3::EQ_COST, number(s->boxes[TaxSlipT5008::Box20]));
        row->setAmount(TaxData_Sch3::EQ_QUANTITY, number(s->boxes[TaxSlipT5008::Box16]));
        row->setText(TaxData_Sch3::EQ_DESCRIPTION, QString::fromUtf8(s->boxes[TaxSlipT5008::Box17]));
        row->setFlag(TaxData_Sch3::EQ_DOWNLOADED, true);
    }
}

} // namespace

// Without a T1 the return is left as it is.
int IndividualTaxData::ApplyDownloadedTaxData(TDDTaxDataOnePerson& data, const DataAFR& choices)
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0;

    // 1. Slips an earlier import filled, of the kinds chosen now, are replaced.
    for (int i = slips.size() - 1; i >= 0; --i) {
        // Walks from the end so that removing an entry does not shift the ones still to visit.
        // Slips the user typed, and slips of kinds not chosen now, stay.
        CTaxData_Form* obj = slips[i]->object;
        if (isAutoFilled(obj) && choices.IsSlipKindSelected(slips[i]->type))
            RemoveSlip(obj);
    }
    // The business forms an earlier import made for T1204 slips are reused in
    // order (what the user added to them stays); the rest go at the end.
    QList<CTaxData_Form*> contractForms;
    // Only when T1204 slips are chosen are the old business forms gathered for reuse. Otherwise no
    // T1204 slip is added, and the forms of an earlier import stay as they are.
    if (choices.IsSlipKindSelected(SlipT1204))
        for (TaxFormEntry* e : forms)
            if (e->type == FORM_T2125 && isAutoFilled(e->object))
                contractForms << e->object;

    // 2. The downloaded slips, in order.
    double ownPrior = 0, ownCurrent = 0, spousalPrior = 0, spousalCurrent = 0;
    // T5008 slips are gathered whatever was chosen; step 3 uses them only when their kind is
    // selected.
    QList<const TaxSlipT5008*> t5008;
    for (int i = 0; i < data.GetSlipCount(); ++i) {
        TaxSlip* slip = data.GetSlip(i);
        const int type = slip->GetSlipType();
        if (type == SlipRRSPReceipt) {
            if (auto* r = dynamic_cast<const TaxSlipRRSPReceipt*>(slip)) {
                const double prior = number(r->priorYearContributionAmount);
                const double current = number(r->currentYearContributionAmount);
                // An indicator below 0.1 means the person's own contribution. Example: an own
                // receipt of 500 for this year and a spousal one of 1200 for last year give
                // OWN_CURRENT 500 and SPOUSAL_PRIOR 1200.
                if (number(r->spouseContributionIndicator) < 0.1) {
                    ownPrior += prior;
                    ownCurrent += current;
                } else {
                    spousalPrior += prior;
                    spousalCurrent += current;
                }
            }
            continue;
        }
        if (type == SlipT5008) {
            if (auto* s = dynamic_cast<const TaxSlipT5008*>(slip))
                t5008 << s;
            continue;
        }
        if (!choices.IsSlipKindSelected(type))
            continue;
        // Each slip gets a fresh id and no share link.
        TaxFormEntry* entry = AddSlip(type, GetNextId(), 0);
        if (!entry || !entry->object)
            continue;
        slip->FillSlipForm(entry->object);
        markAutoFilled(entry->object);
        if (type != SlipT1204)
            continue;
        CTaxData_Form* business = nullptr;
        // Old forms are reused in order. Example: 2 old forms and 3 T1204 slips means the first
        // two slips reuse them and the third gets a new prefilled T2125. With 3 old forms and 1
        // slip, two are left over.
        if (!contractForms.isEmpty()) {
            business = contractForms.takeFirst();
        } else if (TaxFormEntry* fe = AddForm(FORM_T2125, GetNextId(), true, 0, true)) {
            business = fe->object;
        }
        if (!business)
            continue;
        auto* contract = dynamic_cast<const TaxSlipT1204*>(slip);
        markAutoFilled(business);
        // The name, the business kind (0) and the gross sales are overwritten on each visit. Gross
        // sales are box 82 plus box 84, or 0 when the slip is not a T1204 object.
        business->SetText(TaxData_T2125_New::BUSINESS_NAME, QString::fromLatin1(ContractDescription));
        business->SetInt(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL, 0);
        business->SetAmount(TaxData_T2125_New::GROSS_SALES,
                            contract ? number(contract->box82) + number(contract->box84) : 0.0);
    }
    // Leftover forms of the earlier import go, and no provincial counterpart is removed with them.
    for (CTaxData_Form* unused : contractForms)
        RemoveForm(unused, true, false);

    // 3. T5008 slips become Schedule 3 share lines.
    if (!t5008.isEmpty() && choices.IsSlipKindSelected(SlipT5008))
        if (auto* sch3 = dynamic_cast<TaxData_Sch3*>(GetForm(FORM_SCH3, 0, true)))
            appendShareLines(sch3, t5008);

    // 4. Instalments.
    if (choices.IsInstalmentSelected())
        t1->SetAmount(TaxData_T1New::L_47600, number(data.instalmentAmount));

    // Looked up without creating. When this record is missing, steps 5 and 8 write neither its
    // amounts nor the T1 lines paired with them.
    CTaxData_Form* lastYear = GetWizardData(2, false);

    // 5. Tuition carry-forward and the training credit limit.
    if (choices.IsTuitionSelected()) {
        // Makes Schedule 11 and the main province's counterpart when missing, so the lookup below
        // finds Schedule 11.
        AddProvSch11Pair();
        const double federal = data.GetLastYearAmountForKey("2024");
        const double provincial = data.GetLastYearAmountForKey2("2024");
        if (lastYear) {
            lastYear->SetAmount(TaxData_LastYearAmounts::TUITION_FED, federal);
            lastYear->SetAmount(TaxData_LastYearAmounts::TUITION_PROV, provincial);
            t1->SetAmount(TaxData_T1New::TUITION_CARRY_FED, federal);
            t1->SetAmount(TaxData_T1New::TUITION_CARRY_PROV, provincial);
        }
        // The provincial carry-forward reaches the manager even when the last-year record is
        // missing.
        if (provMgr)
            provMgr->SetProvAmount(ProvTuitionCarryCode, provincial);
        if (CTaxData_Form* sch11 = FindForm(FORM_SCH11)) {
            sch11->SetAmount(TaxData_Sch11::CTC_LIMIT, number(data.canadaTrainingCreditLimitAmount));
            sch11->SetAmount(TaxData_Sch11::TUITION_CARRY, federal);
        }
    }

    // 6. RRSP contribution receipts.
    if (choices.IsRRSPContributionSelected()
        && (ownPrior >= 0.009 || ownCurrent >= 0.009 || spousalPrior >= 0.009 || spousalCurrent >= 0.009)) {
        // Schedule 7 is created only when some receipt sum reaches 0.009. An import without RRSP
        // receipts therefore adds no empty schedule.
        if (CTaxData_Form* sch7 = GetForm(FORM_SCH7, 0, true)) {
            sch7->SetAmount(TaxData_Sch7::OWN_PRIOR, ownPrior);
            sch7->SetAmount(TaxData_Sch7::OWN_CURRENT, ownCurrent);
            sch7->SetAmount(TaxData_Sch7::SPOUSAL_PRIOR, spousalPrior);
            sch7->SetAmount(TaxData_Sch7::SPOUSAL_CURRENT, spousalCurrent);
        }
    }

    // 7. RRSP deduction limit and unused contributions.
    if (choices.IsRRSPLimitSelected()) {
        const double limit = number(data.rrspDeductionLimitAmount);
        const double unused = number(data.rrspUnusedContributionAmount);
        if (limit >= 0.009 || unused >= 0.009) {
            if (CTaxData_Form* sch7 = GetForm(FORM_SCH7, 0, true)) {
                // Both values are written once either reaches 0.009, so a zero limit or zero
                // unused amount is stored too.
                sch7->SetAmount(TaxData_Sch7::L_24500, unused);
                sch7->SetAmount(TaxData_Sch7::RRSP_LIMIT, limit);
            }
            if (lastYear) {
                lastYear->SetAmount(TaxData_LastYearAmounts::RRSP_UNUSED, unused);
                lastYear->SetAmount(TaxData_LastYearAmounts::RRSP_LIMIT, limit);
            }
        }
    }

    // 8. Home buyers' plan and lifelong learning plan repayments.
    if (choices.IsHBPLLPSelected()) {
        const double hbp = data.GetHbpAmountForYear("2025");
        const double llp = data.GetLlpAmountForYear("2025");
        if ((hbp >= 0.009 || llp >= 0.009) && lastYear) {
            // Written only with the last-year record, and both together once either repayment
            // reaches 0.009.
            lastYear->SetAmount(TaxData_LastYearAmounts::HBP_REPAYMENT, hbp);
            lastYear->SetAmount(TaxData_LastYearAmounts::LLP_REPAYMENT, llp);
            t1->SetAmount(TaxData_T1New::HBP_REPAYMENT, hbp);
            t1->SetAmount(TaxData_T1New::LLP_REPAYMENT, llp);
        }
    }

    // 9. FHSA amounts (no choice governs them).
    if (data.ReadFhsaAmounts()) {
        // The FHSA values fill FhsaCount consecutive fields, starting at FHSA_VARIABLE_B_PRIOR.
        if (CTaxData_Form* sch15 = GetForm(FORM_SCH15, 0, true))
            for (int i = 0; i < TDDTaxDataOnePerson::FhsaCount; ++i)
                sch15->SetAmount(TaxData_Sch15::FHSA_VARIABLE_B_PRIOR + i, data.fhsaNumbers[i]);
    }

    // 10. The mark of downloaded data, whatever was chosen.
    t1->SetInt(TaxData_T1New::DOWNLOADED_DATA, 1);
    // The mark and today's date are set even when no choice was selected.
    t1->SetDate(TaxData_T1New::DOWNLOAD_DATE, gToday());
    // Always 0, whatever was applied or skipped.
    return 0;
}

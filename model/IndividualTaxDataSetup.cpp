// New-return set-up and the prior-year carry-forward.
#include "IndividualTaxData.h"

#include "CReturnSettings.h"
#include "ModelLinks.h"

#include "CMultiProvsTaxMgr.h"
#include "wizarddata/PriorYearImportOptions.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_Sch5.h>

#include <QSet>
#include <TaxData_T1New.h>
#include <TypeTables.h>

// ---------------------------------------------------------------- new return

void IndividualTaxData::SetUpNewReturn(int prov, const QString& firstName, const QString& lastName,
                                       const QString& sin, const QDate& birthDate, int maritalStatus,
                                       const QString& spouseFirstName, const QString& spouseLastName,
                                       const QString& spouseSin, const QDate& spouseBirthDate, bool coupledFlag)
{
    // province is stored before LoadMainProvince, which takes no argument, and before
    // EnsureMandatoryForms, which is passed it, so both work from the province given here.
    fileVersion = CurrentFileVersion;
    coupled = coupledFlag;
    province = prov;
    LoadMainProvince();

    // The T183 goes into every new return, whatever the edition.
    EnsureMandatoryForms(1, province);

    // Identity fields go only into an existing form type 1. If GetT1 finds none, the new return
    // keeps no name, SIN or birth date.
    if (CTaxData_Form* t1 = GetT1()) {
        t1->SetDate(TaxData_T1New::BIRTH_DATE, birthDate);
        t1->SetText(TaxData_T1New::LAST_NAME, lastName);
        t1->SetText(TaxData_T1New::FIRST_NAME, firstName);
        t1->SetInt(TaxData_T1New::PROV_RESIDENCE, province);
        t1->SetText(TaxData_T1New::SIN, sin);
        t1->SetInt(TaxData_T1New::MARITAL_STATUS, maritalStatus);
        // The unsigned cast keeps spouse fields for statuses 0 and 1 only. A negative status such
        // as -1 wraps to a huge value and is rejected, as is 2.
        if (unsigned(maritalStatus) <= 1u) {
            t1->SetText(TaxData_T1New::SPOUSE_SIN, spouseSin);
            t1->SetText(TaxData_T1New::SPOUSE_FIRST_NAME, spouseFirstName);
            t1->SetText(TaxData_T1New::SPOUSE_LAST_NAME, spouseLastName);
            t1->SetDate(TaxData_T1New::SPOUSE_BIRTH_DATE, spouseBirthDate);
        }
    }

    // Each pair from the wizard table is passed to GetWizardData and the result is dropped, so the
    // call runs only for its effect on the return's wizard records.
    for (const auto& row : ModelLinks::wizardTable())
        GetWizardData(row.first, row.second);

    // This runs after the T1 holds marital status and spouse data, because the claim depends on
    // what the T1 reports.
    UpdateSpouseClaim();

    // The provincial manager is optional here. Form type 6 may still be null, since
    // UpdateSpouseClaim creates it only when a spouse can be claimed.
    if (provMgr)
        provMgr->InitProvReturn(GetT1(), FindForm(6));
}

namespace {

// The federal schedule and the counterpart the main province's manager makes
// (none for Quebec or a province without a library).
void addProvPair(IndividualTaxData& person, int federalType)
{
    // Passing true makes GetFormEntry add the form at index 0 when it is missing. A counterpart
    // type of 0 adds no provincial form.
    person.GetFormEntry(federalType, 0, true);
    if (const int counterpart = person.GetProvCounterpartFormType(federalType))
        person.GetFormEntry(counterpart, 0, true);
}

} // namespace

void IndividualTaxData::AddProvSch11Pair()
{
    addProvPair(*this, 11);
}

void IndividualTaxData::AddProvSch2Pair()
{
    addProvPair(*this, 3);
}

void IndividualTaxData::UpdateSpouseClaim()
{
    CTaxData_Form* t1 = GetT1();
    if (!t1)
        return;
    // When the T1 allows a spouse claim, the claim flag is set on form type 6, which is created if
    // absent. Otherwise only the T1's own flag is cleared and form type 6 is left as it is.
    if (GetT1Form() && GetT1Form()->CanClaimSpouse()) {
        if (CTaxData_Form* sch5 = GetForm(6, 0, true))
            sch5->SetInt(TaxData_Sch5::SPOUSE_CLAIM, 1);
    } else {
        t1->SetInt(TaxData_T1New::SPOUSE_CLAIM, 0);
    }
}

// ---------------------------------------------------------------- carry-forward

void IndividualTaxData::RollForward(const PriorYearImportOptions& options, int edition)
{
    // A return holding neither form type 1 nor 161 is left untouched.
    if (!HasForm(1) && !HasForm(161))
        return;

    // Both forms are created if absent. Form 93 is copied into 165 before the loop rolls 93
    // forward, so 165 keeps the values from before the roll.
    CTaxData_Form* info = GetForm(93, 0, true);
    CTaxData_Form* lastInfo = GetForm(165, 0, true);
    if (info && lastInfo)
        lastInfo->CopyFrom(info);

    const bool keepForms = options[PriorYearImportOptions::KeepForms];
    const bool copyData = options[PriorYearImportOptions::CopyData];
    const bool copySFD = options[PriorYearImportOptions::IncludeSFD];
    // Types in this set are removed every time, even with KeepForms on.
    static const QSet<int> alwaysDropped{8, 34, 58, 100, 114, 120, 134, 141, 159};

    QList<CTaxData_Form*> dropped;
    bool wantsSch8 = false;
    for (TaxFormEntry* e : forms) {
        CTaxData_Form* obj = e->object;
        if (!obj)
            continue;
        const int ownType = obj->getFormType();
        // Last year's return information stays as just copied, whatever its
        // carry-forward test says.
        if (e->type == 165)
            continue;
        if (ownType == 148) {
            // The RC381 of earlier years is replaced by this year's Schedule 8.
            dropped << obj;
            wantsSch8 = true;
            continue;
        }
        // With KeepForms off, a form whose CanCarryForward is false is dropped. With it on, the
        // form is kept unless its type is in alwaysDropped.
        if ((!keepForms && !obj->CanCarryForward(edition, province)) || alwaysDropped.contains(ownType)) {
            dropped << obj;
            continue;
        }
        // The flag passed to RollForward is true when CopyData is set, or when IncludeSFD is set
        // and IsSFDForm accepts the type.
        obj->RollForward(copyData || (copySFD && ::IsSFDForm(ownType)));
    }
    // Removal waits for the loop to end so that forms does not change while it is being iterated.
    for (CTaxData_Form* obj : dropped)
        RemoveForm(obj, true, false);
    // One Schedule 8 at most: a rolled-forward one already stands for the RC381.
    if (wantsSch8 && !HasForm(FORM_SCH8))
        AddForm(FORM_SCH8, GetNextId(), true, 0, false);

    // The carried T1M amount is written only from 0.009 up to 19999.991. For example, 150.00 is
    // set, while 0 or 20000.00 leaves the T1 field untouched.
    if (CTaxData_Form* t1 = GetT1())
        if (t1mCarryAmount >= 0.009 && 20000.0 - t1mCarryAmount >= 0.009)
            t1->SetAmount(TaxData_T1New::T1M_CARRY, t1mCarryAmount);

    // With KeepForms, slips roll forward under CopyData alone. Without it, every slip is removed.
    if (keepForms) {
        for (TaxFormEntry* e : slips)
            if (e->object)
                e->object->RollForward(copyData);
    } else {
        // Each RemoveSlip, like each RemoveNote below, must take the last entry out of its list,
        // or the loop would not end.
        while (!slips.isEmpty())
            RemoveSlip(slips.last()->object);
    }
    if (!options[PriorYearImportOptions::KeepNotes])
        while (!notes.isEmpty())
            RemoveNote(notes.last()->note);
}

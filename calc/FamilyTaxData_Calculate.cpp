/*
 * Recalculates the household's returns after an edit. In a coupled return, a changed shared form
 * or slip first updates its counterpart in the other person's return. Two sweeps then run passes 0
 * to 6, with the edited person first, the other second and ExchangeSpouseData after each pass, and
 * each sweep ends by filling the return info forms. A single return runs the same passes for the
 * taxpayer alone.
 */
#include "FamilyTaxData.h"
#include "CalculationCounter.h"
#include "IndividualTaxData.h"

#include <CTaxData_Form.h>

namespace {
const int kFirstPass = 0;
const int kLastPass = 6;
const int kSweeps = 2;

// The counterpart of an edited shared form or slip takes over the edit. The
// counterpart is found by its exact entry id; when it is gone the link of the
// edited entry is broken (set to 0) and nothing else is touched.
void refreshSharedCounterpart(IndividualTaxData* current, IndividualTaxData* other,
                              CTaxData_Form* changed, int kind, int type)
{
    const bool isSlip = kind == CTaxData_Form::KindSlip;
    const int link = isSlip ? current->GetSlipShareLink(changed) : current->GetFormShareLink(changed);
    // A link of zero or below means the entry is not shared, so the other return is not searched.
    if (link <= 0)
        return;
    TaxFormEntry* counterpart = isSlip ? other->GetSlipEntryById(type, link) : other->GetFormEntryById(type, link);
    if (counterpart && counterpart->object) {
        // The identity check skips copying when the lookup lands on the edited object itself.
        if (counterpart->object != changed)
            counterpart->object->CopyFromShared(changed);
        return;
    }
    if (isSlip)
        current->SetSlipShareLink(changed, 0);
    else
        current->SetFormShareLink(changed, 0);
}
}

// Returns the sum of every CalculatePass result across both sweeps and both people.
int FamilyTaxData::CalculateReturns(int kind, CTaxData_Form* changed)
{
    Q_UNUSED(kind); // the kind is read from the object itself
    CalculationCounter::add();
    bool changedWizard = false;
    int changedType = 0;
    const bool isCoupled = IsCoupled();

    // first is the person being edited and second the other one, so the exchange and the pass
    // order match ExchangeSpouseData, which picks current and other the same way.
    IndividualTaxData* first = currentPerson == SpouseIndex ? spouse : self;
    IndividualTaxData* second = first == spouse ? self : spouse;

    if (changed) {
        const int objectKind = changed->getKind();
        const int type = static_cast<qint16>(changed->getFormType());
        if (isCoupled && (objectKind == CTaxData_Form::KindForm || objectKind == CTaxData_Form::KindSlip))
            refreshSharedCounterpart(first, second, changed, objectKind, type);
        changedWizard = objectKind == CTaxData_Form::KindWizard;
        changedType = type;
    }

    int result = 0;
    // Running the whole sequence twice lets values that later passes exchange reach the earlier
    // passes of the second sweep.
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        if (isCoupled) {
            const bool firstIsSpouse = first == spouse;
            for (int pass = kFirstPass; pass <= kLastPass; ++pass) {
                // Only the edited person receives the wizard flag and form type; the other always
                // gets false and 0.
                result += first->CalculatePass(changedWizard, changedType, pass, firstIsSpouse);
                result += second->CalculatePass(false, 0, pass, !firstIsSpouse);
                ExchangeSpouseData(pass);
            }
            first->FillReturnInfoForm(true, second);
            second->FillReturnInfoForm(false, first);
        } else {
            for (int pass = kFirstPass; pass <= kLastPass; ++pass)
                result += self->CalculatePass(changedWizard, changedType, pass, false);
            self->FillReturnInfoForm(true, nullptr);
        }
    }
    return result;
}

/*
 * Runs one calculation pass of an individual return and keeps linked forms in step with each
 * other. CalculatePass first normalizes the T1 SINs and fills a CalcPassContext with the pass
 * inputs and day counts, then hands it to the numbered pass method. The sync and CPP-form methods
 * add or remove forms so that a provincial counterpart, or the Schedule 8 or RC381 picked by the
 * pension election, matches what the return holds. Each returns how many forms it added or
 * removed.
 */
#include "IndividualTaxData.h"

#include "CalcForms.h"
#include "CalcProvLinks.h"
#include "CalcPassContext.h"

#include <CStringField.h>
#include <CTaxData_Form.h>
#include <VelkorUtils.h>
#include <FormTypes.h>
#include <TaxData_Sch5.h>
#include <TaxData_T1New.h>

namespace {
const int kSinLength = 9;
}

int IndividualTaxData::CalculatePass(bool changedWizard, int changedType, int pass, bool isSpouse)
{
    // Common steps of every pass: the SINs as their nine digits and the day
    // counts of the tax year.
    CTaxData_Form* t1 = GetT1();
    // Without a T1 no pass runs and nothing is normalized, and the result is 0, the same as for an
    // unknown pass.
    if (!t1)
        return 0;

    // Strips every non-digit and keeps the first nine digits; e.g. "12-34-56-78-90" becomes
    // "123456789".
    t1->SetText(TaxData_T1New::SIN, GetPureDigitStr(t1->GetText(TaxData_T1New::SIN)).left(kSinLength));
    // The spouse SIN is rewritten only when it holds more than blanks, so an empty field stays as
    // entered.
    if (!CStringField(t1->GetText(TaxData_T1New::SPOUSE_SIN)).IsEmptyIfRemoveBlank())
        t1->SetText(TaxData_T1New::SPOUSE_SIN, GetPureDigitStr(t1->GetText(TaxData_T1New::SPOUSE_SIN)).left(kSinLength));

    CalcPassContext ctx;
    ctx.changedWizard = changedWizard;
    ctx.changedType = changedType;
    ctx.pass = pass;
    ctx.isSpouse = isSpouse;
    ctx.daysInYear = GetDaysInYear(taxYear);
    ctx.bankruptDays = CalcForms::T1BankruptDaysInTaxYear(t1);
    // When the T1 calls for proration, only the days in Canada between its entry and departure
    // dates count; otherwise every day of the tax year counts.
    ctx.residentDays = CalcForms::T1ShouldProrateAsImmigrant(t1)
        ? DaysInCanadaInTaxYear(taxYear, t1->GetDate(TaxData_T1New::ENTRY_DATE), t1->GetDate(TaxData_T1New::DEPARTURE_DATE))
        : ctx.daysInYear;

    // A pass number outside 0 to 6 ends after the common steps.
    switch (pass) {
    case 0: return CalcPass0(ctx);
    case 1: return CalcPass1(ctx);
    case 2: return CalcPass2(ctx);
    case 3: return CalcPass3(ctx);
    case 4: return CalcPass4(ctx);
    case 5: return CalcPass5(ctx);
    case 6: return CalcPass6(ctx);
    default: return 0;
    }
}

int IndividualTaxData::SyncProvincialCounterpart(int type)
{
    const int counterpart = GetProvCounterpartFormType(type);
    if (counterpart == 0)
        return 0;
    const bool hasForm = HasForm(type);
    // Syncs only when exactly one form of the pair exists. It asks GetFormEntry, with its last
    // argument true, for the missing one and returns 1 if that yields an entry.
    if (hasForm == HasForm(counterpart))
        return 0;
    return GetFormEntry(hasForm ? counterpart : type, 0, true) ? 1 : 0;
}

int IndividualTaxData::SyncProvincialCounterparts()
{
    // Schedule 2 and Schedule 11 are synced both ways, so either form of a pair brings in the
    // other.
    int added = SyncProvincialCounterpart(FORM_SCH2) + SyncProvincialCounterpart(FORM_SCH11);
    // T778 is one-way: it brings in its counterpart, but a counterpart alone never brings in T778.
    if (HasForm(FORM_T778)) {
        const int counterpart = GetProvCounterpartFormType(FORM_T778);
        if (counterpart != 0 && !HasForm(counterpart) && GetFormEntry(counterpart, 0, true))
            ++added;
    }
    return added;
}

void IndividualTaxData::CopySch5MaritalChangeDate(bool changedWizard, int changedType)
{
    // Copies only after a direct edit of Schedule 5, never for a wizard change.
    if (changedWizard || changedType != FORM_SCH5)
        return;
    CTaxData_Form* t1 = GetT1();
    const CTaxData_Form* sch5 = FindForm(FORM_SCH5);
    if (t1 && sch5)
        t1->SetDate(TaxData_T1New::MARITAL_CHANGE_DATE, sch5->GetDate(TaxData_Sch5::MARITAL_CHANGE_DATE));
}

int IndividualTaxData::EnsureCppForm(int electionKind)
{
    // Election kind 2 needs RC381 and kind 1 needs Schedule 8; any other kind needs neither.
    // Returns 1 only when a missing form was obtained.
    const int type = electionKind == 2 ? FORM_RC381 : electionKind == 1 ? FORM_SCH8 : 0;
    if (type == 0 || HasForm(type))
        return 0;
    return GetFormEntry(type, 0, true) ? 1 : 0;
}

int IndividualTaxData::RemoveUnneededCppForm()
{
    const CTaxData_Form* t1 = GetT1();
    if (!t1)
        return 0;
    const int kind = t1->GetInt(TaxData_T1New::PENSION_ELECTION_KIND);
    // Mirrors EnsureCppForm: kind 2 removes Schedule 8 and kind 1 removes RC381, so the form the
    // election does not use goes away.
    const int type = kind == 2 ? FORM_SCH8 : kind == 1 ? FORM_RC381 : 0;
    if (type == 0)
        return 0;
    CTaxData_Form* form = FindForm(type);
    if (!form)
        return 0;
    RemoveForm(form, true, true);
    return 1;
}

void IndividualTaxData::GetIncomeThresholds(QList<double>& thresholds)
{
    const CTaxData_Form* t1 = GetT1();
    if (t1)
        CalcForms::T1GetIncomeThresholds(t1, thresholds);
    // Provincial thresholds are appended after the T1's, and still are when there is no T1.
    CalcProvLinks::GetProvIncomeThresholds(provMgr, thresholds);
}

CTaxData_Form* IndividualTaxData::GetReturnInfoForm() const
{
    return FindForm(FORM_T1KS);
}

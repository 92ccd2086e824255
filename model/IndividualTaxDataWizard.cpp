// Wizard records and the dependants record kept in step with the return.
//
// The wizard records are a second view of data the forms, the T1 and the
// household's dependants record hold. ApplyWizardData copies one record into
// the return; UpdateWizardData copies the return back into every record.
// Records that do not exist are neither created nor updated here.
#include "IndividualTaxData.h"


#include <Amounts.h>
#include <CFieldForm.h>
#include <CWizData_Dependant.h>
#include <CWizData_MedExp.h>
#include <DependantInfoStruct.h>
#include <FieldValues.h>
#include <TaxData_LastYearAmounts.h>
#include <TaxData_RRSPContrib.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch9.h>
#include <TaxData_T1212New.h>
#include <TaxData_T1New.h>
#include <TaxData_Wizard_General.h>

#include <cmath>
#include <CMultiProvsTaxMgr.h>

namespace {

using T1 = TaxData_T1New;
using General = TaxData_Wizard_General;
using LastYear = TaxData_LastYearAmounts;
using Rrsp = TaxData_RRSPContrib;
using Deps = CWizData_Dependant;
using Med = CWizData_MedExp;

// Both directions walk exactly this many dependant and medical rows. Entries past it are neither
// read nor written.
constexpr int DependantRows = 12;
// Amount code of the provincial tuition carry-forward at the provincial managers.
constexpr int ProvTuitionCode = 11001;

using Amounts::IsPresent;

// Field pairs (record field, return field) copied as they are.
struct Pair
{
    // Field id in the wizard record or other source form.
    int record;
    // Field id in the return form the value is copied to or from.
    int form;
};

// Answers are copied as ints field by field; the other tables go through copyAmounts as amounts.
const Pair GeneralAnswers[] = { { General::ANSWER_1, T1::ANSWER_1 }, { General::ANSWER_2, T1::ANSWER_2 },
                                { General::ANSWER_3, T1::ANSWER_3 }, { General::ANSWER_4, T1::ANSWER_4 },
                                { General::ANSWER_5, T1::ANSWER_5 } };
const Pair GeneralAmounts[] = { { General::INSTALMENTS, T1::L_47600 }, { General::FURTHER_1, T1::FURTHER_1 },
                                { General::FURTHER_2, T1::FURTHER_2 }, { General::FURTHER_3, T1::FURTHER_3 },
                                { General::FURTHER_4, T1::FURTHER_4 } };
const Pair GeneralSch9[] = { { General::SCH9_AMOUNT_1, TaxData_Sch9::CURRENT_DONATIONS },
                             { General::SCH9_AMOUNT_2, TaxData_Sch9::CARRIED_DONATIONS } };
const Pair LastYearT1[] = { { LastYear::FURTHER_1, T1::LAST_YEAR_1 },    { LastYear::FURTHER_2, T1::LAST_YEAR_2 },
                            { LastYear::RRSP_UNUSED, T1::RRSP_UNUSED },  { LastYear::RRSP_LIMIT, T1::RRSP_LIMIT },
                            { LastYear::HBP_REPAYMENT, T1::HBP_REPAYMENT }, { LastYear::LLP_REPAYMENT, T1::LLP_REPAYMENT },
                            { LastYear::TUITION_FED, T1::TUITION_CARRY_FED },
                            { LastYear::TUITION_PROV, T1::TUITION_CARRY_PROV },
                            { LastYear::T1212_AMOUNT, T1::T1212_AMOUNT } };
const Pair RrspContributions[] = { { Rrsp::OWN_PRIOR, TaxData_Sch7::OWN_PRIOR },
                                   { Rrsp::SPOUSAL_PRIOR, TaxData_Sch7::SPOUSAL_PRIOR },
                                   { Rrsp::OWN_CURRENT, TaxData_Sch7::OWN_CURRENT },
                                   { Rrsp::SPOUSAL_CURRENT, TaxData_Sch7::SPOUSAL_CURRENT } };
// The ten medical values; the last five concern the spouse.
const Pair MedicalValues[] = { { Med::MEDICAL_1, T1::MEDICAL_1 }, { Med::MEDICAL_2, T1::MEDICAL_2 },
                               { Med::MEDICAL_3, T1::MEDICAL_3 }, { Med::MEDICAL_4, T1::MEDICAL_4 },
                               { Med::MEDICAL_5, T1::MEDICAL_5 }, { Med::MEDICAL_6, T1::MEDICAL_6 },
                               { Med::MEDICAL_7, T1::MEDICAL_7 }, { Med::MEDICAL_8, T1::MEDICAL_8 },
                               { Med::MEDICAL_9, T1::MEDICAL_9 }, { Med::MEDICAL_10, T1::MEDICAL_10 } };
// Entries of MedicalValues from this index on are the spouse's. UpdateWizardData writes 0 for them
// when no spouse can be claimed.
constexpr int FirstSpouseMedicalValue = 5;
const Pair MedicalRowAmounts[] = { { Med::M_AMOUNT_1, T1::MED_AMOUNT_1 }, { Med::M_AMOUNT_2, T1::MED_AMOUNT_2 },
                                   { Med::M_AMOUNT_3, T1::MED_AMOUNT_3 }, { Med::M_AMOUNT_4, T1::MED_AMOUNT_4 },
                                   { Med::M_AMOUNT_5, T1::MED_AMOUNT_5 } };

// With toForm true, each record field is copied into its form field. With false, the form field is
// copied back into the record field, so one table serves both directions.
template <typename From, typename To, size_t N>
void copyAmounts(const Pair (&pairs)[N], const From* from, To* to, bool toForm)
{
    for (const Pair& p : pairs) {
        if (toForm)
            to->SetAmount(p.form, from->GetAmount(p.record));
        else
            to->SetAmount(p.record, from->GetAmount(p.form));
    }
}

// Row i of a table field, made when the table is shorter.
FieldValues* rowAt(CFieldForm* form, int tableId, int i)
{
    // Rows are appended until index i exists. If AddRow returns a negative value, null is
    // returned. For example, a 3-row table asked for i = 5 gains rows 3, 4 and 5.
    while (form->GetRowCount(tableId) <= i)
        if (form->AddRow(tableId) < 0)
            return nullptr;
    return form->GetRow(tableId, i);
}

// The const overload never adds rows, so reading a form does not lengthen its table.
const FieldValues* rowAt(const CFieldForm* form, int tableId, int i)
{
    return form->GetRow(tableId, i);
}

// Entry i of the dependants record; with grow, the record is first given its
// twelve entries.
DependantInfo* dependantAt(DependantInfoStruct* deps, int i, bool grow)
{
    // AllocData is asked for twelve entries on every growing call. The bound uses nCount, so
    // without grow an index past the current count gives null.
    if (grow)
        deps->AllocData(DependantRows);
    return i < deps->nCount ? &deps->pData[i] : nullptr;
}

}

CTaxData_Form* IndividualTaxData::ApplyWizardData(int type)
{
    // Types outside 1..6 return null and leave the return untouched.
    if (type < 1 || type > 6)
        return nullptr;
    CTaxData_Form* record = GetWizardData(type, false);
    // Type 6 is handled wholly by the provincial manager. It returns the record even when
    // GetWizardData found none, while the other types need a record.
    if (type == 6) {
        provMgr->ApplyProvWizardData(GetT1());
        return record;
    }
    if (!record)
        return nullptr;
    CTaxData_Form* t1 = GetT1();

    switch (type) {
    case 1: {
        if (t1) {
            for (const Pair& p : GeneralAnswers)
                t1->SetInt(p.form, record->GetInt(p.record));
            copyAmounts(GeneralAmounts, record, t1, true);
        }
        // Form type 9 is created only when a donation amount counts as present by IsPresent or the
        // form already exists, so an empty record adds no schedule.
        bool anySch9 = false;
        for (const Pair& p : GeneralSch9)
            anySch9 = anySch9 || IsPresent(record->GetAmount(p.record));
        if (anySch9 || GetForm(9, 0, false))
            if (CTaxData_Form* sch9 = GetForm(9, 0, true))
                copyAmounts(GeneralSch9, record, sch9, true);
        break;
    }
    case 2: {
        if (t1)
            copyAmounts(LastYearT1, record, t1, true);
        // Forms 7, 11 and 18 are updated only if they already exist. The provincial tuition goes
        // to the manager under ProvTuitionCode.
        if (CTaxData_Form* sch7 = GetForm(7, 0, false)) {
            sch7->SetAmount(TaxData_Sch7::L_24500, record->GetAmount(LastYear::RRSP_UNUSED));
            sch7->SetAmount(TaxData_Sch7::RRSP_LIMIT, record->GetAmount(LastYear::RRSP_LIMIT));
        }
        if (CTaxData_Form* sch11 = GetForm(11, 0, false))
            sch11->SetAmount(TaxData_Sch11::TUITION_CARRY, record->GetAmount(LastYear::TUITION_FED));
        provMgr->SetProvAmount(ProvTuitionCode, record->GetAmount(LastYear::TUITION_PROV));
        if (CTaxData_Form* t1212 = GetForm(18, 0, false))
            t1212->SetAmount(TaxData_T1212New::DEFERRED_BALANCE, record->GetAmount(LastYear::T1212_AMOUNT));
        break;
    }
    case 3: {
        // Nothing is copied unless the record is a CFieldForm and a dependants record exists.
        auto* wiz = dynamic_cast<CFieldForm*>(record);
        if (!wiz || !dependants)
            break;
        for (int i = 0; i < DependantRows; ++i) {
            // wiz is non-const, so the growing rowAt is chosen and the record's table is padded to
            // twelve rows while it is read.
            const FieldValues* row = rowAt(wiz, Deps::DEPENDANTS, i);
            DependantInfo* d = dependantAt(dependants, i, true);
            if (!row || !d)
                continue;
            // Names are stored as UTF-8 cut to 79 bytes, never inside a letter.
            d->SetFirstName(row->text(Deps::D_FIRST_NAME));
            d->SetLastName(row->text(Deps::D_LAST_NAME));
            d->birthDate = row->date(Deps::D_BIRTH_DATE);
            d->code = row->intValue(Deps::D_CODE);
            d->amount = row->amount(Deps::D_AMOUNT);
            d->flag = row->intValue(Deps::D_FLAG);
            d->text1 = row->text(Deps::D_TEXT_1);
            d->text2 = row->text(Deps::D_TEXT_2);
            // The integer count is stored as a double; UpdateWizardData truncates it back to an
            // int.
            d->count = double(row->intValue(Deps::D_COUNT));
        }
        break;
    }
    case 4: {
        auto* med = dynamic_cast<CFieldForm*>(record);
        auto* t1Form = dynamic_cast<CFieldForm*>(t1);
        if (!med || !t1Form || !dependants)
            break;
        // All ten medical values go into the T1 as they are, spouse values included.
        copyAmounts(MedicalValues, med, t1Form, true);
        for (int i = 0; i < DependantRows; ++i) {
            const FieldValues* from = rowAt(med, Med::DEPENDANTS, i);
            // Both tables are padded to the row being copied, so the T1's medical table ends with
            // at least twelve rows.
            FieldValues* to = rowAt(t1Form, T1::MED_TABLE, i);
            if (!from || !to)
                continue;
            for (const Pair& p : MedicalRowAmounts)
                to->setAmount(p.form, from->amount(p.record));
        }
        break;
    }
    case 5: {
        // When none of the three amounts is present and there is no form type 7, only the limit
        // goes to the T1 and no schedule is made. Otherwise form type 7 is created if needed and
        // receives the contributions, unused room and limit, and the T1 gets the same two amounts.
        const bool nothingEntered = !IsPresent(record->GetAmount(Rrsp::THRESHOLD))
            && !IsPresent(record->GetAmount(Rrsp::RRSP_UNUSED)) && !IsPresent(record->GetAmount(Rrsp::RRSP_LIMIT));
        if (nothingEntered && !GetForm(7, 0, false)) {
            if (t1)
                t1->SetAmount(T1::RRSP_LIMIT, record->GetAmount(Rrsp::RRSP_LIMIT));
            break;
        }
        CTaxData_Form* sch7 = GetForm(7, 0, true);
        if (!sch7)
            break;
        copyAmounts(RrspContributions, record, sch7, true);
        sch7->SetAmount(TaxData_Sch7::L_24500, record->GetAmount(Rrsp::RRSP_UNUSED));
        sch7->SetAmount(TaxData_Sch7::RRSP_LIMIT, record->GetAmount(Rrsp::RRSP_LIMIT));
        if (t1) {
            t1->SetAmount(T1::RRSP_UNUSED, record->GetAmount(Rrsp::RRSP_UNUSED));
            t1->SetAmount(T1::RRSP_LIMIT, record->GetAmount(Rrsp::RRSP_LIMIT));
        }
        break;
    }
    default:
        break;
    }
    return record;
}

void IndividualTaxData::UpdateWizardData()
{
    CTaxData_Form* t1 = GetT1();
    // t1Form is null when there is no T1 or it is not a CFieldForm; the medical step is then
    // skipped.
    auto* t1Form = dynamic_cast<CFieldForm*>(t1);

    // 1. Dependants.
    if (auto* wiz = dynamic_cast<CFieldForm*>(GetWizardData(3, false)); wiz && dependants) {
        for (int i = 0; i < DependantRows; ++i) {
            // The growing rowAt pads the wizard table to twelve rows. Rows past the dependants'
            // nCount get null from dependantAt and keep their old contents.
            FieldValues* row = rowAt(wiz, Deps::DEPENDANTS, i);
            const DependantInfo* d = dependantAt(dependants, i, false);
            if (!row || !d)
                continue;
            row->setText(Deps::D_FIRST_NAME, d->GetFirstName());
            row->setText(Deps::D_LAST_NAME, d->GetLastName());
            row->setDate(Deps::D_BIRTH_DATE, d->birthDate);
            row->setInt(Deps::D_CODE, d->code);
            row->setAmount(Deps::D_AMOUNT, d->amount);
            row->setInt(Deps::D_FLAG, d->flag);
            row->setText(Deps::D_TEXT_1, d->text1);
            row->setText(Deps::D_TEXT_2, d->text2);
            // The count is truncated toward zero, so 2.7 becomes 2.
            row->setInt(Deps::D_COUNT, int(std::trunc(d->count)));
        }
    }

    // 2. Medical expenses.
    if (auto* med = dynamic_cast<CFieldForm*>(GetWizardData(4, false)); med && dependants && t1Form) {
        med->SetText(Med::SELF_FIRST_NAME, t1->GetText(T1::FIRST_NAME));
        med->SetText(Med::SELF_LAST_NAME, t1->GetText(T1::LAST_NAME));
        med->SetDate(Med::SELF_BIRTH_DATE, t1->GetDate(T1::BIRTH_DATE));
        med->SetText(Med::SPOUSE_FIRST_NAME, t1->GetText(T1::SPOUSE_FIRST_NAME));
        med->SetText(Med::SPOUSE_LAST_NAME, t1->GetText(T1::SPOUSE_LAST_NAME));
        med->SetDate(Med::SPOUSE_BIRTH_DATE, t1->GetDate(T1::SPOUSE_BIRTH_DATE));
        auto* t1New = dynamic_cast<TaxData_T1New*>(t1);
        // Spouse values, indexes 5 to 9, are copied only when the T1 allows a spouse claim.
        // Without one, index 6 is written as 0.0 whatever the T1 holds.
        const bool spouse = t1New && t1New->CanClaimSpouse();
        for (int i = 0; i < int(sizeof MedicalValues / sizeof *MedicalValues); ++i) {
            const Pair& p = MedicalValues[i];
            med->SetAmount(p.record, i < FirstSpouseMedicalValue || spouse ? t1->GetAmount(p.form) : 0.0);
        }
        for (int i = 0; i < DependantRows; ++i) {
            FieldValues* to = rowAt(med, Med::DEPENDANTS, i);
            const DependantInfo* d = dependantAt(dependants, i, false);
            if (!to || !d)
                continue;
            to->setText(Med::M_FIRST_NAME, d->GetFirstName());
            to->setText(Med::M_LAST_NAME, d->GetLastName());
            to->setDate(Med::M_BIRTH_DATE, d->birthDate);
            to->setInt(Med::M_CODE, d->code);
            // The static_cast picks the const rowAt, so the T1's table is not grown here. A
            // missing row writes 0.0 for each amount.
            const FieldValues* from = rowAt(static_cast<const CFieldForm*>(t1Form), T1::MED_TABLE, i);
            for (const Pair& p : MedicalRowAmounts)
                to->setAmount(p.record, from ? from->amount(p.form) : 0.0);
        }
    }

    // 3. The provincial record.
    provMgr->UpdateProvWizardData();

    // 4. General.
    if (CTaxData_Form* general = GetWizardData(1, false)) {
        if (t1) {
            for (const Pair& p : GeneralAnswers)
                general->SetInt(p.record, t1->GetInt(p.form));
            copyAmounts(GeneralAmounts, t1, general, false);
        }
        // Without form type 9, both donation amounts in the record are set to 0.0.
        const CTaxData_Form* sch9 = GetForm(9, 0, false);
        for (const Pair& p : GeneralSch9)
            general->SetAmount(p.record, sch9 ? sch9->GetAmount(p.form) : 0.0);
    }

    // 5. Last-year amounts: a schedule that holds an amount wins over the T1,
    // and the T1 takes it over.
    if (CTaxData_Form* last = GetWizardData(2, false); last && t1) {
        // take writes one value to both the record and the T1, so the T1 follows the schedule.
        auto take = [&](int recordField, int t1Field, double value) {
            last->SetAmount(recordField, value);
            t1->SetAmount(t1Field, value);
        };
        // Further amounts, and the repayments below, always come from the T1.
        last->SetAmount(LastYear::FURTHER_1, t1->GetAmount(T1::LAST_YEAR_1));
        last->SetAmount(LastYear::FURTHER_2, t1->GetAmount(T1::LAST_YEAR_2));
        if (const CTaxData_Form* sch7 = GetForm(7, 0, false)) {
            take(LastYear::RRSP_UNUSED, T1::RRSP_UNUSED, sch7->GetAmount(TaxData_Sch7::L_24500));
            take(LastYear::RRSP_LIMIT, T1::RRSP_LIMIT, sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT));
        } else {
            last->SetAmount(LastYear::RRSP_UNUSED, t1->GetAmount(T1::RRSP_UNUSED));
            last->SetAmount(LastYear::RRSP_LIMIT, t1->GetAmount(T1::RRSP_LIMIT));
        }
        last->SetAmount(LastYear::HBP_REPAYMENT, t1->GetAmount(T1::HBP_REPAYMENT));
        last->SetAmount(LastYear::LLP_REPAYMENT, t1->GetAmount(T1::LLP_REPAYMENT));
        if (const CTaxData_Form* sch11 = GetForm(11, 0, false))
            take(LastYear::TUITION_FED, T1::TUITION_CARRY_FED, sch11->GetAmount(TaxData_Sch11::TUITION_CARRY));
        else
            last->SetAmount(LastYear::TUITION_FED, t1->GetAmount(T1::TUITION_CARRY_FED));
        double provTuition = 0.0;
        // The provincial tuition comes from the manager only when it reports an amount under
        // ProvTuitionCode; otherwise the T1 value is used.
        if (provMgr->GetProvAmount(ProvTuitionCode, provTuition))
            take(LastYear::TUITION_PROV, T1::TUITION_CARRY_PROV, provTuition);
        else
            last->SetAmount(LastYear::TUITION_PROV, t1->GetAmount(T1::TUITION_CARRY_PROV));
        if (const CTaxData_Form* t1212 = GetForm(18, 0, false))
            take(LastYear::T1212_AMOUNT, T1::T1212_AMOUNT, t1212->GetAmount(TaxData_T1212New::DEFERRED_BALANCE));
        else
            last->SetAmount(LastYear::T1212_AMOUNT, t1->GetAmount(T1::T1212_AMOUNT));
    }

    // 6. RRSP contributions.
    if (CTaxData_Form* rrsp = GetWizardData(5, false)) {
        // Schedule 7 is preferred as the source. Without it, only unused room and limit come from
        // the T1, and the contribution fields keep their old values.
        if (const CTaxData_Form* sch7 = GetForm(7, 0, false)) {
            copyAmounts(RrspContributions, sch7, rrsp, false);
            rrsp->SetAmount(Rrsp::RRSP_UNUSED, sch7->GetAmount(TaxData_Sch7::L_24500));
            rrsp->SetAmount(Rrsp::RRSP_LIMIT, sch7->GetAmount(TaxData_Sch7::RRSP_LIMIT));
        } else if (t1) {
            rrsp->SetAmount(Rrsp::RRSP_UNUSED, t1->GetAmount(T1::RRSP_UNUSED));
            rrsp->SetAmount(Rrsp::RRSP_LIMIT, t1->GetAmount(T1::RRSP_LIMIT));
        }
    }
}

/*
 * Each person's return is held in four owned lists: forms, slips, notes and wizard records, each
 * entry wrapping a form object. Entries come from the generic factories, and provincial forms and
 * the type-6 wizard record come from the provincial manager, which keeps ownership of those
 * objects. Deletion therefore goes through ownership checks, and Clear must run while provMgr
 * still exists. Forms and slips share one id counter, nextEntryId, which copies raise above every
 * id they bring in. Lookups match by type and id, or by object pointer, and never by value.
 */
#include "IndividualTaxData.h"

#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"

#include <CTaxData_Form.h>

#include <QSet>

#include <algorithm>
#include <CMultiProvsTaxMgr.h>
#include <CReservedArea.h>
#include <FormFactory.h>
#include <TaxData_TaxNote.h>
#include <TypeTables.h>

const char* const IndividualTaxData::RecordMarker = "3917lum58260471";

namespace {

template <typename Entry, typename Pred>
Entry* firstEntry(const QList<Entry*>& list, Pred pred)
{
    // Returns the first match in list order, so an empty list or no match gives nullptr.
    for (Entry* e : list)
        if (pred(e))
            return e;
    return nullptr;
}

template <typename Entry>
int countOfType(const QList<Entry*>& list, int type)
{
    return int(std::count_if(list.begin(), list.end(), [type](const Entry* e) { return e->type == type; }));
}

TaxFormEntry* entryHolding(const QList<TaxFormEntry*>& list, const CTaxData_Form* object)
{
    // A null object would otherwise match an entry whose object is null.
    if (!object)
        return nullptr;
    return firstEntry(list, [object](const TaxFormEntry* e) { return e->object == object; });
}

}

IndividualTaxData::IndividualTaxData(DependantInfoStruct* deps, int mode_)
    : dependants(deps)
    , mode(mode_)
{
    // Both helpers are owned by this object and deleted in the destructor.
    provMgr = new CMultiProvsTaxMgr(deps);
    reservedArea = new CReservedArea;
}

IndividualTaxData::IndividualTaxData(int mode_, DependantInfoStruct* deps)
    : IndividualTaxData(deps, mode_)
{
}

IndividualTaxData::~IndividualTaxData()
{
    // Clear calls provMgr (ownership checks, wizard release, UnloadAll), so it must run before
    // provMgr is deleted.
    Clear();
    delete reservedArea;
    delete provMgr;
}

// ---------------------------------------------------------------- life cycle

void IndividualTaxData::deleteFormObject(CTaxData_Form* form, bool removing)
{
    // Objects the provincial manager owns are left to it; the removing flag is passed through so
    // the manager can tell a removal from a plain delete.
    if (form && !provMgr->IsOwnedByProv(form, removing))
        delete form;
}

void IndividualTaxData::releaseWizardRecord(TaxWizardEntry* entry)
{
    // A type-6 record comes from provMgr->GetProvWizardRecord in AddWizardData, so it is handed
    // back to the manager rather than deleted.
    if (entry->type == 6)
        provMgr->ReleaseProvWizardRecords();
    else
        delete entry->record;
    entry->record = nullptr;
}

void IndividualTaxData::Clear()
{
    for (TaxFormEntry* e : forms) {
        // Only forms can come from the provincial manager; slips and notes are created by the
        // generic factories and are deleted directly below.
        deleteFormObject(e->object, true);
        delete e;
    }
    forms.clear();
    for (TaxNoteEntry* e : notes) {
        delete e->note;
        delete e;
    }
    notes.clear();
    for (TaxFormEntry* e : slips) {
        delete e->object;
        delete e;
    }
    slips.clear();
    for (TaxWizardEntry* e : wizardData) {
        releaseWizardRecord(e);
        delete e;
    }
    wizardData.clear();
    // province, nextEntryId and the other scalar fields are left as they are; only the lists and
    // the loaded provinces are reset.
    provMgr->UnloadAll();
    m_provinceLoaded = false;
}

void IndividualTaxData::raiseNextIdAboveEntries()
{
    // The counter only ever rises: with nextEntryId 5 and a slip of id 9 it becomes 10, while
    // entries of id 3 change nothing.
    for (const TaxFormEntry* e : forms)
        nextEntryId = std::max(nextEntryId, e->id + 1);
    for (const TaxFormEntry* e : slips)
        nextEntryId = std::max(nextEntryId, e->id + 1);
}

bool IndividualTaxData::LoadMainProvince()
{
    provMgr->SetProvince(province);
    // The loaded flag is true only when the manager for this province could be obtained.
    m_provinceLoaded = provMgr->GetProvManager(province, true) != nullptr;
    return m_provinceLoaded;
}

IndividualTaxData& IndividualTaxData::operator=(const IndividualTaxData& other)
{
    if (this == &other)
        return *this;
    Clear();
    fileVersion = other.fileVersion;
    nextEntryId = other.nextEntryId;
    province = other.province;
    // The province must be loaded before the forms are added, because AddForm falls back to
    // provMgr->NewProvForm for provincial types.
    LoadMainProvince();
    for (const TaxFormEntry* src : other.forms) {
        // Ids are passed explicitly, so the counter is not used for ids of 1 or more. Prefilled
        // values are overwritten by CopyFrom. Types 177 and 178, and any type no factory can make,
        // give no entry and are skipped.
        TaxFormEntry* e = AddForm(src->type, src->id, true, src->shareLink, true);
        if (e && e->object && src->object)
            e->object->CopyFrom(src->object);
    }
    for (const TaxFormEntry* src : other.slips) {
        TaxFormEntry* e = AddSlip(src->type, src->id, src->shareLink);
        if (e && e->object && src->object)
            e->object->CopyFrom(src->object);
    }
    for (const TaxNoteEntry* src : other.notes) {
        TaxNoteEntry* e = AddNote(src->key);
        if (e && e->note && src->note)
            e->note->CopyFrom(src->note);
    }
    for (const TaxWizardEntry* src : other.wizardData) {
        TaxWizardEntry* e = AddWizardData(src->type);
        if (e && e->record && src->record)
            e->record->CopyFrom(src->record);
    }
    // Only fileVersion, nextEntryId and province are taken from other; coupled, password and the
    // remaining fields keep this object's values.
    raiseNextIdAboveEntries();
    return *this;
}

bool IndividualTaxData::CopyDataFrom(const IndividualTaxData& other)
{
    if (this == &other)
        return true;
    // These two fields are assigned before the checks, so they change even when the copy is then
    // refused.
    fileVersion = other.fileVersion;
    nextEntryId = other.nextEntryId;
    if (province != other.province || forms.size() != other.forms.size() || slips.size() != other.slips.size()
        || notes.size() != other.notes.size())
        return false;
    // Entries are paired by position, not by id. A type mismatch at index i returns false after
    // indices before i were already copied.
    auto copyList = [](const QList<TaxFormEntry*>& to, const QList<TaxFormEntry*>& from) {
        for (int i = 0; i < to.size(); ++i) {
            if (to[i]->type != from[i]->type)
                return false;
            if (to[i]->object && from[i]->object)
                to[i]->object->CopyFrom(from[i]->object);
        }
        return true;
    };
    if (!copyList(forms, other.forms) || !copyList(slips, other.slips))
        return false;
    // Notes are paired by position only, without comparing keys; wizard data is neither checked
    // nor copied.
    for (int i = 0; i < notes.size(); ++i)
        if (notes[i]->note && other.notes[i]->note)
            notes[i]->note->CopyFrom(other.notes[i]->note);
    raiseNextIdAboveEntries();
    return true;
}

namespace {
bool sameObjects(const CTaxData_Form* a, const CTaxData_Form* b)
{
    // Two null objects count as equal, and a null against a non-null as different.
    if (!a || !b)
        return a == b;
    return !a->IsDifferent(b);
}
}

bool IndividualTaxData::IsSameAs(const IndividualTaxData& other) const
{
    if (forms.size() != other.forms.size() || slips.size() != other.slips.size() || notes.size() != other.notes.size())
        return false;
    for (const TaxFormEntry* o : other.forms) {
        // Types that can occur several times are matched by type and id; any other type is matched
        // by the first form of that type. For example, a single-instance form with id 4 here
        // matches other's id 7 of the same type.
        const bool multiple = ::IsMultipleForm(o->type);
        const TaxFormEntry* mine = firstEntry(forms, [o, multiple](const TaxFormEntry* e) {
            return e->type == o->type && (!multiple || e->id == o->id);
        });
        if (!mine || !sameObjects(mine->object, o->object))
            return false;
    }
    for (const TaxFormEntry* o : other.slips) {
        const TaxFormEntry* mine = GetSlipEntryById(o->type, o->id);
        if (!mine || !sameObjects(mine->object, o->object))
            return false;
    }
    for (const TaxNoteEntry* o : other.notes) {
        const TaxNoteEntry* mine = firstEntry(notes, [o](const TaxNoteEntry* e) { return e->key == o->key; });
        if (!mine || !sameObjects(mine->note, o->note))
            return false;
    }
    return true;
}

void IndividualTaxData::RemoveForm(CTaxData_Form* form, bool fromList, bool withCounterpart)
{
    if (!form)
        return;
    if (!fromList) {
        deleteFormObject(form, false);
        return;
    }
    // The counterpart is looked up before anything is removed, because the lookup needs the form
    // still in the list. A null counterpart is passed over by entryHolding.
    CTaxData_Form* counterpart = withCounterpart ? GetProvCounterpartForm(form) : nullptr;
    for (CTaxData_Form* obj : { form, counterpart }) {
        TaxFormEntry* e = entryHolding(forms, obj);
        if (!e)
            continue;
        forms.removeOne(e);
        delete e;
        deleteFormObject(obj, true);
    }
}

void IndividualTaxData::RemoveSlip(CTaxData_Form* slip)
{
    // A slip that is not in the list is neither removed nor deleted.
    TaxFormEntry* e = entryHolding(slips, slip);
    if (!e)
        return;
    slips.removeOne(e);
    delete e;
    delete slip;
}

void IndividualTaxData::RemoveNote(CTaxData_Form* note)
{
    if (!note)
        return;
    TaxNoteEntry* e = firstEntry(notes, [note](const TaxNoteEntry* n) { return n->note == note; });
    if (!e)
        return;
    notes.removeOne(e);
    delete e;
    delete note;
}

bool IndividualTaxData::HasForm(int type) const
{
    return firstEntry(forms, [type](const TaxFormEntry* e) { return e->type == type; }) != nullptr;
}

int IndividualTaxData::CountFormsOfType(int type) const
{
    return countOfType(forms, type);
}

int IndividualTaxData::CountForms(int type) const
{
    // Type 0 stands for every form regardless of type.
    return type == 0 ? forms.size() : CountFormsOfType(type);
}

int IndividualTaxData::CountSlipsOfType(int slipType) const
{
    return countOfType(slips, slipType);
}

int IndividualTaxData::GetNextId()
{
    // Returns the current value and then advances it, so two calls from 7 give 7 and 8.
    return nextEntryId++;
}

// ---------------------------------------------------------------- factories

CTaxData_Form* IndividualTaxData::CreateForm(int type)
{
    return ::CreateForm(type);
}

CTaxData_Form* IndividualTaxData::CreateSlip(int slipType)
{
    return ::CreateSlip(slipType);
}

CTaxData_Form* IndividualTaxData::CreateNote()
{
    return ::CreateNote();
}

TaxFormEntry* IndividualTaxData::AddForm(int type, int id, bool append, int shareLink, bool prefill)
{
    // Types 177 and 178 are never added, whatever the caller passes.
    if (type == 177 || type == 178)
        return nullptr;
    CTaxData_Form* obj = CreateForm(type);
    if (!obj)
        obj = provMgr->NewProvForm(type, append);
    if (!obj)
        return nullptr;
    obj->setCoupledReturn(coupled);
    if (::IsFormUsingDependants(type))
        obj->SetDependantInfo(dependants);
    auto* e = new TaxFormEntry;
    e->type = type;
    // An id below 1 takes a fresh one: with nextEntryId 7, id 0 gives 7 and leaves 8.
    e->id = id >= 1 ? id : nextEntryId++;
    e->shareLink = shareLink;
    e->object = obj;
    // With append false the entry is kept out of the list, so the caller must own and delete both
    // the entry and its object.
    if (append)
        forms.append(e);
    if (prefill)
        PrefillNewForm(obj);
    return e;
}

TaxFormEntry* IndividualTaxData::AddSlip(int slipType, int id, int shareLink)
{
    CTaxData_Form* obj = CreateSlip(slipType);
    if (!obj)
        return nullptr;
    auto* e = new TaxFormEntry;
    e->type = slipType;
    e->id = id >= 1 ? id : nextEntryId++;
    e->shareLink = shareLink;
    e->object = obj;
    slips.append(e);
    return e;
}

TaxNoteEntry* IndividualTaxData::AddNote(int key)
{
    CTaxData_Form* obj = CreateNote();
    if (!obj)
        return nullptr;
    auto* e = new TaxNoteEntry;
    e->key = key;
    e->note = obj;
    notes.append(e);
    return e;
}

TaxWizardEntry* IndividualTaxData::AddWizardData(int type)
{
    CTaxData_Form* obj = nullptr;
    // Types 1 to 5 come from the factory, type 6 from the provincial manager, and any other type
    // gives nullptr.
    if (type >= 1 && type <= 5)
        obj = ::CreateWizardRecord(type);
    else if (type == 6)
        obj = provMgr->GetProvWizardRecord();
    if (!obj)
        return nullptr;
    auto* e = new TaxWizardEntry;
    e->type = type;
    e->record = obj;
    wizardData.append(e);
    obj->setCoupledReturn(coupled);
    return e;
}

// ---------------------------------------------------------------- lookups

const TaxFormEntry* IndividualTaxData::FindFormEntry(int type, int id) const
{
    const TaxFormEntry* only = nullptr;
    int n = 0;
    for (const TaxFormEntry* e : forms) {
        if (e->type != type)
            continue;
        // An exact id match wins at once. Otherwise the sole form of the type is returned: with
        // ids 4 and 9, id 9 gives 9, and id 0 gives nullptr because there are two. With only id 4,
        // id 5 still gives 4.
        if (id > 0 && e->id == id)
            return e;
        only = e;
        ++n;
    }
    return n == 1 ? only : nullptr;
}

CTaxData_Form* IndividualTaxData::FindForm(int type, int id) const
{
    const TaxFormEntry* e = FindFormEntry(type, id);
    return e ? e->object : nullptr;
}

TaxFormEntry* IndividualTaxData::GetFormEntry(int type, int id, bool create)
{
    if (const TaxFormEntry* e = FindFormEntry(type, id))
        return const_cast<TaxFormEntry*>(e);
    // A new form is made only when no form of this type exists. With several of the type and no id
    // match, the result is nullptr rather than a new entry.
    if (!create || HasForm(type))
        return nullptr;
    return AddForm(type, GetNextId(), true, 0, true);
}

CTaxData_Form* IndividualTaxData::GetForm(int type, int id, bool create)
{
    TaxFormEntry* e = GetFormEntry(type, id, create);
    return e ? e->object : nullptr;
}

TaxFormEntry* IndividualTaxData::GetFormEntryById(int type, int id) const
{
    return firstEntry(forms, [type, id](const TaxFormEntry* e) { return e->type == type && e->id == id; });
}

TaxFormEntry* IndividualTaxData::GetSlipEntryById(int slipType, int id) const
{
    return firstEntry(slips, [slipType, id](const TaxFormEntry* e) { return e->type == slipType && e->id == id; });
}

CTaxData_Form* IndividualTaxData::GetSlip(int slipType, int id, bool create)
{
    if (TaxFormEntry* e = GetSlipEntryById(slipType, id))
        return e->object;
    if (!create)
        return nullptr;
    // The new slip keeps the requested id; an id below 1 draws one from the counter.
    TaxFormEntry* e = AddSlip(slipType, id, 0);
    return e ? e->object : nullptr;
}

CTaxData_Form* IndividualTaxData::GetNote(int key, bool create)
{
    if (TaxNoteEntry* e = firstEntry(notes, [key](const TaxNoteEntry* n) { return n->key == key; }))
        return e->note;
    // Notes are matched by key alone, and a new note is created only when asked for.
    if (!create)
        return nullptr;
    TaxNoteEntry* e = AddNote(key);
    return e ? e->note : nullptr;
}

CTaxData_Form* IndividualTaxData::GetWizardData(int type, bool create)
{
    if (TaxWizardEntry* e = firstEntry(wizardData, [type](const TaxWizardEntry* w) { return w->type == type; }))
        return e->record;
    if (!create)
        return nullptr;
    TaxWizardEntry* e = AddWizardData(type);
    return e ? e->record : nullptr;
}

TaxFormEntry* IndividualTaxData::FindFormEntryOf(const CTaxData_Form* form) const
{
    return entryHolding(forms, form);
}

TaxFormEntry* IndividualTaxData::FindSlipEntryOf(const CTaxData_Form* slip) const
{
    return entryHolding(slips, slip);
}

bool IndividualTaxData::SetFormShareLink(const CTaxData_Form* form, int link)
{
    TaxFormEntry* e = entryHolding(forms, form);
    if (e)
        e->shareLink = link;
    return e != nullptr;
}

int IndividualTaxData::GetFormId(const CTaxData_Form* form) const
{
    const TaxFormEntry* e = entryHolding(forms, form);
    return e ? e->id : 0;
}

int IndividualTaxData::GetFormShareLink(const CTaxData_Form* form) const
{
    const TaxFormEntry* e = entryHolding(forms, form);
    return e ? e->shareLink : 0;
}

bool IndividualTaxData::SetSlipShareLink(const CTaxData_Form* slip, int link)
{
    TaxFormEntry* e = entryHolding(slips, slip);
    if (e)
        e->shareLink = link;
    return e != nullptr;
}

int IndividualTaxData::GetSlipId(const CTaxData_Form* slip) const
{
    const TaxFormEntry* e = entryHolding(slips, slip);
    return e ? e->id : 0;
}

int IndividualTaxData::GetSlipShareLink(const CTaxData_Form* slip) const
{
    const TaxFormEntry* e = entryHolding(slips, slip);
    return e ? e->shareLink : 0;
}

bool IndividualTaxData::HasSharedSlip() const
{
    return firstEntry(slips, [](const TaxFormEntry* e) { return e->object && e->object->HasSharedPart(); }) != nullptr;
}

void IndividualTaxData::GetFormDisplayName(bool sharedLabel, const TaxFormEntry* entry, CString& text)
{
    if (!entry)
        return;
    // When shown as shared, the prefix replaces whatever text held. Otherwise the name is appended
    // to the caller's text.
    if (sharedLabel && entry->shareLink > 0)
        text = CString(QStringLiteral("S-"));
    const QString name = ::GetFormName(entry->type);
    if (::IsMultipleForm(entry->type) && entry->object) {
        const QString caption = entry->object->GetCaption();
        if (!caption.isEmpty()) {
            // For example, a caption "Rental" on entry 12 gives "<name> - Rental (12)".
            text += QStringLiteral("%1 - %2 (%3)").arg(name, caption).arg(entry->id);
            return;
        }
    }
    text += name;
}

// ---------------------------------------------------------------- provincial managers

int IndividualTaxData::GetProvCounterpartFormType(int type) const
{
    return provMgr->GetProvCounterpartFormType(type);
}

CTaxData_Form* IndividualTaxData::GetProvCounterpartForm(const CTaxData_Form* form)
{
    if (!form)
        return nullptr;
    const int type = GetProvCounterpartFormType(form->getFormType());
    // A counterpart type of 0 means none. With id 0 and no creation, a form is found only when
    // exactly one of that type exists.
    return type ? GetForm(type, 0, false) : nullptr;
}

void IndividualTaxData::NotifyProvDependants(int formType)
{
    // Only form type 81 is passed on to the manager; any other type is ignored.
    if (formType == 81)
        provMgr->NotifyProvDependants(81);
}

void IndividualTaxData::GetLoadedProvinces(QList<int>& provinces) const
{
    provMgr->GetLoadedProvinces(provinces);
}

// ---------------------------------------------------------------- walks

void IndividualTaxData::EnumForms(CEnumTaxFormObj& visitor, void* param)
{
    // begin and end bracket the walk even when a visit stops it early.
    visitor.begin(param);
    for (TaxFormEntry* e : forms)
        if (!visitor.visit(e, param))
            break;
    visitor.end(param);
}

void IndividualTaxData::EnumSlips(CEnumTaxSlipObj& visitor, void* param)
{
    visitor.begin(param);
    for (TaxFormEntry* e : slips)
        if (!visitor.visit(e, param))
            break;
    visitor.end(param);
}

void IndividualTaxData::EnumNotes(CEnumTaxNoteObj& visitor, void* param)
{
    for (TaxNoteEntry* e : notes)
        if (!visitor.visit(e, param))
            break;
}

void IndividualTaxData::EnumWizardData(CEnumTaxWizardObj& visitor, void* param)
{
    // Unlike the other walks, the visit result is ignored here, so every wizard record is visited.
    for (TaxWizardEntry* e : wizardData)
        visitor.visit(e, param);
}

void IndividualTaxData::SetCoupledFlag(bool flag)
{
    coupled = flag;
    // Only forms already in the list are updated. Slips, notes and wizard records keep their flag,
    // and new forms and wizard records take coupled when they are created.
    for (TaxFormEntry* e : forms)
        if (e->object)
            e->object->setCoupledReturn(flag);
}

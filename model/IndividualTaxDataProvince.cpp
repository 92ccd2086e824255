// Moving a person to another main province, and the test-print return.
#include "IndividualTaxData.h"

#include "CMultiProvsTaxMgr.h"
#include "ModelLinks.h"

#include <CProvincialTaxManager.h>
#include <CTaxData_Form.h>
#include <MyDataStream.h>
#include <TypeTables.h>

#include <algorithm>
#include <vector>

#include <QBuffer>

namespace {

// A form entry whose object goes before the libraries are unloaded and is
// made again, with its data, by the manager loaded after.
struct HeldForm
{
    int position;
    TaxFormEntry* entry;
    QByteArray data; // the old object's values, as the return file holds them
};

QByteArray saveObject(CTaxData_Form* form, int version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer, MyDataStream::Storing);
    form->Serialize(version, CString(IndividualTaxData::RecordMarker), ar);
    return bytes;
}

void loadObject(CTaxData_Form* form, int version, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer, MyDataStream::Loading);
    form->Serialize(version, CString(IndividualTaxData::RecordMarker), ar);
}

}

void IndividualTaxData::ChangeProvince(int oldProvince, int newProvince)
{
    province = newProvince;

    // Forms of the old province go, with their objects.
    for (int i = 0; i < forms.size();) {
        TaxFormEntry* e = forms[i];
        if (!e->object || CMultiProvsTaxMgr::GetFormProv(e->type) != oldProvince) {
            ++i;
            continue;
        }
        forms.removeAt(i);
        deleteFormObject(e->object, true);
        delete e;
    }

    // Loading the new province unloads every library the person holds. Nothing
    // a manager made may stay in the lists past its library: the provincial
    // wizard record is handed back, forms of another loaded province go, and
    // forms of the new province are made again by the manager loaded below.
    bool hadProvWizard = false;
    for (int i = 0; i < wizardData.size();) {
        TaxWizardEntry* w = wizardData[i];
        if (w->type != 6) {
            ++i;
            continue;
        }
        wizardData.removeAt(i);
        releaseWizardRecord(w);
        delete w;
        hadProvWizard = true;
    }
    QList<int> loaded;
    GetLoadedProvinces(loaded);
    std::vector<HeldForm> held;
    for (int i = 0; i < forms.size();) {
        TaxFormEntry* e = forms[i];
        const int formProv = e->object ? CMultiProvsTaxMgr::GetFormProv(e->type) : 0;
        if (formProv == 0 || !loaded.contains(formProv)) {
            ++i;
            continue;
        }
        forms.removeAt(i);
        if (formProv == newProvince && !provMgr->IsOwnedByProv(e->object, true)) {
            // Its place in the list once every held form is back.
            held.push_back({ i + int(held.size()), e, saveObject(e->object, CurrentFileVersion) });
            deleteFormObject(e->object, true);
            e->object = nullptr;
            continue;
        }
        deleteFormObject(e->object, true);
        delete e;
    }

    LoadMainProvince();

    // Put the held forms back in their places with objects of the new manager.
    for (HeldForm& h : held) {
        TaxFormEntry* made = AddForm(h.entry->type, h.entry->id, false, h.entry->shareLink, false);
        if (!made) {
            delete h.entry;
            continue;
        }
        loadObject(made->object, CurrentFileVersion, h.data);
        h.entry->object = made->object;
        delete made;
        forms.insert(std::min(h.position, int(forms.size())), h.entry);
    }

    for (int type : ModelLinks::provinceForms(newProvince, true))
        GetFormEntry(type, 0, true);
    if (hadProvWizard)
        AddWizardData(6);
}

void IndividualTaxData::MakeTestPrintReturn()
{
    testPrintMarker = 1;

    // One manager per province, outside the person's own managers; they and
    // their libraries stay for the rest of the run with the forms they made.
    static CProvincialTaxManager* managers[CMultiProvsTaxMgr::SlotCount] = {};
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        for (int p = 1; p <= 13; ++p)
            managers[p] = CMultiProvsTaxMgr::LoadDetachedManager(p);
    }

    for (int type = 1; type <= 213; ++type) {
        if (::IsFormExpired(type, 0))
            continue;
        CTaxData_Form* form = nullptr;
        for (int p = 1; p <= 13 && !form; ++p)
            if (managers[p])
                form = managers[p]->NewForm(type, true);
        if (!form)
            form = CreateForm(type);
        if (!form)
            continue;
        form->PrepareTestPrint();
        auto* e = new TaxFormEntry;
        e->type = type;
        e->object = form;
        forms.append(e);
    }
}

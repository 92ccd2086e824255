/*
 * Builds test households by appending real or fake forms and slips to a person's lists as
 * TaxFormEntry records carrying type, id and share link. A shared helper fills in ids, and set
 * writes a value through the setter that matches the field's kind.
 */
#include "CalcFixture.h"

#include <CFieldForm.h>
#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>

// Shared by every FakeForm, so writes of both persons interleave here in call order.
QStringList FakeForm::log;
QSet<int> FakeForm::watched;

namespace CalcFixture {

namespace {
CTaxData_Form* append(QList<TaxFormEntry*>& list, IndividualTaxData* person, int type, int id, int link,
                      CTaxData_Form* object)
{
    // A null form, as from an unknown type, adds no entry.
    if (!object)
        return nullptr;
    auto* entry = new TaxFormEntry;
    entry->type = type;
    // A zero or negative id takes the person's next id.
    entry->id = id > 0 ? id : person->GetNextId();
    entry->shareLink = link;
    entry->object = object;
    list.append(entry);
    return object;
}
}

CTaxData_Form* addForm(IndividualTaxData* person, int type, int id, int link)
{
    return append(person->forms, person, type, id, link, IndividualTaxData::CreateForm(type));
}

CTaxData_Form* addSlip(IndividualTaxData* person, int slipType, int id, int link)
{
    return append(person->slips, person, slipType, id, link, IndividualTaxData::CreateSlip(slipType));
}

FakeForm* addFakeForm(IndividualTaxData* person, int type, const QString& tag)
{
    auto* fake = new FakeForm(CTaxData_Form::KindForm, type, tag);
    append(person->forms, person, type, 0, 0, fake);
    return fake;
}

bool set(CTaxData_Form* form, int id, double value)
{
    auto* f = dynamic_cast<CFieldForm*>(form);
    if (!f)
        return false;
    switch (f->values().kindOf(id)) {
    case FieldKind::Amount: return f->SetAmount(id, value);
    // Flags and integers truncate the double through int().
    case FieldKind::Int:
    case FieldKind::Flag: return f->SetInt(id, int(value));
    default: return false;
    }
}

void makeHousehold(FamilyTaxData& family, bool coupled, bool fakeT1)
{
    for (IndividualTaxData* p : {family.self, family.spouse}) {
        // Spouse comes second, so a single return stops after self.
        if (p == family.spouse && !coupled)
            break;
        p->province = 9;
        if (fakeT1)
            addFakeForm(p, FORM_T1, p == family.self ? QStringLiteral("self") : QStringLiteral("spouse"));
        else
            addForm(p, FORM_T1);
    }
}

CTaxData_Form* t1Of(IndividualTaxData* person)
{
    return person->GetT1();
}

}

#include "CalcFixture.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>

QStringList FakeForm::log;
QSet<int> FakeForm::watched;

namespace CalcFixture {

namespace {
FakeForm* append(QList<TaxFormEntry*>& list, IndividualTaxData* person, int kind, int type, int id, int link,
                 const QString& tag)
{
    auto* object = new FakeForm(kind, type, tag);
    auto* entry = new TaxFormEntry;
    entry->type = type;
    entry->id = id > 0 ? id : person->GetNextId();
    entry->shareLink = link;
    entry->object = object;
    list.append(entry);
    return object;
}
}

FakeForm* addForm(IndividualTaxData* person, int type, int id, int link, const QString& tag)
{
    return append(person->forms, person, CTaxData_Form::KindForm, type, id, link, tag);
}

FakeForm* addSlip(IndividualTaxData* person, int slipType, int id, int link)
{
    return append(person->slips, person, CTaxData_Form::KindSlip, slipType, id, link, QString());
}

void makeHousehold(FamilyTaxData& family, bool coupled)
{
    family.self->province = 9;
    addForm(family.self, FORM_T1, 0, 0, QStringLiteral("self"));
    if (coupled) {
        family.spouse->province = 9;
        addForm(family.spouse, FORM_T1, 0, 0, QStringLiteral("spouse"));
    }
}

FakeForm* t1Of(IndividualTaxData* person)
{
    return static_cast<FakeForm*>(person->GetT1());
}

}

#include "CalcFixture.h"

#include <FamilyTaxData.h>
#include <FormTypes.h>
#include <IndividualTaxData.h>
#include <TaxData_T1New.h>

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

namespace {
void addT1(IndividualTaxData* person, bool fake, const QString& tag)
{
    person->province = 9;
    if (fake) {
        addForm(person, FORM_T1, 0, 0, tag);
        return;
    }
    auto* entry = new TaxFormEntry;
    entry->type = FORM_T1;
    entry->id = person->GetNextId();
    entry->object = new TaxData_T1New;
    person->forms.append(entry);
}
}

void makeHousehold(FamilyTaxData& family, bool coupled, bool fakeT1)
{
    addT1(family.self, fakeT1, QStringLiteral("self"));
    if (coupled)
        addT1(family.spouse, fakeT1, QStringLiteral("spouse"));
}

CTaxData_Form* t1Of(IndividualTaxData* person)
{
    return person->GetT1();
}

}

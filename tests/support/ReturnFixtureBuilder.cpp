#include "ReturnFixtureBuilder.h"

#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <T1Fields.h>

#include <CTaxData_Form.h>

ReturnFixtureBuilder::ReturnFixtureBuilder(int province)
    : m_household(new FamilyTaxData(0))
{
    startPerson(m_household->self, province);
}

ReturnFixtureBuilder::~ReturnFixtureBuilder()
{
    delete m_household;
}

void ReturnFixtureBuilder::startPerson(IndividualTaxData* p, int province)
{
    m_person = p;
    p->province = province;
    p->LoadMainProvince();
    p->GetFormEntry(93, 0, true);
    p->GetFormEntry(1, 0, true);
    m_current = p->GetT1();
}

ReturnFixtureBuilder& ReturnFixtureBuilder::spouse(int province)
{
    startPerson(m_household->spouse, province);
    m_household->self->SetCoupledFlag(true);
    m_household->spouse->SetCoupledFlag(true);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::name(const QString& first, const QString& last)
{
    if (CTaxData_Form* t1 = m_person->GetT1()) {
        t1->SetText(T1Fields::FirstName, first);
        t1->SetText(T1Fields::LastName, last);
    }
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::form(int type, int id)
{
    TaxFormEntry* e = m_person->AddForm(type, id, true, 0, true);
    m_current = e ? e->object : nullptr;
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::slip(int slipType, int id)
{
    TaxFormEntry* e = m_person->AddSlip(slipType, id, 0);
    m_current = e ? e->object : nullptr;
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::note(int key)
{
    TaxNoteEntry* e = m_person->AddNote(key);
    m_current = e ? e->note : nullptr;
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::on(int formType)
{
    m_current = m_person->GetForm(formType, 0, false);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::amount(int fieldId, double value)
{
    if (m_current)
        m_current->SetAmount(fieldId, value);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::integer(int fieldId, int value)
{
    if (m_current)
        m_current->SetInt(fieldId, value);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::text(int fieldId, const QString& value)
{
    if (m_current)
        m_current->SetText(fieldId, value);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::date(int fieldId, const QDate& value)
{
    if (m_current)
        m_current->SetDate(fieldId, value);
    return *this;
}

IndividualTaxData* ReturnFixtureBuilder::person() const
{
    return m_person;
}

FamilyTaxData* ReturnFixtureBuilder::build()
{
    FamilyTaxData* h = m_household;
    m_household = nullptr;
    m_person = nullptr;
    m_current = nullptr;
    return h;
}

FamilyTaxData* ReturnFixtureBuilder::largeCoupledHousehold(int n)
{
    // Federal forms that may repeat or occur once, and the common slips.
    static const int formTypes[] = { 3, 4, 6, 7, 9, 11, 12, 21, 23, 35, 125, 131 };
    static const int slipTypes[] = { 1, 2, 3, 4, 5, 7, 8, 9, 16, 25 };
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const int perPerson = n / 2;
    auto fill = [&](int seed) {
        int made = 0;
        for (int t : formTypes) {
            if (made >= perPerson / 3)
                break;
            b.form(t).amount(10000 + seed, 100.0 + made);
            ++made;
        }
        for (int i = 0; made < perPerson; ++i, ++made)
            b.slip(slipTypes[i % int(sizeof slipTypes / sizeof *slipTypes)]).amount(14, 1000.0 * (i + 1) + seed);
    };
    fill(1);
    b.spouse(9).name(QStringLiteral("Bob"), QStringLiteral("Lee"));
    fill(2);
    return b.build();
}

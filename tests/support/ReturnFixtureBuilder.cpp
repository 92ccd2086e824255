/*
 * Builds a FamilyTaxData household for tests through chained calls: each call adds or selects a
 * form, slip or note of the current person, and the field setters that follow write to that
 * current object. The builder owns the household until build() hands it out; after build the
 * person and current object are null and the destructor deletes nothing.
 */
#include "ReturnFixtureBuilder.h"

#include <FamilyTaxData.h>
#include <IndividualTaxData.h>

#include <CSlipData_T4AOAS.h>
#include <TaxData_Sch11.h>
#include <TaxData_Sch7.h>
#include <TaxData_Sch9.h>
#include <TaxData_Slip_T4.h>
#include <TaxData_Slip_T4AP.h>
#include <TaxData_Slip_T5.h>
#include <TaxData_T1New.h>
#include <TaxData_T2125_New.h>
#include <TaxData_T776New.h>

#include <CTaxData_Form.h>

ReturnFixtureBuilder::ReturnFixtureBuilder(int province)
    : m_household(new FamilyTaxData(0))
{
    // The self person starts at once, so setters work right after construction.
    startPerson(m_household->self, province);
}

ReturnFixtureBuilder::~ReturnFixtureBuilder()
{
    delete m_household;
}

// Makes p the person for later calls and its T1 the current object, so setters straight after
// construction or spouse() write to the T1.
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
    // Every later call goes to the spouse and nothing switches back, so self's data must come
    // first; both people are marked coupled.
    startPerson(m_household->spouse, province);
    m_household->self->SetCoupledFlag(true);
    m_household->spouse->SetCoupledFlag(true);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::name(const QString& first, const QString& last)
{
    // Writes to the T1 whatever the current object is, and does nothing when the person has no T1.
    if (CTaxData_Form* t1 = m_person->GetT1()) {
        t1->SetText(TaxData_T1New::FIRST_NAME, first);
        t1->SetText(TaxData_T1New::LAST_NAME, last);
    }
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::form(int type, int id)
{
    TaxFormEntry* e = m_person->AddForm(type, id, true, 0, true);
    // A failed add leaves no current object, so the setters that follow do nothing instead of
    // writing to the previous form.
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
    // Selects whatever GetForm returns for the type; a null result makes the following setters do
    // nothing.
    m_current = m_person->GetForm(formType, 0, false);
    return *this;
}

ReturnFixtureBuilder& ReturnFixtureBuilder::amount(int fieldId, double value)
{
    // Every setter silently skips when there is no current object.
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

// The caller takes ownership and must delete the household; the builder must not be used
// afterwards, since calls such as name() dereference the now null person.
FamilyTaxData* ReturnFixtureBuilder::build()
{
    FamilyTaxData* h = m_household;
    m_household = nullptr;
    m_person = nullptr;
    m_current = nullptr;
    return h;
}

// Returns the household of a local builder, whose destructor then deletes nothing because build()
// has already taken it.
FamilyTaxData* ReturnFixtureBuilder::largeCoupledHousehold()
{
    // Ann, 57, employed with a side business, investments and tuition; Bob,
    // 67, retired with CPP and OAS, part-time work and a rental. Married.
    ReturnFixtureBuilder b(9);
    // Sets the name, marital status and birth date on the T1 and adds Sch2 and Sch5, leaving Sch5
    // as the current object.
    auto person = [&](const QString& first, const QDate& born) {
        b.name(first, QStringLiteral("Lee"))
            .on(FORM_T1)
            .integer(TaxData_T1New::MARITAL_STATUS, 0)
            .date(TaxData_T1New::BIRTH_DATE, born);
        b.form(FORM_SCH2);
        b.form(FORM_SCH5);
    };
    // Each slip amount is written to a box of a new T4, which stays current after the call.
    auto t4 = [&](double box14, double box16, double box18, double box22, double pensionable, double insurable) {
        b.slip(SLIP_T4)
            .integer(TaxData_Slip_T4::BOX_10, 9)
            .amount(TaxData_Slip_T4::BOX_14, box14)
            .amount(TaxData_Slip_T4::BOX_16, box16)
            .amount(TaxData_Slip_T4::BOX_18, box18)
            .amount(TaxData_Slip_T4::BOX_22, box22)
            .amount(TaxData_Slip_T4::BOX_24, insurable)
            .amount(TaxData_Slip_T4::BOX_26, pensionable);
    };

    person(QStringLiteral("Ann"), QDate(1968, 4, 12));
    t4(72000.00, 4034.10, 1077.48, 14200.00, 71300.00, 65700.00);
    // These boxes go to Ann's T4 just added by t4, because the slip is still current.
    b.amount(TaxData_Slip_T4::BOX_16A, 28.00)
        .amount(TaxData_Slip_T4::BOX_20, 3600.00)
        .amount(TaxData_Slip_T4::BOX_44, 850.00)
        .integer(TaxData_Slip_T4::BOX_45, 3)
        .amount(TaxData_Slip_T4::BOX_46, 300.00)
        .text(TaxData_Slip_T4::BOX_50, QStringLiteral("1234567"))
        .amount(TaxData_Slip_T4::BOX_52, 7200.00)
        .amount(TaxData_Slip_T4::BOX_85, 600.00);
    b.slip(SLIP_T5)
        .amount(TaxData_Slip_T5::BOX_10, 1000.00)
        .amount(TaxData_Slip_T5::BOX_11, 1150.00)
        .amount(TaxData_Slip_T5::BOX_12, 103.64)
        .amount(TaxData_Slip_T5::BOX_13, 850.00);
    b.slip(SLIP_T5)
        .amount(TaxData_Slip_T5::BOX_24, 2000.00)
        .amount(TaxData_Slip_T5::BOX_25, 2760.00)
        .amount(TaxData_Slip_T5::BOX_26, 416.78);
    b.form(FORM_T2125)
        .integer(TaxData_T2125_New::BUSINESS_OR_PROFESSIONAL, 0)
        .amount(TaxData_T2125_New::GROSS_SALES, 38000.00)
        .amount(TaxData_T2125_New::OTHER_INCOME, 500.00)
        .amount(TaxData_T2125_New::HOME_OFFICE, 1200.00);
    b.form(FORM_SCH7)
        .amount(TaxData_Sch7::RRSP_LIMIT, 18000.00)
        .amount(TaxData_Sch7::OWN_PRIOR, 2000.00)
        .amount(TaxData_Sch7::OWN_CURRENT, 6000.00)
        .amount(TaxData_Sch7::SPOUSAL_CURRENT, 1500.00);
    b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, 1200.00);
    b.form(FORM_SCH11)
        .amount(TaxData_Sch11::L_32000, 2400.00)
        .amount(TaxData_Sch11::PART_TIME_MONTHS, 4);

    // From here on, every call fills in Bob's return.
    b.spouse(9);
    person(QStringLiteral("Bob"), QDate(1958, 9, 3));
    t4(18000.00, 862.75, 295.20, 1800.00, 18000.00, 18000.00);
    b.slip(SLIP_T4AP)
        .amount(TaxData_Slip_T4AP::BOX_14, 9600.00)
        .amount(TaxData_Slip_T4AP::BOX_20, 9600.00)
        .amount(TaxData_Slip_T4AP::BOX_22, 960.00)
        .amount(TaxData_Slip_T4AP::BOX_23, 12);
    b.slip(SLIP_T4AOAS)
        .amount(CSlipData_T4AOAS::BOX_18, 8900.00)
        .amount(CSlipData_T4AOAS::BOX_19, 8900.00)
        .amount(CSlipData_T4AOAS::BOX_22, 450.00);
    // A separate T5 with only box 13, leaving Bob's rental form to follow.
    b.slip(SLIP_T5).amount(TaxData_Slip_T5::BOX_13, 2300.00);
    b.form(FORM_T776)
        .amount(TaxData_T776New::GROSS_INCOME, 24000.00)
        .amount(TaxData_T776New::L_9936, 3000.00);
    b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, 400.00);
    // Hands the finished couple to the caller, who owns it from then on.
    return b.build();
}

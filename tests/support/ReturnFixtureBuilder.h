#pragma once

#include <QDate>
#include <QList>
#include <QString>

class FamilyTaxData;
class IndividualTaxData;
class CTaxData_Form;

// Builds households for tests in code:
//
//   FamilyTaxData* h = ReturnFixtureBuilder(9)            // Ontario taxpayer
//       .name("Ann", "Lee").form(125).slip(1).amount(14, 52000)
//       .spouse(9).name("Bob", "Lee").slip(8)
//       .build();                                        // caller owns h
//
// Every person made gets its province, a return-information form (93) and a
// T1; form(), slip(), amount() and text() act on the person and the object
// added last. A household with a spouse() is coupled.
class ReturnFixtureBuilder
{
public:
    explicit ReturnFixtureBuilder(int province = 9);
    ~ReturnFixtureBuilder();

    ReturnFixtureBuilder(const ReturnFixtureBuilder&) = delete;
    ReturnFixtureBuilder& operator=(const ReturnFixtureBuilder&) = delete;

    // Starts the spouse's return (coupled household).
    ReturnFixtureBuilder& spouse(int province = 9);
    // Sets the T1 first and last name of the person being built.
    ReturnFixtureBuilder& name(const QString& first, const QString& last);
    // Adds a form (next entry id when id is 0); it becomes the current object.
    ReturnFixtureBuilder& form(int type, int id = 0);
    // Adds a slip; it becomes the current object.
    ReturnFixtureBuilder& slip(int slipType, int id = 0);
    // Adds a note with the key; it becomes the current object.
    ReturnFixtureBuilder& note(int key = 0);
    // Selects the person's form of the type (the single one) as current object.
    ReturnFixtureBuilder& on(int formType);
    // Values of the current object by field id.
    ReturnFixtureBuilder& amount(int fieldId, double value);
    ReturnFixtureBuilder& integer(int fieldId, int value);
    ReturnFixtureBuilder& text(int fieldId, const QString& value);
    ReturnFixtureBuilder& date(int fieldId, const QDate& value);

    IndividualTaxData* person() const;
    CTaxData_Form* current() const { return m_current; }

    // Hands the household over; the builder is empty afterwards.
    FamilyTaxData* build();

    // The standard load for speed measurements, a household as a preparer
    // enters it: a married couple, both born, Ontario; T4s with all their
    // boxes, T5s, a T4A(P), OAS, a T2125, a T776, Schedules 2, 5, 7, 9 and 11.
    static FamilyTaxData* largeCoupledHousehold();

private:
    void startPerson(IndividualTaxData* p, int province);

    FamilyTaxData* m_household = nullptr;
    IndividualTaxData* m_person = nullptr;
    CTaxData_Form* m_current = nullptr;
};

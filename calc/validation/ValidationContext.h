#pragma once

#include <Amounts.h>

#include <QString>

class CTaxData_Form;
class IndividualTaxData;
class TaxData_T1New;
struct SlipTotalsStruct;
struct ValidationMsgStruct;

// What every return-wide rule of a person's validation sees: the person, its
// T1, the edition, the slip totals and the group the messages go to.
struct ValidationContext
{
    IndividualTaxData& person;
    // The person's T1; the rules run only when the return holds one.
    const TaxData_T1New& t1;
    unsigned char edition;
    const SlipTotalsStruct& totals;
    ValidationMsgStruct& group;
    // Forms of the business-form walk whose income comes through a placement
    // agency (counted by one rule, read by the next).
    int placementAgencyForms = 0;

    // The person's one form of the type (none when absent or repeated).
    CTaxData_Form* form(int type) const;
    // The return holds at least one entry of the type with its object.
    bool anyForm(int type) const;
    int countForms(int type) const;

    bool efileEdition() const { return edition & 1; }
    bool netfileEdition() const { return edition & 2; }
    // Became a resident in the tax year on a day other than January 1.
    bool isNewImmigrant() const;

    void add(const QString& text);
    void add(const char* text);
    void addFormatted(const char* format, const char* argument);
};

// The amount rules of the checks are the amount toolkit's; empty is not present,
// short of is exceeded by.
namespace Check {
using Amounts::Exceeds;
using Amounts::IsPositive;
using Amounts::IsPresent;
inline bool Empty(double v)
{
    return !IsPresent(v);
}
inline bool ShortOf(double a, double b)
{
    return Exceeds(b, a);
}

// A form value by id as a number, whatever its kind (amount, integer or
// flag); 0 for a null form or an unknown id.
double Value(const CTaxData_Form* form, int id);
int IntValue(const CTaxData_Form* form, int id);
QString Text(const CTaxData_Form* form, int id);
} // namespace Check

// One return-wide rule: its number in the sequence and its test.
struct ValidationRule
{
    int number;
    void (*run)(ValidationContext& ctx);
};

// The rules of each family, in any order; the runner sorts them by number.
namespace ValidationRules {
extern const ValidationRule IdentityRules[];
extern const int IdentityRuleCount;
extern const ValidationRule PensionRules[];
extern const int PensionRuleCount;
extern const ValidationRule InvestmentRules[];
extern const int InvestmentRuleCount;
extern const ValidationRule BusinessRules[];
extern const int BusinessRuleCount;

// Runs the return-wide rules of a person in ascending number, the
// provincial validation in its place (29), appending to the group.
void RunReturnRules(IndividualTaxData& person, unsigned char edition, const SlipTotalsStruct& totals,
                    ValidationMsgStruct& group);
} // namespace ValidationRules

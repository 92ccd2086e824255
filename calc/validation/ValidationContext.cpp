/*
 * Implements the helpers that return-wide validation rules call, and the runner that executes
 * those rules. The rules come from the four family tables plus one provincial step. They are
 * merged into a single list on first use and sorted by number. RunReturnRules builds one context
 * from the person's T1 and passes it to each rule in that order, and every message lands in the
 * same group. Some rules share state through the context, for example placementAgencyForms, which
 * is counted by one rule and read by the next. Changing a rule's number can therefore change what
 * a later rule sees.
 */
#include "ValidationContext.h"

#include "ValidationMsgStruct.h"

#include "CMultiProvsTaxMgr.h"
#include "IndividualTaxData.h"

#include <CFieldForm.h>
#include <CString.h>
#include <FormTypes.h>
#include <TaxData_T1New.h>

#include <algorithm>
#include <vector>

CTaxData_Form* ValidationContext::form(int type) const
{
    return person.FindForm(type);
}

bool ValidationContext::anyForm(int type) const
{
    // Walks the entries directly, so an entry whose object is null is not counted even when its
    // type matches.
    for (const TaxFormEntry* e : person.forms)
        if (e->type == type && e->object)
            return true;
    return false;
}

int ValidationContext::countForms(int type) const
{
    return person.CountFormsOfType(type);
}

bool ValidationContext::isNewImmigrant() const
{
    // Entry on January 1 of the tax year does not count as new, while a March 15 entry does; a
    // null entry date also differs from January 1, so it counts as new when IsImmigrant is true.
    return t1.IsImmigrant() && t1.GetDate(TaxData_T1New::ENTRY_DATE) != QDate(TaxData_T1New::TaxYear, 1, 1);
}

void ValidationContext::add(const QString& text)
{
    group.AddMessage(text);
}

void ValidationContext::add(const char* text)
{
    // Decoded as UTF-8 so that non-ASCII characters in literal texts survive the conversion.
    group.AddMessage(QString::fromUtf8(text));
}

void ValidationContext::addFormatted(const char* format, const char* argument)
{
    group.AddFormatted(format, argument);
}

double Check::Value(const CTaxData_Form* form, int id)
{
    if (!form)
        return 0.0;
    // Only field-table forms can report a field's kind; an Int or Flag field is read with GetInt
    // (a set flag gives 1.0), and every other case falls back to GetAmount.
    if (const auto* f = dynamic_cast<const CFieldForm*>(form)) {
        const FieldDef* def = f->fieldTable().find(id);
        if (def && (def->kind == FieldKind::Int || def->kind == FieldKind::Flag))
            return form->GetInt(id);
    }
    return form->GetAmount(id);
}

int Check::IntValue(const CTaxData_Form* form, int id)
{
    if (!form)
        return 0;
    if (const auto* f = dynamic_cast<const CFieldForm*>(form)) {
        const FieldDef* def = f->fieldTable().find(id);
        // The mirror of Value: Amount fields are read as amounts and cut toward zero by the int
        // cast, so 12.75 gives 12 and -3.9 gives -3.
        if (def && def->kind == FieldKind::Amount)
            return int(form->GetAmount(id));
    }
    return form->GetInt(id);
}

QString Check::Text(const CTaxData_Form* form, int id)
{
    return form ? form->GetText(id) : QString();
}

namespace {

// The provincial validation: every loaded manager of the person may add.
void provincialValidation(IndividualTaxData& p, QStringList& messages)
{
    // With no provincial manager loaded, the provincial step adds nothing.
    if (p.provMgr)
        p.provMgr->ValidateProvForms(messages, p.GetT1(), p.FindForm(FORM_SCH2), p.FindForm(FORM_SCH5),
                                     p.FindForm(FORM_SCH9), p.FindForm(FORM_SCH11), p.FindForm(FORM_T691),
                                     p.FindForm(FORM_T1206));
}

void runProvincialRules(ValidationContext& ctx)
{
    // Appends straight to the group's message list rather than going through
    // ValidationContext::add.
    provincialValidation(ctx.person, ctx.group.messages);
}

const std::vector<ValidationRule>& allRules()
{
    // The function-local static is built once, on the first call, and reused for every later
    // return.
    static const std::vector<ValidationRule> rules = [] {
        std::vector<ValidationRule> all;
        using namespace ValidationRules;
        all.insert(all.end(), IdentityRules, IdentityRules + IdentityRuleCount);
        all.insert(all.end(), PensionRules, PensionRules + PensionRuleCount);
        all.insert(all.end(), InvestmentRules, InvestmentRules + InvestmentRuleCount);
        all.insert(all.end(), BusinessRules, BusinessRules + BusinessRuleCount);
        // The provincial step takes number 29. stable_sort keeps insertion order among equal
        // numbers, so a family rule that also uses 29 runs before it.
        all.push_back({29, &runProvincialRules});
        std::stable_sort(all.begin(), all.end(), [](const ValidationRule& a, const ValidationRule& b) {
            return a.number < b.number;
        });
        return all;
    }();
    return rules;
}

} // namespace

void ValidationRules::RunReturnRules(IndividualTaxData& person, unsigned char edition,
                                     const SlipTotalsStruct& totals, ValidationMsgStruct& group)
{
    const auto* t1 = dynamic_cast<const TaxData_T1New*>(person.GetT1());
    // The context needs a T1 reference, so without one only the provincial step can run.
    if (!t1) {
        // Without a T1 no rule can read the return; the provincial libraries
        // still get their turn.
        provincialValidation(person, group.messages);
        return;
    }
    // A fresh context is built per return, so placementAgencyForms starts at 0 on every run.
    ValidationContext ctx{person, *t1, edition, totals, group};
    for (const ValidationRule& rule : allRules())
        rule.run(ctx);
}

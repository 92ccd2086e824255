#include "IndividualTaxData.h"

#include "SlipTotalsStruct.h"
#include "ValidationContext.h"
#include "ValidationMsgStruct.h"

#include <CTaxData_Form.h>
#include <FormTypes.h>
#include <TaxData_T1New.h>
#include <TypeTables.h>

#include <QSet>

namespace {

// Asks one entry's object to validate itself; a record goes to the results
// when the object reports a problem, with or without a text.
void validateEntry(const TaxFormEntry* entry, int kind, unsigned char edition,
                   QList<ValidationMsgStruct*>& results)
{
    auto* record = new ValidationMsgStruct{ValidationMsgStruct::KindFilling, 0, {}};
    if (entry->object->Validate(edition, record->messages) != 0) {
        record->kind = kind;
        record->formType = entry->type;
        results.append(record);
    } else {
        record->messages.clear();
        delete record;
    }
}

} // namespace

int IndividualTaxData::ValidateReturn(unsigned char edition, QList<ValidationMsgStruct*>& results)
{
    const auto* t1 = dynamic_cast<const TaxData_T1New*>(GetT1());
    const bool bankrupt = t1 && t1->IsBankrupt();

    for (const TaxFormEntry* e : slips)
        if (e->object)
            validateEntry(e, ValidationMsgStruct::KindSlip, edition, results);

    for (const TaxFormEntry* e : forms) {
        if (!e->object)
            continue;
        // A bankrupt person's financial statements are the trustee's, except
        // the principal-residence designations.
        if (bankrupt && IsSFDForm(e->type) && e->type != FORM_T2091_WS && e->type != FORM_T2091)
            continue;
        validateEntry(e, ValidationMsgStruct::KindForm, edition, results);
    }

    // The totals the rules read; forms the slips require are added here.
    SlipTotalsStruct totals;
    QSet<int> requiredForms;
    CalculateSlipTotals(totals, requiredForms);

    auto* group = new ValidationMsgStruct{ValidationMsgStruct::KindReturn, 0, {}};
    ValidationRules::RunReturnRules(*this, edition, totals, *group);
    if (group->messages.isEmpty())
        delete group;
    else
        results.append(group);
    return results.size();
}

// The forms a person's return must hold, and the completion of a person
// after a read: the mandatory forms and the wizard records (which the return
// file does not store).
#include "IndividualTaxData.h"

#include "CReturnSettings.h"
#include "ModelLinks.h"

#include <Amounts.h>
#include <CTaxData_Form.h>

#include <QSet>
#include <TaxData_T1New.h>
#include <TypeTables.h>

using Amounts::IsPresent;

bool IndividualTaxData::IsFormMandatory(int type)
{
    QSet<int> required;
    formsRequiredBySlips(required);
    return isFormMandatory(type, required);
}

void IndividualTaxData::formsRequiredBySlips(QSet<int>& required)
{
    // The slip totals (calculation library) create the forms the slips make
    // necessary and name them; without the calculation library no form is
    // required by slips.
    if (CReturnSettings::RequiredFormsFn fn = CReturnSettings::requiredFormsHook())
        fn(*this, required);
}

bool IndividualTaxData::isFormMandatory(int type, const QSet<int>& required)
{
    const bool library = ::IsFormMandatory(1, province, type);
    const CTaxData_Form* t1 = FindForm(1);
    if (library || (type == 159 && t1 && t1->GetInt(TaxData_T1New::REFILE)))
        return true;
    if (required.contains(type))
        return type != 35 || CountFormsOfType(35) <= 1;
    if (type == 210)
        return t1 && (IsPresent(t1->GetAmount(TaxData_T1New::L_11300)) || IsPresent(t1->GetAmount(TaxData_T1New::L_11900)));
    return false;
}

void IndividualTaxData::EnsureMandatoryForms(int flags, int prov)
{
    GetFormEntry(93, 0, true);
    GetFormEntry(1, 0, true);
    const CTaxData_Form* t1 = FindForm(1);
    if (t1 && t1->GetInt(TaxData_T1New::REFILE) && !FindForm(159)) {
        CTaxData_Form* copy = GetForm(159, 0, true);
        const CTaxData_Form* current = FindForm(93);
        if (copy && current)
            copy->CopyFrom(current);
    }
    if (flags & 1)
        GetFormEntry(96, 0, true);
    // Which forms the slips require depends on the slips alone, so it is
    // worked out once for every form type below.
    QSet<int> required;
    formsRequiredBySlips(required);
    for (int type : ModelLinks::federalForms())
        if (isFormMandatory(type, required))
            GetFormEntry(type, 0, true);
    if (prov <= 13)
        for (int type : ModelLinks::provinceForms(prov, false))
            if (isFormMandatory(type, required))
                GetFormEntry(type, 0, true);
}

void IndividualTaxData::CompleteAfterLoad(int edition)
{
    // The empty spouse person of a single return stays empty.
    const TaxFormEntry* t1 = FindFormEntry(1);
    if (!t1 || !t1->object)
        return;
    EnsureMandatoryForms(edition, province);
    for (const auto& row : ModelLinks::wizardTable())
        GetWizardData(row.first, row.second);
}

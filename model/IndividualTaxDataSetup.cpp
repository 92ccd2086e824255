// Prefilling new forms, province changes and the test-print return.
#include "IndividualTaxData.h"

#include "CReturnSettings.h"
#include "ModelLinks.h"
#include "T1Fields.h"

#include <CTaxData_Form.h>

#include <QSet>

void IndividualTaxData::PrefillNewForm(CTaxData_Form* form)
{
    if (!form || !GetT1())
        return;
    ModelLinks::prefillNewForm(*this, form);
}

void IndividualTaxData::ChangeProvince(int oldProvince, int newProvince)
{
    province = newProvince;
    // Objects made by the old province's manager go before its library does.
    for (int i = forms.size() - 1; i >= 0; --i) {
        TaxFormEntry* e = forms[i];
        if (!e->object || ModelLinks::formProvince(e->object->getFormType()) != oldProvince)
            continue;
        forms.removeAt(i);
        deleteFormObject(e->object, true);
        delete e;
    }
    bool hadProvWizard = false;
    for (int i = wizardData.size() - 1; i >= 0; --i) {
        TaxWizardEntry* e = wizardData[i];
        if (e->type != 6)
            continue;
        wizardData.removeAt(i);
        releaseWizardRecord(e);
        delete e;
        hadProvWizard = true;
    }
    LoadMainProvince();
    for (int type : ModelLinks::provinceForms(newProvince, true))
        GetFormEntry(type, 0, true);
    if (hadProvWizard)
        AddWizardData(6);
}

void IndividualTaxData::MakeTestPrintReturn()
{
    testPrintMarker = 1;
    ModelLinks::fillTestPrintForms(*this);
}

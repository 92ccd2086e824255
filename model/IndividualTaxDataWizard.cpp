// Wizard records and the dependants record kept in step with the return.
#include "IndividualTaxData.h"

#include "ModelLinks.h"

#include <CTaxData_Form.h>

CTaxData_Form* IndividualTaxData::ApplyWizardData(int type)
{
    CTaxData_Form* record = GetWizardData(type, false);
    if (type == 6) {
        ModelLinks::applyProvWizardData(provMgr, GetT1());
        return record;
    }
    if (record)
        ModelLinks::applyWizardRecord(*this, type, record);
    return record;
}

void IndividualTaxData::UpdateWizardData()
{
    for (int type : { 3, 4 })
        if (CTaxData_Form* r = GetWizardData(type, false))
            ModelLinks::updateWizardRecord(*this, type, r);
    ModelLinks::updateProvWizardData(provMgr, GetT1());
    for (int type : { 1, 2, 5 })
        if (CTaxData_Form* r = GetWizardData(type, false))
            ModelLinks::updateWizardRecord(*this, type, r);
}

#include "ChangeProvinceCommand.h"

#include "AppGlobals.h"
#include "DataDlgChangeProv.h"
#include "DlgChangeProv_tab1.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "WizardBase.h"

void changeTaxProvinceCommand(Form_Return* page)
{
    FamilyTaxData* household = page->household();
    IndividualTaxData* current = household ? household->GetCurrentPerson() : nullptr;
    if (!current)
        return;
    DataDlgChangeProv record;
    {
        WizardBase wizard(page, QObject::tr("Change Tax Province"));
        wizard.addPage(new DlgChangeProv_tab1(&record, &wizard));
        wizard.initUI(770, 640);
        if (wizard.exec() != 1)
            return;
    }

    const int oldProvince = current->province;
    const int newProvince = record.fld_NewTaxProv.GetValue();
    const bool both = record.fld_ChgBoth.GetValue() == 0;
    // Unchanged only when nobody the command would move leaves its province.
    if (household->PersonsToChangeProvince(newProvince, both).isEmpty()) {
        appMsgInformation(QObject::tr("Tax return province is not changed!"), page);
        return;
    }
    household->ChangeProvince(oldProvince, newProvince, both);
    household->CalculateReturns();
    page->updateFolderView(true, true);
    appMsgInformation(QObject::tr("Tax return file is changed to the new province, you need to save file the "
                                  "confirm the changes."),
                      page);
}

#include "ChangeProvinceCommand.h"

#include "AppGlobals.h"
#include "DataDlgChangeProv.h"
#include "DlgChangeProv_tab1.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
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
    // The page in view may show a form of the province left, which the change
    // deletes: close it first, and show the same item again afterwards (or
    // the first form when it is gone).
    int kind = -1, type = 0, id = 0;
    page->folderView()->getSelection(kind, type, id);
    page->closePagesAndForget();
    household->ChangeProvince(oldProvince, newProvince, both);
    household->CalculateReturns();
    page->updateFolderView(true, true);
    page->folderView()->selectItem(kind, id);
    // The balances shown come from the new province's tax.
    page->updateResultLines();
    appMsgInformation(QObject::tr("Tax return file is changed to the new province, you need to save file the "
                                  "confirm the changes."),
                      page);
}

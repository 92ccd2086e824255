/*
 * Runs the new-return wizard over a local record, then builds and recalculates a household from
 * its answers. The province check is a replaceable function pointer: setProvinceSupportedCheck
 * swaps it, and null restores the default.
 */
#include "NewReturnCommand.h"

#include <QDate>

#include "AppGlobals.h"
#include "wizarddata/DataNewReturnBasic.h"
#include "FamilyTaxData.h"
#include "NewReturnBasic_FormOption.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnBasic_tab1.h"
#include "TypeTables.h"
#include "WaitCursor.h"
#include "WizardBase.h"

namespace {
ProvinceSupportedFn provinceSupported = &IsProvinceSupported;
}

void setProvinceSupportedCheck(ProvinceSupportedFn check)
{
    provinceSupported = check ? check : &IsProvinceSupported;
}

FamilyTaxData* createReturnWithWizard(QWidget* parent)
{
    DataNewReturnBasic record;
    // Both birth dates start at 1 January 1980 before any page binds them.
    record.fld_dob.SetDate(QDate(1980, 1, 1));
    record.fld_dobSpouse.SetDate(QDate(1980, 1, 1));

    {
        WizardBase wizard(parent, QObject::tr("Create a new tax return"));
        auto* page1 = new NewReturnBasic_tab1(&record, &wizard);
        auto* page2 = new NewReturnBasic_Spouse(&record, &wizard);
        auto* page3 = new NewReturnBasic_FormOption(&record, &wizard);
        wizard.addPage(page1);
        wizard.addPage(page2);
        wizard.addPage(page3);
        wizard.initUI(700, 470);
        // The pages are the host's children and go with it, before the record.
        if (wizard.exec() != 1)
            return nullptr;
    }

    // Only the taxpayer's province is checked, and only after Finish; a refusal discards every
    // answer.
    if (!provinceSupported(record.fld_TaxPronv.GetValue())) {
        appMsgInformation(QObject::tr("Tax Province is not supported!"), parent);
        return nullptr;
    }
    beginWaitCursor();
    // The caller owns the new household; the wait cursor covers both building it and its first
    // calculation.
    auto* household = new FamilyTaxData(0);
    household->CreateFromWizard(record);
    household->CalculateReturns();
    endWaitCursor();
    return household;
}

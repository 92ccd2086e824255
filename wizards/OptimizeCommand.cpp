/*
 * Runs the couple optimisation for an open return. Each spouse's claimed donations, and the
 * pension split and maximum from the transferring spouse's T1032, go into a DataShareAmtDlg
 * record. A one-page wizard then lets the user mark the shareable amounts. After that, a working
 * copy is optimised, shown in the result dialog and cleared. On acceptance, only the dialog's best
 * pension split reaches the real household, which is then recalculated and its page refreshed.
 */
#include "OptimizeCommand.h"

#include <QAbstractButton>

#include "AppGlobals.h"
#include "DataShareAmtDlg.h"
#include "DlgOptimizeReturn.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "ShareAmtDlg_tab1.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "WaitCursor.h"
#include "WizardBase.h"

namespace {

using T1032 = TaxData_T1032_New;

// The false argument looks the form up without creating it, so the result is null for a person
// without a T1032.
T1032* pensionForm(IndividualTaxData* p)
{
    return dynamic_cast<T1032*>(p->GetForm(FORM_T1032, 0, false));
}

// The donations a person's Schedule 9 claims, looked up without creating the
// form: a person without one claims nothing.
double donationsClaimed(IndividualTaxData* p)
{
    const CTaxData_Form* f = p->GetForm(FORM_SCH9, 0, false);
    return f ? f->GetAmount(TaxData_Sch9::L_34000) : 0.0;
}

} // namespace

void optimizeReturnCommand(Form_Return* page)
{
    FamilyTaxData* real = page->household();
    if (!real->IsCoupled()) {
        appMsgInformation(QObject::tr("Right now, optimize function is only targeted coupled tax return for "
                                      "married/common-law tax returns."),
                          page);
        return;
    }
    DataShareAmtDlg record;
    record.fld_Donation_1_Claimed = donationsClaimed(real->GetSelf());
    record.fld_Donation_2_Claimed = donationsClaimed(real->GetSpouse());

    T1032* selfPension = pensionForm(real->GetSelf());
    T1032* spousePension = pensionForm(real->GetSpouse());
    T1032* transferer = nullptr;
    // With two T1032 forms, the transferer is the one whose role is 0, the self's checked first;
    // if neither is 0, the user must answer the form first. With one form, it counts only when its
    // role is 0; otherwise the pension fields stay unset.
    if (selfPension && spousePension) {
        if (selfPension->GetInt(T1032::ROLE) == 0)
            transferer = selfPension;
        else if (spousePension->GetInt(T1032::ROLE) == 0)
            transferer = spousePension;
        else {
            appMsgInformation(QObject::tr("Please answer who is the pension transferer in form T1032 first."), page);
            return;
        }
    } else if (T1032* one = selfPension ? selfPension : spousePension) {
        if (one->GetInt(T1032::ROLE) == 0)
            transferer = one;
    }
    if (transferer) {
        const double split = transferer->GetAmount(T1032::SPLIT_AMOUNT);
        const double maximum = transferer->GetAmount(T1032::MAX_SPLIT);
        record.fld_Pension_1_Claimed = split;
        record.fld_Pension_2_Claimed = split;
        record.fld_Pension_1 = maximum;
        record.fld_Pension_2 = maximum;
    }

    {
        WizardBase wizard(page, QObject::tr("Identify Shareable Amounts"));
        wizard.addPage(new ShareAmtDlg_tab1(&record, real, &wizard));
        wizard.initUI(930, 540);
        wizard.setButtonText(QWizard::FinishButton, QObject::tr("Optimize"));
        if (wizard.exec() != QDialog::Accepted)
            return;
    }

    FamilyTaxData copy(real->mode);
    copy = *real;
    copy.OptimizeCoupleAmounts(record);
    double bestPension = 0.0;
    int result = 0;
    {
        DlgOptimizeReturn dialog(&copy, &record, page);
        result = dialog.exec();
        bestPension = dialog.bestPension();
    }
    copy.Clear();

    if (result == QDialog::Accepted) {
        beginWaitCursor();
        // The chosen split is written only when both spouses have a T1032; otherwise, accepting
        // just recalculates.
        if (selfPension && spousePension) {
            for (T1032* f : {selfPension, spousePension}) {
                f->SetInt(T1032::FLAG, 1);
                f->SetAmount(T1032::SPLIT_AMOUNT, bestPension);
            }
        }
        real->CalculateReturns();
        page->refreshPages();
        page->updateResultLines();
        endWaitCursor();
    }
}

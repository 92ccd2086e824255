/*
 * Joins two saved returns into one new open return: a wizard collects two existing paths, each
 * file is read into a household under a wait cursor, the second is coupled into the first, and the
 * result is recalculated and handed to the main window. Any unreadable file stops the command with
 * a message.
 */
#include "CoupleReturnsCommand.h"

#include <memory>

#include "AppGlobals.h"
#include "DlgCoupleReturn_tab1.h"
#include "FamilyTaxData.h"
#include "MainWindow.h"
#include "TabWndApp.h"
#include "WizardBase.h"

#include <QApplication>

namespace {

// The wait cursor for the rest of the command, restored on every way out.
struct WaitCursorScope {
    WaitCursorScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursorScope() { QApplication::restoreOverrideCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};

// The household of a return file, or null when it cannot be read as one.
std::unique_ptr<FamilyTaxData> readReturn(const QString& path)
{
    // The code starts nonzero, so a household returned without the code being cleared to 0 is
    // still refused.
    int code = 107;
    std::unique_ptr<FamilyTaxData> household;
    try {
        household.reset(FamilyTaxData::OpenReturnFile(path, code));
    } catch (...) {
        return nullptr;
    }
    if (code != 0)
        household.reset();
    return household;
}

} // namespace

void coupleReturnsCommand(MainWindow* window)
{
    if (!window->canOpenReturn())
        return;
    QString first;
    QString second;
    {
        WizardBase wizard(window, QObject::tr("Couple Two Returns Together"));
        wizard.setWizardStyle(QWizard::ModernStyle);
        wizard.setOptions(QWizard::NoBackButtonOnStartPage);
        auto* page = new DlgCoupleReturn_tab1(TabWndApp::instance(), &wizard);
        wizard.addPage(page);
        wizard.initUI(700, 370);
        if (wizard.exec() != QDialog::Accepted)
            return;
        first = page->firstPath();
        second = page->secondPath();
    }

    WaitCursorScope wait;
    std::unique_ptr<FamilyTaxData> household = readReturn(first);
    if (!household) {
        appMsgInformation(QObject::tr("First return file cannot be read properly, Couple return failed."), window);
        return;
    }
    std::unique_ptr<FamilyTaxData> other = readReturn(second);
    if (!other) {
        appMsgInformation(QObject::tr("Second return file cannot be read properly, Couple return failed."), window);
        return;
    }
    household->CoupleWith(*other);
    // The second household is freed once coupled, before recalculation.
    other.reset();
    household->CalculateReturns();
    // release hands ownership of the household to the window.
    window->openReturnTab(nullptr, household.release());
}

/*
 * Carries out the prior-year import. A file is chosen starting from a guessed folder and read into
 * a new household. Once the options dialog is accepted, the household is rolled forward,
 * recalculated and handed to the main window as a new tab.
 */
#include "ImportPriorYearCommand.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

#include "AppGlobals.h"
#include "DlgImportOption_Info.h"
#include "FamilyTaxData.h"
#include "MainWindow.h"
#include "ReturnFileChooser.h"
#include "TabWndApp.h"
#include "wizarddata/PriorYearImportOptions.h"

QString priorYearStartFolder(const TabWndApp& app)
{
    if (!app.lastImportPath.isEmpty())
        return QString(app.lastImportPath);
    const QString returns = QString(app.config.RetPath);
    QString prior = returns;
    // Every occurrence is replaced, case-sensitively, so a RetPath ending in Returns/2025 tries
    // Returns/2024.
    prior.replace(QStringLiteral("2025"), QStringLiteral("2024"), Qt::CaseSensitive);
    return QDir(prior).exists() ? prior : returns;
}

void importPriorYearCommand(MainWindow* window)
{
    if (!window->canOpenReturn())
        return;
    TabWndApp* app = TabWndApp::instance();
    // Without an app instance, the chooser gets an empty start folder.
    const QString path = chooseReturnFile(window, QObject::tr("Import Return File"),
                                          app ? priorYearStartFolder(*app) : QString(),
                                          QObject::tr("*.r24 Return files (*.r24);;All files (*.*)"));
    if (path.isEmpty())
        return;
    importPriorYearReturnCommand(window, path);
}

void importPriorYearReturnCommand(MainWindow* window, const QString& path)
{
    // Success needs code to end at 0, and since it starts non-zero, the import fails unless
    // OpenReturnFile sets it to 0.
    int code = 107;
    std::unique_ptr<FamilyTaxData> household;
    try {
        household.reset(FamilyTaxData::OpenReturnFile(path, code));
    } catch (...) {
        // What a damaged file left half read is not kept.
        household.reset();
        code = -1;
    }
    if (!household || code != 0) {
        appMsgInformation(QObject::tr("Import prior year's return file failed, error = %1.").arg(code), window);
        return;
    }
    if (TabWndApp* app = TabWndApp::instance())
        app->lastImportPath = QFileInfo(path).canonicalPath();

    PriorYearImportOptions options;
    options.SetDefaults();
    {
        DlgImportOption_Info dialog(&options, window);
        // The dialog lives in its own scope, so it is gone before the roll forward. On cancel, the
        // unique_ptr frees the household.
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    household->RollForwardFromPriorYear(options);
    household->CalculateReturns();
    // release passes ownership of the household to the new tab.
    window->openReturnTab(nullptr, household.release());
}

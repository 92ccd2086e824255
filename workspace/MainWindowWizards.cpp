// The main window's wizard commands; the wizards library fills them through
// installWizardCommands.

#include "MainWindow.h"
#include "WorkspaceHooks.h"

void MainWindow::actionNewReturn()
{
    wizardCommands().newReturn(this);
}

void MainWindow::on_actionImport_Prior_Year_s_Return_triggered()
{
    wizardCommands().importPriorYear(this);
}

void MainWindow::importPriorYearReturn(const QString& path)
{
    wizardCommands().importPriorYearReturn(this, path);
}

void MainWindow::on_actionCouple_Returns_2to1_triggered()
{
    wizardCommands().coupleReturns(this);
}

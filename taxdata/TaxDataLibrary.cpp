/*
 * Plugs the downloaded-data window into the workspace's tax-data commands: the registered function
 * runs a DlgTDDMain modally and returns its exec result.
 */
#include "TaxDataLibrary.h"

#include "DlgTDDMain.h"
#include "WorkspaceHooks.h"

namespace {

int openDownloadDialog(int kind, QSqlDatabase& db, const QString& sin, Form_Return* page, QWidget* parent)
{
    DlgTDDMain dialog(kind, db, sin, page, parent);
    return dialog.exec();
}

} // namespace

void installTaxDataLibrary()
{
    TaxDataCommands commands;
    commands.openDownloadDialog = &openDownloadDialog;
    installTaxDataCommands(commands);
}

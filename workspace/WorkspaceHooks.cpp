/*
 * Keeps one table of function slots per command group, each built on first use with no-op defaults
 * that return 0 or true where a value is expected. An install call merges the caller's table with
 * those defaults and replaces the stored table whole. The accessors hand out const references to
 * the stored tables, so callers can invoke any slot without a null check.
 */
#include "WorkspaceHooks.h"

#include "TabWndApp.h"

namespace {
void noWindow(MainWindow*) {}
void noWindowPath(MainWindow*, const QString&) {}
void noPage(Form_Return*) {}
void noPageByte(Form_Return*, unsigned char) {}
int zeroPage(Form_Return*) { return 0; }
bool truePage(Form_Return*) { return true; }
void noPageType(Form_Return*, int) {}
int zeroDownload(int, QSqlDatabase&, const QString&, Form_Return*, QWidget*) { return 0; }
int zeroFilingRecord(Form_Return*, int, bool, const QString&, const QString&) { return 0; }
void nothing() {}

// Fills a slot only when it is null, so any slot the caller set is kept.
template <typename Fn>
void orDefault(Fn& slot, Fn fallback)
{
    if (!slot)
        slot = fallback;
}

// Takes the table by value, so the caller's copy is never changed.
WizardCommands withDefaults(WizardCommands t)
{
    orDefault(t.newReturn, &noWindow);
    orDefault(t.importPriorYear, &noWindow);
    orDefault(t.importPriorYearReturn, &noWindowPath);
    orDefault(t.coupleReturns, &noWindow);
    orDefault(t.changeTaxProvince, &noPage);
    orDefault(t.optimizeReturn, &noPage);
    orDefault(t.taxPlanning, &noPage);
    return t;
}

EfileCommands withDefaults(EfileCommands t)
{
    orDefault(t.fileReturnOnline, &noPage);
    orDefault(t.fileT1135Online, &noPage);
    orDefault(t.submitPadOnline, &noPage);
    orDefault(t.fileT1013Online, &noPage);
    orDefault(t.setReturnForReFile, &noPageByte);
    orDefault(t.unsetReturnForReFile, &zeroPage);
    // True lets the refile go on when no filing library is installed.
    orDefault(t.checkRefileBankruptcy, &truePage);
    return t;
}

TaxDataCommands withDefaults(TaxDataCommands t)
{
    orDefault(t.openDownloadDialog, &zeroDownload);
    return t;
}

PrintCommands withDefaults(PrintCommands t)
{
    orDefault(t.printWithOptions, &noPage);
    orDefault(t.sendFormForESignature, &noPageType);
    orDefault(t.queryESignatureStatus, &noPageType);
    orDefault(t.sendFilingRecord, &zeroFilingRecord);
    orDefault(t.generateTaxFormType, &nothing);
    orDefault(t.generateSlipDataType, &nothing);
    orDefault(t.generateNoteDataType, &nothing);
    // Unlike every other slot, this one defaults to an existing member rather than a no-op.
    orDefault(t.testPrint, &TabWndApp::testPrint);
    return t;
}

WizardCommands& wizardTable()
{
    // A function-local static is built on the first call, so a table exists, already defaulted,
    // even if nothing was ever installed and regardless of static initialisation order.
    static WizardCommands table = withDefaults(WizardCommands());
    return table;
}
EfileCommands& efileTable()
{
    static EfileCommands table = withDefaults(EfileCommands());
    return table;
}
TaxDataCommands& taxDataTable()
{
    static TaxDataCommands table = withDefaults(TaxDataCommands());
    return table;
}
PrintCommands& printTable()
{
    static PrintCommands table = withDefaults(PrintCommands());
    return table;
}
} // namespace

// Unset slots fall back to the defaults, not to the previously installed functions; installing a
// table with only newReturn set resets importPriorYear to noWindow.
void installWizardCommands(const WizardCommands& commands) { wizardTable() = withDefaults(commands); }
void installEfileCommands(const EfileCommands& commands) { efileTable() = withDefaults(commands); }
void installTaxDataCommands(const TaxDataCommands& commands) { taxDataTable() = withDefaults(commands); }
void installPrintCommands(const PrintCommands& commands) { printTable() = withDefaults(commands); }

// Reads made after a later install see the new table through the same reference.
const WizardCommands& wizardCommands() { return wizardTable(); }
const EfileCommands& efileCommands() { return efileTable(); }
const TaxDataCommands& taxDataCommands() { return taxDataTable(); }
const PrintCommands& printCommands() { return printTable(); }

// The prior-year import driven as a user would, on the real main window, with
// a prior-year file written the way an older version laid it out.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "WorkspaceTestSupport.h"
#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "DlgImportOption_Info.h"
#include "FamilyTaxData.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "ImportPriorYearCommand.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFileChooser.h"
#include "ReturnFileFixtures.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "StyledCheckBox.h"
#include "TabWndApp.h"
#include "TaxData_T2125_New.h"
#include "WizardsLibrary.h"
#include "wizarddata/PriorYearImportOptions.h"
#include "ui_DlgImportOption_Info.h"

namespace {

using Opt = PriorYearImportOptions;

// Reads the whole file, or gives an empty array when it can't be opened. A missing file and an
// empty file therefore compare equal here. The last test uses it to show the import leaves the
// prior-year file byte-for-byte unchanged.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// These globals are shared by every test in the process. fakeChooser overwrites them on each call,
// and startFolder reads them after running the command.
QString chooserCaption, chooserFolder, chooserFilter;
// Fills the hook passed to setReturnFileChooser and records the arguments. It returns an empty
// path, after which startFolder expects no return to open and no prompt to appear.
QString fakeChooser(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    chooserCaption = caption;
    chooserFolder = folder;
    chooserFilter = filter;
    return QString();
}

// The controls in byte order 0 to 4 (byte 3 is the radio pair).
QList<bool> controls(const Ui::DlgImportOption_Info* ui)
{
    // Byte 3 is read from fld_iCopyData_1 alone, since only one button of the radio pair can be
    // checked at a time.
    return {ui->fld_KeepNotes->isChecked(), ui->fld_bIncludeSFD->isChecked(), ui->fld_KeepForms->isChecked(),
            ui->fld_iCopyData_1->isChecked(), ui->fld_bMakeCoupled->isChecked()};
}

// on needs at least five entries. For byte 3 it checks one button of the pair, so a false selects
// fld_iCopyData_0 rather than leaving both buttons clear.
void setControls(Ui::DlgImportOption_Info* ui, const QList<bool>& on)
{
    ui->fld_KeepNotes->setChecked(on[0]);
    ui->fld_bIncludeSFD->setChecked(on[1]);
    ui->fld_KeepForms->setChecked(on[2]);
    (on[3] ? ui->fld_iCopyData_1 : ui->fld_iCopyData_0)->setChecked(true);
    ui->fld_bMakeCoupled->setChecked(on[4]);
}

} // namespace

// Every slot shares one main window. cleanup closes its returns and resets the chooser hook and
// the remembered import folder, so each test starts with no return open.
class TestImportPriorYear : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    // This window is created once in initTestCase and deleted in cleanupTestCase.
    MainWindow* window = nullptr;
    // Lives for the whole test case and holds bad.r24 and prior/ann.r24.
    QTemporaryDir dir;

    // Imports the path; onDialog acts on the options dialog when it shows.
    bool import(const QString& path, const std::function<void(DlgImportOption_Info*)>& onDialog)
    {
        // The options dialog is modal and opens inside importPriorYearReturn, so the code must
        // poll for it rather than wait. poll reposts itself on zero timers until the active modal
        // widget is the options dialog. It then runs onDialog and rejects the dialog if it is
        // still open, so the import can return. When reading fails no dialog ever appears, and
        // shown stays false.
        bool shown = false;
        // This object is the context of every posted poll. Destroying it at return drops any poll
        // still pending, so none runs later against this frame.
        QObject guard;
        std::function<void()> poll = [&] {
            if (auto* dlg = qobject_cast<DlgImportOption_Info*>(QApplication::activeModalWidget())) {
                shown = true;
                onDialog(dlg);
                if (dlg->isVisible())
                    dlg->reject();
                return;
            }
            QTimer::singleShot(0, &guard, poll);
        };
        QTimer::singleShot(0, &guard, poll);
        // The polls run while this call is in progress. shown is read only after the call returns.
        window->importPriorYearReturn(path);
        return shown;
    }

    void closeAll() { closeAllReturns(window); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, true); // MODEDEBUG: no new-version question
        QVERIFY(window);
        window->show();
        installWizards();
    }
    // lastImportPath is cleared after every test. readFailures expects it to stay empty when a
    // read fails, and startFolder rows with no last import depend on that.
    void cleanup()
    {
        closeAll();
        setReturnFileChooser(nullptr);
        app->lastImportPath = CString();
    }
    void cleanupTestCase() { delete window; }

    // In the second row there is no last import, so every "2025" in the returns path is replaced:
    // "2025/returns2025" becomes "2024/returns2024", which exists, and the chooser starts there.
    // In the third row "2024/x2024" is never made, so the chooser falls back to "2025/x2025".
    void startFolder_data()
    {
        QTest::addColumn<QString>("lastImport");
        QTest::addColumn<QString>("returns");
        QTest::addColumn<bool>("twinExists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("last import folder") << "last" << "2025/returns2025" << true << "last";
        QTest::newRow("every 2025 replaced, twin exists") << "" << "2025/returns2025" << true << "2024/returns2024";
        QTest::newRow("twin missing") << "" << "2025/x2025" << false << "2025/x2025";
    }
    void startFolder()
    {
        QFETCH(QString, lastImport);
        QFETCH(QString, returns);
        QFETCH(bool, twinExists);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // An empty relative path stays empty, so an empty lastImport doesn't turn into the
        // temporary root.
        auto full = [&](const QString& rel) { return rel.isEmpty() ? rel : root.filePath(rel); };
        QDir().mkpath(full(returns));
        if (twinExists)
            QDir().mkpath(full(QString(returns).replace(QLatin1String("2025"), QLatin1String("2024"))));
        // The temporary root itself must not hold the digits replaced.
        QVERIFY(!root.path().contains(QLatin1String("2025")));
        // The configured return folder is restored right after the command, before any QCOMPARE
        // can end the test early.
        const CString oldReturns = app->config.RetPath;
        app->config.RetPath = CString(full(returns));
        app->lastImportPath = CString(full(lastImport));

        setReturnFileChooser(&fakeChooser);
        ScriptedPrompter prompter;
        // The chooser is the fake one, so the command only records its arguments and ends with
        // nothing opened and no message.
        window->on_actionImport_Prior_Year_s_Return_triggered();
        app->config.RetPath = oldReturns;
        QCOMPARE(chooserCaption, QStringLiteral("Import Return File"));
        QCOMPARE(chooserFilter, QStringLiteral("*.r24 Return files (*.r24);;All files (*.*)"));
        QCOMPARE(chooserFolder, full(expected));
        QVERIFY(prompter.records.isEmpty());
        QCOMPARE(window->openReturnCount(), 0);
    }

    // This makes ten rows: each of the five bytes set alone, and each cleared alone. Every control
    // is therefore seen both on and off against the other four.
    void optionsRoundTrip_data()
    {
        QTest::addColumn<QList<bool>>("shown");
        for (int i = 0; i < 5; ++i) {
            QList<bool> one{false, false, false, false, false};
            one[i] = true;
            QTest::addRow("byte %d alone", i) << one;
            QList<bool> allBut{true, true, true, true, true};
            allBut[i] = false;
            QTest::addRow("all but byte %d", i) << allBut;
        }
    }
    // The row's bytes must show up in the controls. Flipping every control and pressing Import
    // must write all five back. The Opt::Unused byte must stay at 7 throughout.
    void optionsRoundTrip()
    {
        QFETCH(QList<bool>, shown);
        Opt options;
        for (int i = 0; i < 5; ++i)
            options.bytes[i] = shown[i] ? 1 : 0;
        // 7 is a value no control writes. It shows whether the dialog touches anything beyond
        // bytes 0 to 4.
        options.bytes[Opt::Unused] = 7;
        DlgImportOption_Info dlg(&options, window);
        QCOMPARE(controls(dlg.form()), shown);
        // Every control turned the other way is written back.
        QList<bool> flipped;
        for (bool b : shown)
            flipped << !b;
        setControls(dlg.form(), flipped);
        dlg.form()->btnImport->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(options.bytes[i]), flipped[i] ? 1 : 0);
        QCOMPARE(int(options.bytes[Opt::Unused]), 7);

        // Cancel leaves the record as it was.
        Opt kept = options;
        // The comparison at the end covers all Opt::Count bytes, not just the five the dialog
        // shows.
        DlgImportOption_Info cancelled(&options, window);
        setControls(cancelled.form(), shown);
        cancelled.form()->btnCancel->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(options.bytes), Opt::Count),
                 QByteArray(reinterpret_cast<const char*>(kept.bytes), Opt::Count));
    }

    // Every byte is set to 9 first, so any byte that SetDefaults leaves alone would show. Pressing
    // Import with nothing changed must give 1,0,0,0,0, meaning only fld_KeepNotes is checked.
    void untouchedDefaults()
    {
        Opt options;
        for (unsigned char& b : options.bytes)
            b = 9;
        options.SetDefaults();
        DlgImportOption_Info dlg(&options, window);
        dlg.form()->btnImport->click();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(options.bytes), 5), QByteArray("\1\0\0\0\0", 5));
    }

    // The two rows expect different error numbers in the message; the test checks only the final
    // text.
    void readFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray("\0\1\2\62\0\0\7\350garbage", 15)
                                 << QStringLiteral("Import prior year's return file failed, error = -1.");
        QTest::newRow("missing") << QByteArray()
                                 << QStringLiteral("Import prior year's return file failed, error = 107.");
    }
    void readFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = dir.filePath(QStringLiteral("bad.r24"));
        // Removes the file left by the previous row, so the "missing" row really has no file.
        QFile::remove(path);
        if (!bytes.isEmpty())
            writeFile(path, bytes);
        ScriptedPrompter prompter;
        // The import returns false because the options dialog never appeared. The last prompt
        // carries the error, and no folder is remembered.
        QVERIFY(!import(path, [](DlgImportOption_Info*) {}));
        QCOMPARE(prompter.records.last().text, message);
        QCOMPARE(window->openReturnCount(), 0);
        QVERIFY(app->lastImportPath.isEmpty());
    }

    // Builds a household with two notes and a T2125 with gross sales of 30000, then writes it in
    // the legacy layout. It imports the file twice: once cancelling the options, then accepting
    // chosen options.
    void olderFileRolledForward()
    {
        ReturnFixtureBuilder b(9);
        b.name(QStringLiteral("Ann"), QStringLiteral("Lee")).note(1).note(2);
        b.form(FORM_T2125).amount(TaxData_T2125_New::GROSS_SALES, 30000);
        std::unique_ptr<FamilyTaxData> built(b.build());
        ReturnFileFixtures::LegacyOptions legacy;
        legacy.version = 66064;
        legacy.taxYear = 2024;
        // Uses a subfolder so the remembered folder can be checked against this file's canonical
        // folder.
        QDir().mkpath(dir.filePath(QStringLiteral("prior")));
        const QString path = dir.filePath(QStringLiteral("prior/ann.r24"));
        writeFile(path, ReturnFileFixtures::writeLegacy(*built, legacy));
        const QByteArray before = bytesOf(path);

        // Cancelled options: the folder is remembered, nothing opens.
        ScriptedPrompter prompter;
        QVERIFY(import(path, [](DlgImportOption_Info* dlg) { dlg->form()->btnCancel->click(); }));
        // The folder is remembered as soon as the file reads, even when the options are then
        // cancelled. It is stored in canonical form.
        QCOMPARE(QString(app->lastImportPath), QFileInfo(path).canonicalPath());
        QCOMPARE(window->openReturnCount(), 0);

        QVERIFY(import(path, [](DlgImportOption_Info* dlg) {
            // The dialog opens with only fld_KeepNotes on, the same as the defaults in
            // untouchedDefaults.
            QCOMPARE(controls(dlg->form()), (QList<bool>{true, false, false, false, false}));
            // Turning fld_KeepNotes off must leave the self with no notes. Turning fld_KeepForms
            // on must carry the T2125 with its 30000.
            setControls(dlg->form(), {false, true, true, false, false});
            dlg->form()->btnImport->click();
        }));
        QCOMPARE(window->openReturnCount(), 1);
        Form_Return* page = window->currentReturn();
        // The rolled-forward return has no file path, so it is not tied to the prior-year file.
        QVERIFY(!page->hasFilePath());
        const IndividualTaxData* self = page->household()->GetSelf();
        QVERIFY(self->notes.isEmpty());
        // GetForm is not const, hence the const_cast on the self.
        const CTaxData_Form* business = const_cast<IndividualTaxData*>(self)->GetForm(FORM_T2125, 0, false);
        QVERIFY(business);
        QCOMPARE(business->GetAmount(TaxData_T2125_New::GROSS_SALES), 30000.0);
        QCOMPARE(bytesOf(path), before);
    }
};

QUILLORA_APP_TEST_MAIN(TestImportPriorYear)
#include "tst_importprioryear.moc"

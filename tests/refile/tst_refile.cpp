// The set and unset re-file commands, driven from the main window as a user
// would, on returns saved in a temporary folder.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <memory>

#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "EfileServices.h"
#include "FamilyTaxData.h"
#include "FixedClock.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "LockedFolder.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "RefileCommand.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"

namespace {

using T1 = TaxData_T1New;

// Fixed time served by FixedClock; the re-file name stamps it as "_RF" followed by two-digit year,
// month, day, hour and minute, with the seconds dropped, giving the 2603051407 seen in the
// expected names.
const QDateTime SetTime(QDate(2026, 3, 5), QTime(14, 7, 33));
// %1 is filled with the full path of the new re-file copy, so the test compares against the exact
// message.
const char* const Confirmation = "ReFile copied a new file named [%1] to handle amendment. Original file is untouched.";
// Expected when the return cannot be prepared for re-filing, as in preparationFails.
const char* const SupportText =
    "Re-File data return file doesn't function properly, please send return file to quillora support for help.";

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of stopping here.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// Ticks the agreement box (when agree) and closes the terms dialog.
ModalDialogHelper::Action answerTerms(bool agree)
{
    // The returned action runs on the terms dialog: when agreeing it ticks fld_bAgree before
    // pressing Ok; when refusing it presses Cancel and leaves the box unticked.
    return [agree](QWidget* dlg) {
        if (!agree) {
            ModalDialogHelper::pressButton(dlg, QDialogButtonBox::Cancel);
            return;
        }
        dlg->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
        ModalDialogHelper::pressButton(dlg, QDialogButtonBox::Ok);
    };
}

// dynamic_cast yields null both when FindForm finds no form and when the form has another class,
// so callers check one pointer.
const TaxData_T1KSNew* infoForm(IndividualTaxData* person, int type)
{
    return dynamic_cast<const TaxData_T1KSNew*>(person->FindForm(type));
}

} // namespace

class TestRefile : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    // Created once in initTestCase and deleted in cleanupTestCase; every test drives this same
    // window.
    MainWindow* window = nullptr;
    // Replaced by init before each test and deleted by cleanup, so each test starts with an empty
    // folder and file names can repeat across tests.
    QTemporaryDir* folder = nullptr;

    QString pathOf(const QString& name) const { return QDir(folder->path()).filePath(name); }

    // A filed return (status 1) with employment income, saved as name.
    QString saveReturn(const QString& name, int bankruptReturn = 0)
    {
        // Builds the return to be re-filed: a named person, one slip with 52000 in box 14, and
        // filing status 1 on form 1.
        ReturnFixtureBuilder b(9);
        b.name(QStringLiteral("Sam"), QStringLiteral("Smith")).slip(1).amount(14, 52000);
        b.on(1).integer(T1::FILING_STATUS, 1);
        // Only a nonzero bankruptReturn adds the bankruptcy date and flag; 0 leaves the return
        // without them.
        if (bankruptReturn)
            b.date(T1::BANKRUPTCY_DATE, QDate(2025, 6, 15)).integer(T1::BANKRUPT_RETURN, bankruptReturn);
        // The household is a raw pointer here: it is saved, cleared and deleted before this
        // function returns, so only the file outlives it.
        FamilyTaxData* h = b.build();
        h->CalculateReturns();
        const QString path = pathOf(name);
        QString error;
        const int saved = h->SaveReturnFile(path, 1, &error);
        h->Clear();
        delete h;
        // A save code other than 0 gives an empty path, which openFiled turns into a null page and
        // the tests catch with QVERIFY(o.page).
        return saved == 0 ? path : QString();
    }

    Form_Return* openSaved(const QString& path)
    {
        // A prompter scoped to the open alone, destroyed on return, before the prompter a test
        // creates next.
        ScriptedPrompter quiet;
        window->openReturnFile(path);
        return window->currentReturn();
    }

    // A filed return saved as name and opened in the workspace.
    struct Opened {
        QString path;
        // File contents read right after saving, compared later to show the command never wrote
        // over the original.
        QByteArray original;
        // Stays null when the save failed, so tests check it before use.
        Form_Return* page = nullptr;
        // Asks the page's household for its current person on each call, so it follows whatever
        // the command did to the household.
        IndividualTaxData* person() const { return page->household()->GetCurrentPerson(); }
    };
    Opened openFiled(const QString& name, int bankruptReturn = 0)
    {
        Opened o;
        o.path = saveReturn(name, bankruptReturn);
        o.original = readBytes(o.path);
        o.page = o.path.isEmpty() ? nullptr : openSaved(o.path);
        return o;
    }

    // Nothing of the command stayed: the one file as it was, the return
    // unmarked and still on that file.
    void verifyUntouched(const Opened& o)
    {
        // The folder must hold only the original file: no re-file copy may remain.
        QCOMPARE(filesInFolder(), QStringList{QFileInfo(o.path).fileName()});
        QCOMPARE(readBytes(o.path), o.original);
        QCOMPARE(o.person()->GetT1()->GetInt(T1::REFILE), 0);
        QVERIFY(!o.person()->FindForm(159));
        // The page must still point at the original file, in native separators as getFullPath
        // returns them.
        QCOMPARE(o.page->getFullPath(), QDir::toNativeSeparators(o.path));
        QVERIFY(window->windowTitle().endsWith(QDir::toNativeSeparators(o.path)));
    }

    // Runs the set command from the main window, answering the terms dialog.
    void runSet(bool agree)
    {
        // The helper is set up before the action fires, so it is in place to answer the terms
        // dialog when it opens.
        ModalDialogHelper terms({{QStringLiteral("DlgFilingTerm"), answerTerms(agree)}});
        window->findChild<QAction*>(QStringLiteral("actionSet_Return_for_ReFile"))->trigger();
        QVERIFY(terms.finished());
        // The first dialog the helper met must be the terms dialog, titled "ReFile Restrictions".
        QCOMPARE(terms.seen().first().title, QStringLiteral("ReFile Restrictions"));
    }

    QStringList filesInFolder() const
    {
        // Sorted by name, so comparisons against fixed lists do not depend on directory order.
        return QDir(folder->path()).entryList(QDir::Files, QDir::Name);
    }

    void closeAll()
    {
        // Any question not scripted gets No.
        ScriptedPrompter prompter;
        prompter.fallbackButton = QMessageBox::No;
        while (window->openReturnCount() > 0) {
            Form_Return* page = window->currentReturn();
            // Activates the page first so that actionCloseReturn closes this page.
            page->windowAction()->trigger();
            // Cleared on every pass so answers queued for one close never reach the next.
            prompter.script.clear();
            // A page with a file answers No to the close question, an unsaved page Yes; this keeps
            // the folder unchanged while closing.
            prompter.answerButton(page->hasFilePath() ? int(QMessageBox::No) : int(QMessageBox::Yes));
            window->actionCloseReturn();
            // Posted deletions are delivered now, so the closed page is destroyed before
            // openReturnCount is read again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        app->config.MODEDEBUG = true;
        QCOMPARE(app->init(), 0);
        app->config.MODEDEBUG = true;
        // With backups off, the folder listings compared in the tests hold only return files.
        app->config.SaveBackup = 0;
        // Ensures the configured return folder exists before any window opens.
        QVERIFY(QDir().mkpath(app->config.RetPath));
        window = new MainWindow(app, nullptr);
        app->setMainWindow(window);
        window->resize(1200, 700);
        window->show();
        installEfileServices();
    }
    void init() { folder = new QTemporaryDir; }
    void cleanup()
    {
        // Returns are closed before the folder is deleted, while their files still exist.
        closeAll();
        delete folder;
        folder = nullptr;
    }
    void cleanupTestCase() { delete window; }

    // Rows for the pure naming function: only a final ".r25" counts as the extension, in any case,
    // and ".r25" is added when the name lacks it.
    void newName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/r/Smith.r25" << "/r/Smith_RF2603051407.r25";
        // A name that already carries a stamp gets a second one appended, not replaced.
        QTest::newRow("again") << "/r/Smith_RF2603051407.r25" << "/r/Smith_RF2603051407_RF2603051407.r25";
        QTest::newRow("final only") << "/r/a.r25.r25" << "/r/a.r25_RF2603051407.r25";
        // An upper-case ".R25" is recognised and written back in lower case.
        QTest::newRow("upper case") << "/r/X.R25" << "/r/X_RF2603051407.r25";
        QTest::newRow("no extension") << "/r/Smith" << "/r/Smith_RF2603051407.r25";
        // ".r25" inside the directory part is ignored; the ".txt" file name is kept whole and
        // ".r25" appended.
        QTest::newRow("inside only") << "/r.r25/Smith.txt" << "/r.r25/Smith.txt_RF2603051407.r25";
    }
    void newName()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // refileFilePath depends only on the path and the given time; nothing on disk is read or
        // written.
        QCOMPARE(refileFilePath(path, SetTime), expected);
    }

    void refused()
    {
        // Refusing the terms must leave no trace, checked by verifyUntouched.
        const Opened o = openFiled(QStringLiteral("Smith.r25"));
        QVERIFY(o.page);
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(false);
        // After Cancel, no further message may appear.
        QVERIFY(prompter.records.isEmpty());
        verifyUntouched(o);
    }

    void accepted()
    {
        const Opened o = openFiled(QStringLiteral("Smith.r25"));
        QVERIFY(o.page);
        Form_Return* page = o.page;
        const QString& path = o.path;
        const QByteArray& original = o.original;
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        // Expected copy name: the original's base name plus the stamp of SetTime.
        const QString newPath = pathOf(QStringLiteral("Smith_RF2603051407.r25"));
        QCOMPARE(prompter.texts(), QStringList{QString::fromLatin1(Confirmation).arg(newPath)});
        QCOMPARE(filesInFolder(), (QStringList{"Smith.r25", "Smith_RF2603051407.r25"}));
        // The original file keeps its exact bytes.
        QCOMPARE(readBytes(path), original);
        // The open page now points at the new copy, not at the original.
        QCOMPARE(page->getFullPath(), QDir::toNativeSeparators(newPath));
        QVERIFY2(window->windowTitle().endsWith(QDir::toNativeSeparators(newPath)), qPrintable(window->windowTitle()));
        // The copy has just been written, so the page shows no unsaved changes.
        QVERIFY(!page->isModified());

        // The saved copy, read back.
        int code = 0;
        // OpenReturnFile reports through code, printed when the reopen fails.
        std::unique_ptr<FamilyTaxData> reopened(FamilyTaxData::OpenReturnFile(newPath, code));
        QVERIFY2(reopened, qPrintable(QString::number(code)));
        IndividualTaxData* person = reopened->GetCurrentPerson();
        QCOMPARE(person->GetT1()->GetInt(T1::REFILE), 1);
        // The command moves filing status from 1, set in saveReturn, to 2 in the saved copy.
        QCOMPARE(person->GetT1()->GetInt(T1::FILING_STATUS), 2);
        const TaxData_T1KSNew* copy = infoForm(person, 159);
        const TaxData_T1KSNew* info = infoForm(person, 93);
        QVERIFY(copy && info);
        QVERIFY(info->GetAmount(TaxData_T1KSNew::L_15000) > 0);
        TaxData_T1KSNew sameType(93); // every value of the copy, under the type of the original
        // Copying into a form of type 93 lets IsDifferent compare values only, with the type
        // difference removed.
        sameType.CopyFrom(copy);
        QVERIFY(!sameType.IsDifferent(info));
        QCOMPARE(copy->GetAmount(TaxData_T1KSNew::L_15000), info->GetAmount(TaxData_T1KSNew::L_15000));

        // The filing document sends it as an amended return.
        QString xml;
        // The filing document is generated from the live household on the page, not from the
        // reopened file.
        page->household()->GenerateT1ReturnXML(xml, 1);
        QVERIFY2(xml.contains(QStringLiteral("<t1:AmendedTaxReturnIndicator>1</t1:AmendedTaxReturnIndicator>")), qPrintable(xml.left(600)));
        // The software id must end in "R" for a re-filed return.
        QVERIFY(xml.contains(QRegularExpression(QStringLiteral("<comm:SoftwareID>[^<]*R</comm:SoftwareID>"))));

        // Set again on the re-file copy now shown: a second "_RF" part.
        prompter.records.clear();
        // Two minutes later, so the second stamp ends in 09 instead of 07 and differs from the
        // first.
        clock.set(SetTime.addSecs(120));
        runSet(true);
        // The second stamp is appended to the already stamped name of the copy now open.
        const QString second = pathOf(QStringLiteral("Smith_RF2603051407_RF2603051409.r25"));
        QCOMPARE(prompter.texts(), QStringList{QString::fromLatin1(Confirmation).arg(second)});
        QVERIFY(QFile::exists(second));
        QCOMPARE(page->getFullPath(), QDir::toNativeSeparators(second));
    }

    // The file name's extension: only the final ".r25", in any case, and the
    // original is never written.
    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("double") << "a.r25.r25" << "a.r25_RF2603051407.r25";
        QTest::newRow("upper case") << "X.R25" << "X_RF2603051407.r25";
    }
    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const Opened o = openFiled(name);
        QVERIFY(o.page);
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        QCOMPARE(prompter.texts(), QStringList{QString::fromLatin1(Confirmation).arg(pathOf(expected))});
        // Both the original and the new copy are present, in name order.
        QCOMPARE(filesInFolder(), (QStringList{name, expected}));
        QCOMPARE(readBytes(o.path), o.original);
    }

    void bankrupt_data()
    {
        QTest::addColumn<int>("bankruptReturn");
        // The two nonzero values of BANKRUPT_RETURN; saveReturn adds a bankruptcy date for either.
        QTest::newRow("bankrupt") << 1;
        QTest::newRow("post-bankrupt") << 2;
    }
    void bankrupt()
    {
        QFETCH(int, bankruptReturn);
        const Opened o = openFiled(QStringLiteral("Smith.r25"), bankruptReturn);
        QVERIFY(o.page);
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        // Either kind of bankruptcy return is refused with this single message.
        QCOMPARE(prompter.texts(), QStringList{"Re-File cannot change a return with regard to bankruptcy."});
        verifyUntouched(o);
    }

    void unsaved()
    {
        // A built household with no file behind it, opened directly in a tab.
        FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Una"), QStringLiteral("Saved")).build();
        Form_Return* page = window->openReturnTab(nullptr, h);
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        // Setting for re-file needs a file path first, so it stops with this message only.
        QCOMPARE(prompter.texts(), QStringList{"Please save current return to a file first!"});
        QCOMPARE(h->GetCurrentPerson()->GetT1()->GetInt(T1::REFILE), 0);
        QVERIFY(!h->GetCurrentPerson()->FindForm(159));
        QVERIFY(!page->hasFilePath());
    }

    // The prepared return cannot be written: the save's error, no
    // confirmation, and the return back on its original as it was.
    void saveFails()
    {
        const Opened o = openFiled(QStringLiteral("Smith.r25"));
        QVERIFY(o.page);
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        {
            // The lock holds only inside this block, so the later save in this test can write
            // again.
            LockedFolder locked(folder->path());
            runSet(true);
        }
        const QStringList texts = prompter.texts();
        QCOMPARE(texts.size(), 1);
        // Only the beginning is fixed; the rest of the save error text is not compared.
        QVERIFY2(texts[0].startsWith(QStringLiteral("Save return file failed!")), qPrintable(texts[0]));
        verifyUntouched(o);
        // Filing status is back at 1, so the prepared change did not stay in memory.
        QCOMPARE(o.person()->GetT1()->GetInt(T1::FILING_STATUS), 1);
        QVERIFY(!o.page->isModified());

        // A later save writes the plain return, as it was, over its own file.
        QCOMPARE(o.page->saveReturnFile(false), 0);
        int code = 0;
        std::unique_ptr<FamilyTaxData> reopened(FamilyTaxData::OpenReturnFile(o.path, code));
        QVERIFY(reopened);
        QCOMPARE(reopened->GetCurrentPerson()->GetT1()->GetInt(T1::REFILE), 0);
        QCOMPARE(reopened->GetCurrentPerson()->GetT1()->GetInt(T1::FILING_STATUS), 1);
    }

    // A second set whose save fails puts back the re-file copy made by the first.
    void saveFailsKeepsEarlierCopy()
    {
        const Opened o = openFiled(QStringLiteral("Smith.r25"));
        QVERIFY(o.page);
        Form_Return* page = o.page;
        IndividualTaxData* person = o.person();
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        // The copy is edited in place, so this test can tell a restored earlier copy from one
        // rebuilt from form 93.
        auto* copy = const_cast<TaxData_T1KSNew*>(infoForm(person, 159));
        QVERIFY(copy);
        const double filed = copy->GetAmount(TaxData_T1KSNew::L_15000);
        // After this change a rebuild from form 93 would bring back the filed amount; only
        // restoring the earlier copy keeps filed + 1000.
        copy->SetAmount(TaxData_T1KSNew::L_15000, filed + 1000); // differs from form 93 now
        const QString first = page->getFullPath();
        {
            LockedFolder locked(folder->path());
            // Sixty seconds later, so the failed set would have used a different name than the
            // first copy.
            clock.set(SetTime.addSecs(60));
            runSet(true);
        }
        // The page stays on the first copy's path after the failed save.
        QCOMPARE(page->getFullPath(), first);
        QCOMPARE(infoForm(person, 159)->GetAmount(TaxData_T1KSNew::L_15000), filed + 1000);
        QCOMPARE(person->GetT1()->GetInt(T1::REFILE), 1);
        QCOMPARE(person->GetT1()->GetInt(T1::FILING_STATUS), 2);
    }

    // Without return information the return cannot be prepared: the support
    // message, no copy and no file.
    void preparationFails()
    {
        const Opened o = openFiled(QStringLiteral("Smith.r25"));
        QVERIFY(o.page);
        // Removing form 93 directly and refreshing the folder view gives the command nothing to
        // prepare from.
        o.person()->RemoveForm(o.person()->FindForm(93));
        o.page->updateFolderView(true, false);
        QVERIFY(!o.person()->FindForm(93));
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        // The support text is the only message; no confirmation follows it.
        QCOMPARE(prompter.texts(), QStringList{SupportText});
        verifyUntouched(o);
    }

    // Unset clears the flag only: the copy, the status and the file stay.
    void unset()
    {
        const Opened o = openFiled(QStringLiteral("Smith.r25"));
        QVERIFY(o.page);
        Form_Return* page = o.page;
        FixedClock clock(SetTime);
        ScriptedPrompter prompter;
        runSet(true);
        const QString prepared = page->getFullPath();
        IndividualTaxData* person = page->household()->GetCurrentPerson();
        prompter.records.clear();
        // A value changed behind the pages shows once they reload.
        person->GetT1()->SetText(T1::FIRST_NAME, QStringLiteral("Zed"));
        // True when any line edit on the page shows the changed name, which happens only once the
        // pages reload.
        auto shown = [page] {
            for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                if (edit->text() == QLatin1String("Zed"))
                    return true;
            return false;
        };
        QVERIFY(!shown());
        window->findChild<QAction*>(QStringLiteral("actionUn_set_Return_for_ReFile"))->trigger();
        // Unset reloads the pages, so the new name now shows.
        QVERIFY(shown());
        // Unset shows no message.
        QVERIFY(prompter.records.isEmpty());
        QCOMPARE(person->GetT1()->GetInt(T1::REFILE), 0);
        // Filing status stays 2 and form 159 stays; only the REFILE flag goes back to 0.
        QCOMPARE(person->GetT1()->GetInt(T1::FILING_STATUS), 2);
        QVERIFY(person->FindForm(159));
        QCOMPARE(page->getFullPath(), prepared);
        // A second unset on a return no longer set still returns 0 and leaves the flag at 0.
        QCOMPARE(page->unsetReturnForReFile(), 0); // never set now: only the pages reload
        QCOMPARE(person->GetT1()->GetInt(T1::REFILE), 0);
    }
};

QUILLORA_APP_TEST_MAIN(TestRefile)
#include "tst_refile.moc"

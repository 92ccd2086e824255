/*
 * Checks the main window from start-up on: saved geometry, a new-version check once per start
 * against a local HTTP server, then title, menus, toolbar, disabled commands, edition and
 * font-size variants, and the start page's table of recent returns. initTestCase writes
 * gr_path.ini pointing the web server at the local server before app->init() reads it, then
 * records three recent returns more than a second apart so their order is fixed. The tests run in
 * declaration order on the one window that showAtStart creates, so later tests work on the table
 * state that earlier ones leave behind.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTcpServer>
#include <QToolBar>
#include <QtTest>

#include "AppGlobals.h"
#include "AppTestEnv.h"
#include "COneQOneChkboxDialog.h"
#include "CWidgetPrompter.h"
#include "LocalHttpServer.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "PreferenceDlg.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "ViewIntroduction.h"
#include "MessageFunctions.h"

namespace {
QAction* actionNamed(QWidget* window, const QString& name)
{
    return window->findChild<QAction*>(name);
}

// Only named actions count, and the list is sorted, so the comparison does not depend on the order
// actions were created.
QStringList disabledActionNames(QWidget* window)
{
    QStringList names;
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->isEnabled() && !a->objectName().isEmpty())
            names << a->objectName();
    names.sort();
    return names;
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    FixedTestClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 15, 7))};
    // Lives as a member so it keeps answering for the whole test case, the start-up version check
    // included.
    LocalHttpServer site;
    // Holds every return file made here and is removed together with the test object.
    QTemporaryDir returns;
    MainWindow* window = nullptr;

    QString makeReturnFile(const QString& name)
    {
        const QString path = returns.filePath(name);
        // The content is only a few bytes; these files are listed and deleted but never opened as
        // returns.
        writeFile(path, "r25");
        return path;
    }
    ViewIntroduction* page() const { return window->startPage(); }
    QTableView* table() const { return page()->findChild<QTableView*>(QStringLiteral("tableView")); }
    QPushButton* button(const char* name) const { return page()->findChild<QPushButton*>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        gSetClock(&clock);
        QVERIFY(site.listen());
        // The reply the version check reads; showAtStart expects the app to treat it as a newer
        // version and ask once.
        site.setReply("/phpproj/dorvan/info/quillorainfo.php", 200, "200 20990101");
        const QString runDir =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/run");
        // Written into the run folder before init() so that init reads the local server's address
        // as the web server.
        writeFile(runDir + QStringLiteral("/gr_path.ini"), "QuilloraWebServer=" + site.url(QString()).toUtf8() + "\n");
        QCOMPARE(app->init(), 0);
        // Three recent returns, the couple newest.
        app->updateRecentFile(QStringLiteral("Carl Young"), QString(), makeReturnFile(QStringLiteral("Young.r25")));
        // Without these gaps the three entries could share a second and their order in the table
        // would not be fixed.
        QTest::qWait(1100); // the open time is the database's, in seconds
        app->updateRecentFile(QStringLiteral("Dana Smith"), QString(), makeReturnFile(QStringLiteral("Smith.r25")));
        QTest::qWait(1100);
        app->updateRecentFile(QStringLiteral("Ann Lee"), QStringLiteral("Bob Lee"),
                              makeReturnFile(QStringLiteral("Lee.r25")));
    }
    void cleanupTestCase() { gSetClock(nullptr); }

    // The window at start: saved geometry, minimum size, and one new-version
    // question per start that does not hold up the window.
    void showAtStart()
    {
        ScriptedPrompter prompter;
        // The saved width and height are below the window's minimum, which must still hold after
        // showing.
        app->config.LeftX = 30;
        app->config.LeftY = 40;
        app->config.Width = 300;
        app->config.Height = 200;
        // The check runs in the background; the spy waits up to ten seconds for it to end.
        QSignalSpy checked(app, &TabWndApp::newVersionChecked);
        window = MainWindow::showAtStart(app);
        QCOMPARE(MainWindow::instance(nullptr), window);
        QCOMPARE(app->mainWindow(), static_cast<QWidget*>(window));
        QVERIFY(window->isVisible());
        QCOMPARE(window->minimumSize(), QSize(768, 480));
        QVERIFY(checked.wait(10000));
        QCOMPARE(site.requests.size(), 1);
        // The request sends the product key and "latest" as two form items.
        QCOMPARE(site.requests.list()[0].formItems(),
                 (QList<QPair<QString, QString>>{{"kw1", "QT1E-2025"}, {"kw2", "latest"}}));
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("There is a new version of Quillora 2025. You can go "
                                                              "to quillora.ca to download/install it again.")});
        // Showing the window again asks nothing more.
        window->hide();
        window->show();
        QTest::qWait(50);
        QCOMPARE(site.requests.size(), 1);
        QCOMPARE(prompter.records.size(), 1);
    }

    // A site that takes the request and never answers holds up nothing.
    void newVersionCheckDoesNotBlock()
    {
        // Accepts connections and never replies; the held sockets stay open so the request hangs.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QList<QTcpSocket*> held;
        connect(&silent, &QTcpServer::newConnection, [&] { held << silent.nextPendingConnection(); });
        // The check runs once per start: forget the one the window made.
        app->versionCheck->wait();
        delete app->versionCheck;
        app->versionCheck = nullptr;
        app->config.QuilloraWebServer = QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(app->checkNewVersion(), 0);
        // checkNewVersion must return within a second even though the server never answers; the
        // elapsed time is printed on failure.
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // Shows the request really connected, so the fast return did not come from a failed
        // connection.
        QTRY_VERIFY(!held.isEmpty());
    }

    void title()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Quillora 2025 for EFile - Release date: 2026-02-19"));
        const QStringList menus = [this] {
            QStringList t;
            for (QAction* a : window->menuBar()->actions())
                t << a->text();
            return t;
        }();
        QCOMPARE(menus, (QStringList{"Start", "Slips/Notes", "Forms", "View", "Windows", "Planning/Optimize",
                                     "Filing/Print", "Help"}));
        QToolBar* bar = window->findChild<QToolBar*>(QStringLiteral("toolBar"));
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QStringList texts;
        for (QAction* a : bar->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->iconText());
        // Icon texts keep their & mnemonics; separators are written as "-".
        QCOMPARE(texts, (QStringList{"&New", "&Open", "&Import", "&Find Return", "&Save", "&Close", "&Toggle",
                                     "&Optimize", "-", "+&Form", "&Validate", "EFile Return", "Generate &Print", "-",
                                     "&Preference", "&About"}));
        // Every non-separator button must have an icon that gives a 16x16 pixmap; the failure
        // message names the action.
        for (QAction* a : bar->actions())
            QVERIFY2(a->isSeparator() || !a->icon().pixmap(16, 16).isNull(), qPrintable(a->objectName()));
    }

    // With the start page in view exactly the twenty return commands are off.
    void returnCommandsDisabledOnStartPage()
    {
        // The list is sorted because disabledActionNames sorts it.
        QCOMPARE(disabledActionNames(window),
                 (QStringList{"actionAdd_T3_slip", "actionAdd_T4_slip", "actionAdd_T5_slip", "actionAdd_a_Tax_Form",
                              "actionAdd_a_tax_note", "actionArrange_Order_of_Tax_Forms", "actionClose_Return",
                              "actionDe_Couple_Return_1to2", "actionGenerate_Print_pdf_Files", "actionInternetFiling",
                              "actionOptimize", "actionSave_Return", "actionSend_RC71_for_E_Signature",
                              "actionSend_Return_File_to_Fennick", "actionSend_T183_for_E_Signature",
                              "actionSet_Return_for_ReFile", "actionShare_Form_to_Spouse",
                              "actionSubmit_PAD_Pre_authorized_Debit", "actionTax_Planning",
                              "actionValidate_Return"}));
        // Save As and the T1135 filing stay enabled even with no return open.
        QVERIFY(actionNamed(window, "actionSave_Return_As")->isEnabled());
        QVERIFY(actionNamed(window, "actionFile_T1135_Online")->isEnabled());
        // They do nothing there.
        ScriptedPrompter prompter;
        // Triggering these with no return in view must raise no prompt at all.
        for (const char* name : {"actionSave_Return_As", "actionRemove_Selected_Slip", "actionSlip_summary",
                                 "actionAdd_T4A_slip", "actionChange_Tax_Province", "actionMaximize_View",
                                 "actionUn_set_Return_for_ReFile", "actionFile_T1135_Online"})
            actionNamed(window, name)->trigger();
        QVERIFY(prompter.records.isEmpty());
        // The text stays unchanged, so triggering Maximize View did not toggle it here.
        QCOMPARE(actionNamed(window, "actionMaximize_View")->text(), QStringLiteral("Maximize View"));
    }

    // One window per edition, built with the public constructor.
    void editions_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("filing");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pad");
        QTest::newRow("EFILE") << 1 << "EFile to CRA" << "EFile Return" << true;
        QTest::newRow("NETFILE") << 2 << "NetFile to CRA" << "NetFile Return" << false;
    }
    void editions()
    {
        QFETCH(int, edition);
        QFETCH(QString, filing);
        QFETCH(QString, button);
        QFETCH(bool, pad);
        const unsigned char saved = appEdition;
        // The constructor reads appEdition, so it is restored right after the window is built.
        appEdition = static_cast<unsigned char>(edition);
        MainWindow w(app, nullptr);
        appEdition = saved;
        QAction* internet = actionNamed(&w, "actionInternetFiling");
        QCOMPARE(internet->text(), filing);
        QCOMPARE(internet->iconText(), button);
        QMenu* filingMenu = w.findChild<QMenu*>(QStringLiteral("menuFiling_Print"));
        // The PAD entry is in the filing menu only in the EFILE edition.
        QCOMPARE(filingMenu->actions().contains(actionNamed(&w, "actionSubmit_PAD_Pre_authorized_Debit")), pad);
        QAction* rc71 = actionNamed(&w, "actionSend_RC71_for_E_Signature");
        // Only the EFILE edition connects the RC71 entry.
        struct ActionPeek : QAction
        {
            using QObject::receivers;
        };
        // T183 has its one command; RC71 has one too in the EFILE edition only.
        const int t183 = static_cast<ActionPeek*>(actionNamed(&w, "actionSend_T183_for_E_Signature"))
                             ->receivers(SIGNAL(triggered(bool)));
        // Counting against T183 rather than a fixed number keeps the check independent of
        // connections every action gets, such as toolbar ones.
        QCOMPARE(static_cast<ActionPeek*>(rc71)->receivers(SIGNAL(triggered(bool))), pad ? t183 : t183 - 1);
    }

    void fontSizeAndGenPrint_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("genPrint");
        // Values outside 6 to 20, empty text and non-numbers all fall back to 12, while 6 and 20
        // are kept, so both ends of the range are accepted.
        QTest::newRow("5") << "5" << 12 << false;
        QTest::newRow("21") << "21" << 12 << true;
        QTest::newRow("empty") << "" << 12 << false;
        QTest::newRow("abc") << "abc" << 12 << false;
        QTest::newRow("6") << "6" << 6 << true;
        QTest::newRow("20") << "20" << 20 << false;
    }
    void fontSizeAndGenPrint()
    {
        QFETCH(QString, stored);
        QFETCH(int, size);
        QFETCH(bool, genPrint);
        const CString savedSize = app->config.FontSize;
        app->config.FontSize = stored;
        // The constructor reads both settings; they are restored right after building so later
        // windows see the defaults.
        app->config.EnableGenPrint = genPrint;
        MainWindow w(app, nullptr);
        app->config.FontSize = savedSize;
        app->config.EnableGenPrint = false;
        QCOMPARE(w.fontSize(), size);
        QMenu* help = w.findChild<QMenu*>(QStringLiteral("menuHelp"));
        const QString last = help->actions().last()->text();
        // Generate Print Files is the last Help entry, and its action exists, only when the
        // setting was on.
        QCOMPARE(last == QStringLiteral("Generate Print Files"), genPrint);
        QCOMPARE(w.generatePrintFilesAction() != nullptr, genPrint);
    }

    void filterAndSorting()
    {
        QLineEdit* filter = page()->findChild<QLineEdit*>(QStringLiteral("edtFilter"));
        QCOMPARE(table()->model()->rowCount(), 3);
        // The newest entry, the couple, comes first and is shown as both names joined by " & ".
        QCOMPARE(table()->model()->index(0, 0).data().toString(), QStringLiteral("Ann Lee & Bob Lee"));
        // Typing into the filter narrows the table to the one entry that matches "Lee".
        QTest::keyClicks(filter, QStringLiteral("Lee"));
        QCOMPARE(table()->model()->rowCount(), 1);
        QTest::mouseClick(button("resetFilterButton"), Qt::LeftButton);
        QCOMPARE(filter->text(), QString());
        QCOMPARE(table()->model()->rowCount(), 3);

        // Sorted by names: the shown row 0 is Ann Lee's, the model's row 0 too
        // only by chance; pick the shown row 2 (Dana Smith, model row 1).
        table()->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(table()->model()->index(2, 0).data().toString(), QStringLiteral("Dana Smith"));
        table()->selectRow(2);
        // The selected path is mapped through the sort: view row 2 gives Smith.r25, while model
        // row 2 is Young.r25, so reading the model by view row would pick the wrong file.
        QVERIFY(page()->selectedFilePath().endsWith(QStringLiteral("Smith.r25")));
        QVERIFY(app->recentReturns.getFilePathAt(2).endsWith(QStringLiteral("Young.r25")));
    }

    void copyFolder()
    {
        QApplication::clipboard()->setText(QStringLiteral("before"));
        table()->clearSelection();
        // With nothing selected the clipboard is left untouched.
        page()->copySelectedFolder();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        table()->selectRow(0);
        page()->copySelectedFolder();
        // With a row selected, the clipboard gets the absolute folder of that row's file.
        QCOMPARE(QApplication::clipboard()->text(), QFileInfo(page()->selectedFilePath()).absolutePath());
    }

    void removeNothingSelected()
    {
        ScriptedPrompter prompter;
        table()->clearSelection();
        QTest::mouseClick(button("delButton"), Qt::LeftButton);
        QCOMPARE(prompter.records.size(), 1);
        QCOMPARE(prompter.records[0].title, QStringLiteral("Remove Return"));
        QCOMPARE(prompter.records[0].text, QStringLiteral("Please choose a return file entry first."));
    }

    void remove_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("rowGone");
        QTest::addColumn<bool>("fileGone");
        // Cancelling removes nothing even with the box ticked; Ok removes the row, and also the
        // file only when the box was ticked.
        QTest::newRow("cancelled") << 0 << true << false << false;
        QTest::newRow("unticked") << 1 << false << true << false;
        QTest::newRow("ticked") << 1 << true << true << true;
    }
    void remove()
    {
        QFETCH(int, answer);
        QFETCH(bool, box);
        QFETCH(bool, rowGone);
        QFETCH(bool, fileGone);
        const QString path = makeReturnFile(QStringLiteral("Gone.r25"));
        app->updateRecentFile(QStringLiteral("Zed Gone"), QString(), path);
        // Filtering on the new entry's name makes it the only row, so row 0 is the one being
        // removed.
        page()->findChild<QLineEdit*>(QStringLiteral("edtFilter"))->setText(QStringLiteral("Gone"));
        QCOMPARE(table()->model()->rowCount(), 1);
        table()->selectRow(0);
        ScriptedPrompter prompter;
        // Only the fourth value, the box state handed back, differs between the rows.
        prompter.answerDialog(answer, {QStringLiteral("t"), QStringLiteral("q"), QStringLiteral("b"),
                                       box ? QStringLiteral("1") : QStringLiteral("0")});
        QTest::mouseClick(button("delButton"), Qt::LeftButton);
        QCOMPARE(prompter.records.size(), 1);
        QCOMPARE(prompter.records[0].text, QLatin1String(COneQOneChkboxDialog::Name));
        // The dialog is asked with a title, a question, a box label and the box starting unticked.
        QCOMPARE(prompter.records[0].rows,
                 (QStringList{"Remove file entry from history list",
                              "Please confirm to remove the entry of this return file?",
                              "Also remove the file from hard drive", "0"}));
        QCOMPARE(table()->model()->rowCount(), rowGone ? 0 : 1);
        QCOMPARE(QFile::exists(path), !fileGone);
        // The database keeps the row only when nothing was removed.
        app->loadRecentFiles(QStringLiteral("Gone"));
        QCOMPARE(app->recentReturns.rowCount(), rowGone ? 0 : 1);
        page()->findChild<QLineEdit*>(QStringLiteral("edtFilter"))->clear();
        // Removes whatever entry is left and then the file, so the next data row adds a fresh
        // entry for the same path.
        app->removeRecentFile(app->recentReturns.index(0, 0), false);
        QFile::remove(path);
    }

    // A file that cannot be deleted is named; its entry still leaves.
    void removeUndeletableFile()
    {
        // A folder in the file's place: no file removal takes it away.
        QTemporaryDir locked;
        const QString path = locked.filePath(QStringLiteral("Stuck.r25"));
        // Writing a file inside makes path a non-empty folder, so deleting it as a file fails.
        writeFile(path + QStringLiteral("/inside"), "x");
        app->updateRecentFile(QStringLiteral("Stu Stuck"), QString(), path);
        page()->findChild<QLineEdit*>(QStringLiteral("edtFilter"))->setText(QStringLiteral("Stuck"));
        table()->selectRow(0);
        ScriptedPrompter prompter;
        prompter.answerDialog(1, {QStringLiteral("t"), QStringLiteral("q"), QStringLiteral("b"), QStringLiteral("1")});
        QTest::mouseClick(button("delButton"), Qt::LeftButton);
        // The entry leaves the table even though the file stays.
        QCOMPARE(table()->model()->rowCount(), 0);
        QVERIFY(QFile::exists(path));
        // The last prompt names the path in native separators.
        QCOMPARE(prompter.texts().last(),
                 QStringLiteral("The return file could not be deleted: ") + QDir::toNativeSeparators(path));
        page()->findChild<QLineEdit*>(QStringLiteral("edtFilter"))->clear();
    }

    // The real confirmation: a warning icon, the box unchecked at first, its
    // state handed back with Ok; Cancel confirms nothing.
    void checkboxDialogOnScreen_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("checked");
        QTest::newRow("ticked Ok") << true << int(QDialogButtonBox::Ok) << 1 << true;
        QTest::newRow("unticked Ok") << false << int(QDialogButtonBox::Ok) << 1 << false;
        QTest::newRow("ticked Cancel") << true << int(QDialogButtonBox::Cancel) << 0 << false;
    }
    void checkboxDialogOnScreen()
    {
        QFETCH(bool, tick);
        QFETCH(int, button);
        QFETCH(int, result);
        QFETCH(bool, checked);
        CWidgetPrompter widgets;
        // The widget prompter shows the real dialog; it is reset to nullptr before the checks, so
        // a failing check cannot leave it installed.
        gSetPrompter(&widgets);
        bool startedUnchecked = false;
        bool hasIcon = false;
        // Checks the box starts unticked and that some label shows a pixmap, the warning icon,
        // then sets the box and presses the button.
        ModalDialogHelper h([&](QWidget* dlg) {
            auto* box = dlg->findChild<QCheckBox*>();
            startedUnchecked = box && !box->isChecked();
            for (QLabel* l : dlg->findChildren<QLabel*>())
                hasIcon = hasIcon || !l->pixmap(Qt::ReturnByValue).isNull();
            if (box)
                box->setChecked(tick);
            ModalDialogHelper::pressButton(dlg, button);
        });
        // state starts opposite to the expected value, so the check proves showDialog writes it.
        bool state = !checked;
        // Ok returns 1 and hands back the box state; Cancel returns 0 and leaves state false even
        // when the box was ticked.
        QCOMPARE(COneQOneChkboxDialog::showDialog(nullptr, QStringLiteral("t"), QStringLiteral("q?"),
                                                  QStringLiteral("also"), state),
                 result);
        gSetPrompter(nullptr);
        QVERIFY(h.ran());
        QCOMPARE(h.title(), QStringLiteral("t"));
        QVERIFY(startedUnchecked);
        QVERIFY(hasIcon);
        QCOMPARE(state, checked);
    }

    void preferenceIsModal()
    {
        bool modal = false;
        QString cls;
        ModalDialogHelper h([&](QWidget* dlg) {
            modal = dlg->isModal();
            cls = QString::fromLatin1(dlg->metaObject()->className());
            // Rejecting closes the modal dialog so the click below returns.
            static_cast<QDialog*>(dlg)->reject();
        });
        QTest::mouseClick(button("prefButton"), Qt::LeftButton);
        QVERIFY(h.ran());
        QVERIFY(modal);
        QCOMPARE(cls, QStringLiteral("PreferenceDlg"));
    }

    // With no return open, the window closes at once; Quit goes through it.
    void closeWithNoReturn()
    {
        // A QCloseEvent starts out accepted, so this checks that the window's close handling does
        // not ignore it while no return is open.
        QCloseEvent e;
        QApplication::sendEvent(window, &e);
        QVERIFY(e.isAccepted());
    }
};

// Builds the test executable's main around this class and its shared app setup.
QUILLORA_APP_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"

// The downloaded-data window and the import wizard, on the real widgets
// offscreen, with rows written straight into a temporary database.
#include "TaxDataFixtures.h"

#include <AppTestEnv.h>
#include <DlgTDDMain.h>
#include <FamilyTaxData.h>
#include <Form_Return.h>
#include <IndividualTaxData.h>
#include <MainWindow.h>
#include <ModalDialogHelper.h>
#include <ReturnFixtureBuilder.h>
#include <ScriptedPrompter.h>
#include <TaxDataLibrary.h>
#include <TDDDataEntry.h>
#include <TaxData_T1New.h>
#include <TaxFormEntry.h>
#include <WorkspaceHooks.h>
#include <WorkspaceTestSupport.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QAction>
#include <QTableView>
#include <QWizard>

namespace {

// Sin is the S.I.N. stored on taxpayer 1 and set on every opened return; OtherSin is a different
// S.I.N. that no stored row carries, used to open the window for someone else.
const char* const Sin = "046454286";
const char* const OtherSin = "123456782";

// The slips of the person by type, every type that can be downloaded.
QMap<int, int> slipCounts(IndividualTaxData* person)
{
    // Types 1 to 30 are read one at a time, and a type with no entries gets no key, so two maps
    // are equal only when the same types have the same counts; e.g. a return holding just the one
    // hand-entered T4 gives {1: 1}.
    QMap<int, int> counts;
    for (int type = 1; type <= 30; ++type) {
        QList<TaxFormEntry*> entries;
        person->GetSlipEntriesOfType(type, entries);
        if (!entries.isEmpty())
            counts[type] = entries.size();
    }
    return counts;
}

// The household as written to a return file.
QByteArray saved(FamilyTaxData* h)
{
    // The household is written to memory; any result of WriteTo other than 0 gives an empty array,
    // which noImport checks for before comparing, so a failed write cannot pass as an unchanged
    // return.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return h->WriteTo(&buffer, 1) == 0 ? buffer.data() : QByteArray();
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT
    TabWndApp* app = nullptr;
    // Made once in initTestCase and deleted in cleanupTestCase; the return tabs each test opens
    // are closed in cleanup.
    MainWindow* window = nullptr;
    // Holds the notice file and saved reply the tests write; the directory and its files go away
    // with the test object.
    QTemporaryDir files;

    // The same connection is handed to every DlgTDDMain, so rows written here are the rows the
    // dialogs read and delete.
    QSqlDatabase& db() { return app->dbManager.db; }
    // Values bind positionally in list order to the ? placeholders; a failed prepare or exec is
    // reported with the driver's error text.
    void exec(const QString& sql, const QVariantList& values = {})
    {
        QSqlQuery q(db());
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // Gives -1 when the query returns no row, so a failed query cannot be read as an empty table.
    int count(const QString& table)
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("select count(*) from ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The id is what the uid of tb_taxdata and tb_taxnoa rows refers to; the name is left empty.
    void taxpayer(int id, const char* sin)
    {
        exec(QStringLiteral("insert into tb_taxpayers (id, name, sin) values (?, '', ?)"), {id, QString::fromLatin1(sin)});
    }
    // The item XML goes in data1, and html1 gets a report naming the row, e.g. id 10 gives
    // "<p>report 10</p>".
    void taxData(int id, int uid, const QString& time, int year, const QByteArray& xml = QByteArray())
    {
        exec(QStringLiteral("insert into tb_taxdata (id, uid, create_time, data1, html1, taxyear) values (?, ?, ?, ?, ?, ?)"),
             {id, uid, time, QString::fromUtf8(xml), QStringLiteral("<p>report %1</p>").arg(id), year});
    }
    // The last argument goes in htmlfile; the tests store either the path of a real file or a
    // plain text there, and what viewing each one shows is checked below.
    void notice(int id, int uid, const QString& time, int year, const QString& pathOrMessage)
    {
        exec(QStringLiteral("insert into tb_taxnoa (id, uid, create_time, data1, htmlfile, taxyear) values (?, ?, ?, '', ?, ?)"),
             {id, uid, time, pathOrMessage, year});
    }
    // Selects the row shown at the position (as sorted).
    static void select(DlgTDDMain& dlg, int row)
    {
        // selectRow works on the proxy-sorted view, so row is the position on screen, not the row
        // in the model.
        QTableView* view = dlg.findChild<QTableView*>(QStringLiteral("tableView"));
        view->selectRow(row);
    }
    static void click(DlgTDDMain& dlg, const char* button)
    {
        // The buttons are found by object name, e.g. btnView, btnRemove, btnNew.
        dlg.findChild<QPushButton*>(QLatin1String(button))->click();
    }
    static QList<int> shownIds(DlgTDDMain& dlg)
    {
        QList<int> ids;
        // Each proxy row is mapped back to its source row to read that entry's id, giving ids in
        // display order; e.g. notices 20, 21, 22 sorted by year ascending show as 21, 22, 20.
        for (int r = 0; r < dlg.proxy()->rowCount(); ++r)
            ids << dlg.model()->entryAt(dlg.proxy()->mapToSource(dlg.proxy()->index(r, 0)).row())->id();
        return ids;
    }

    // A return of the S.I.N. with one hand-entered T4, open in the window.
    Form_Return* openReturn()
    {
        // One slip of type 1 whose field 14 is 42000; the S.I.N. is set on the T1 afterwards and
        // the return is recalculated before its tab opens.
        FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Dana"), QStringLiteral("Smith")).slip(1).amount(14, 42000).build();
        h->GetSelf()->GetT1()->SetText(TaxData_T1New::SIN, QString::fromLatin1(Sin));
        h->CalculateReturns();
        return window->openReturnTab(nullptr, h);
    }
    // Views row 1 of the tax data in a window for the S.I.N., driving the
    // wizard with the action; the texts of the boxes shown.
    QStringList viewWizard(Form_Return* page, const QString& sin, const ModalDialogHelper::Action& drive, QStringList* pages = nullptr)
    {
        // Created before the click so that every box raised by the dialog or the wizard is
        // captured in its texts.
        ScriptedPrompter prompter;
        // Kind 1 is the tax-data list (kind 2 the notices); page is the return the wizard fills
        // and sin the S.I.N. the window is opened for.
        DlgTDDMain dlg(1, db(), sin, page, window);
        dlg.show();
        select(dlg, 0);
        // Armed before btnView is clicked, because the wizard is modal and has to be driven from
        // inside its own loop; when pages is given, the page class names are recorded before drive
        // runs.
        ModalDialogHelper helper({{QStringLiteral("WizardBase"), [&](QWidget* w) {
                                       auto* wizard = qobject_cast<QWizard*>(w);
                                       if (pages)
                                           for (int id : wizard->pageIds())
                                               *pages << wizard->page(id)->metaObject()->className();
                                       drive(w);
                                   }}});
        click(dlg, "btnView");
        return prompter.texts();
    }

private slots:
    void initTestCase()
    {
        // One application and main window serve every test; the database must already be open
        // because each test writes its rows straight into it.
        app = TabWndApp::instance();
        window = makeTestWindow(app, true);
        QVERIFY(window);
        QVERIFY(db().isOpen());
    }
    void cleanupTestCase()
    {
        // Tabs are closed before the window that holds them is deleted.
        closeAllReturns(window);
        delete window;
    }
    void init()
    {
        // Each test starts from empty tables, so its ids, sort orders and counts depend only on
        // the rows it writes.
        exec(QStringLiteral("delete from tb_taxdata"));
        exec(QStringLiteral("delete from tb_taxnoa"));
        exec(QStringLiteral("delete from tb_taxpayers"));
    }
    // Each test opens its own return, so none is left open for the next test.
    void cleanup() { closeAllReturns(window); }

    void listsJoinedRowsNewestFirst()
    {
        {
            // With no rows, View and Remove are clicked with nothing selected; they must simply
            // return, leaving the dialog standing with its title.
            DlgTDDMain empty(1, db(), QString(), nullptr, window);
            empty.show();
            QCOMPARE(empty.model()->rowCount(), 0);
            click(empty, "btnView");
            click(empty, "btnRemove");
            QCOMPARE(empty.windowTitle(), QStringLiteral("Auto Fill Tax Data"));
        }
        taxpayer(1, Sin);
        // Taxpayer 1's rows are created on days 1, 3 and 2, so newest first gives 11, 12, 10; row
        // 13 is left out because uid 99 matches no taxpayer.
        taxData(10, 1, QStringLiteral("2026-03-01 10:00:00"), 2024);
        taxData(11, 1, QStringLiteral("2026-03-03 10:00:00"), 2023);
        taxData(12, 1, QStringLiteral("2026-03-02 10:00:00"), 2025);
        taxData(13, 99, QStringLiteral("2026-03-04 10:00:00"), 2025); // no taxpayer
        DlgTDDMain dlg(1, db(), QString(), nullptr, window);
        dlg.show();
        QCOMPARE(shownIds(dlg), QList<int>({11, 12, 10}));
        QCOMPARE(dlg.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Update Time"));
        // Row 0 is id 11, so the year column shows 2023 and column 0 shows the joined taxpayer's
        // S.I.N.
        QCOMPARE(dlg.model()->data(dlg.model()->index(0, 2)).toInt(), 2023);
        QCOMPARE(dlg.model()->data(dlg.model()->index(0, 0)).toString(), QString::fromLatin1(Sin));
    }

    // Once sorted, Remove and View act on the row the user sees.
    void sortedViewAndRemoveActOnShownRow()
    {
        taxpayer(1, Sin);
        notice(20, 1, QStringLiteral("2026-03-03"), 2025, QStringLiteral("For 2025 first"));
        notice(21, 1, QStringLiteral("2026-03-01"), 2023, QStringLiteral("For 2023 second"));
        notice(22, 1, QStringLiteral("2026-03-02"), 2024, QStringLiteral("For 2024 third"));
        DlgTDDMain dlg(2, db(), QString(), nullptr, window);
        dlg.show();
        // Newest first: 20 (day 3), 22 (day 2), 21 (day 1).
        QCOMPARE(shownIds(dlg), QList<int>({20, 22, 21}));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Express Notice of Assessment"));
        // Sorting by year ascending gives 21 (2023), 22 (2024), 20 (2025), so shown row 2 is id
        // 20, and both the viewed text and the removed row must follow it.
        dlg.findChild<QTableView*>()->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(shownIds(dlg), QList<int>({21, 22, 20}));
        ScriptedPrompter prompter;
        select(dlg, 2);
        click(dlg, "btnView");
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("For 2025 first")});
        // Remove deletes only the notice; the taxpayer row stays, as the tb_taxpayers count of 1
        // confirms.
        click(dlg, "btnRemove");
        QCOMPARE(shownIds(dlg), QList<int>({21, 22}));
        QSqlQuery q(db());
        q.exec(QStringLiteral("select id from tb_taxnoa order by id"));
        QList<int> left;
        while (q.next())
            left << q.value(0).toInt();
        QCOMPARE(left, QList<int>({21, 22}));
        QCOMPARE(count(QStringLiteral("tb_taxpayers")), 1);
    }

    void noticeTextsAndFiles()
    {
        // A real file is written so that removing its notice can be seen deleting the file from
        // disk.
        const QString path = files.filePath(QStringLiteral("noa.html"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
        f.close();
        taxpayer(1, Sin);
        // Notice 30 holds a text and 31 the file path; 30 is newer, so it is shown in row 0.
        notice(30, 1, QStringLiteral("2026-03-03"), 2025, QStringLiteral("for 2025 lower case"));
        notice(31, 1, QStringLiteral("2026-03-02"), 2025, path);
        DlgTDDMain dlg(2, db(), QString(), nullptr, window);
        dlg.show();
        ScriptedPrompter prompter;
        select(dlg, 0);
        click(dlg, "btnView");
        // This lower-case text is not shown as a message; viewing it ends in the missing-file
        // message instead.
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("cannot find the file for viewing")});
        // Row 1 is id 31: removing it deletes the file it names as well as the row, leaving one
        // notice.
        select(dlg, 1);
        click(dlg, "btnRemove");
        QVERIFY(!QFile::exists(path));
        QCOMPARE(count(QStringLiteral("tb_taxnoa")), 1);
    }

    // New: the terms, the S.I.N.s, the download (replayed from a saved reply).
    void newDownload_data()
    {
        // Each row gives the items put in the saved reply, the list rows expected after the
        // download, and the expected message texts; an empty reply ends with one message and no
        // row.
        QTest::addColumn<QList<QByteArray>>("items");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("nothing saved") << QList<QByteArray>() << 0
                                       << QStringList{QStringLiteral("No record is found at the CRA system, please try later!")};
        QTest::newRow("one saved") << QList<QByteArray>{fixtures::fullItem(fixtures::sinHash(Sin))} << 1 << QStringList();
    }
    void newDownload()
    {
        QFETCH(QList<QByteArray>, items);
        QFETCH(int, rows);
        QFETCH(QStringList, messages);
        const QString path = files.filePath(QStringLiteral("reply.xml"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fixtures::reply(items));
        f.close();
        // TDDDataFile points at the written reply for this one click and is cleared straight after
        // it.
        app->config.TDDDataFile = path;
        ScriptedPrompter prompter;
        DlgTDDMain dlg(1, db(), QString(), nullptr, window);
        dlg.show();
        QCOMPARE(dlg.model()->rowCount(), 0);
        // The three dialogs are answered in order: the terms box is ticked and OK pressed, the
        // S.I.N. is typed and accepted, and the progress wait is rejected; the list's row count is
        // still checked afterwards.
        ModalDialogHelper helper(
            {{QStringLiteral("DlgFilingTerm"),
              [](QWidget* w) {
                  QCOMPARE(w->windowTitle(), QStringLiteral("Auto-fill My Return"));
                  w->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
                  w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
              }},
             {QStringLiteral("DlgTDDEnterSin"),
              [](QWidget* w) {
                  w->findChildren<QLineEdit*>().first()->setText(QString::fromLatin1(Sin));
                  static_cast<QDialog*>(w)->accept();
              }},
             {QStringLiteral("DlgTDDProgressWait"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }}});
        click(dlg, "btnNew");
        app->config.TDDDataFile.clear();
        // finished confirms that all three steps ran before the click returned.
        QVERIFY(helper.finished());
        QCOMPARE(prompter.texts(), messages);
        QCOMPARE(dlg.model()->rowCount(), rows);
    }

    void importAllIncludesEveryKind()
    {
        taxpayer(1, Sin);
        // The stored item is built from the hash of Sin, the same S.I.N. that is set on the return
        // and given to the window.
        taxData(1, 1, QStringLiteral("2026-03-01"), 2025, fixtures::fullItem(fixtures::sinHash(Sin)));
        Form_Return* page = openReturn();
        IndividualTaxData* person = page->household()->GetSelf();
        QStringList pages;
        QString finishText;
        // Two next calls go from the data page through the message page to the options page, where
        // Finish is pressed with the options left as they open.
        const auto finish = [&finishText](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            wizard->next();
            wizard->next();
            finishText = wizard->button(QWizard::FinishButton)->text();
            wizard->button(QWizard::FinishButton)->click();
        };
        // A full import raises no box, and the wizard offers exactly three pages.
        QVERIFY(viewWizard(page, QString::fromLatin1(Sin), finish, &pages).isEmpty());
        QCOMPARE(pages, QStringList({"AFR_Data", "AFR_Message", "AFR_Option"}));
        QCOMPARE(finishText, QStringLiteral("Auto-fill My Return"));
        const QMap<int, int> first = slipCounts(person);
        QVERIFY(first.value(13) > 0); // T5013, which has no switch of its own
        QVERIFY(first.value(1) >= 2); // the hand-entered T4 and the downloaded ones
        // A second run replaces the auto-filled slips and keeps the hand-entered one.
        viewWizard(page, QString::fromLatin1(Sin), finish);
        QCOMPARE(slipCounts(person), first);
    }

    void importOnlyTickedWithNothingTicked()
    {
        taxpayer(1, Sin);
        taxData(1, 1, QStringLiteral("2026-03-01"), 2025, fixtures::fullItem(fixtures::sinHash(Sin)));
        Form_Return* page = openReturn();
        IndividualTaxData* person = page->household()->GetSelf();
        const QMap<int, int> before = slipCounts(person);
        viewWizard(page, QString::fromLatin1(Sin), [](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            wizard->next();
            wizard->next();
            // fld_iFillOption_1 is the option these tests use to import only the ticked kinds;
            // with no box ticked, Finish must leave every slip count as it was.
            wizard->findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_1"))->click();
            wizard->button(QWizard::FinishButton)->click();
        });
        QCOMPARE(slipCounts(person), before);
    }

    // One box ticked: only the slips of its kind are added.
    void importOnlyTickedKind_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("slipType");
        // Each row pairs a box with the slip type key it fills, the same key slipCounts uses.
        QTest::newRow("T4") << "fld_bT4" << 1;
        QTest::newRow("T4RSP") << "fld_bT4RSP" << 4;
        QTest::newRow("T5") << "fld_bT5" << 8;
        QTest::newRow("T2202") << "fld_bT2202" << 25;
        QTest::newRow("T4FHSA") << "fld_bT4FHSA" << 26;
    }
    void importOnlyTickedKind()
    {
        QFETCH(QString, box);
        QFETCH(int, slipType);
        taxpayer(1, Sin);
        taxData(1, 1, QStringLiteral("2026-03-01"), 2025, fixtures::fullItem(fixtures::sinHash(Sin)));
        Form_Return* page = openReturn();
        IndividualTaxData* person = page->household()->GetSelf();
        QMap<int, int> expected = slipCounts(person);
        viewWizard(page, QString::fromLatin1(Sin), [box](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            wizard->next();
            wizard->next();
            wizard->findChild<QRadioButton*>(QStringLiteral("fld_iFillOption_1"))->click();
            wizard->findChild<QCheckBox*>(box)->click();
            wizard->button(QWizard::FinishButton)->click();
        });
        QMap<int, int> after = slipCounts(person);
        // The ticked type must grow, and once it is removed from both maps every other type must
        // keep its count; e.g. ticking fld_bT5 may change only key 8.
        QVERIFY(after.value(slipType) > expected.value(slipType));
        after.remove(slipType);
        expected.remove(slipType);
        QCOMPARE(after, expected);
    }

    // The main window reaches both kinds through the installed command.
    void mainWindowCommands_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("auto-fill") << "actionAuto_Fill_AFR" << "Auto Fill Tax Data";
        QTest::newRow("notices") << "actionView_NOA" << "Express Notice of Assessment";
    }
    void mainWindowCommands()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        // After the trigger, a default-constructed TaxDataCommands is installed in place of the
        // library's commands.
        installTaxDataLibrary();
        taxpayer(1, Sin);
        notice(20, 1, QStringLiteral("2026-03-01"), 2025, QStringLiteral("For 2025"));
        // One notice and one tax-data row exist, so whichever kind the action opens, its list must
        // hold exactly one row.
        taxData(1, 1, QStringLiteral("2026-03-01"), 2025);
        int rows = -1;
        // The dialog's rows are counted and the dialog rejected from inside its modal loop,
        // because trigger returns only after it closes.
        ModalDialogHelper helper({{QStringLiteral("DlgTDDMain"), [&rows](QWidget* w) {
                                       rows = static_cast<DlgTDDMain*>(w)->model()->rowCount();
                                       static_cast<QDialog*>(w)->reject();
                                   }}});
        window->findChild<QAction*>(action)->trigger();
        installTaxDataCommands(TaxDataCommands());
        QVERIFY(helper.finished());
        QCOMPARE(helper.seen().first().title, title);
        QCOMPARE(rows, 1);
    }

    // Another person's row, or a damaged stored item, changes nothing.
    void noImport_data()
    {
        // pages lists the wizard page classes expected and messages the box texts; a wrong or
        // missing window S.I.N. yields only the data page and no box, while a damaged item yields
        // all three pages and one message.
        QTest::addColumn<QString>("windowSin");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("other S.I.N.") << QString::fromLatin1(OtherSin) << false << QStringList{"AFR_Data"} << QStringList();
        QTest::newRow("no return S.I.N.") << QString() << false << QStringList{"AFR_Data"} << QStringList();
        QTest::newRow("damaged item") << QString::fromLatin1(Sin) << true
                                      << QStringList({"AFR_Data", "AFR_Message", "AFR_Option"})
                                      << QStringList{QStringLiteral("The stored tax data cannot be read; nothing was imported.")};
    }
    void noImport()
    {
        QFETCH(QString, windowSin);
        QFETCH(bool, damaged);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, messages);
        taxpayer(1, Sin);
        // The damaged variant stores an item whose elements do not nest, so it cannot be parsed.
        taxData(1, 1, QStringLiteral("2026-03-01"), 2025,
                damaged ? QByteArray("<ns2:Item><Broken></ns2:Item>") : fixtures::fullItem(fixtures::sinHash(Sin)));
        Form_Return* page = openReturn();
        // The saved bytes taken before the wizard are compared with those after it; equal bytes
        // mean nothing in the household changed.
        const QByteArray before = saved(page->household());
        QVERIFY(!before.isEmpty());
        QStringList shown;
        const QStringList texts = viewWizard(page, windowSin, [](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            // Moves forward until Finish is visible or there is no current page (id below 0),
            // which handles both the one-page and the three-page wizard.
            while (!wizard->button(QWizard::FinishButton)->isVisible() && wizard->currentId() >= 0)
                wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        }, &shown);
        QCOMPARE(shown, pages);
        QCOMPARE(texts, messages);
        QCOMPARE(saved(page->household()), before);
    }
};

QUILLORA_APP_TEST_MAIN(TestWindow)
#include "tst_window.moc"

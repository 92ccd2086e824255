/*
 * Qt Test cases that drive the application's main window and its return pages: each case builds a
 * household with the fixture builder, opens it in a return tab, then acts on widgets it finds by
 * object name and compares the results. initTestCase makes one shown MainWindow that every case
 * shares. cleanup closes every open return after each case, so each one starts with none open and
 * its returns are numbered from 1. The cases cover recalculation after an edit, showing form
 * pages, the folder tree's selection and in-place rebuild, person switching, the windows menu,
 * pane widths, font size, delegate painting, tool tips and the quick help page.
 */
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include "ActionShowReturn.h"
#include "AppGlobals.h"
#include "AppTestEnv.h"
#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "DoubleLineEdit.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "ScrollTaxForm.h"
#include "TabWndApp.h"
#include "TaxFormEntry.h"
#include "TreeItem.h"
#include "TreeViewDelegate.h"
#include "TypeTables.h"

namespace {
// Slip type codes passed to the fixture builder's slip() and compared with GetSlipName; kT5 is
// used only in couple().
const int kT4 = 1;
const int kT5 = 8;

// Builds a one-person household with a single T4 slip and calculates it, so the result texts are
// filled before a page opens it.
FamilyTaxData* singleWithT4()
{
    FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Dana"), QStringLiteral("Smith")).slip(kT4).build();
    h->CalculateReturns();
    return h;
}

// Builds a taxpayer with a T4 (box 14 at 52000) and a T5, and a spouse with one T4 (box 14 at
// 31000), then calculates both returns.
FamilyTaxData* couple()
{
    FamilyTaxData* h = ReturnFixtureBuilder(9)
                           .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                           .slip(kT4)
                           .amount(14, 52000)
                           .slip(kT5)
                           .spouse(9)
                           .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
                           .slip(kT4)
                           .amount(14, 31000)
                           .build();
    h->CalculateReturns();
    return h;
}

// Casts a child to TreeItem so the test can reach the entry the tree item points to.
TreeItem* childOf(TreeItem* node, int i)
{
    return static_cast<TreeItem*>(node->child(i));
}

QStringList captions(TreeItem* node)
{
    QStringList out;
    for (int i = 0; i < node->childCount(); ++i)
        out << node->child(i)->text(0);
    return out;
}

// Collects the child item pointers so the tests can check that a rebuild reuses the same objects
// rather than new ones with equal text.
QList<QTreeWidgetItem*> items(TreeItem* node)
{
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < node->childCount(); ++i)
        out << node->child(i);
    return out;
}

// Adds a form of a type the forms library makes to the current person.
TaxFormEntry* addForm(FamilyTaxData* h, int type)
{
    return h->AddForm(type, 0, true, 0, false);
}
} // namespace

class TestWorkspace : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    // The single main window that every case opens its returns in; it is deleted in
    // cleanupTestCase.
    MainWindow* window = nullptr;

    // Opens the household in a new return tab of the shared window and returns that page.
    Form_Return* open(FamilyTaxData* h)
    {
        return window->openReturnTab(nullptr, h);
    }
    // Closes every open return without questions.
    void closeAll()
    {
        // Answers Yes to any question the close raises, so unsaved returns close without blocking
        // the loop.
        ScriptedPrompter prompter;
        prompter.fallbackButton = QMessageBox::Yes;
        while (window->openReturnCount() > 0) {
            Form_Return* page = window->findChild<Form_Return*>();
            QVERIFY(page);
            window->findChild<QAction*>(QStringLiteral(""));
            // Triggering the return's windows-menu action makes it the current return, which
            // actionCloseReturn then closes.
            ActionShowReturn* entry = page->windowAction();
            entry->trigger();
            window->actionCloseReturn();
            // Flushes deferred deletions so the closed page is gone before the next findChild;
            // without this the loop could find the same closing page again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Looks up a widget of type T on the page by its object name; it yields null if no such child
    // exists.
    template <typename T>
    T* child(Form_Return* page, const char* name)
    {
        return page->findChild<T*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        app->config.MODEDEBUG = true; // no new-version question
        QCOMPARE(app->init(), 0);
        app->config.MODEDEBUG = true;
        // A light background colour; darkFlag changes it for one page and sets it back to this
        // value.
        app->config.BKColor = QStringLiteral("#d0f1ff");
        window = new MainWindow(app, nullptr);
        app->setMainWindow(window);
        window->resize(1200, 700);
        window->show();
        // Pane widths only exist once the window is shown, which the splitter cases need.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    void cleanupTestCase()
    {
        closeAll();
        delete window;
    }
    void cleanup() { closeAll(); }

    // An ended edit of T4 box 14 recalculates the household and refreshes
    // the result lines, the status text and the T1's pages.
    void editRecalculates()
    {
        Form_Return* page = open(singleWithT4());
        FolderView* tree = page->folderView();
        tree->setCurrentItem(tree->slipsNode()->child(0));
        QCOMPARE(page->shownObject()->getKind(), int(CTaxData_Form::KindSlip));
        auto* box14 = page->findChild<DoubleLineEdit*>(QStringLiteral("fld_14"));
        QVERIFY(box14);
        // Makes the tab that holds box 14 current; the field's third ancestor is taken to be that
        // tab's page, so the field is visible and can take focus and key input.
        page->findChild<QTabWidget*>(QStringLiteral("tabForm"))->setCurrentWidget(
            qobject_cast<QWidget*>(box14->parentWidget()->parentWidget()->parentWidget()));
        box14->setFocus();
        box14->selectAll();
        QTest::keyClicks(box14, QStringLiteral("50000"));
        // Tab moves focus away and ends the edit, which is what starts the recalculation.
        QTest::keyClick(box14, Qt::Key_Tab);

        // A second household built with 50000 in box 14 gives the texts the page should now show.
        std::unique_ptr<FamilyTaxData> expected(
            ReturnFixtureBuilder(9).name(QStringLiteral("Dana"), QStringLiteral("Smith")).slip(kT4).amount(14, 50000).build());
        expected->CalculateReturns();
        QString self, spouse, family;
        expected->GetBalanceTexts(self, spouse, family);
        QCOMPARE(child<QLabel>(page, "lblResultLine1")->text(), self);
        QVERIFY(self.contains(QStringLiteral("[Bal. Due: ")) || self.contains(QStringLiteral("[Refund: ")));
        QCOMPARE(window->statusTextLabel()->text(), QString(page->household()->GetPersonSummary(0)));
        QCOMPARE(window->statusTextLabel()->text(), QString(expected->GetPersonSummary(0)));

        // The T1's "Total income" tab shows the employment income.
        tree->setCurrentItem(tree->formsNode()->child(0));
        QCOMPARE(page->shownObject()->getFormType(), quint16(1));
        auto* tabs = child<QTabWidget>(page, "tabForm");
        int incomeTab = -1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Total income"))
                incomeTab = i;
        QVERIFY(incomeTab >= 0);
        auto* line = tabs->widget(incomeTab)->findChild<DoubleLineEdit*>(QStringLiteral("fld_10100"));
        QVERIFY(line);
        // The field shows thousands separators, so commas are removed before the C-locale parse;
        // for example "50,000" becomes 50000.
        QCOMPARE(QLocale::c().toDouble(line->text().remove(QLatin1Char(','))), 50000.0);
    }

    // Checks the showForm results the page gives: 0 for a null object, 0 and the same tab widgets
    // for an object already shown, the tab count with new widgets when the index is -1, and -1 for
    // an object with no pages.
    void showForm()
    {
        Form_Return* page = open(singleWithT4());
        CTaxData_Form* t1 = page->shownObject();
        QVERIFY(t1);
        auto* tabs = child<QTabWidget>(page, "tabForm");
        const int count = tabs->count();
        QVERIFY(count >= 5);
        QList<QWidget*> before;
        for (int i = 0; i < count; ++i)
            before << tabs->widget(i);
        QCOMPARE(page->showForm(0, nullptr), 0);
        QCOMPARE(page->showForm(0, t1), 0);
        QCOMPARE(tabs->widget(0), before[0]);
        QCOMPARE(page->showForm(-1, t1), count);
        // A new first widget shows that the -1 call rebuilt the pages, whereas the repeated call
        // with index 0 kept them.
        QVERIFY(tabs->widget(0) != before[0]);

        // An object without pages leaves no tab and no caption.
        CTaxData_Form empty;
        QCOMPARE(page->showForm(0, &empty), -1);
        QCOMPARE(tabs->count(), 0);
        QCOMPARE(child<QLabel>(page, "lblFormDesc")->text(), QString());
        page->closePagesAndForget();
    }

    // Closing the pages for good forgets the shown object: a font change
    // rebuilds nothing, and the same object can be shown again.
    void forgetShownObject()
    {
        Form_Return* page = open(singleWithT4());
        CTaxData_Form* t1 = page->shownObject();
        auto* tabs = child<QTabWidget>(page, "tabForm");
        const int count = tabs->count();
        page->closePagesAndForget();
        QVERIFY(!page->shownObject());
        page->setFontSize(page->fontSize() + 2);
        QCOMPARE(tabs->count(), 0);
        // The object is no longer remembered as shown, so showing it again builds all its tabs and
        // returns their count.
        QCOMPARE(page->showForm(0, t1), count);
    }

    // A bare household made without the builder has no T1, so the page opens with no form tabs and
    // nothing shown.
    void householdWithoutT1()
    {
        auto* h = new FamilyTaxData(0);
        Form_Return* page = open(h);
        QCOMPARE(child<QTabWidget>(page, "tabForm")->count(), 0);
        QVERIFY(!page->shownObject());
    }

    // A pass that adds a form appends a tree item and keeps the others.
    void recalculationKeepsTreeItems()
    {
        Form_Return* page = open(singleWithT4());
        FolderView* tree = page->folderView();
        const QList<QTreeWidgetItem*> before = items(tree->formsNode());
        QSignalSpy selection(tree->selectionModel(), &QItemSelectionModel::selectionChanged);
        // A pass over an unchanged household must keep every item object and emit no selection
        // change.
        page->onSignalCalc(nullptr, nullptr);
        QCOMPARE(items(tree->formsNode()), before);
        QCOMPARE(selection.count(), 0);

        // Schedule 11 without its provincial counterpart: the pass adds the
        // counterpart, so the forms branch is rebuilt in place; the old
        // items stay, the new entries are appended.
        QVERIFY(addForm(page->household(), 11));
        page->onSignalCalc(nullptr, nullptr);
        const QList<QTreeWidgetItem*> after = items(tree->formsNode());
        int shown = 0;
        // The test expects the tree to list every form of the person except those of types 93, 159
        // and 165.
        for (TaxFormEntry* e : page->household()->GetCurrentPerson()->forms)
            shown += e->type != 93 && e->type != 159 && e->type != 165;
        QCOMPARE(after.size(), shown);
        // At least two more: the added schedule and the counterpart the pass adds.
        QVERIFY(after.size() >= before.size() + 2);
        // The old items keep their places at the top; the new ones come after them.
        QCOMPARE(after.mid(0, before.size()), before);
        QCOMPARE(selection.count(), 0);
    }

    void selectionQuery()
    {
        Form_Return* page = open(couple());
        FolderView* tree = page->folderView();
        struct Row
        {
            QTreeWidgetItem* item;
            int kind;
            int type;
        };
        // Adds a note with id 4 and refills the notes branch, so the note row below has an item to
        // select.
        page->household()->AddNote(4);
        tree->populateNotes();
        // Each row gives an item and the kind and type getSelection should report for it: 0 for a
        // form, 1 for a slip, 3 for a note, 99 for the Result node with type 93, and -1 with type
        // 0 for the branch nodes and for no selection.
        const Row rows[] = {
            {tree->formsNode()->child(0), 0, 1},
            {tree->slipsNode()->child(0), 1, kT4},
            {tree->notesNode()->child(0), 3, 0},
            {tree->resultNode(), 99, 93},
            {tree->startNode(), -1, 0},
            {tree->formsNode(), -1, 0},
            {nullptr, -1, 0},
        };
        for (const Row& r : rows) {
            tree->setCurrentItem(r.item);
            // Setting a null current item need not clear the selection, so it is cleared
            // explicitly.
            if (!r.item)
                tree->clearSelection();
            // Starting at 7 shows that getSelection writes kind and type even when nothing is
            // selected.
            int kind = 7, type = 7, id = 7;
            void* entry = tree->getSelection(kind, type, id);
            QCOMPARE(kind, r.kind);
            QCOMPARE(type, r.type);
            // An entry is returned only for rows with a real kind; branch nodes and no selection
            // give null.
            QCOMPARE(entry != nullptr, r.kind != -1);
            if (r.kind == 3)
                QCOMPARE(id, 4);
        }
        // The Result node shows form 93.
        tree->setCurrentItem(tree->resultNode());
        QCOMPARE(page->shownObject()->getFormType(), quint16(93));
    }

    void selectItemFallbacks()
    {
        Form_Return* page = open(couple());
        FolderView* tree = page->folderView();
        auto* firstForm = tree->formsNode()->child(0);
        const int slipId = static_cast<TaxFormEntry*>(childOf(tree->slipsNode(), 1)->entry())->id;
        // Kind 1 with an existing slip id selects that slip's item.
        tree->selectItem(1, slipId);
        QCOMPARE(tree->currentItem(), tree->slipsNode()->child(1));
        // An unknown note id, the Result kind 99, kind -1 and an unknown slip id each fall back to
        // the first form item.
        for (const auto& kindId : {qMakePair(3, 12345), qMakePair(99, 0), qMakePair(-1, 0), qMakePair(1, 99999)}) {
            // The start node is made current first, so the fallback can be seen as a change of
            // current item.
            tree->setCurrentItem(tree->startNode());
            tree->selectItem(kindId.first, kindId.second);
            QCOMPARE(tree->currentItem(), firstForm);
        }
        // An empty forms branch leaves no item current.
        tree->clearForms();
        tree->selectItem(0, 0);
        QVERIFY(!tree->currentItem());
    }

    // The in-place rebuild reuses items from the top.
    void rebuildInPlace()
    {
        Form_Return* page = open(singleWithT4());
        FolderView* tree = page->folderView();
        IndividualTaxData* person = page->household()->GetCurrentPerson();
        // Counts the forms already present, such as the T1, so the sizes below are relative to it.
        const int base = tree->formsNode()->childCount();
        QVERIFY(base >= 1);
        addForm(page->household(), 7);
        addForm(page->household(), 9);
        tree->populateForms();
        const QList<QTreeWidgetItem*> three = items(tree->formsNode());
        QCOMPARE(three.size(), base + 2);
        addForm(page->household(), 11);
        addForm(page->household(), 12);
        tree->populateForms();
        const QList<QTreeWidgetItem*> five = items(tree->formsNode());
        QCOMPARE(five.size(), base + 4);
        // Growing from base+2 to base+4 items keeps the first base+2 objects in their places.
        QCOMPARE(five.mid(0, three.size()), three);
        // Shrink: the surplus items are taken out, the first ones stay.
        for (int type : {12, 11, 9, 7})
            page->household()->RemoveForm(page->household()->GetForm(type), true, false);
        tree->populateForms();
        // Shrinking takes out the surplus items at the end and keeps the first base objects.
        QCOMPARE(items(tree->formsNode()), five.mid(0, base));
        Q_UNUSED(person);
    }

    // An entry inserted at the top: the selected item follows the shown form.
    void insertAtTopKeepsShownFormSelected()
    {
        Form_Return* page = open(singleWithT4());
        FolderView* tree = page->folderView();
        addForm(page->household(), 7);
        tree->populateForms();
        // The schedule just added is the last child, since the in-place rebuild appends new
        // entries.
        QTreeWidgetItem* schedule = tree->formsNode()->child(tree->formsNode()->childCount() - 1);
        tree->setCurrentItem(schedule);
        CTaxData_Form* shown = page->shownObject();
        QCOMPARE(shown->getFormType(), quint16(7));
        // Put a new entry in front of every other one.
        IndividualTaxData* person = page->household()->GetCurrentPerson();
        TaxFormEntry* added = addForm(page->household(), 9);
        QList<TaxFormEntry*>& forms = person->forms;
        // Moving the new entry to the front shifts every other form down by one place.
        forms.removeOne(added);
        forms.prepend(added);
        // Reusing items by position would now put the selection on the wrong entry; the checks
        // below expect the selected item to follow the shown form object.
        page->updateFolderView(true, false);
        int kind = -1, type = 0, id = 0;
        auto* entry = static_cast<TaxFormEntry*>(tree->getSelection(kind, type, id));
        QCOMPARE(kind, 0);
        QCOMPARE(entry->object, shown);
        QCOMPARE(page->shownObject(), shown);
    }

    void slipCaptions()
    {
        FamilyTaxData* h = couple();
        IndividualTaxData* self = h->GetSelf();
        // This household is never opened in a page, so the test clears and deletes it itself at
        // the end.
        TaxFormEntry* t4 = self->slips.first();
        CString caption;
        getSlipCaption(true, t4, caption);
        QCOMPARE(QString(caption), GetSlipName(kT4));
        // A non-zero shareLink adds the "S-" prefix when the first argument is true; with false
        // the plain slip name comes back.
        t4->shareLink = 5;
        getSlipCaption(true, t4, caption);
        QCOMPARE(QString(caption), QStringLiteral("S-") + GetSlipName(kT4));
        getSlipCaption(false, t4, caption);
        QCOMPARE(QString(caption), GetSlipName(kT4));
        t4->shareLink = 0;
        // With the downloaded flag and no share link the caption becomes the slip name, " - ", the
        // object's own caption and " by AFR".
        t4->object->setFlags(CTaxData_Form::FlagDownloaded);
        getSlipCaption(false, t4, caption);
        const QString own = t4->object->GetCaption();
        QCOMPARE(QString(caption), GetSlipName(kT4) + QStringLiteral(" - ") + own + QStringLiteral(" by AFR"));
        if (own.isEmpty())
            QVERIFY(QString(caption).endsWith(QStringLiteral(" -  by AFR")));
        h->Clear();
        delete h;
    }

    // Switching persons keeps each person's tree position.
    void personSwitch()
    {
        Form_Return* page = open(couple());
        FolderView* tree = page->folderView();
        auto* combo = child<QComboBox>(page, "comboBox");
        QCOMPARE(combo->count(), 2);
        tree->setCurrentItem(tree->slipsNode()->child(1));
        const void* slip = childOf(tree->slipsNode(), 1)->entry();
        // Choosing the person already current changes nothing, so the selected slip stays current.
        combo->setCurrentIndex(0); // the current person: nothing
        QCOMPARE(tree->currentItem(), tree->slipsNode()->child(1));
        combo->setCurrentIndex(1);
        // The household reports -1 for the spouse and -2 for the taxpayer, as the checks here and
        // below show.
        QCOMPARE(page->household()->GetCurrentPersonIndex(), -1);
        // The spouse has one slip, so the slips branch now holds a single item.
        QCOMPARE(tree->slipsNode()->childCount(), 1);
        combo->setCurrentIndex(0);
        QCOMPARE(page->household()->GetCurrentPersonIndex(), -2);
        // Switching back restores the taxpayer's stored tree position, the second slip, and shows
        // it as a slip.
        QCOMPARE(tree->selectedItem()->entry(), slip);
        QCOMPARE(page->shownObject()->getKind(), int(CTaxData_Form::KindSlip));
    }

    // A return last shown on the spouse opens on the spouse's stored item.
    void opensOnStoredSpouse()
    {
        FamilyTaxData* h = couple();
        const int spouseSlip = h->GetSpouse()->slips.first()->id;
        // Stores kind 1 (slip) for both persons: the taxpayer's last slip and the spouse's first
        // slip.
        h->viewState.SetViewState(0, 1, h->GetSelf()->slips.last()->id);
        h->viewState.SetViewState(1, 1, spouseSlip);
        Form_Return* page = open(h);
        QCOMPARE(page->household()->GetCurrentPersonIndex(), -1);
        QCOMPARE(child<QComboBox>(page, "comboBox")->currentIndex(), 1);
        // The constructor's selection shows the T1; the switch back restores
        // the taxpayer's stored slip, which the combo fill did not overwrite.
        int kind = -1, id = 0;
        // Passing false reads the taxpayer's stored state, which must still name the taxpayer's
        // last slip.
        page->household()->viewState.GetViewStateOf(false, kind, id);
        QCOMPARE(kind, 1);
        QCOMPARE(id, page->household()->GetSelf()->slips.last()->id);
        child<QComboBox>(page, "comboBox")->setCurrentIndex(0);
        int k = -1, t = 0, i = 0;
        page->folderView()->getSelection(k, t, i);
        QCOMPARE(k, 1);
        QCOMPARE(i, id);
    }

    void windowsMenu()
    {
        Form_Return* first = open(singleWithT4());
        // A return with no file name is captioned "Untitled (unsaved)" and numbered by its
        // position among the open returns.
        QCOMPARE(first->windowAction()->text(), QStringLiteral("Return 1 - Untitled (unsaved)"));
        QCOMPARE(first->addToHistory(), 99);
        QCOMPARE(window->windowTitle(), appTitle + QStringLiteral(" - Untitled (unsaved)"));
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionSave_Return"))->isEnabled());
        app->loadRecentFiles(QString());
        const int rows = app->recentReturns.rowCount();
        Form_Return* second = open(couple());
        // Opening an unsaved return adds nothing to the recent files list.
        QCOMPARE(app->loadRecentFiles(QString())->rowCount(), rows);
        QMenu* windows = window->findChild<QMenu*>(QStringLiteral("menuWindows"));
        QStringList texts;
        for (QAction* a : windows->actions())
            texts << a->text();
        // The windows menu lists Welcome first and then the returns in the order they were opened.
        QCOMPARE(texts, (QStringList{"Welcome", "Return 1 - Untitled (unsaved)", "Return 2 - Untitled (unsaved)"}));
        {
            ScriptedPrompter prompter;
            // With two returns open the window refuses another and shows exactly one message.
            QVERIFY(!window->canOpenReturn());
            QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Maximum number of returns are opened already. "
                                                                  "Please click 'Close' button on top to close a "
                                                                  "return first!")});
        }
        // The Welcome page leaves no current return, clears the status text and disables Save;
        // triggering a return's action brings all three back.
        window->findChild<QAction*>(QStringLiteral("actionWelcome"))->trigger();
        QVERIFY(!window->currentReturn());
        QCOMPARE(window->statusTextLabel()->text(), QString());
        QVERIFY(!window->findChild<QAction*>(QStringLiteral("actionSave_Return"))->isEnabled());
        first->windowAction()->trigger();
        QCOMPARE(window->currentReturn(), first);
        QVERIFY(window->findChild<QAction*>(QStringLiteral("actionSave_Return"))->isEnabled());
        QCOMPARE(window->statusTextLabel()->text(), QString(first->household()->GetPersonSummary(0)));
        Q_UNUSED(second);
    }

    void darkFlag_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << "#d0f1ff" << false;
        QTest::newRow("dark") << "#202020" << true;
        // An empty string and an unparsable colour are both treated as not dark.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("invalid") << "zzz" << false;
    }
    void darkFlag()
    {
        QFETCH(QString, colour);
        QFETCH(bool, dark);
        QCOMPARE(Form_Return::isDarkColour(colour), dark);
        // Only the empty row goes on to open a page with that background.
        if (!colour.isEmpty())
            return;
        app->config.BKColor = colour;
        Form_Return* page = open(singleWithT4());
        // The background is restored at once, so later cases see the light colour.
        app->config.BKColor = QStringLiteral("#d0f1ff");
        QVERIFY(child<QTabWidget>(page, "tabForm")->styleSheet().contains(QStringLiteral("background: #FFFFFF;")));
    }

    void paneWidths_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        // Each row gives the requested left width, the total and the expected left width: 5 of 600
        // gives 270, 5 of 200 gives 1, 800 of 600 gives 270, and 300 of 600 keeps 300.
        QTest::newRow("5 of 600") << 600 << 5 << 270;
        QTest::newRow("5 of 200") << 200 << 5 << 1;
        QTest::newRow("800 of 600") << 600 << 800 << 270;
        QTest::newRow("300 of 600") << 600 << 300 << 300;
    }
    void paneWidths()
    {
        QFETCH(int, total);
        QFETCH(int, width);
        QFETCH(int, left);
        QCOMPARE(Form_Return::paneWidths(width, total), (QList<int>{left, total - left}));
    }

    void toggleTreePane()
    {
        // Toggling an open pane collapses it to 1 pixel, for example 270 of 1000 gives {1, 999}; a
        // collapsed pane reopens to 270, or to 30 when the total is only 200.
        QCOMPARE(Form_Return::toggledPaneWidths(270, 1000), (QList<int>{1, 999}));
        QCOMPARE(Form_Return::toggledPaneWidths(1, 1000), (QList<int>{270, 730}));
        QCOMPARE(Form_Return::toggledPaneWidths(1, 200), (QList<int>{30, 170}));

        // On the real splitter: collapse, then back to 270.
        Form_Return* page = open(singleWithT4());
        auto* split = child<QSplitter>(page, "splitter");
        page->setSplitterWidth(270);
        // The total is read before toggling so the restored sizes can be checked against it.
        const int total = split->sizes()[0] + split->sizes()[1];
        QCOMPARE(split->sizes()[0], 270);
        // The return value tells whether the tree pane is open after the toggle.
        QCOMPARE(page->toggleTreePane(), false);
        QVERIFY(split->sizes()[0] <= 10); // the frame's minimum holds a collapsed pane
        QCOMPARE(page->toggleTreePane(), true);
        QCOMPARE(split->sizes(), (QList<int>{270, total - 270}));
    }

    // Never shown: the panes have no width, nothing is shared out.
    void unshownPanesAreLeftAlone()
    {
        // The page is built directly and never shown, so its splitter has no real sizes.
        Form_Return page(nullptr, singleWithT4(), window, nullptr, 1, 12);
        auto* split = page.findChild<QSplitter*>(QStringLiteral("splitter"));
        const QList<int> before = split->sizes();
        // With no width to share out, setSplitterWidth returns 1 and leaves the sizes as they
        // were.
        QCOMPARE(page.setSplitterWidth(5), 1);
        QCOMPARE(page.toggleTreePane(), false);
        QCOMPARE(split->sizes(), before);
        for (int size : split->sizes())
            QVERIFY(size >= 0);
    }

    void fontSize()
    {
        Form_Return* page = open(singleWithT4());
        auto* tabs = child<QTabWidget>(page, "tabForm");
        QWidget* first = tabs->widget(0);
        // Setting the current size again keeps the existing pages.
        page->setFontSize(page->fontSize());
        QCOMPARE(tabs->widget(0), first);
        page->setFontSize(4); // refused
        QCOMPARE(tabs->widget(0), first);
        // A real change rebuilds the pages, and the new content widget's style sheet carries the
        // new point size.
        page->setFontSize(page->fontSize() + 2);
        QVERIFY(tabs->widget(0) != first);
        QVERIFY(static_cast<ScrollTaxForm*>(tabs->widget(0))
                    ->getCtntWgt()
                    ->styleSheet()
                    .contains(QStringLiteral("font-size: %1pt").arg(page->fontSize())));
    }

    // A selected item gets the blue line at its left edge and no stock
    // highlight.
    void delegatePaintsSelection()
    {
        QTreeWidget tree;
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Tax Forms")}));
        TreeViewDelegate delegate;
        QStyleOptionViewItem option;
        option.initFrom(&tree);
        option.rect = QRect(0, 0, 120, 22);
        option.state |= QStyle::State_Selected | QStyle::State_Enabled;
        option.palette.setColor(QPalette::Base, Qt::white);
        // A red highlight colour makes any stock selection painting detectable in the image.
        option.palette.setColor(QPalette::Highlight, Qt::red);
        QImage image(120, 22, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            delegate.paint(&p, option, tree.model()->index(0, 0));
        }
        // The pixel at x=2 lies in the line drawn at the item's left edge.
        const QColor edge = image.pixelColor(2, 11);
        QCOMPARE(edge, QColor(0, 120, 212));
        const QColor inside = image.pixelColor(100, 11);
        // Inside the item the pixel stays close to the white base.
        QVERIFY2(inside.red() > 200 && inside.blue() > 200, qPrintable(inside.name()));
        // No pixel of the middle row may be the red highlight.
        for (int x = 0; x < 120; ++x)
            QVERIFY(image.pixelColor(x, 11) != QColor(Qt::red));
    }

    void treeToolTips()
    {
        FamilyTaxData* h = singleWithT4();
        Form_Return* page = open(h);
        FolderView* tree = page->folderView();
        auto* split = child<QSplitter>(page, "splitter");
        // A 120-pixel tree pane is too narrow for the long caption, so its text is cut off.
        split->setSizes({120, 880});
        QTreeWidgetItem* item = tree->formsNode()->child(0);
        item->setText(0, QStringLiteral("A caption far too long to fit in the narrow tree pane at all"));
        QTreeWidgetItem* shortItem = tree->startNode();
        const QRect longRect = tree->visualItemRect(item);
        QHelpEvent cut(QEvent::ToolTip, longRect.center(), tree->viewport()->mapToGlobal(longRect.center()));
        QVERIFY(QCoreApplication::sendEvent(tree->viewport(), &cut));
        // QTRY waits for the tool tip, which must show the full caption of the cut item.
        QTRY_COMPARE(QToolTip::text(), item->text(0));
        const QRect shortRect = tree->visualItemRect(shortItem);
        QHelpEvent fits(QEvent::ToolTip, shortRect.center(), tree->viewport()->mapToGlobal(shortRect.center()));
        QCoreApplication::sendEvent(tree->viewport(), &fits);
        // The start node's caption fits, so hovering over it must leave no tool tip visible.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void quickHelp()
    {
        Form_Return* page = open(singleWithT4());
        FolderView* tree = page->folderView();
        // Selecting the forms branch node instead of a form shows the quick help page and no form.
        tree->setCurrentItem(tree->formsNode());
        auto* tabs = child<QTabWidget>(page, "tabForm");
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Quick Help"));
        QVERIFY(!page->shownObject());
        auto* browser = tabs->widget(0)->findChild<QTextBrowser*>();
        QVERIFY(browser);
        const QString expected =
            QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../help/qlor_form.html"));
        QCOMPARE(browser->source(), QUrl::fromLocalFile(expected));
        QVERIFY(browser->source().isLocalFile());
        // The page must actually load, not only point at the file.
        QVERIFY(!browser->toPlainText().isEmpty());
    }
};

QUILLORA_APP_TEST_MAIN(TestWorkspace)
#include "test_workspace.moc"

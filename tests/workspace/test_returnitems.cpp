/*
 * Qt Test suite that drives a return tab of the main window through its QActions, page buttons and
 * posted custom events, then checks the household data, the folder tree and the prompts shown. The
 * fixtures single() and couple() build households, and each test opens one with open(). cleanup()
 * closes every return after each test, so each test starts with no tab open. ScriptedPrompter
 * collects the prompted texts in records and texts() and answers with the button set by
 * answerButton. ModalDialogHelper runs its callback on the next modal dialog; when a short wait is
 * given, a later qWait that is slightly longer plus !ran() shows that no dialog appeared.
 */
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "ActionShowReturn.h"
#include "AddTaxFormDlg.h"
#include "AppGlobals.h"
#include "AppTestEnv.h"
#include "BaseTaxPage.h"
#include "CReturnSettings.h"
#include "CT1ComboBox.h"
#include "CTaxData_Form.h"
#include "DlgChangeFormOrder.h"
#include "DlgValidationMsgs.h"
#include "EventForwardEdit.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxFormEntry.h"
#include "TaxNoteEntry.h"
#include "TreeItem.h"
#include "TypeTables.h"
#include "WorkspaceHooks.h"
#include "WorkspaceTestSupport.h"

#include <validation/ValidationMsgStruct.h>

namespace {
// Expected prompt texts used by several tests. They are compared verbatim, so any change to the
// application's wording must be made here too.
const QString kNotCoupled = QStringLiteral("Sharing tax form/slip can only be processed in a coupled return file.");
const QString kShared =
    QStringLiteral("Tax form/slip is shared to spouse's return, make sure shared tax forms are claimed properly.");
const QString kMandatory =
    QStringLiteral("This tax form can NOT be removed, because it's mandatory or necessary for other tax slips/forms.");

using T1 = TaxData_T1New;

// One-person household with a single T4 slip carrying 42000 in box 14. CalculateReturns runs
// before the tab opens so derived amounts are current.
FamilyTaxData* single()
{
    FamilyTaxData* h = ReturnFixtureBuilder(9)
                           .name(QStringLiteral("Dana"), QStringLiteral("Smith"))
                           .slip(SLIP_T4)
                           .amount(14, 42000)
                           .build();
    h->CalculateReturns();
    return h;
}

// Coupled household. The taxpayer holds a T4, a T5 and Schedule 9, which the sharing and removing
// tests need; the spouse holds one T4.
FamilyTaxData* couple()
{
    FamilyTaxData* h = ReturnFixtureBuilder(9)
                           .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                           .slip(SLIP_T4)
                           .amount(14, 52000)
                           .slip(SLIP_T5)
                           .form(FORM_SCH9)
                           .spouse(9)
                           .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
                           .slip(SLIP_T4)
                           .amount(14, 31000)
                           .build();
    // The SINs are set after build(); deCouple expects these exact values back for whichever
    // person is kept.
    h->GetSelf()->GetT1()->SetText(T1::SIN, QStringLiteral("046454286"));
    h->GetSpouse()->GetT1()->SetText(T1::SIN, QStringLiteral("000000042"));
    h->CalculateReturns();
    return h;
}

// The person's first slip of the type.
CTaxData_Form* slipOf(IndividualTaxData* person, int slipType)
{
    QList<TaxFormEntry*> entries;
    person->GetSlipEntriesOfType(slipType, entries);
    // Returns null when the person has no slip of that type, and select() then records a failure.
    return entries.isEmpty() ? nullptr : entries.first()->object;
}

// The tree item of the current person's entry (forms or slips branch).
TreeItem* itemOf(TreeItem* node, const CTaxData_Form* object)
{
    // Only direct children of the given branch are scanned, so callers must pass slipsNode() for
    // slips and formsNode() for forms. A null result is how removal tests prove that an item is
    // gone.
    for (int i = 0; i < node->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(node->child(i));
        // Every child's entry is cast to TaxFormEntry; a null entry is skipped by the check below.
        auto* entry = static_cast<TaxFormEntry*>(item->entry());
        if (entry && entry->object == object)
            return item;
    }
    return nullptr;
}

// Item texts in row order, so a whole dialog's output can be compared against one list.
QStringList listLines(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Allocates on the heap; the caller owns the list and releases it with
// ValidationMsgStruct::FreeList.
ValidationMsgStruct* group(int kind, int type, const QStringList& texts)
{
    return new ValidationMsgStruct{kind, type, texts};
}

// Produces "problem 1" up to "problem n"; n = 0 gives an empty list.
QStringList numbered(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("problem %1").arg(i);
    return out;
}
} // namespace

// One main window is shared by all test functions; each test opens its own return tab, and
// cleanup() closes it.
class TestReturnItems : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;

    // Looks the action up by object name and returns null if none exists; only addSlipCommands
    // checks the result before triggering.
    QAction* action(const char* name) { return window->findChild<QAction*>(QLatin1String(name)); }
    // Opens the household in a new return tab of the shared window and returns that tab's page.
    Form_Return* open(FamilyTaxData* h) { return window->openReturnTab(nullptr, h); }
    FolderView* tree(Form_Return* page) { return page->folderView(); }
    // The entry of a field on the pages in view.
    QLineEdit* fieldEdit(Form_Return* page, int id)
    {
        // Searches each built page for a line edit named "fld_<id>" and returns the first match;
        // null when the field is not on the pages being shown.
        for (BaseTaxPage* p : page->pages())
            if (auto* edit = p->findChild<QLineEdit*>(QStringLiteral("fld_%1").arg(id)))
                return edit;
        return nullptr;
    }
    // QVERIFY inside this helper returns from the helper only, but the failure is still recorded
    // for the calling test.
    void select(Form_Return* page, const CTaxData_Form* object)
    {
        QVERIFY(object);
        FolderView* t = tree(page);
        // Slips live under the slips branch and everything else under the forms branch, so the
        // object's kind chooses where itemOf looks.
        TreeItem* item = itemOf(object->getKind() == CTaxData_Form::KindSlip ? t->slipsNode() : t->formsNode(), object);
        QVERIFY(item);
        t->setCurrentItem(item);
    }
    void closeAll() { closeAllReturns(window); }

private slots:
    // Builds the window once for the whole suite and shows it, so actions and page widgets behave
    // as in a visible window.
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, true);
        QVERIFY(window);
        window->show();
    }
    // Returns are closed before the window is deleted.
    void cleanupTestCase()
    {
        closeAll();
        delete window;
    }
    // Runs after every test function and every data row, so tabs opened by open() never pile up
    // between cases.
    void cleanup() { closeAll(); }

    // ---- adding slips and notes ----

    void addSlipCommands_data()
    {
        // Each row pairs an action name with the slip type code the action must add; the code is
        // compared with the new slip's getFormType().
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<int>("code");
        const struct {
            const char* name;
            int code;
        } rows[] = {
            {"actionAdd_T4_slip", 1},        {"actionAdd_T4A_slip", 2},      {"actionAdd_T4A_P_slip", 3},
            {"actionAdd_T4RSP_slip", 4},     {"actionAdd_T4E_slip", 5},      {"actionAdd_T4A_OAS_slip", 6},
            {"actionAdd_T4RIF_slip", 7},     {"actionAdd_T5_slip", 8},       {"actionAdd_T3_slip", 9},
            {"actionAdd_T5003_slip", 10},    {"actionAdd_T5007", 11},        {"actionAdd_T5013_slip", 13},
            {"actionAdd_T4PS_slip", 14},     {"actionAdd_T4A_RCA_slip", 15}, {"actionAdd_T5006_slip", 16},
            {"actionAdd_RC62_slip", 17},     {"actionAdd_RC210_slip", 18},
            {"actionAdd_Manitoba_shelter_benefit_slip", 21},
            {"actionAdd_PRPP_slip", 22},     {"actionAdd_T1204_slip", 23},   {"actionAdd_NR4_slip", 24},
            {"actionAdd_T2202_slip", 25},    {"actionAdd_T4FHSA_slip", 26},
        };
        // The row name is the action name, so a failing row points straight to its action.
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.code;
    }
    void addSlipCommands()
    {
        QFETCH(QString, actionName);
        QFETCH(int, code);
        Form_Return* page = open(single());
        // Counting before and after proves that exactly one slip of the type was added, even if
        // the fixture already had some.
        const int before = page->household()->GetSelf()->CountSlipsOfType(code);
        QAction* a = action(actionName.toLatin1().constData());
        QVERIFY(a);
        a->trigger();
        QCOMPARE(page->household()->GetSelf()->CountSlipsOfType(code), before + 1);
        // The new slip becomes the shown object, is appended last in the person's slips, and has
        // pages built for it.
        CTaxData_Form* shown = page->shownObject();
        QVERIFY(shown);
        QCOMPARE(shown->getKind(), int(CTaxData_Form::KindSlip));
        QCOMPARE(int(shown->getFormType()), code);
        QCOMPARE(page->household()->GetSelf()->slips.last()->object, shown);
        QVERIFY(!page->pages().isEmpty());
    }

    // Each trigger adds a new note rather than reusing one; the second note is both shown and
    // selected, as the second child of the notes branch.
    void addTaxNoteTwiceShowsTheSecond()
    {
        Form_Return* page = open(single());
        action("actionAdd_a_tax_note")->trigger();
        action("actionAdd_a_tax_note")->trigger();
        const QList<TaxNoteEntry*>& notes = page->household()->GetSelf()->notes;
        QCOMPARE(notes.size(), 2);
        QCOMPARE(page->shownObject(), notes.last()->note);
        QCOMPARE(tree(page)->notesNode()->childCount(), 2);
        QCOMPARE(tree(page)->selectedItem(), tree(page)->notesNode()->child(1));
    }

    // ---- sharing ----

    void shareForm_data()
    {
        // Four cases: a T1 in a single return (not coupled), a T1 in a couple (not sharable),
        // Schedule 9 already shared, and Schedule 9 sharable. The message column is the only
        // prompt expected in each case.
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<int>("formType");
        QTest::addColumn<bool>("sharedBefore");
        QTest::addColumn<QString>("message");
        QTest::newRow("single, unsharable") << false << int(FORM_T1) << false << kNotCoupled;
        QTest::newRow("coupled, unsharable") << true << int(FORM_T1) << false
                                             << QStringLiteral("This tax form cannot be shared.");
        QTest::newRow("coupled, shared") << true << int(FORM_SCH9) << true
                                         << QStringLiteral("This tax form is already shared.");
        QTest::newRow("coupled, sharable") << true << int(FORM_SCH9) << false << kShared;
    }
    void shareForm()
    {
        QFETCH(bool, coupled);
        QFETCH(int, formType);
        QFETCH(bool, sharedBefore);
        QFETCH(QString, message);
        FamilyTaxData* h = coupled ? couple() : single();
        // In the "already shared" row the form is shared before the tab opens, so the action meets
        // an existing share.
        if (sharedBefore)
            h->ShareForm(h->GetForm(formType), 0);
        Form_Return* page = open(h);
        CTaxData_Form* form = h->GetForm(formType);
        select(page, form);
        ScriptedPrompter prompter;
        action("actionShare_Form_to_Spouse")->trigger();
        // Exactly one prompt, with the row's text, must appear.
        QCOMPARE(prompter.texts(), QStringList{message});
        // Only the success case checks effects: the form is marked shared, the spouse gets the
        // form type, and the tree label gains an "S-" prefix.
        if (message == kShared) {
            QVERIFY(h->IsFormShared(form));
            QVERIFY(h->GetSpouse()->HasForm(formType));
            QVERIFY(itemOf(tree(page)->formsNode(), form)->text(0).startsWith(QStringLiteral("S-")));
            // Unsharing tells so and drops the prefix.
            prompter.records.clear();
            // The records were cleared just before, so texts() holds only the unshare message.
            action("actionUn_share_form_with_spouse")->trigger();
            QCOMPARE(prompter.texts(), QStringList{"Tax form is unshared from spouse's return."});
            QVERIFY(!h->IsFormShared(form));
            QVERIFY(!itemOf(tree(page)->formsNode(), form)->text(0).startsWith(QStringLiteral("S-")));
        }
    }

    // Walks one sequence of slip actions in a couple and checks the prompts in order at the end.
    void shareSlip()
    {
        FamilyTaxData* h = couple();
        Form_Return* page = open(h);
        ScriptedPrompter prompter;
        CTaxData_Form* t4 = slipOf(h->GetSelf(), SLIP_T4);
        CTaxData_Form* t5 = slipOf(h->GetSelf(), SLIP_T5);

        // Unsharing what is not shared says nothing.
        select(page, t5);
        // T5 is not shared yet, so neither unshare action prompts.
        action("actionUn_share_slip_with_spouse")->trigger();
        action("actionUn_share_form_with_spouse")->trigger();
        QVERIFY(prompter.records.isEmpty());

        select(page, t4);
        // The T4 share is refused, which gives the first "cannot be shared" entry below.
        action("actionShare_slip_with_spouse")->trigger();
        select(page, t5);
        action("actionShare_slip_with_spouse")->trigger();
        QVERIFY(h->IsSlipShared(t5));
        // Sharing the T5 puts exactly one T5 copy in the spouse's return.
        QCOMPARE(h->GetSpouse()->CountSlipsOfType(SLIP_T5), 1);
        select(page, t5);
        // A second share of the same T5 is refused with the "cannot be shared" text, not an
        // "already shared" text.
        action("actionShare_slip_with_spouse")->trigger();
        QCOMPARE(prompter.texts(), (QStringList{"This tax slip cannot be shared.", kShared,
                                                "This tax slip cannot be shared."}));
        // The shared slip's tree label carries the "S-" prefix.
        QVERIFY(itemOf(tree(page)->slipsNode(), t5)->text(0).startsWith(QStringLiteral("S-")));
    }

    // ---- removing ----

    void removeRefused()
    {
        FamilyTaxData* h = single();
        CTaxData_Form* sch7 = h->AddForm(FORM_SCH7)->object;
        h->CalculateReturns();
        Form_Return* page = open(h);
        ScriptedPrompter prompter;
        // The T1 is refused without any flag being set on it.
        select(page, h->GetForm(FORM_T1));
        action("actionRemove_Selected_Form_Schedule")->trigger();
        sch7->setNoRemoval(true);
        select(page, sch7);
        action("actionRemove_Selected_Form_Schedule")->trigger();
        QCOMPARE(prompter.texts(), (QStringList{kMandatory, kMandatory}));
        QVERIFY(h->HasForm(FORM_T1));
        QVERIFY(h->HasForm(FORM_SCH7));
        sch7->setNoRemoval(false);
        // Schedule 7 is still selected from the earlier select(), so this trigger acts on it with
        // the flag now cleared.
        action("actionRemove_Selected_Form_Schedule")->trigger();
        QVERIFY(!h->HasForm(FORM_SCH7));
        // The removed form's tree item is gone as well as its data.
        QVERIFY(!itemOf(tree(page)->formsNode(), sch7));
    }

    void removeSharedSlip_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    // The slip is shared before the tab opens, so removing it first asks whether to unshare. The
    // row's answer decides whether anything is removed.
    void removeSharedSlip()
    {
        QFETCH(int, answer);
        FamilyTaxData* h = couple();
        CTaxData_Form* t5 = slipOf(h->GetSelf(), SLIP_T5);
        h->ShareSlip(t5, 0);
        Form_Return* page = open(h);
        select(page, t5);
        ScriptedPrompter prompter;
        // The scripted button answers the unshare-and-remove question.
        prompter.answerButton(answer);
        action("actionRemove_Selected_Slip")->trigger();
        QCOMPARE(prompter.texts(), QStringList{"The tax slip is shared with spouse's tax return. Do you want to "
                                               "un-share it and continue removing the tax slip?"});
        // No: the slip stays shared and stays in the tree.
        if (answer == QMessageBox::No) {
            QVERIFY(h->IsSlipShared(t5));
            QVERIFY(itemOf(tree(page)->slipsNode(), t5));
        } else {
            // Yes: the taxpayer's T5 is removed, leaving only the T4 under the slips branch.
            QCOMPARE(h->GetSelf()->CountSlipsOfType(SLIP_T5), 0);
            // The spouse's copy stays, no longer linked.
            QCOMPARE(h->GetSpouse()->CountSlipsOfType(SLIP_T5), 1);
            QList<TaxFormEntry*> copies;
            h->GetSpouse()->GetSlipEntriesOfType(SLIP_T5, copies);
            // A shareLink of 0 on the spouse's copy shows that the link was cut.
            QCOMPARE(copies.first()->shareLink, 0);
            QCOMPARE(tree(page)->slipsNode()->childCount(), 1);
        }
    }

    // Remove Selected Slip also removes a selected note. With the result node selected, Remove
    // Selected Form removes nothing and asks nothing.
    void removeNoteAndResult()
    {
        FamilyTaxData* h = single();
        Form_Return* page = open(h);
        action("actionAdd_a_tax_note")->trigger();
        QCOMPARE(h->GetSelf()->notes.size(), 1);
        action("actionRemove_Selected_Slip")->trigger();
        QCOMPARE(h->GetSelf()->notes.size(), 0);
        QCOMPARE(tree(page)->notesNode()->childCount(), 0);

        // Form and slip counts are captured so the removal attempt on the result node can be shown
        // to change neither.
        const int forms = h->CountForms(0), slips = h->GetSelf()->slips.size();
        tree(page)->setCurrentItem(tree(page)->resultNode());
        // The T4 amount is changed directly, without CalculateReturns.
        slipOf(h->GetSelf(), SLIP_T4)->SetAmount(14, 60000);
        ScriptedPrompter prompter;
        action("actionRemove_Selected_Form_Schedule")->trigger();
        QVERIFY(prompter.records.isEmpty());
        QCOMPARE(h->CountForms(0), forms);
        QCOMPARE(h->GetSelf()->slips.size(), slips);
        double total = 0;
        // Id 150 must report the new 60000 after the action, even though CalculateReturns was not
        // called after the amount changed.
        QVERIFY(h->GetAmountById(150, total));
        QCOMPARE(total, 60000.0);
    }

    // The shown form is deleted: a later font change must not reach it.
    void removeShownFormThenLargerFont()
    {
        FamilyTaxData* h = single();
        CTaxData_Form* sch7 = h->AddForm(FORM_SCH7)->object;
        Form_Return* page = open(h);
        select(page, sch7);
        QCOMPARE(page->shownObject(), sch7);
        action("actionRemove_Selected_Form_Schedule")->trigger();
        // After removal nothing is shown, so the font change below must not rebuild pages for the
        // deleted form.
        QVERIFY(!page->shownObject());
        action("actionLarge")->trigger();
        QVERIFY(page->pages().isEmpty());
        // Switches the font back to small so the large setting does not stay in effect for later
        // tests.
        action("actionSmall")->trigger();
    }

    // ---- adding forms ----

    void addTaxForm()
    {
        FamilyTaxData* h = single();
        // Schedule 9 already exists, so its quick button in the add dialog must be refused.
        h->AddForm(FORM_SCH9);
        Form_Return* page = open(h);
        ScriptedPrompter prompter;
        {
            ModalDialogHelper dlg([](QWidget* d) { ModalDialogHelper::clickButton(d, QStringLiteral("btnAddSch9")); });
            action("actionAdd_a_Tax_Form")->trigger();
            QVERIFY(dlg.ran());
        }
        // The duplicate is refused with one prompt, and the form count stays at 1.
        QCOMPARE(prompter.texts(), QStringList{"This tax form already exists in the tax return."});
        QCOMPARE(h->CountForms(FORM_SCH9), 1);

        // A form allowed several times goes in twice, through the list.
        for (int i = 0; i < 2; ++i) {
            ModalDialogHelper dlg([](QWidget* d) {
                auto* combo = d->findChild<CT1ComboBox*>(QStringLiteral("cmbTaxForms"));
                combo->setCurrentIndex(combo->findData(int(FORM_T2125)));
                ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
            });
            page->addTaxForm();
            QVERIFY(dlg.ran());
        }
        QCOMPARE(h->CountForms(FORM_T2125), 2);
        // Both T2125 additions happen silently; the only prompt is still the earlier refusal.
        QCOMPARE(prompter.records.size(), 1);
        int t2125Items = 0;
        // Counts T2125 items in the forms branch to show that each added copy gets its own tree
        // item.
        for (int i = 0; i < tree(page)->formsNode()->childCount(); ++i)
            t2125Items += static_cast<TaxFormEntry*>(static_cast<TreeItem*>(tree(page)->formsNode()->child(i))->entry())
                                      ->type == FORM_T2125;
        QCOMPARE(t2125Items, 2);
    }

    void addTaxFormDialog()
    {
        // Three addable types. The filter "T2" keeps T2125 and T2209, and the first match becomes
        // the chosen type.
        const QList<int> addable{FORM_T2125, FORM_T2209, FORM_SCH9};
        {
            AddTaxFormDlg dlg(addable, nullptr);
            auto* filter = dlg.findChild<QLineEdit*>(QStringLiteral("edtFilter"));
            auto* combo = dlg.findChild<CT1ComboBox*>(QStringLiteral("cmbTaxForms"));
            QCOMPARE(combo->count(), 3);
            QTest::keyClicks(filter, QStringLiteral("T2"));
            QCOMPARE(combo->count(), 2);
            QCOMPARE(dlg.chosenFormType(), int(FORM_T2125));
        }
        {
            // The filter typed before is there again.
            AddTaxFormDlg dlg(addable, nullptr);
            // The filter text is kept across dialog instances, and the new dialog is already
            // filtered down to 2 entries.
            QCOMPARE(dlg.findChild<QLineEdit*>(QStringLiteral("edtFilter"))->text(), QStringLiteral("T2"));
            QCOMPARE(dlg.findChild<CT1ComboBox*>(QStringLiteral("cmbTaxForms"))->count(), 2);
            // A quick button gives its type even when it is not addable.
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnAddT776")), Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QCOMPARE(dlg.chosenFormType(), int(FORM_T776));
        }
        {
            AddTaxFormDlg dlg(addable, nullptr);
            // Clear restores all 3 entries.
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnClear")), Qt::LeftButton);
            QCOMPARE(dlg.findChild<CT1ComboBox*>(QStringLiteral("cmbTaxForms"))->count(), 3);
        }
        // After Clear, the kept filter text is empty, so later dialogs start unfiltered.
        QCOMPARE(AddTaxFormDlg::filterText(), QString());
        const QList<int> none;
        AddTaxFormDlg empty(none, nullptr);
        // With nothing addable the chosen type is 0.
        QCOMPARE(empty.chosenFormType(), 0);
    }

    // Going to Schedule 11 when neither it nor its provincial counterpart exists adds both, with
    // the counterpart placed before Schedule 11 in the person's forms. Schedule 11 is then shown
    // and selected.
    void gotoFormMakesCounterpartFirst()
    {
        FamilyTaxData* h = single();
        Form_Return* page = open(h);
        const int counterpart = h->GetProvCounterpartFormType(FORM_SCH11);
        // Without a counterpart the ordering check would prove nothing.
        QVERIFY(counterpart != 0);
        QVERIFY(!h->HasForm(FORM_SCH11));
        QVERIFY(!h->HasForm(counterpart));
        page->gotoForm(FORM_SCH11);
        QList<int> order;
        // Only the two types of interest are collected, so other forms in the fixture do not
        // affect the comparison.
        for (TaxFormEntry* e : h->GetSelf()->forms)
            if (e->type == FORM_SCH11 || e->type == counterpart)
                order << e->type;
        QCOMPARE(order, (QList<int>{counterpart, FORM_SCH11}));
        QCOMPARE(page->shownObject(), h->GetForm(FORM_SCH11));
        QCOMPARE(tree(page)->selectedItem(), itemOf(tree(page)->formsNode(), h->GetForm(FORM_SCH11)));
    }

    // ---- validation ----

    void validationRendering()
    {
        // One group of each kind: 2 slip messages, 3 and 10 form messages, one return-wide
        // message, and an empty couple group that must add nothing.
        QList<ValidationMsgStruct*> groups{
            group(ValidationMsgStruct::KindSlip, SLIP_T4, numbered(2)),
            group(ValidationMsgStruct::KindForm, FORM_SCH9, numbered(3)),
            group(ValidationMsgStruct::KindForm, FORM_SCH7, numbered(10)),
            group(ValidationMsgStruct::KindReturn, 0, {QStringLiteral("return-wide")}),
            group(ValidationMsgStruct::KindCouple, 0, {}),
        };
        DlgValidationMsgs dlg(nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Validation Result"));
        // The spouse's group list is empty, and the spouse gets the second tab.
        dlg.setMsgLists(QStringLiteral("Ann Lee"), groups, true, QStringLiteral("Bob Lee"), {});
        // The groups are freed before the dialog is inspected, so the rendered lines must not
        // depend on the groups staying alive.
        ValidationMsgStruct::FreeList(groups);
        auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("tabPeople"));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Ann Lee"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Bob Lee"));

        // Each group gets a heading with its count, then numbered lines, then a blank line.
        // Section banners come before the slips, the forms and the return-wide group.
        QStringList expected{"------- Tax Slips -------", "[T4] - 2 errors found", " 1 - problem 1", " 2 - problem 2", "",
                             "------- Tax Forms -------", "[Schedule 9] - 3 errors found", " 1 - problem 1",
                             " 2 - problem 2", " 3 - problem 3", "", "[Schedule 7] - 10 errors found"};
        // The number is padded to width 2, so i = 3 gives " 3 - problem 3" and i = 10 gives "10 -
        // problem 10".
        for (int i = 1; i <= 10; ++i)
            expected << QStringLiteral("%1 - problem %2").arg(i, 2).arg(i);
        // The return-wide group goes under the cross-forms banner; the empty couple group adds no
        // line.
        expected << "" << "------- Cross Tax Forms Validation -------" << " 1 - return-wide" << "";
        auto* list = tabs->widget(0)->findChild<QListWidget*>();
        QCOMPARE(listLines(list), expected);
        QCOMPARE(list->font().pointSize(), 12);
        // Only heading lines, those starting with "[", have a solid red foreground; every other
        // line must not.
        const QColor red(QStringLiteral("#ff3566"));
        for (int i = 0; i < list->count(); ++i) {
            const bool heading = list->item(i)->text().startsWith(QLatin1Char('['));
            QCOMPARE(list->item(i)->foreground().style() == Qt::SolidPattern && list->item(i)->foreground().color() == red,
                     heading);
        }
        // A person with no groups gets one explanatory line that points to the spouse's side.
        QCOMPARE(listLines(tabs->widget(1)->findChild<QListWidget*>()),
                 QStringList{"There are no validation errors found in this return, Please check spouse's side."});

        // A person whose only group is the couple group without texts: an empty tab.
        QList<ValidationMsgStruct*> coupleOnly{group(ValidationMsgStruct::KindCouple, 0, {})};
        DlgValidationMsgs other(nullptr);
        // The false argument gives a single tab. Unlike the spouse above, a couple group without
        // texts leaves the list with no lines at all.
        other.setMsgLists(QStringLiteral("Bob Lee"), coupleOnly, false, QString(), {});
        ValidationMsgStruct::FreeList(coupleOnly);
        auto* otherTabs = other.findChild<QTabWidget*>(QStringLiteral("tabPeople"));
        QCOMPARE(otherTabs->count(), 1);
        QCOMPARE(otherTabs->widget(0)->findChild<QListWidget*>()->count(), 0);
    }

    void validateCoupleShownOnSpouse()
    {
        FamilyTaxData* h = couple();
        Form_Return* page = open(h);
        // The person combo's index 1 switches the page to the spouse, as the next check confirms.
        auto* combo = page->findChild<QComboBox*>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(1);
        QCOMPARE(h->GetCurrentPersonIndex(), int(FamilyTaxData::SpouseIndex));
        QStringList tabTitles;
        // The callback records the tab titles, checks that the dialog is 750 by 650, and cancels.
        ModalDialogHelper dlg([&tabTitles](QWidget* d) {
            auto* tabs = d->findChild<QTabWidget*>(QStringLiteral("tabPeople"));
            for (int i = 0; i < tabs->count(); ++i)
                tabTitles << tabs->tabText(i);
            QCOMPARE(d->size(), QSize(750, 650));
            ModalDialogHelper::pressButton(d, QDialogButtonBox::Cancel);
        });
        ScriptedPrompter prompter;
        // With these arguments the error count is positive and the dialog opens without any
        // question first.
        QVERIFY(page->validateReturn(1, true, false) > 0);
        QVERIFY(dlg.ran());
        // The current person's tab comes first, so the spouse's name leads.
        QCOMPARE(tabTitles, (QStringList{"Bob Lee", "Ann Lee"}));
        QVERIFY(prompter.records.isEmpty());

        // Asked first and answered No: the count, no dialog.
        prompter.answerButton(QMessageBox::No);
        // A 300 ms helper plus the 350 ms wait below shows that no dialog opened after the No
        // answer.
        ModalDialogHelper none([](QWidget* d) { ModalDialogHelper::pressButton(d, QDialogButtonBox::Cancel); }, 300);
        QVERIFY(page->validateReturn(1, false, true) > 0);
        QCOMPARE(prompter.texts(),
                 QStringList{"This return contains validation errors. Do you want to view the validation errors?"});
        QTest::qWait(350);
        QVERIFY(!none.ran());
    }

    // A return without errors: the warnings question only; No ends it.
    void validateWithoutErrors()
    {
        // Fills the T1 identity and address fields and the T4 field 900, which the error check
        // below needs.
        FamilyTaxData* h = single();
        CTaxData_Form* t1 = h->GetForm(FORM_T1);
        t1->SetText(T1::SIN, QStringLiteral("046454286"));
        t1->SetDate(T1::BIRTH_DATE, QDate(1980, 3, 4));
        t1->SetText(T1::MAIL_STREET, QStringLiteral("12 Elm St"));
        t1->SetText(T1::MAIL_CITY, QStringLiteral("Kingston"));
        t1->SetInt(T1::MAIL_PROVINCE, 9);
        t1->SetText(T1::MAIL_POSTCODE, QStringLiteral("K7L 3N6"));
        slipOf(h->GetSelf(), SLIP_T4)->SetText(900, QStringLiteral("Acme Ltd"));
        h->CalculateReturns();
        Form_Return* page = open(h);
        QList<ValidationMsgStruct*> groups;
        CString name;
        // Validates directly first. On failure, the messages are joined into the QVERIFY2 text so
        // the missing data is visible.
        const int errors = h->ValidatePerson(2, groups, name, false, false);
        QStringList texts;
        for (const ValidationMsgStruct* g : groups)
            texts << g->messages;
        ValidationMsgStruct::FreeList(groups);
        QVERIFY2(errors == 0, qPrintable(texts.join(QLatin1Char('|'))));
        ScriptedPrompter prompter;
        ModalDialogHelper none([](QWidget* d) { ModalDialogHelper::pressButton(d, QDialogButtonBox::Cancel); }, 300);
        // With no scripted answer, the only prompt is the warnings question, and no dialog follows
        // within the wait.
        QCOMPARE(page->validateReturn(2, true, false), 0);
        QCOMPARE(prompter.texts(), QStringList{"This tax return passes validation check, there are no errors found.\n\n"
                                               "Do you want to view the warning message?"});
        QTest::qWait(350);
        QVERIFY(!none.ran());
    }

    // ---- form order ----

    void formOrder_data()
    {
        // A moves string uses a digit to select that row and "u" or "d" to click Up or Down. Types
        // 93 and 159 are not listed in the dialog but keep their positions in the saved order.
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> mixed{FORM_SCH9, 93, FORM_SCH7, 159, FORM_SCH11};
        // Visible rows are Schedule 9, 7 and 11. Moving row 2 up twice gives 11, 9, 7, which fill
        // the visible slots 0, 2 and 4 around 93 and 159.
        QTest::newRow("C up twice, Ok") << mixed << "2uu" << true
                                        << QList<int>{FORM_SCH11, 93, FORM_SCH9, 159, FORM_SCH7};
        QTest::newRow("C up twice, Cancel") << mixed << "2uu" << false << mixed;
        // Moving row 0 down swaps Schedule 9 with Schedule 7 across the hidden 93, giving 7, 93,
        // 9, 159, 11.
        QTest::newRow("A down past hidden") << mixed << "0d" << true
                                            << QList<int>{FORM_SCH7, 93, FORM_SCH9, 159, FORM_SCH11};
        // Up on the first row and down on the last row change nothing.
        QTest::newRow("up on first, down on last") << mixed << "0u2d" << true << mixed;
        QTest::newRow("hidden only") << QList<int>{93, 159} << "" << true << QList<int>{93, 159};
    }
    void formOrder()
    {
        QFETCH(QList<int>, types);
        QFETCH(QString, moves);
        QFETCH(bool, ok);
        QFETCH(QList<int>, expected);
        // A standalone person is used, so the dialog is tested without any return tab.
        IndividualTaxData person(0, nullptr);
        for (int type : types)
            QVERIFY(person.AddForm(type, 0, true, 0, false));
        DlgChangeFormOrder dlg(&person, nullptr);
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("listFormsWgt"));
        // Only types other than 93 and 159 appear as rows.
        QCOMPARE(list->count(), types.size() - types.count(93) - types.count(159));
        for (const QChar c : moves) {
            if (c.isDigit())
                list->setCurrentRow(c.digitValue());
            else
                QTest::mouseClick(dlg.findChild<QPushButton*>(c == QLatin1Char('u') ? "btnUp" : "btnDown"),
                                  Qt::LeftButton);
        }
        auto* box = dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Cancel must leave the person's form order as it was.
        QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
        QList<int> result;
        for (TaxFormEntry* e : person.forms)
            result << e->type;
        QCOMPARE(result, expected);
    }

    void formOrderKeepsShownFormSelected()
    {
        FamilyTaxData* h = single();
        CTaxData_Form* sch7 = h->AddForm(FORM_SCH7)->object;
        h->AddForm(FORM_SCH9);
        Form_Return* page = open(h);
        select(page, sch7);
        // The second-to-last row is expected to hold Schedule 7; moving it down makes it the last
        // form.
        ModalDialogHelper dlg([](QWidget* d) {
            auto* list = d->findChild<QListWidget*>(QStringLiteral("listFormsWgt"));
            list->setCurrentRow(list->count() - 2);
            ModalDialogHelper::clickButton(d, QStringLiteral("btnDown"));
            ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
        });
        action("actionArrange_Order_of_Tax_Forms")->trigger();
        QVERIFY(dlg.ran());
        // After reordering, Schedule 7 is last and is still both shown and selected.
        QCOMPARE(h->GetSelf()->forms.last()->object, sch7);
        QCOMPARE(page->shownObject(), sch7);
        QCOMPARE(tree(page)->selectedItem(), itemOf(tree(page)->formsNode(), sch7));
    }

    // ---- de-coupling ----

    void deCouple_data()
    {
        // The row picks which person is kept. Ids 1 and 17 must then hold that person's SIN and
        // name.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("sin");
        QTest::addColumn<QString>("name");
        QTest::newRow("keep the taxpayer") << 0 << "046454286" << "Ann Lee";
        QTest::newRow("keep the spouse") << 1 << "000000042" << "Bob Lee";
    }
    void deCouple()
    {
        QFETCH(int, row);
        QFETCH(QString, sin);
        QFETCH(QString, name);
        FamilyTaxData* h = couple();
        Form_Return* page = open(h);
        // The fresh tab must start unmodified so the later isModified() check proves the de-couple
        // changed it.
        QVERIFY(!page->isModified());
        QStringList names;
        // The callback lists both names offered, picks the row, and accepts.
        ModalDialogHelper dlg([row, &names](QWidget* d) {
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("comboBox"));
            for (int i = 0; i < combo->count(); ++i)
                names << combo->itemText(i);
            combo->setCurrentIndex(row);
            ModalDialogHelper::pressButton(d, QDialogButtonBox::Ok);
        });
        action("actionDe_Couple_Return_1to2")->trigger();
        QVERIFY(dlg.ran());
        QCOMPARE(dlg.title(), QStringLiteral("De-Couple Tax Return"));
        QCOMPARE(names, (QStringList{"Ann Lee", "Bob Lee"}));
        QVERIFY(!h->IsCoupled());
        QString text;
        QVERIFY(h->GetStringById(1, text));
        QCOMPARE(text, sin);
        QVERIFY(h->GetStringById(17, text));
        QCOMPARE(text, name);
        // The spouse's side is left with no forms and with the household's dependants.
        QCOMPARE(h->GetSpouse()->forms.size(), 0);
        QCOMPARE(h->GetSpouse()->dependants, h->dependants);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("comboBox"))->count(), 1);
        // The result is treated as a new, unsaved file in both the tab path and the window title,
        // and is marked modified.
        QCOMPARE(page->getFullPath(), QStringLiteral("Untitled (unsaved)"));
        QVERIFY(window->windowTitle().endsWith(QStringLiteral("Untitled (unsaved)")));
        QVERIFY(page->isModified());
        QCOMPARE(page->shownObject(), h->GetForm(FORM_T1));
        // The shown object was forgotten with the dropped return: a font
        // change rebuilds the T1's pages.
        action("actionLarge")->trigger();
        QVERIFY(!page->pages().isEmpty());
        action("actionSmall")->trigger();
    }

    // A single return has nothing to de-couple, so no dialog appears within the wait and the tab
    // stays unmodified.
    void deCoupleSingleDoesNothing()
    {
        Form_Return* page = open(single());
        ModalDialogHelper dlg([](QWidget* d) { ModalDialogHelper::pressButton(d, QDialogButtonBox::Cancel); }, 300);
        action("actionDe_Couple_Return_1to2")->trigger();
        QTest::qWait(350);
        QVERIFY(!dlg.ran());
        QVERIFY(!page->isModified());
    }

    // ---- page events ----

    void eventsAreAccepted_data()
    {
        // Custom event ids the page must accept, matching the ids on the page buttons tested in
        // pageButtons, plus 1014, which the page does not handle itself.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("handled");
        for (int type : {1013, 1235, 1831, 1832, 1871, 1872, 1873, 5000, 5001})
            QTest::newRow(qPrintable(QString::number(type))) << type << true;
        // Not ours: the base class takes it, and nothing happens.
        QTest::newRow("1014") << 1014 << false;
    }
    void eventsAreAccepted()
    {
        QFETCH(int, type);
        QFETCH(bool, handled);
        FamilyTaxData* h = single();
        Form_Return* page = open(h);
        // A copy of the household taken before the event lets the unhandled case prove that
        // nothing changed.
        FamilyTaxData before;
        before = *h;
        ScriptedPrompter prompter;
        MyEvent e(type);
        // sendEvent must report the event as accepted for every row, 1014 included, and none may
        // prompt.
        QVERIFY(QCoreApplication::sendEvent(page, &e));
        QVERIFY(prompter.records.isEmpty());
        if (!handled)
            QVERIFY(!h->IsDifferentFrom(before));
        // Clears the snapshot copy before it goes out of scope.
        before.Clear();
    }

    void pageButtons_data()
    {
        QTest::addColumn<int>("formType");
        QTest::addColumn<QList<int>>("events");
        // Each form's expected btnEvent_ ids, in the order its pages and buttons are found;
        // Schedule 9 has none.
        QTest::newRow("T1") << int(FORM_T1) << QList<int>{5000, 5001, 1235};
        QTest::newRow("T2125") << int(FORM_T2125) << QList<int>{1873};
        QTest::newRow("T1013") << int(FORM_T1013) << QList<int>{1013};
        QTest::newRow("T183") << int(FORM_T183) << QList<int>{1831, 1832};
        QTest::newRow("RC71") << int(FORM_RC71) << QList<int>{1871, 1872};
        QTest::newRow("Schedule 9") << int(FORM_SCH9) << QList<int>{};
    }
    void pageButtons()
    {
        QFETCH(int, formType);
        QFETCH(QList<int>, events);
        // The form is built outside any household and owned here; its pages get a plain widget as
        // their event target.
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::CreateForm(formType));
        QVERIFY(form);
        QWidget target;
        QList<BaseTaxPage*> pages;
        form->BuildPages(pages, &target);
        QList<int> found;
        for (BaseTaxPage* page : pages) {
            // Every page must send its events to the given target.
            QCOMPARE(page->eventTarget(), &target);
            for (QPushButton* b : page->findChildren<QPushButton*>())
                if (b->objectName().startsWith(QLatin1String("btnEvent_")))
                    found << b->objectName().mid(9).toInt();
        }
        QCOMPARE(found, events);
        // The pages are deleted here, before the form and the target go out of scope.
        qDeleteAll(pages);
    }

    void eSignatureEvents()
    {
        // Static so the capture-less lambdas can append to it.
        static QList<QPair<int, int>> calls;
        calls.clear();
        PrintCommands commands;
        commands.sendFormForESignature = [](Form_Return*, int t) { calls << qMakePair(1, t); };
        commands.queryESignatureStatus = [](Form_Return*, int t) { calls << qMakePair(2, t); };
        installPrintCommands(commands);
        Form_Return* page = open(single());
        for (int type : {1831, 1832, 1871, 1872})
            QCoreApplication::postEvent(page, new MyEvent(type));
        QCoreApplication::processEvents();
        // Installs default print commands so later tests do not record into this list.
        installPrintCommands(PrintCommands());
        // Each pair is (1 for send, 2 for status query, form type) in posting order.
        QCOMPARE(calls, (QList<QPair<int, int>>{{1, 96}, {2, 96}, {1, 53}, {2, 53}}));
    }

    void copyAddressToT2125()
    {
        FamilyTaxData* h = single();
        CTaxData_Form* t1 = h->GetForm(FORM_T1);
        t1->SetText(T1::MAIL_STREET, QStringLiteral("12 Elm St"));
        t1->SetText(T1::MAIL_CITY, QStringLiteral("Kingston"));
        t1->SetInt(T1::MAIL_PROVINCE, 9);
        t1->SetText(T1::MAIL_POSTCODE, QStringLiteral("K7L 3N6"));
        CTaxData_Form* t2125 = h->AddForm(FORM_T2125)->object;
        Form_Return* page = open(h);
        select(page, t2125);
        // The page's own button posts the request.
        QPushButton* button = page->findChild<QPushButton*>(QStringLiteral("btnEvent_1873"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Copy address from T1"));
        // The click only posts the request; nothing is copied until events are processed.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(t2125->GetText(TaxData_T2125_New::BUSINESS_CITY).isEmpty());
        QCoreApplication::processEvents();
        using B = TaxData_T2125_New;
        // The T2125 address must equal the T1 full address without postcode, and the city,
        // province and postcode are copied separately.
        QCOMPARE(t2125->GetText(B::ADDRESS), QString(static_cast<TaxData_T1New*>(t1)->GetFullAddressWithoutPostcode(11)));
        QVERIFY(t2125->GetText(B::ADDRESS).startsWith(QStringLiteral("12 Elm St")));
        QCOMPARE(t2125->GetText(B::BUSINESS_CITY), QStringLiteral("Kingston"));
        QCOMPARE(t2125->GetInt(B::BUSINESS_PROVINCE), 9);
        QCOMPARE(t2125->GetText(B::POSTCODE), QStringLiteral("K7L 3N6"));
        // The page shows the copied city.
        bool shown = false;
        // The visible page must be rebuilt to show the copied city.
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            shown = shown || edit->text() == QLatin1String("Kingston");
        QVERIFY(shown);

        // Error codes: -1 for no form, -100 for a form that is not a T2125.
        QCOMPARE(page->fillT2125FromT1(nullptr), -1);
        QCOMPARE(page->fillT2125FromT1(t1), -100);

        // On another form nothing changes and the pages reload.
        select(page, t1);
        // The city is changed directly, and the posted copy request then runs while the T1 is
        // shown.
        t1->SetText(T1::MAIL_CITY, QStringLiteral("Ottawa"));
        QCoreApplication::postEvent(page, new MyEvent(MyEvent::CopyT1AddressToT2125));
        QCoreApplication::processEvents();
        // The T2125 keeps its old city, while the T1 page reloads and shows the new one.
        QCOMPARE(t2125->GetText(B::BUSINESS_CITY), QStringLiteral("Kingston"));
        QCOMPARE(fieldEdit(page, T1::MAIL_CITY)->text(),
                 QStringLiteral("Ottawa"));
    }

    void fillT2125WithoutT1()
    {
        FamilyTaxData* h = single();
        CTaxData_Form* t2125 = h->AddForm(FORM_T2125)->object;
        Form_Return* page = open(h);
        // A single household has no spouse T1, so filling while the spouse is current returns -10.
        h->SetCurrentPerson(FamilyTaxData::SpouseIndex);
        QCOMPARE(page->fillT2125FromT1(t2125), -10);
        // Sets the current person back to self.
        h->SetCurrentPerson(FamilyTaxData::SelfIndex);
    }

    void fillRepresentative()
    {
        CT1AppConfig& c = app->config;
        const QStringList values{"RP1234", "Rita", "Rep", "G77", "Group Co", "123456789RC0001", "Rep Business",
                                 "1 Bay St, Toronto", "416-555-0100"};
        // The nine settings are in the same order as the nine values and the nine form fields
        // below.
        CString* settings[] = {&c.T1013RepID, &c.T1013RepFirstName, &c.T1013RepLastName, &c.T1013GroupID,
                               &c.T1013GroupName, &c.T1013BusiNumber, &c.T1013BusiName, &c.T1013MailAddr, &c.T1013Phone};
        for (int i = 0; i < 9; ++i)
            *settings[i] = values[i];
        // The fax setting is set so the test can show it is not copied into the PHONE field.
        c.T1013Fax = QStringLiteral("416-555-0199");
        FamilyTaxData* h = single();
        CTaxData_Form* t1013 = h->AddForm(FORM_T1013)->object;
        Form_Return* page = open(h);
        select(page, t1013);
        QPushButton* button = page->findChild<QPushButton*>(QStringLiteral("btnEvent_1013"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        using F = TaxData_T1013New;
        const int fields[] = {F::REP_ID, F::REP_FIRST_NAME, F::REP_LAST_NAME, F::REP_GROUP_ID, F::REP_GROUP_NAME,
                              F::REP_BUSINESS_NUMBER, F::REP_BUSINESS_NAME, F::REP_MAIL_ADDRESS, F::REP_PHONE};
        QStringList copied;
        for (int id : fields)
            copied << t1013->GetText(id);
        // Each representative setting lands in its matching T1013 field.
        QCOMPARE(copied, values);
        QVERIFY(t1013->GetText(F::PHONE) != c.T1013Fax);
        QCOMPARE(fieldEdit(page, F::REP_GROUP_NAME)->text(),
                 QStringLiteral("Group Co"));
        // Clears the settings so later tests see empty representative data.
        for (CString* s : settings)
            s->clear();
        c.T1013Fax.clear();
    }

    void copyMailingAddress_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::newRow("single") << false;
        QTest::newRow("couple") << true;
    }
    // In a couple the mailing address is copied to the spouse's T1 with one prompt; in a single
    // return the button does nothing and prompts nothing.
    void copyMailingAddress()
    {
        QFETCH(bool, coupled);
        FamilyTaxData* h = coupled ? couple() : single();
        h->GetForm(FORM_T1)->SetText(T1::MAIL_CITY, QStringLiteral("Guelph"));
        Form_Return* page = open(h);
        ScriptedPrompter prompter;
        QPushButton* button = page->findChild<QPushButton*>(QStringLiteral("btnEvent_5001"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(prompter.texts(),
                 coupled ? QStringList{"Mailing address is copied into spouse's return!"} : QStringList{});
        if (coupled)
            QCOMPARE(h->GetSpouse()->GetT1()->GetText(T1::MAIL_CITY), QStringLiteral("Guelph"));
    }

    void gotoFormEvent_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    // The Schedule 11 button on the T1 asks first. No leaves the forms, tree and shown object as
    // they were; Yes adds the schedule and shows it.
    void gotoFormEvent()
    {
        QFETCH(int, answer);
        FamilyTaxData* h = single();
        Form_Return* page = open(h);
        CTaxData_Form* shown = page->shownObject();
        const int items = tree(page)->formsNode()->childCount();
        ScriptedPrompter prompter;
        prompter.answerButton(answer);
        // The T1's credits page carries the button.
        QPushButton* button = page->findChild<QPushButton*>(QStringLiteral("btnEvent_1235"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Go to Schedule 11"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(prompter.texts(), QStringList{"Do you want to go to form [Schedule 11]"});
        if (answer == QMessageBox::No) {
            QVERIFY(!h->HasForm(FORM_SCH11));
            QCOMPARE(tree(page)->formsNode()->childCount(), items);
            QCOMPARE(page->shownObject(), shown);
        } else {
            QVERIFY(h->HasForm(FORM_SCH11));
            QCOMPARE(page->shownObject(), h->GetForm(FORM_SCH11));
        }
    }

    void preparerEvent()
    {
        // The stored business name becomes the preparer name on the T1 and on its page; it is
        // reset at the end so later tests see no business name.
        CReturnSettings::setValue(QStringLiteral("BusinessName"), QStringLiteral("Quill Tax Services"));
        FamilyTaxData* h = single();
        Form_Return* page = open(h);
        QPushButton* button = page->findChild<QPushButton*>(QStringLiteral("btnEvent_5000"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(h->GetForm(FORM_T1)->GetText(T1::PREP_NAME), QStringLiteral("Quill Tax Services"));
        QCOMPARE(fieldEdit(page, T1::PREP_NAME)->text(),
                 QStringLiteral("Quill Tax Services"));
        CReturnSettings::setValue(QStringLiteral("BusinessName"), QString());
    }

    // ---- slip summary ----

    void slipSummary()
    {
        FamilyTaxData* h = single();
        Form_Return* page = open(h);
        // The summary file is written into the configured returns folder under the household's
        // file name. It is deleted first so the first run proves the file is created.
        const QString path = QDir(app->config.RetPath).filePath(QString(h->GetNameForFile()) + "_SlipSummary.html");
        QFile::remove(path);
        // A second run shows that the file is rewritten, not appended to: it still has exactly one
        // html element.
        for (int run = 0; run < 2; ++run) {
            ScriptedPrompter prompter;
            action("actionSlip_summary")->trigger();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            QVERIFY(html.startsWith(QStringLiteral("<html><head><title>Slip Summary</title></head><body>")));
            QVERIFY(html.endsWith(QStringLiteral("</body></html>")));
            QCOMPARE(html.count(QStringLiteral("<html>")), 1);
            QVERIFY(html.contains(QStringLiteral("1 tax slip(s)")));
            QCOMPARE(prompter.records.size(), 1);
            QCOMPARE(prompter.records[0].text, QStringLiteral("DlgMsgWithLink"));
            // The link message names the person and links to the file's local URL.
            QCOMPARE(prompter.records[0].rows,
                     (QStringList{"Tax Slips Summary", "click this link to view the tax slips summary for", "Dana Smith",
                                  QUrl::fromLocalFile(path).toString(), ""}));
        }
    }

    void slipSummaryUnwritable()
    {
        // RetPath is saved so it can be restored whatever the outcome.
        const CString saved = app->config.RetPath;
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("file"));
        // A regular file sits where a folder is needed, so the returns folder under it cannot be
        // created.
        writeFile(blocked, "not a folder");
        app->config.RetPath = blocked + QStringLiteral("/returns");
        Form_Return* page = open(single());
        ScriptedPrompter prompter;
        page->showSlipSummary();
        // Restored before the checks, because a failing QCOMPARE returns early and would otherwise
        // leave the broken path in the config.
        app->config.RetPath = saved;
        QCOMPARE(prompter.records.size(), 1);
        QCOMPARE(prompter.records[0].kind, QStringLiteral("information"));
        // The single information message names the blocked returns folder.
        QVERIFY(prompter.records[0].text.contains(blocked + QStringLiteral("/returns/")));
    }
};

QUILLORA_APP_TEST_MAIN(TestReturnItems)
#include "test_returnitems.moc"

// The change-province command driven as a user would, on the real workspace.
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QAbstractButton>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "WorkspaceTestSupport.h"
#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "CMultiProvsTaxMgr.h"
#include "CT1ComboBox.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include "TreeItem.h"
#include "TaxFormEntry.h"
#include "WizardBase.h"
#include "WizardsLibrary.h"

namespace {

// Province codes passed to the fixture builder and matched by findData in the wizard's province
// combo.
const int Alberta = 1, BritishColumbia = 2, Ontario = 9;
// Compared word for word with the prompter's record, so the text must stay exactly as the command
// shows it.
const QString Changed = QStringLiteral(
    "Tax return file is changed to the new province, you need to save file the confirm the changes.");
const QString NotChanged = QStringLiteral("Tax return province is not changed!");

// Self in Ontario with 60,000 of employment income; with a spouse, the spouse
// in spouseProvince with 45,000.
FamilyTaxData* household(bool coupled, int spouseProvince = Alberta, int selfProvince = Ontario)
{
    ReturnFixtureBuilder b(selfProvince);
    // Marital status 0 for a couple and 5 for a single return.
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee")).on(FORM_T1).integer(TaxData_T1New::MARITAL_STATUS,
                                                                               coupled ? 0 : 5);
    b.slip(SLIP_T4).amount(14, 60000);
    if (coupled)
        b.spouse(spouseProvince)
            .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
            .on(FORM_T1)
            .integer(TaxData_T1New::MARITAL_STATUS, 0)
            .slip(SLIP_T4)
            .amount(14, 45000);
    FamilyTaxData* h = b.build();
    // Returns are calculated before the command runs, so provincial forms and tax lines already
    // exist to be replaced.
    h->CalculateReturns();
    return h;
}

QSet<int> provincesOfForms(const IndividualTaxData* p)
{
    QSet<int> out;
    for (const TaxFormEntry* e : p->forms)
        out.insert(CMultiProvsTaxMgr::GetFormProv(e->type));
    // Code 0 is dropped so only provincial codes remain; the tests expect exactly one code, the
    // person's province.
    out.remove(0);
    return out;
}

QSet<int> provincesInTree(Form_Return* page)
{
    QSet<int> out;
    // Tree items with no entry are skipped; every entry under the forms node is treated as a form
    // entry.
    TreeItem* forms = page->folderView()->formsNode();
    for (int i = 0; i < forms->childCount(); ++i) {
        auto* item = static_cast<TreeItem*>(forms->child(i));
        if (auto* e = static_cast<TaxFormEntry*>(item->entry()))
            out.insert(CMultiProvsTaxMgr::GetFormProv(e->type));
    }
    out.remove(0);
    return out;
}

double provincialTax(const IndividualTaxData* p)
{
    return p->GetT1()->GetAmount(TaxData_T1New::L_42800);
}

} // namespace

class TestChangeProvince : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;

    // Runs the command on the page; onPage acts inside the wizard, which is
    // then finished (or cancelled when finish is false). Answers whether the
    // wizard was still open after Finish was pressed.
    bool run(Form_Return* page, const std::function<void(WizardBase*)>& onPage, bool finish = true)
    {
        // The command opens a modal wizard and runs its own event loop, so zero-delay timers keep
        // polling until the wizard is the active modal widget and then act on it.
        bool stayed = false;
        // Timers are tied to guard, so any poll still pending is dropped when run returns.
        QObject guard;
        std::function<void()> poll = [&] {
            if (auto* wiz = qobject_cast<WizardBase*>(QApplication::activeModalWidget())) {
                onPage(wiz);
                if (finish)
                    wiz->button(QWizard::FinishButton)->click();
                // Read after Finish: a wizard still visible means Finish was refused, or was never
                // pressed when finish is false.
                stayed = wiz->isVisible();
                if (wiz->isVisible())
                    wiz->reject();
                return;
            }
            QTimer::singleShot(0, &guard, poll);
        };
        QTimer::singleShot(0, &guard, poll);
        page->changeTaxProvince();
        return stayed;
    }

    static void choose(WizardBase* wiz, int province, int both)
    {
        auto* combo = wiz->currentPage()->findChild<CT1ComboBox*>(QStringLiteral("fld_NewTaxProv"));
        QVERIFY(combo);
        // A province of 0 or less leaves the combo unchanged; a both value of -1 clicks neither
        // button. The rows use 0 for both persons and 1 for the current person only.
        if (province > 0)
            combo->setCurrentIndex(combo->findData(province));
        if (both >= 0)
            wiz->currentPage()->findChild<QAbstractButton*>(QStringLiteral("fld_ChgBoth_%1").arg(both))->click();
    }

    void closeAll() { closeAllReturns(window); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, true); // MODEDEBUG: no new-version question
        QVERIFY(window);
        window->show();
        // Wizards are installed once, before any command runs.
        installWizards();
    }
    // Each test closes every return so the next one starts with an empty workspace.
    void cleanup() { closeAll(); }
    void cleanupTestCase() { delete window; }

    void whoChanges_data()
    {
        QTest::addColumn<bool>("coupled");
        QTest::addColumn<int>("both"); // -1: buttons not touched
        QTest::addColumn<int>("province");
        QTest::addColumn<int>("selfAfter");
        QTest::addColumn<int>("spouseAfter");
        QTest::addColumn<bool>("changed");
        // Leaving the buttons untouched moves both persons, as choosing both does.
        QTest::newRow("coupled, untouched, other") << true << -1 << BritishColumbia << BritishColumbia
                                                   << BritishColumbia << true;
        QTest::newRow("coupled, both, other") << true << 0 << BritishColumbia << BritishColumbia << BritishColumbia
                                              << true;
        QTest::newRow("coupled, current only, other") << true << 1 << BritishColumbia << BritishColumbia << Alberta
                                                      << true;
        // Self is already in Ontario, but the Alberta spouse moves, so the change counts and the
        // Changed message is shown.
        QTest::newRow("coupled, both, self's own: the spouse moves") << true << 0 << Ontario << Ontario << Ontario
                                                                     << true;
        // Current only with self's own province moves nobody, so NotChanged is shown and the
        // spouse stays in Alberta.
        QTest::newRow("coupled, current only, self's own") << true << 1 << Ontario << Ontario << Alberta << false;
        // For single rows spouseAfter is 0; it is never read, because the spouse is checked only
        // when coupled.
        QTest::newRow("single, both, other") << false << 0 << BritishColumbia << BritishColumbia << 0 << true;
        QTest::newRow("single, current only, other") << false << 1 << BritishColumbia << BritishColumbia << 0
                                                     << true;
        QTest::newRow("single, both, own") << false << 0 << Ontario << Ontario << 0 << false;
    }
    void whoChanges()
    {
        QFETCH(bool, coupled);
        QFETCH(int, both);
        QFETCH(int, province);
        QFETCH(int, selfAfter);
        QFETCH(int, spouseAfter);
        QFETCH(bool, changed);

        // From a file on disk, which the command must not write.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lee.r25"));
        {
            std::unique_ptr<FamilyTaxData> h(household(coupled));
            // The household is saved and reopened so the tab has a real file path whose bytes can
            // be compared afterwards.
            QCOMPARE(h->SaveReturnFile(path, 1), 0);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        int code = -2;
        FamilyTaxData* h = FamilyTaxData::OpenReturnFile(path, code);
        QCOMPARE(code, 0);
        h->CalculateReturns();
        const QFileInfo info(path);
        Form_Return* page = window->openReturnTab(&info, h);

        ScriptedPrompter prompter;
        // false means Finish closed the wizard.
        QVERIFY(!run(page, [&](WizardBase* wiz) {
            QCOMPARE(wiz->windowTitle(), QStringLiteral("Change Tax Province"));
            choose(wiz, province, both);
        }));
        // Exactly one message: Changed or NotChanged.
        QCOMPARE(prompter.texts(), QStringList{changed ? Changed : NotChanged});
        QCOMPARE(h->GetSelf()->province, selfAfter);
        if (coupled)
            QCOMPARE(h->GetSpouse()->province, spouseAfter);
        // No changed person keeps a form of another province; the tree shows
        // the current person's.
        QCOMPARE(provincesOfForms(h->GetSelf()), QSet<int>{selfAfter});
        if (coupled)
            QCOMPARE(provincesOfForms(h->GetSpouse()), QSet<int>{spouseAfter});
        QCOMPARE(provincesInTree(page), QSet<int>{selfAfter});

        // The file on disk must be byte for byte unchanged, since the command only changes the
        // open return.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void coupleInTwoProvincesTaxedByTheNewOne()
    {
        ScriptedPrompter prompter;
        // Self starts in Ontario and the spouse in Alberta; both move to British Columbia.
        FamilyTaxData* h = household(true, Alberta);
        Form_Return* page = window->openReturnTab(nullptr, h);
        run(page, [](WizardBase* wiz) { choose(wiz, BritishColumbia, 0); });
        QCOMPARE(prompter.texts(), QStringList{Changed});

        // A household built natively in British Columbia gives the provincial tax each moved
        // person should now have.
        std::unique_ptr<FamilyTaxData> inBC(household(true, BritishColumbia, BritishColumbia));
        for (bool self : {true, false}) {
            IndividualTaxData* moved = self ? h->GetSelf() : h->GetSpouse();
            IndividualTaxData* native = self ? inBC->GetSelf() : inBC->GetSpouse();
            QCOMPARE(moved->province, BritishColumbia);
            QVERIFY(moved->HasForm(FORM_BC428));
            QVERIFY(!moved->HasForm(FORM_ON428) && !moved->HasForm(FORM_AB428));
            // The native tax must be above 0, so two zero results cannot pass the equality check.
            QVERIFY(provincialTax(native) > 0);
            QCOMPARE(provincialTax(moved), provincialTax(native));
        }
        // The tab is left modified and unsaved.
        QVERIFY(page->isModified());
    }

    // The form in view is one the change deletes; afterwards the workspace
    // shows a live form and the balances of the new province.
    void shownProvincialFormAndResultLines()
    {
        ScriptedPrompter prompter;
        FamilyTaxData* h = household(true, Alberta);
        // An Ontario form is added to self and recalculated, so the form put in view is one the
        // change will delete.
        QVERIFY(h->GetSelf()->AddForm(FORM_ON428));
        h->CalculateReturns();
        Form_Return* page = window->openReturnTab(nullptr, h);
        TreeItem* forms = page->folderView()->formsNode();
        for (int i = 0; i < forms->childCount(); ++i) {
            auto* e = static_cast<TaxFormEntry*>(static_cast<TreeItem*>(forms->child(i))->entry());
            if (e && e->type == FORM_ON428)
                page->folderView()->selectItem(0, e->id);
        }
        // Events are processed so the selection takes effect before it is read back.
        QCoreApplication::processEvents();
        int kind = -1, type = 0, id = 0;
        page->folderView()->getSelection(kind, type, id);
        QCOMPARE(type, int(FORM_ON428));
        QString selfBefore, spouseBefore, family;
        h->GetBalanceTexts(selfBefore, spouseBefore, family);

        run(page, [](WizardBase* wiz) { choose(wiz, BritishColumbia, 0); });
        QCOMPARE(prompter.texts(), QStringList{Changed});
        // After the change the selection must be a form of kind 0 other than the deleted ON428.
        page->folderView()->getSelection(kind, type, id);
        QCOMPARE(kind, 0);
        QVERIFY(type != FORM_ON428);
        QString self, spouse;
        // family is only a receiver here; only the self and spouse balance texts are compared.
        h->GetBalanceTexts(self, spouse, family);
        QVERIFY(self != selfBefore);
        QStringList shown;
        // Every label text on the page is gathered to check that the new balances are on screen.
        for (QLabel* label : page->findChildren<QLabel*>())
            shown << label->text();
        QVERIFY(shown.contains(self));
        QVERIFY(shown.contains(spouse));
    }

    void refusedOrCancelled()
    {
        ScriptedPrompter prompter;
        FamilyTaxData* h = household(true);
        Form_Return* page = window->openReturnTab(nullptr, h);
        // No province chosen: Finish is refused without a message.
        QVERIFY(run(page, [](WizardBase*) {}));
        // Cancelled after a choice: nothing changes.
        run(page, [](WizardBase* wiz) { choose(wiz, BritishColumbia, 0); }, false);
        // Neither attempt may record any message.
        QVERIFY(prompter.records.isEmpty());
        QCOMPARE(h->GetSelf()->province, Ontario);
        QCOMPARE(h->GetSpouse()->province, Alberta);
    }
};

QUILLORA_APP_TEST_MAIN(TestChangeProvince)
#include "tst_changeprovince.moc"

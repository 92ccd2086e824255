// The main window's New command: the new-return wizard, then a new page.
#include <QtTest>

#include <QApplication>
#include <QRadioButton>

#include "WorkspaceTestSupport.h"
#include "AppTestEnv.h"
#include "CT1ComboBox.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ScriptedPrompter.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TabWndApp.h"
#include "TaxFormEntry.h"
#include "TypeTables.h"
#include "WizardBase.h"
#include "WizardsLibrary.h"

namespace {

// Searches only the wizard's current page, so a name on another page gives null.
template <typename W> W* widget(WizardBase* wiz, const char* name)
{
    return wiz->currentPage()->findChild<W*>(QLatin1String(name));
}

// Tab moves focus away as a user would. Any handling tied to leaving the field runs before the
// next step.
void type(WizardBase* wiz, const char* name, const QString& text)
{
    auto* edit = widget<StringLineEdit>(wiz, name);
    edit->setFocus();
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// findData gives -1 for an unknown code, which leaves the combo with no selection.
void choose(WizardBase* wiz, const char* name, int code)
{
    auto* combo = widget<CT1ComboBox>(wiz, name);
    combo->setCurrentIndex(combo->findData(code));
}

// Collects the form type codes of the person's entries, in list order.
QList<int> types(const IndividualTaxData* p)
{
    QList<int> out;
    for (const TaxFormEntry* e : p->forms)
        out << e->type;
    return out;
}

} // namespace

// The window is shared by both slots, and returns stay open between them. cancelAndLimit expects
// the count to reach two after adding one, so it relies on the coupled return from the first slot
// still being open.
class TestNewReturnCommand : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;

    // Runs New; script acts on the wizard inside its exec().
    void runNew(const std::function<void(WizardBase*)>& script, bool* shown = nullptr)
    {
        bool seen = false;
        // A single zero timer, which fires inside the modal wizard's own loop. If no wizard is
        // active when it fires, the lambda does nothing and seen stays false.
        QTimer::singleShot(0, [&] {
            if (auto* wiz = qobject_cast<WizardBase*>(QApplication::activeModalWidget())) {
                seen = true;
                QCOMPARE(wiz->windowTitle(), QStringLiteral("Create a new tax return"));
                script(wiz);
                if (wiz->isVisible())
                    wiz->reject();
            }
        });
        // Returns after the wizard closes, or at once when New is refused.
        window->actionNewReturn();
        if (shown)
            *shown = seen;
    }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, true); // MODEDEBUG: no new-version question
        QVERIFY(window);
        window->show();
        // Waits until the window is shown, so the wizard opens over a visible main window.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        installWizards();
    }
    void cleanupTestCase() { delete window; }

    // Fills the wizard the way tst_newreturnwizard does. The result must be a single untitled
    // return whose self and spouse both hold forms 7, 12 and 3, plus the provincial counterpart of
    // 3.
    void coupledReturnFromTheWizard()
    {
        runNew([](WizardBase* wiz) {
            type(wiz, "fld_LastName", QStringLiteral("Lee"));
            choose(wiz, "fld_TaxPronv", PROV_ON);
            widget<QRadioButton>(wiz, "fld_MaritalStatus_0")->click();
            wiz->next();
            QCOMPARE(widget<CT1ComboBox>(wiz, "fld_TaxPronvSpouse")->currentData().toInt(), int(PROV_ON));
            wiz->back();
            choose(wiz, "fld_TaxPronv", PROV_BC);
            wiz->next();
            QCOMPARE(widget<CT1ComboBox>(wiz, "fld_TaxPronvSpouse")->currentData().toInt(), int(PROV_BC));
            type(wiz, "fld_FirstNameSpouse", QStringLiteral("Bob"));
            type(wiz, "fld_LastNameSpouse", QStringLiteral("Lee"));
            widget<StyledCheckBox>(wiz, "fld_Coupled")->click();
            wiz->next();
            widget<StyledCheckBox>(wiz, "fld_bSch7")->click();
            widget<StyledCheckBox>(wiz, "fld_bT776")->click();
            wiz->accept();
        });
        QCOMPARE(window->openReturnCount(), 1);
        Form_Return* page = window->currentReturn();
        QVERIFY(page);
        QVERIFY(!page->hasFilePath());
        QVERIFY(window->windowTitle().contains(QStringLiteral("Untitled (unsaved)")));
        FamilyTaxData* h = page->household();
        QVERIFY(h->IsCoupled());
        for (IndividualTaxData* p : {h->GetSelf(), h->GetSpouse()}) {
            QVERIFY(types(p).contains(7));
            QVERIFY(types(p).contains(12));
            QVERIFY(types(p).contains(3));
            // Checking that the counterpart is above zero keeps the contains check after it from
            // passing on a missing form.
            QVERIFY(p->GetProvCounterpartFormType(3) > 0);
            QVERIFY(types(p).contains(p->GetProvCounterpartFormType(3)));
        }
    }

    // A cancelled wizard adds no return. With two returns open, a further New shows exactly one
    // message and no wizard.
    void cancelAndLimit()
    {
        const int before = window->openReturnCount();
        runNew([](WizardBase* wiz) { wiz->reject(); });
        QCOMPARE(window->openReturnCount(), before);

        // Two returns open: the limit message and no wizard.
        runNew([](WizardBase* wiz) {
            type(wiz, "fld_LastName", QStringLiteral("Roy"));
            choose(wiz, "fld_TaxPronv", PROV_AB);
            wiz->next();
            wiz->accept();
        });
        QCOMPARE(window->openReturnCount(), 2);
        ScriptedPrompter prompter;
        bool shown = true;
        // shown starts true, so the check after it proves runNew found no wizard and set it false.
        runNew([](WizardBase*) {}, &shown);
        QVERIFY(!shown);
        QCOMPARE(window->openReturnCount(), 2);
        QCOMPARE(prompter.records.size(), 1);
    }
};

QUILLORA_APP_TEST_MAIN(TestNewReturnCommand)
#include "tst_newreturncommand.moc"

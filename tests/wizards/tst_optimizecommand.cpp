// The optimise command driven as a user would, on the real workspace.
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <functional>

#include "WorkspaceTestSupport.h"
#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "CalculationCounter.h"
#include "DataShareAmtDlg.h"
#include "DlgOptimizeReturn.h"
#include "DoubleLineEdit.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"
#include "WizardsLibrary.h"
#include "ui_DlgOptimizeReturn.h"

namespace {

using T1 = TaxData_T1New;
using T1032 = TaxData_T1032_New;

// Pensioners: Ann (70) with 40,000 of pension and OAS, Bob (68) with 9,000
// of employment income; Ann transfers. Donations on both Schedule 9.
FamilyTaxData* pensioners(int selfRole = 0, int spouseRole = 1, bool spouseForm = true, bool selfForm = true)
{
    // Everything chained after on(FORM_T1) or slip() lands on that form or slip of the person
    // being built. Ann's T1032 and Bob's T1032 are added only when their flags ask for them, so a
    // test can build a household where one side has no T1032.
    ReturnFixtureBuilder b(9);
    b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
        .on(FORM_T1)
        .date(T1::BIRTH_DATE, QDate(1955, 3, 1))
        .integer(T1::MARITAL_STATUS, 0)
        .slip(SLIP_T4A)
        .amount(16, 40000)
        .slip(SLIP_T4AOAS)
        .amount(18, 8800);
    // With selfForm false, Ann has no T1032, and pension(h, true) would give null.
    if (selfForm)
        b.form(FORM_T1032).integer(T1032::ROLE, selfRole);
    b.form(FORM_SCH9).amount(TaxData_Sch9::CURRENT_DONATIONS, 600);
    // spouse() moves the builder to Bob, so every later call fills his forms instead of Ann's.
    b.spouse(9)
        .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
        .on(FORM_T1)
        .date(T1::BIRTH_DATE, QDate(1957, 7, 1))
        .integer(T1::MARITAL_STATUS, 0)
        .slip(SLIP_T4)
        .amount(14, 9000)
        .slip(SLIP_T4A)
        .amount(16, 20000);
    if (spouseForm)
        b.form(FORM_T1032).integer(T1032::ROLE, spouseRole);
    // The returns are calculated before they are handed back, because transfererRows reads
    // T1032::MAX_SPLIT straight from the fixture before the command runs.
    FamilyTaxData* h = b.build();
    h->CalculateReturns();
    return h;
}

// dynamic_cast of a missing form gives null, so the caller must ask for a side that has a T1032.
T1032* pension(FamilyTaxData* h, bool self)
{
    return dynamic_cast<T1032*>((self ? h->GetSelf() : h->GetSpouse())->GetForm(FORM_T1032));
}

} // namespace

class TestOptimizeCommand : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    // The window is made once in initTestCase, shared by every test, and deleted in
    // cleanupTestCase.
    MainWindow* window = nullptr;

    // Opens the household, runs the command and acts on the modal windows
    // in turn: onWizard inside the wizard, onDialog inside the dialog.
    Form_Return* run(FamilyTaxData* h, const std::function<void(WizardBase*)>& onWizard,
                     const std::function<void(DlgOptimizeReturn*)>& onDialog, bool* wizardShown = nullptr)
    {
        // Opens the household in a new return tab, then runs the command. The command's wizard and
        // dialog each run their own modal event loop, so the callbacks cannot be called after
        // optimizeReturn returns. Instead, zero-delay timers fire inside those nested loops and
        // act on whatever window is modal at that moment.
        Form_Return* page = window->openReturnTab(nullptr, h);
        // This flag is set only when a wizard was seen; it is copied out after the command
        // returns.
        bool shown = false;
        // Timers are parented to this local object, so a poll still queued when run returns is
        // dropped. Without it, the poll could run later against locals of run that no longer
        // exist.
        QObject guard; // timers still pending when the command returns die with it
        std::function<void()> poll = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* wiz = qobject_cast<WizardBase*>(modal)) {
                shown = true;
                onWizard(wiz);
                // If the callback left the wizard open, rejecting it ends the wizard's loop so the
                // command can go on.
                if (wiz->isVisible())
                    wiz->reject();
                // Polling is queued again so the dialog that follows the wizard is caught.
                QTimer::singleShot(0, &guard, poll);
            } else if (auto* dlg = qobject_cast<DlgOptimizeReturn*>(modal)) {
                // The dialog is the last window expected, so polling stops after it.
                onDialog(dlg);
                if (dlg->isVisible())
                    dlg->reject();
            } else if (modal) {
                // Some other modal window is on top; polling continues until it closes. When
                // nothing is modal, the poll simply ends.
                QTimer::singleShot(0, &guard, poll);
            }
        };
        // The first poll is queued before the command starts; it fires only once the command
        // enters a modal loop. If the command refuses without one, the poll dies with guard.
        QTimer::singleShot(0, &guard, poll);
        page->optimizeReturn();
        if (wizardShown)
            *wizardShown = shown;
        return page;
    }

    // Closing every return tab after each test means the next test opens its household on a clean
    // workspace.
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
    void cleanup() { closeAll(); }
    void cleanupTestCase() { delete window; }

    // A single person with no spouse: the command must refuse with its message, show no wizard and
    // leave the return unmodified.
    void notCoupled()
    {
        ScriptedPrompter prompter;
        FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Dana"), QStringLiteral("Roy")).build();
        h->CalculateReturns();
        // shown starts true, so the QVERIFY below proves that run wrote false.
        bool shown = true;
        Form_Return* page = run(h, [](WizardBase*) {}, [](DlgOptimizeReturn*) {}, &shown);
        QVERIFY(!shown);
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Right now, optimize function is only targeted coupled "
                                                              "tax return for married/common-law tax returns.")});
        QVERIFY(!page->isModified());
    }

    // Three cases. In the first, both forms say role 0, and the maximum is read from Ann's form.
    // In the second, only Bob's form exists, with role 0. In the third, neither form says role 0,
    // so the command refuses with a prompt and no wizard.
    void transfererRows_data()
    {
        QTest::addColumn<int>("selfRole");
        QTest::addColumn<int>("spouseRole");
        QTest::addColumn<bool>("selfForm");
        QTest::addColumn<bool>("rowsFilled");
        QTest::addColumn<bool>("refused");
        QTest::newRow("both role 0: the self's") << 0 << 0 << true << true << false;
        QTest::newRow("only the spouse's form, role 0") << 1 << 0 << false << true << false;
        QTest::newRow("neither role 0 (unanswered)") << 2 << 2 << true << false << true;
    }
    void transfererRows()
    {
        QFETCH(int, selfRole);
        QFETCH(int, spouseRole);
        QFETCH(bool, selfForm);
        QFETCH(bool, rowsFilled);
        QFETCH(bool, refused);
        ScriptedPrompter prompter;
        FamilyTaxData* h = pensioners(selfRole, spouseRole, true, selfForm);
        // The maximum is read from Ann's form when she has one, and from Bob's otherwise, which
        // matches the case where only his form exists.
        const double maximum = pension(h, selfForm)->GetAmount(T1032::MAX_SPLIT);
        double shownMax = -1;
        bool shown = false;
        run(
            h,
            [&](WizardBase* wiz) {
                QCOMPARE(wiz->windowTitle(), QStringLiteral("Identify Shareable Amounts"));
                QCOMPARE(wiz->buttonText(QWizard::FinishButton), QStringLiteral("Optimize"));
                // The shown maximum is read before run's poll rejects the wizard.
                shownMax = wiz->currentPage()->findChild<DoubleLineEdit*>(QStringLiteral("fld_Pension_2"))->text().toDouble();
            },
            [](DlgOptimizeReturn*) {}, &shown);
        // A refused command shows only the prompt, so the wizard appears exactly when the case is
        // not refused.
        QCOMPARE(shown, !refused);
        if (refused) {
            QCOMPARE(prompter.texts(),
                     QStringList{QStringLiteral("Please answer who is the pension transferer in form T1032 first.")});
            return;
        }
        QVERIFY(maximum > 0);
        QCOMPARE(shownMax, rowsFilled ? maximum : 0.0);
    }

    // The household is copied before the command, so IsSameAs can prove that neither the wizard
    // nor a closed dialog touched it.
    void donationClampedAndNothingChanges()
    {
        FamilyTaxData* h = pensioners();
        FamilyTaxData before;
        before = *h;
        const int schedules = h->GetSpouse()->CountForms(FORM_SCH9);
        Form_Return* page = run(
            h,
            [](WizardBase* wiz) {
                // The claimed field is read-only and shows the 600 on Ann's Schedule 9. An entry
                // of 900 is pulled back to that 600 once editing finishes.
                auto* claimed = wiz->currentPage()->findChild<DoubleLineEdit*>(QStringLiteral("fld_Donation_1_Claimed"));
                auto* edit = wiz->currentPage()->findChild<DoubleLineEdit*>(QStringLiteral("fld_Donation_1"));
                QVERIFY(!claimed->isEnabled());
                QCOMPARE(claimed->text(), QStringLiteral("600"));
                edit->setText(QStringLiteral("900"));
                emit edit->editingFinished(); // as Tab leaves the edit

                // The entry is clamped to the claimed amount: 900 becomes 600.
                QCOMPARE(edit->text().toDouble(), 600.0);
                wiz->accept();
            },
            [](DlgOptimizeReturn* dlg) { dlg->form()->btnClose->click(); });
        // No Schedule 9 was added to the real return and nothing changed.
        QCOMPARE(h->GetSpouse()->CountForms(FORM_SCH9), schedules);
        QVERIFY(h->IsSameAs(before));
        QVERIFY(!page->isModified());
    }

    // Accepting the wizard and pressing Optimize writes the dialog's best split into both T1032
    // forms and sets their flag to 1. The return is then modified and has result lines.
    void setT1032AndClose()
    {
        FamilyTaxData* h = pensioners();
        double best = -1;
        // Run under Xvfb with QUILLORA_SHOTS=<folder> to keep pictures of both windows.
        const QString shots = qEnvironmentVariable("QUILLORA_SHOTS");
        Form_Return* page = run(
            h,
            [&](WizardBase* wiz) {
                if (!shots.isEmpty()) {
                    // This branch only fills the donation so the picture shows a value; qWait lets
                    // the window repaint before grab.
                    wiz->currentPage()->findChild<DoubleLineEdit*>(QStringLiteral("fld_Donation_1"))->setText("600");
                    QTest::qWait(300);
                    wiz->grab().save(shots + QStringLiteral("/optimize-shareable.png"));
                }
                wiz->accept();
            },
            [&](DlgOptimizeReturn* dlg) {
                best = dlg->bestPension();
                if (!shots.isEmpty()) {
                    QTest::qWait(300);
                    dlg->grab().save(shots + QStringLiteral("/optimize-dialog.png"));
                }
                dlg->form()->btnOptimize->click();
            });
        QVERIFY(best > 0);
        for (bool self : {true, false}) {
            QCOMPARE(pension(h, self)->GetAmount(T1032::SPLIT_AMOUNT), best);
            QCOMPARE(pension(h, self)->GetInt(T1032::FLAG), 1);
        }
        QVERIFY(page->isModified());
        QString summary;
        page->updateResultLines(summary);
        QVERIFY(!summary.isEmpty());
    }

    // The dialog is built straight from a data record, without the command, so its starting state
    // can be checked field by field.
    void dialogShown()
    {
        std::unique_ptr<FamilyTaxData> h(pensioners());
        DataShareAmtDlg record;
        record.fld_Pension_1 = 20000;
        record.fld_Donation_1 = 600;
        record.fld_Donation_3 = 400;
        // A split of 1234.56 is shown in full in the title, but the integer slider holds 1234.
        pension(h.get(), true)->SetAmount(T1032::SPLIT_AMOUNT, 1234.56);
        dynamic_cast<TaxData_Sch9*>(h->GetSelf()->GetForm(FORM_SCH9))->SetAmount(TaxData_Sch9::SHARED_DONATIONS_ADJ, 250);
        DlgOptimizeReturn dlg(h.get(), &record, nullptr);
        dlg.show();
        QCOMPARE(dlg.form()->lblBestResultTitle->text(), QStringLiteral("Best Result: pension split = [1234.56]"));
        QCOMPARE(dlg.form()->sldPensionSplit->value(), 1234);
        // The pension slider's range comes from the record's fld_Pension_1, here 20000.
        QCOMPARE(dlg.form()->sldPensionSplit->maximum(), 20000);
        // The donation slider stands at the searched split: 600 + 250.
        QCOMPARE(dlg.form()->sldDonation->value(), 850);
        QCOMPARE(dlg.form()->edtDonation2->text(), QStringLiteral("150.00"));
        QCOMPARE(dlg.bestPension(), 1234.56);

        // Each slider move costs exactly two calculations; the counter is reset before each move
        // so the counts stay separate.
        CalculationCounter::reset();
        dlg.form()->sldPensionSplit->setValue(5000);
        QCOMPARE(CalculationCounter::count(), 2);
        CalculationCounter::reset();
        dlg.form()->sldDonation->setValue(100);
        QCOMPARE(CalculationCounter::count(), 2);
        const QString bestLine = dlg.form()->lblBestResult1->text();
        dlg.hide();
        dlg.show(); // shown again: the best labels stay
        QCOMPARE(dlg.form()->lblBestResult1->text(), bestLine);
        // The user's donation position of 100 also survives hiding and showing the dialog.
        QCOMPARE(dlg.form()->sldDonation->value(), 100);

        // ReCalc puts both sliders back at the best result: 1234 and 850.
        dlg.form()->btnReCalc->click();
        QCOMPARE(dlg.form()->sldPensionSplit->value(), 1234);
        QCOMPARE(dlg.form()->sldDonation->value(), 850);

        // A record with no pension and a donation under one whole unit gives both integer sliders
        // a maximum of 0.
        DataShareAmtDlg none;
        none.fld_Donation_1 = 0.5;
        DlgOptimizeReturn empty(h.get(), &none, nullptr);
        empty.show();
        QCOMPARE(empty.form()->sldPensionSplit->maximum(), 0);
        QCOMPARE(empty.form()->sldDonation->maximum(), 0);
    }
};

QUILLORA_APP_TEST_MAIN(TestOptimizeCommand)
#include "tst_optimizecommand.moc"

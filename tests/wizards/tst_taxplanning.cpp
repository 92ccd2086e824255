// The tax planning command driven as a user would, on the real workspace,
// and its dialog on households of its own.
#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>

#include <functional>
#include <memory>

#include "WorkspaceTestSupport.h"
#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "CalculationCounter.h"
#include "DlgTaxPlanning.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include "WizardsLibrary.h"
#include "ui_DlgTaxPlanning.h"

namespace {

using T1 = TaxData_T1New;
using Sch7 = TaxData_Sch7;
using Sch9 = TaxData_Sch9;

// Tina Plan, Ontario: 85,000 of employment income, an RRSP limit of 12,000
// with 2,000 contributed, and 300 of donations (when donations > 0).
void tina(ReturnFixtureBuilder& b, double contributions, double donations)
{
    // Each call chained after on() or form() fills that form of the person being built. Tina's
    // RRSP contribution is a parameter, so tests can compare fixtures that differ in that one
    // amount.
    b.name(QStringLiteral("Tina"), QStringLiteral("Plan"))
        .on(FORM_T1)
        .date(T1::BIRTH_DATE, QDate(1980, 5, 1))
        .slip(SLIP_T4)
        .amount(14, 85000)
        .form(FORM_SCH7)
        .amount(Sch7::RRSP_LIMIT, 12000)
        .amount(Sch7::OWN_CURRENT, contributions);
    // No Schedule 9 is made for a zero donation, so single(5000, 0) has none.
    if (donations > 0)
        b.form(FORM_SCH9).amount(Sch9::CURRENT_DONATIONS, donations);
}

// The defaults give Tina's standard return. singleReturn builds a second copy with 5000
// contributed and no donation, to compare against a planned state.
FamilyTaxData* single(double contributions = 2000, double donations = 300)
{
    ReturnFixtureBuilder b(9);
    tina(b, contributions, donations);
    FamilyTaxData* h = b.build();
    h->CalculateReturns();
    return h;
}

// Tina and her spouse Sam (40,000 of employment income), Tina shown.
FamilyTaxData* coupled()
{
    ReturnFixtureBuilder b(9);
    tina(b, 2000, 300);
    // on(FORM_T1) returns to Tina's T1 to mark her married, before the builder moves on to Sam.
    b.on(FORM_T1).integer(T1::MARITAL_STATUS, 0);
    b.spouse(9)
        .name(QStringLiteral("Sam"), QStringLiteral("Plan"))
        .on(FORM_T1)
        .date(T1::BIRTH_DATE, QDate(1979, 2, 1))
        .integer(T1::MARITAL_STATUS, 0)
        .slip(SLIP_T4)
        .amount(14, 40000);
    FamilyTaxData* h = b.build();
    h->CalculateReturns();
    return h;
}

// A bare person: a name and nothing else.
FamilyTaxData* bare()
{
    // With no Schedule 7 or 9, every planning range in the dialog starts at 0.
    FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Bea"), QStringLiteral("Bare")).build();
    h->CalculateReturns();
    return h;
}

// An amount of a result line: "[Net Income]=58000.00" and the like; a refund
// counts as a negative balance.
double value(const QString& line, const QString& key)
{
    // Balance merges the two ways a result line can end. "[Refund]=120.00" gives -120. Otherwise
    // the Balance Due amount is used as it stands, and NaN if neither key appears.
    if (key == QLatin1String("Balance")) {
        const double refund = value(line, QStringLiteral("Refund"));
        return qIsNaN(refund) ? value(line, QStringLiteral("Balance Due")) : -refund;
    }
    // The key is escaped because it is matched literally inside the brackets. The capture takes an
    // optional minus followed by digits and dots.
    const QRegularExpression re(QStringLiteral("\\[%1\\]=(-?[0-9.]+)").arg(QRegularExpression::escape(key)));
    const QRegularExpressionMatch m = re.match(line);
    // A missing key gives NaN instead of 0, so an absent amount cannot pass for a zero.
    return m.hasMatch() ? m.captured(1).toDouble() : qQNaN();
}

QByteArray bytesOf(const QString& path)
{
    // A file that cannot be opened reads as an empty array.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The maximum typed as a user would: text, then Tab out of the edit.
void typeMaximum(QLineEdit* edit, const QString& text)
{
    // setText does not emit editingFinished, and the dialog reacts to that signal, so it is
    // emitted by hand as Tab would.
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

class TestTaxPlanning : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    // Holds the return files that run saves; being a QTemporaryDir, it is removed with its
    // contents when the test object is destroyed.
    QTemporaryDir dir;

    // Opens the household from a file, runs the Planning command and acts
    // inside the dialog; the dialog is closed with Close afterwards.
    Form_Return* run(FamilyTaxData* h, const QString& name, const std::function<void(DlgTaxPlanning*)>& onDialog,
                     bool* shown, QString* path = nullptr)
    {
        // The household is saved, cleared and deleted, so the workspace opens its own copy from
        // the file. The caller's pointer is dead after run; only page->household() is valid.
        const QString file = dir.filePath(name);
        // QCOMPARE returns from the function it sits in. Wrapping it in a void lambda lets it run
        // inside run, which returns a Form_Return*.
        [&] { QCOMPARE(h->SaveReturnFile(file, 1), 0); }();
        h->Clear();
        delete h;
        window->openReturnFile(file);
        Form_Return* page = window->currentReturn();
        // Null means the file did not open as a return; callers verify the page before using it.
        if (!page)
            return nullptr;
        if (path)
            *path = file;
        *shown = false;
        QObject guard; // timers still pending when the command returns die with it
        // Unlike the optimise test, this poll keeps going through any state other than the
        // planning dialog, including no modal window at all, until the dialog appears or guard
        // dies.
        std::function<void()> poll = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dlg = qobject_cast<DlgTaxPlanning*>(modal)) {
                *shown = true;
                onDialog(dlg);
                if (dlg->isVisible())
                    dlg->form()->buttonBox->button(QDialogButtonBox::Close)->click();
            } else {
                QTimer::singleShot(0, &guard, poll);
            }
        };
        QTimer::singleShot(0, &guard, poll);
        // The Planning command is reached through its menu action, found by object name, as a
        // user's click would.
        window->findChild<QAction*>(QStringLiteral("actionTax_Planning"))->trigger();
        return page;
    }

    void closeAll() { closeAllReturns(window); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        app = TabWndApp::instance();
        window = makeTestWindow(app, true); // MODEDEBUG: no new-version question
        QVERIFY(window);
        window->show();
        installWizards();
    }
    void cleanup() { closeAll(); }
    void cleanupTestCase() { delete window; }

    // A single return with Schedules 7 and 9, tried through the command.
    void singleReturn()
    {
        // The same return with 5,000 contributed and no donation, for the
        // donation moved back to 0.
        std::unique_ptr<FamilyTaxData> noDonation(single(5000, 0));
        // This is the summary expected once the RRSP slider stands at 5000 and the donation is
        // back at 0: that is the same state as single(5000, 0).
        const QString noDonationLine =
            QStringLiteral("Tina Plan - ") + QString(noDonation->GetSelf()->GetSummaryText());

        bool shown = false;
        QString path;
        FamilyTaxData before;
        Form_Return* page = run(
            single(), QStringLiteral("Tina.r25"),
            [&](DlgTaxPlanning* dlg) {
                // The snapshot is taken while the dialog is open, from the household the workspace
                // holds, so it is compared against the same object afterwards.
                before = *window->currentReturn()->household();
                Ui::DlgTaxPlanning* f = dlg->form();
                QCOMPARE(dlg->windowTitle(), QStringLiteral("Tax Planning"));
                // Before any move, the two columns of Tina's row are equal. The spouse and family
                // rows stay empty for a single return.
                QVERIFY(f->lblResult1_2->text().startsWith(QStringLiteral("Tina Plan - [Total Income]=85000.00")));
                QCOMPARE(f->lblResult1_1->text(), f->lblResult1_2->text());
                for (QLabel* l : {f->lblResult2_1, f->lblResult3_1, f->lblResult2_2, f->lblResult3_2})
                    QVERIFY(l->text().isEmpty());
                // The slider ranges come from the schedules: the RRSP limit of 12000 with 2000
                // contributed, and the donation maximum at the 300 given. The income row starts at
                // 0 to 0.
                QCOMPARE(f->edtRRSPMax->text(), QStringLiteral("12000"));
                QCOMPARE(f->sldRRSP->maximum(), 12000);
                QCOMPARE(f->sldRRSP->value(), 2000);
                QCOMPARE(f->lblCurRRSP->text(), QStringLiteral("2000"));
                QCOMPARE(f->edtDonationMax->text(), QStringLiteral("300"));
                QCOMPARE(f->sldDonation->value(), 300);
                QCOMPARE(f->edtIncomeMax->text(), QStringLiteral("0"));
                QCOMPARE(f->sldIncome->maximum(), 0);

                // 3,000 more to the RRSP: taxable income 83,000 -> 80,000,
                // all of it in the federal 20.5% and Ontario 9.15% brackets,
                // with the Ontario health premium flat at 750 and no surtax:
                // 3,000 x 29.65% = 889.50 less to pay.
                const QString first = f->lblResult1_1->text();
                CalculationCounter::reset();
                f->sldRRSP->setValue(5000);
                QCOMPARE(CalculationCounter::count(), 3); // Schedule 7, Schedule 9, T1
                QCOMPARE(f->lblCurRRSP->text(), QStringLiteral("5000"));
                const QString after = f->lblResult1_1->text();
                // Only the working column changes; the second column keeps the starting figures.
                QCOMPARE(f->lblResult1_2->text(), first);
                // Net income falls by exactly the 3000 added: 5000 minus 2000.
                QCOMPARE(value(after, QStringLiteral("Net Income")), value(first, QStringLiteral("Net Income")) - 3000);
                QCOMPARE(value(first, QStringLiteral("Taxable Income")), 83000.0);
                QCOMPARE(value(after, QStringLiteral("Balance")), value(first, QStringLiteral("Balance")) - 889.50);

                // A larger donation maximum keeps the donation; back at 0 the
                // result is that of the same return without a donation.
                typeMaximum(f->edtDonationMax, QStringLiteral("1000"));
                QCOMPARE(f->sldDonation->minimum(), 0);
                QCOMPARE(f->sldDonation->maximum(), 1000);
                QCOMPARE(f->sldDonation->value(), 300);
                CalculationCounter::reset();
                f->sldDonation->setValue(0);
                QCOMPARE(CalculationCounter::count(), 3);
                // With the RRSP at 5000 and the donation at 0, the line matches the separately
                // built return, donation row and all.
                QCOMPARE(f->lblResult1_1->text(), noDonationLine);

                // A maximum below the amount lowers it and recalculates.
                CalculationCounter::reset();
                // The new maximum of 4000 is below the current 5000, so the slider drops to 4000.
                // Net income is now 2000 below the start: 4000 contributed against 2000.
                typeMaximum(f->edtRRSPMax, QStringLiteral("4000"));
                QCOMPARE(f->sldRRSP->value(), 4000);
                QCOMPARE(f->lblCurRRSP->text(), QStringLiteral("4000"));
                QCOMPARE(CalculationCounter::count(), 3); // the Schedule 9 there takes the 0
                QCOMPARE(value(f->lblResult1_1->text(), QStringLiteral("Net Income")),
                         value(first, QStringLiteral("Net Income")) - 2000);

                // Income and deduction rows.
                typeMaximum(f->edtIncomeMax, QStringLiteral("2000"));
                f->sldIncome->setValue(1000);
                QCOMPARE(value(f->lblResult1_1->text(), QStringLiteral("Total Income")), 86000.0);
                // The 500 deduction lowers net income on top of the earlier moves: first - 2000 +
                // 1000 - 500.
                typeMaximum(f->edtDeductionMax, QStringLiteral("500"));
                f->sldDeduction->setValue(500);
                QCOMPARE(value(f->lblResult1_1->text(), QStringLiteral("Net Income")),
                         value(first, QStringLiteral("Net Income")) - 2000 + 1000 - 500);
            },
            &shown, &path);
        QVERIFY(page);
        QVERIFY(shown);
        // Nothing reached the real return, the workspace or the file.
        const QByteArray onDisk = bytesOf(path);
        QVERIFY(page->household()->IsSameAs(before));
        QVERIFY(!page->isModified());
        QCOMPARE(bytesOf(path), onDisk);
        QCOMPARE(page->household()->GetSelf()->GetForm(FORM_SCH7)->GetAmount(Sch7::RRSP_LIMIT), 12000.0);
        QCOMPARE(page->household()->GetSelf()->GetForm(FORM_SCH7)->GetAmount(Sch7::L_20800), 2000.0);
        QCOMPARE(page->household()->GetSelf()->GetForm(FORM_SCH9)->GetAmount(Sch9::L_34000), 300.0);
    }

    // Typed text that is not a number, is negative or is empty shows as "0" with a 0 range. 1200.7
    // shows rounded as "1201", while the integer slider stops at 1200. Spaces around a whole
    // number are dropped.
    void maximumTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("sliderMax");
        QTest::newRow("not a number") << "abc" << "0" << 0;
        QTest::newRow("negative") << "-5" << "0" << 0;
        QTest::newRow("fraction") << "1200.7" << "1201" << 1200;
        QTest::newRow("empty") << "" << "0" << 0;
        QTest::newRow("whole") << " 750 " << "750" << 750;
    }
    void maximumTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, sliderMax);
        std::unique_ptr<FamilyTaxData> h(single());
        DlgTaxPlanning dlg(h.get(), nullptr);
        Ui::DlgTaxPlanning* f = dlg.form();
        const QList<QPair<QLineEdit*, QSlider*>> rows{{f->edtRRSPMax, f->sldRRSP},
                                                      {f->edtDonationMax, f->sldDonation},
                                                      {f->edtIncomeMax, f->sldIncome},
                                                      {f->edtDeductionMax, f->sldDeduction}};
        // Each of the four rows follows the same rules. Its slider value must end inside the new
        // range, whatever it held before.
        for (const auto& row : rows) {
            typeMaximum(row.first, typed);
            QCOMPARE(row.first->text(), shown);
            QCOMPARE(row.second->minimum(), 0);
            QCOMPARE(row.second->maximum(), sliderMax);
            QVERIFY(row.second->value() <= sliderMax);
        }
        h->Clear();
    }

    // Sam's row and the family row are filled for a married couple. The family total income is
    // 85000 + 40000 = 125000.
    void coupledReturn()
    {
        std::unique_ptr<FamilyTaxData> h(coupled());
        DlgTaxPlanning dlg(h.get(), nullptr);
        Ui::DlgTaxPlanning* f = dlg.form();
        QVERIFY(f->lblResult2_2->text().startsWith(QStringLiteral("Sam Plan - [Total Income]=40000.00")));
        QVERIFY(f->lblResult3_2->text().startsWith(QStringLiteral("Family Result - [Total Income]=125000.00")));
        QCOMPARE(f->lblResult1_1->text(), f->lblResult1_2->text());
        QCOMPARE(f->lblResult2_1->text(), f->lblResult2_2->text());
        QCOMPARE(f->lblResult3_1->text(), f->lblResult3_2->text());
        // Tina's RRSP move of 3000 lowers the family net income by 3000 and changes both Tina's
        // and the family working lines.
        f->sldRRSP->setValue(5000);
        QCOMPARE(value(f->lblResult3_1->text(), QStringLiteral("Net Income")),
                 value(f->lblResult3_2->text(), QStringLiteral("Net Income")) - 3000);
        QVERIFY(f->lblResult1_1->text() != f->lblResult1_2->text());
        QVERIFY(f->lblResult3_1->text() != f->lblResult3_2->text());
        h->Clear();
    }

    // Neither Schedule 7 nor 9: every range 0 to 0; the first RRSP move adds
    // a Schedule 7 to the working copy only, and no Schedule 9 for nothing.
    void withoutSchedules()
    {
        bool shown = false;
        QString path;
        Form_Return* page = run(
            bare(), QStringLiteral("Bea.r25"),
            [&](DlgTaxPlanning* dlg) {
                // Without schedules, every slider range is 0, so the RRSP maximum is raised before
                // the slider can move.
                Ui::DlgTaxPlanning* f = dlg->form();
                for (QSlider* s : {f->sldRRSP, f->sldDonation, f->sldIncome, f->sldDeduction})
                    QCOMPARE(s->maximum(), 0);
                QCOMPARE(f->lblResult1_1->text(), f->lblResult1_2->text());
                typeMaximum(f->edtRRSPMax, QStringLiteral("1000"));
                CalculationCounter::reset();
                f->sldRRSP->setValue(600);
                QCOMPARE(CalculationCounter::count(), 2); // Schedule 7, T1
            },
            &shown, &path);
        QVERIFY(page && shown);
        // After the command's dialog is closed, the workspace return still has neither schedule
        // and is not modified.
        QCOMPARE(page->household()->GetSelf()->CountForms(FORM_SCH7), 0);
        QCOMPARE(page->household()->GetSelf()->CountForms(FORM_SCH9), 0);
        QVERIFY(!page->isModified());

        // Given a household directly, the dialog adds Schedule 7 to that household on the first
        // RRSP move. Schedule 9 appears only once a donation is actually moved to a nonzero
        // amount.
        std::unique_ptr<FamilyTaxData> h(bare());
        {
            DlgTaxPlanning dlg(h.get(), nullptr);
            typeMaximum(dlg.form()->edtRRSPMax, QStringLiteral("1000"));
            dlg.form()->sldRRSP->setValue(600);
            QCOMPARE(h->GetSelf()->CountForms(FORM_SCH7), 1);
            QCOMPARE(h->GetSelf()->CountForms(FORM_SCH9), 0);
            typeMaximum(dlg.form()->edtDonationMax, QStringLiteral("100"));
            dlg.form()->sldDonation->setValue(50);
            QCOMPARE(h->GetSelf()->CountForms(FORM_SCH9), 1);
        }
        h->Clear();
    }

    // What the user tries stays in memory: the working copy written to a
    // file and read again is the return as it was before planning.
    void whatIfNeverSaved()
    {
        std::unique_ptr<FamilyTaxData> h(single());
        // The summary is taken before the dialog, which then changes the household in place, as
        // the QVERIFY inside the block shows.
        const QString before = QString(h->GetSelf()->GetSummaryText());
        {
            DlgTaxPlanning dlg(h.get(), nullptr);
            Ui::DlgTaxPlanning* f = dlg.form();
            f->sldRRSP->setValue(5000);
            f->sldDonation->setValue(100);
            typeMaximum(f->edtIncomeMax, QStringLiteral("1000"));
            f->sldIncome->setValue(1000);
            typeMaximum(f->edtDeductionMax, QStringLiteral("500"));
            f->sldDeduction->setValue(500);
            QVERIFY(QString(h->GetSelf()->GetSummaryText()) != before);
        }
        const QString path = dir.filePath(QStringLiteral("WhatIf.r25"));
        QCOMPARE(h->SaveReturnFile(path, 1), 0);
        int code = -1;
        // code is set to -1 first, so a successful read is seen by the returned pointer, not by a
        // leftover value.
        std::unique_ptr<FamilyTaxData> read(FamilyTaxData::OpenReturnFile(path, code));
        QVERIFY(read);
        // The read-back household is calculated before its summary is compared with the one taken
        // from the calculated fixture.
        read->CalculateReturns();
        IndividualTaxData* p = read->GetSelf();
        QCOMPARE(QString(p->GetSummaryText()), before);
        // The planned fields read back as not set: -1 on the schedules and 0 on the T1.
        QCOMPARE(p->GetForm(FORM_SCH7)->GetAmount(Sch7::PLANNED_CONTRIBUTION), -1.0);
        QCOMPARE(p->GetForm(FORM_SCH9)->GetAmount(Sch9::PLANNED_DONATION), -1.0);
        QCOMPARE(p->GetForm(FORM_T1)->GetAmount(T1::PLANNED_INCOME), 0.0);
        QCOMPARE(p->GetForm(FORM_T1)->GetAmount(T1::PLANNED_DEDUCTION), 0.0);
        read->Clear();
        h->Clear();
    }

    // A current person without a T1: the income and deduction wait, the
    // other rows still work.
    void withoutT1()
    {
        std::unique_ptr<FamilyTaxData> h(single());
        IndividualTaxData* p = h->GetSelf();
        // Tina keeps her Schedules 7 and 9 but loses her T1.
        p->RemoveForm(p->GetForm(FORM_T1));
        QVERIFY(!p->GetForm(FORM_T1));
        DlgTaxPlanning dlg(h.get(), nullptr);
        Ui::DlgTaxPlanning* f = dlg.form();
        typeMaximum(f->edtIncomeMax, QStringLiteral("100"));
        CalculationCounter::reset();
        f->sldIncome->setValue(100);
        // With no T1, the income move recalculates only the two schedules, and no T1 is created
        // for it.
        QCOMPARE(CalculationCounter::count(), 2); // Schedule 7, Schedule 9
        // The RRSP row still works without a T1: its label follows the slider to 3000.
        f->sldRRSP->setValue(3000);
        QCOMPARE(f->lblCurRRSP->text(), QStringLiteral("3000"));
        QVERIFY(!p->GetForm(FORM_T1));
        h->Clear();
    }
};

QUILLORA_APP_TEST_MAIN(TestTaxPlanning)
#include "tst_taxplanning.moc"

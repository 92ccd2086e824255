// The program with a return open whose S.I.N. matches the tax-data fixture,
// for looking at the downloaded-data window under a real display. The reply
// of the agency is replayed from QUILLORA_TDD_REPLY, so no browser is needed.
// QUILLORA_DEMO picks how far the scene goes after New has run:
//   window   the window with the downloaded row (default)
//   report   View: the report page of the import wizard
//   options  View, then Next twice: the options page
//   import   the options page finished: the return tree after the import
// Every box is written to standard error.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QWizard>

#include <functional>

#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "QuilloraMain.h"
#include "ReturnFixtureBuilder.h"
#include "StderrPrompter.h"
#include "TabWndApp.h"
#include "TaxDataLibrary.h"
#include "TaxData_T1New.h"

namespace {

// Runs the action on the modal dialog of the class once it is in front.
void onModal(const char* className, int delayMs, std::function<void(QWidget*)> action)
{
    QTimer::singleShot(delayMs, [className, delayMs, action] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (dlg && dlg->inherits(className))
            action(dlg);
        else
            onModal(className, delayMs, action);
    });
}

QWizard* wizardInFront()
{
    return qobject_cast<QWizard*>(QApplication::activeModalWidget());
}

void showWithDemo(TabWndApp* app)
{
    app->config.TDDDataFile = QString::fromLocal8Bit(qgetenv("QUILLORA_TDD_REPLY"));
    MainWindow* window = MainWindow::showAtStart(app);
    FamilyTaxData* h = ReturnFixtureBuilder(9).name(QStringLiteral("Dana"), QStringLiteral("Smith")).build();
    h->GetSelf()->GetT1()->SetText(TaxData_T1New::SIN, QStringLiteral("046454286"));
    h->CalculateReturns();
    window->openReturnTab(nullptr, h);
    const QByteArray scene = qgetenv("QUILLORA_DEMO");

    onModal("DlgTDDMain", 800, [](QWidget* main) {
        main->findChild<QPushButton*>(QStringLiteral("btnNew"))->click();
    });
    onModal("DlgFilingTerm", 1500, [](QWidget* terms) {
        terms->findChild<QCheckBox*>(QStringLiteral("fld_bAgree"))->setChecked(true);
        terms->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        onModal("DlgTDDEnterSin", 1500, [](QWidget* sins) {
            sins->findChildren<QLineEdit*>().first()->setText(QStringLiteral("046454286"));
            static_cast<QDialog*>(sins)->accept();
            onModal("DlgTDDProgressWait", 2500, [](QWidget* progress) { static_cast<QDialog*>(progress)->reject(); });
        });
    });
    if (scene == "report" || scene == "options" || scene == "import") {
        QTimer::singleShot(9000, [scene] {
            QWidget* main = QApplication::activeModalWidget();
            main->findChild<QTableView*>()->selectRow(0);
            QTimer::singleShot(500, [scene] {
                if (scene != "report")
                    QTimer::singleShot(1500, [scene] {
                        QWizard* wizard = wizardInFront();
                        wizard->next();
                        wizard->next();
                        if (scene == "import")
                            QTimer::singleShot(1500, [] { wizardInFront()->button(QWizard::FinishButton)->click(); });
                    });
                QApplication::activeModalWidget()->findChild<QPushButton*>(QStringLiteral("btnView"))->click();
            });
        });
    }
    QTimer::singleShot(300, window, [window] { window->findChild<QAction*>(QStringLiteral("actionAuto_Fill_AFR"))->trigger(); });
}

} // namespace

int main(int argc, char** argv)
{
    StderrPrompter prompter;
    installTaxDataLibrary();
    return quilloraMain(argc, argv, &prompter, 1, &showWithDemo);
}

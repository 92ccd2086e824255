// The program with fixture returns open, for looking at the workspace under a
// real display. QUILLORA_DEMO picks the scene:
//   couple  a coupled household opened through openReturnTab (default)
//   two     a return saved as <returns folder>/Smith.r25 and an unsaved one
//   find-files
//           "Find Return Files" after a search of this year's returns in a
//           few files made under HOME
//   add-form, validation, form-order
//           the couple with "Add a Tax Form" ("T2" typed, the list open),
//           "Validation Result" or the form order dialog in front
// Every box is written to standard error and answered No.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "QuilloraMain.h"
#include "ReturnFixtureBuilder.h"
#include "StderrPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"

namespace {
FamilyTaxData* demoCouple()
{
    FamilyTaxData* h = ReturnFixtureBuilder(9)
                           .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                           .on(1).integer(7, 0) // married
                           .slip(1).amount(14, 68250).amount(22, 11890).amount(16, 3867.50).amount(18, 1049.12)
                           .slip(8).amount(13, 412.37)
                           .slip(3).amount(16, 4200)
                           .form(11)
                           .note(0).text(2, QStringLiteral("Receipts to collect"))
                           .spouse(9)
                           .name(QStringLiteral("Bob"), QStringLiteral("Lee"))
                           .on(1).integer(7, 0)
                           .slip(1).amount(14, 41500).amount(22, 5210).amount(16, 2281.35).amount(18, 680.90)
                           .slip(8).amount(13, 187.20)
                           .build();
    h->CalculateReturns();
    return h;
}

FamilyTaxData* demoSingle(const QString& first, const QString& last, double income)
{
    FamilyTaxData* h = ReturnFixtureBuilder(9).name(first, last).slip(1).amount(14, income).build();
    h->CalculateReturns();
    return h;
}

QString savePath;
QString answerSave(QWidget*, const QString&, const QString&, const QString&, bool)
{
    return savePath;
}

void showWithDemo(TabWndApp* app)
{
    MainWindow* window = MainWindow::showAtStart(app);
    if (qgetenv("QUILLORA_DEMO") == "two") {
        window->openReturnTab(nullptr, demoSingle(QStringLiteral("Dana"), QStringLiteral("Smith"), 58400));
        window->openReturnTab(nullptr, demoSingle(QStringLiteral("Carl"), QStringLiteral("Young"), 36100));
        window->actionShowWelcome();
        // Back to return 1 and save it as Smith.r25 in the returns folder.
        QDir().mkpath(app->config.RetPath);
        savePath = QDir(app->config.RetPath).filePath(QStringLiteral("Smith.r25"));
        MainWindow::setFileDialog(&answerSave);
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text().startsWith(QStringLiteral("Return 1")))
                a->trigger();
        window->saveReturn(false);
        return;
    }
    Form_Return* page = window->openReturnTab(nullptr, demoCouple());
    const QByteArray scene = qgetenv("QUILLORA_DEMO");
    const char* command = scene == "add-form"     ? "actionAdd_a_Tax_Form"
                          : scene == "validation" ? "actionValidate_Return"
                          : scene == "form-order" ? "actionArrange_Order_of_Tax_Forms"
                          : scene == "find-files" ? "actionFind_Return_Files"
                                                  : nullptr;
    if (!command)
        return;
    if (scene == "find-files") {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        for (const QString& path : {documents + QStringLiteral("/quillora/2025/Lee_Ann.r25"),
                                    documents + QStringLiteral("/quillora/2025/Smith_Dana.r25"),
                                    home + QStringLiteral("/clients/2025/Young_Carl.r25"),
                                    home + QStringLiteral("/clients/2024/Young_Carl.r24")}) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("demo");
        }
    }
    if (scene == "validation") {
        // Ann's identification complete but for the city and postal code.
        CTaxData_Form* t1 = page->household()->GetForm(1);
        t1->SetText(TaxData_T1New::SIN, QStringLiteral("046454286"));
        t1->SetDate(TaxData_T1New::BIRTH_DATE, QDate(1984, 5, 17));
        t1->SetText(TaxData_T1New::MAIL_STREET, QStringLiteral("12 Elm St"));
        t1->SetInt(TaxData_T1New::MAIL_PROVINCE, 9);
    }
    // The command's dialog is modal: the look at it is set up from a timer.
    QTimer::singleShot(800, window, [window, command, scene] {
        QTimer::singleShot(600, [scene] {
            QWidget* dlg = QApplication::activeModalWidget();
            if (!dlg)
                return;
            if (auto* filter = dlg->findChild<QLineEdit*>(QStringLiteral("edtFilter"))) {
                filter->setText(QStringLiteral("T2"));
                auto* combo = dlg->findChild<QComboBox*>(QStringLiteral("cmbTaxForms"));
                // A list below the box, so that the typed filter stays in view.
                combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
                combo->setMaxVisibleItems(9);
                QTimer::singleShot(700, combo, [combo] { combo->showPopup(); });
            }
            if (auto* list = dlg->findChild<QListWidget*>(QStringLiteral("listFormsWgt")))
                list->setCurrentRow(2);
            if (auto* year = dlg->findChild<QRadioButton*>(QStringLiteral("radCurYear"))) {
                year->setChecked(true);
                dlg->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
            }
        });
        window->findChild<QAction*>(QLatin1String(command))->trigger();
    });
}
} // namespace

int main(int argc, char** argv)
{
    StderrPrompter prompter;
    return quilloraMain(argc, argv, &prompter, 1, &showWithDemo);
}

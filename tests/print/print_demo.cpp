// The program with a saved return holding a T183 open and its T183 selected,
// for looking at the print road under a real display: the print command
// starts by itself once the window shows. Every box is written to standard
// error and answered No.

#include <QDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "PrintLibrary.h"
#include "QuilloraMain.h"
#include "ReturnFixtureBuilder.h"
#include "StderrPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include "TreeItem.h"

namespace {
const int kT183 = 96;

// The test print's save path; answerSave replaces the file dialog and returns it, so saveReturn
// writes there without asking.
QString savePath;
QString answerSave(QWidget*, const QString&, const QString&, const QString&, bool)
{
    return savePath;
}

void showWithDemo(TabWndApp* app)
{
    MainWindow* window = MainWindow::showAtStart(app);
    // The household holds a T4 slip with four boxes and a T183 with a signing date. It is
    // recalculated before the tab opens, so the saved file holds the computed values.
    FamilyTaxData* h = ReturnFixtureBuilder(9)
                           .name(QStringLiteral("Ann"), QStringLiteral("Lee"))
                           .on(1)
                           .text(TaxData_T1New::SIN, QStringLiteral("046454286"))
                           .text(TaxData_T1New::CONTACT_TEXT_1, QStringLiteral("ann@example.ca"))
                           .slip(1).amount(14, 68250).amount(22, 11890).amount(16, 3867.50).amount(18, 1049.12)
                           .form(kT183).date(TaxData_T183New::SIGN_DATE, QDate(2026, 2, 20))
                           .build();
    h->CalculateReturns();
    window->openReturnTab(nullptr, h);
    // The save path lies under RetPath, which may not exist yet, so the folder is made first.
    QDir().mkpath(app->config.RetPath);
    savePath = QDir(app->config.RetPath).filePath(QStringLiteral("Lee Ann.r25"));
    MainWindow::setFileDialog(&answerSave);
    window->saveReturn(false);
    // The delay lets the window and the return tab finish showing before the tree is searched. If
    // no Form_Return is found, nothing happens.
    QTimer::singleShot(1500, window, [window] {
        Form_Return* page = window->findChild<Form_Return*>();
        if (!page)
            return;
        FolderView* tree = page->folderView();
        QTreeWidgetItem* forms = tree->formsNode();
        // The loop does not stop at a match, so the last T183 item under the forms node is the one
        // left current.
        for (int i = 0; i < forms->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(forms->child(i));
            auto* entry = static_cast<TaxFormEntry*>(item->entry());
            if (entry && entry->type == kT183)
                tree->setCurrentItem(item);
        }
        // With QUILLORA_DEMO set to send, the T183 goes the e-signature way instead of through the
        // print command.
        if (qgetenv("QUILLORA_DEMO") == "send")
            page->sendFormForESignature(kT183);
        else
            window->on_actionGenerate_Print_pdf_Files_triggered();
    });
}
} // namespace

int main(int argc, char** argv)
{
    StderrPrompter prompter;
    installPrintLibrary();
    return quilloraMain(argc, argv, &prompter, 1, &showWithDemo);
}

// The program with fixture returns open, for looking at the workspace under a
// real display. QUILLORA_DEMO picks the scene:
//   couple  a coupled household opened through openReturnTab (default)
//   two     a return saved as <returns folder>/Smith.r25 and an unsaved one
// Every box is written to standard error and answered No.

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "FamilyTaxData.h"
#include "MainWindow.h"
#include "QuilloraMain.h"
#include "ReturnFixtureBuilder.h"
#include "StderrPrompter.h"
#include "TabWndApp.h"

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
    window->openReturnTab(nullptr, demoCouple());
}
} // namespace

int main(int argc, char** argv)
{
    StderrPrompter prompter;
    return quilloraMain(argc, argv, &prompter, 1, &showWithDemo);
}

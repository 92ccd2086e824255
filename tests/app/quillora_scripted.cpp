// The program itself, with a prompter that never blocks: every box is
// written to standard error as "<kind>: <title> | <text>", every question is
// answered No and every prompt is cancelled. The process tests run it where a
// real message box would wait for a user.

#include "EfileServices.h"
#include "MainWindow.h"
#include "QuilloraMain.h"
#include "StderrPrompter.h"

int main(int argc, char** argv)
{
    installEfileServices();
    StderrPrompter prompter;
    return quilloraMain(argc, argv, &prompter, 1, [](TabWndApp* app) { MainWindow::showAtStart(app); });
}

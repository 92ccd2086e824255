// The program's shell around one print: the application object with its
// database and settings, the termination handlers, one print of the test
// return through the Java machine, then the event loop until the process is
// asked to stop. Standard output tells the test "db <path>", "printed
// <code>" and, after the loop, "loop ended".

#include <QuitOnSignal.h>
#include <TabWndApp.h>
#include <TestPrint.h>

#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    TabWndApp* app = TabWndApp::createInstance(argc, argv);
    if (app->init() != 0)
        return 3;
    quitEventLoopOnTermination();
    app->lastOpenPath = QStringLiteral("/printed/before/stop");
    std::printf("db %s\n", qPrintable(QString(app->dbPath)));
    std::fflush(stdout);
    QTimer::singleShot(0, [app] {
        QString pdf;
        const int code = printTestReturn(app->config, QDir::tempPath(), pdf);
        std::printf("printed %d %s\n", code, qPrintable(pdf));
        std::fflush(stdout);
    });
    const int r = QApplication::exec();
    std::printf("loop ended\n");
    std::fflush(stdout);
    delete app; // saves the close-time settings and closes the database
    return r;
}

#include "QuilloraMain.h"

#include <QApplication>
#include <QIcon>
#include <QSslSocket>
#include <QStringList>
#include <QtDebug>

#include <clocale>
#include <csignal>

#include "AppGlobals.h"
#include "BatchPrompter.h"
#include "CPrompter.h"
#include "PrintResultBatch.h"
#include "QuitOnSignal.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"

namespace {
// The application name of the single-instance check and its message, the
// same in both editions.
const char kAppName[] = "Quillora 2025 for EFile";

bool isBatchCommand(int argc, char** argv)
{
    return argc > 2 && qstricmp(argv[1], "printresult") == 0;
}
} // namespace

int quilloraMain(int& argc, char** argv, CPrompter* prompter, unsigned char edition, ShowMainWindowFn showWindow)
{
    appEdition = edition;
    // The batch mode runs where no one may be at the screen: it needs no
    // display and its prompter never waits.
    const bool batch = isBatchCommand(argc, argv);
    if (batch && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef SIGXFSZ
    // A write beyond the file-size limit fails with its reason instead of
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    TabWndApp* app = TabWndApp::createInstance(argc, argv);
    // Amounts in files, result lines and requests use "." whatever the
    // user's locale; Qt has just set the C library's locale from the
    // environment.
    std::setlocale(LC_NUMERIC, "C");
    static BatchPrompter batchPrompter;
    gSetPrompter(batch ? &batchPrompter : prompter);
    const QString appName = QString::fromLatin1(kAppName);

    // A failed start ends here; the application object is not destroyed, so
    // nothing is saved.
    if (app->init() != 0)
        return -1;

    if (batch) {
        const QStringList args = QCoreApplication::arguments();
        const QString listFile = args.size() > 3 ? args.at(3) : QString();
        qInfo("print result %s", qPrintable(listFile));
        return runPrintResultBatch(args.value(2), listFile) ? 0 : 1;
    }

    // From here on a termination request ends the event loop in order.
    quitEventLoopOnTermination();

    SingleInstanceGuard guard(appName);
    if (!guard.tryToRun() && !app->allowSecondInstance())
        appMsgInformation(QStringLiteral("%1 is already running!").arg(appName));

    if (!QSslSocket::supportsSsl())
        appMsgInformation(
            QStringLiteral("This system's SSL/TLS (%1/%2), please email these details and OS version for support.")
                .arg(QSslSocket::sslLibraryBuildVersionString())
                .arg(QSslSocket::sslLibraryVersionNumber()));

    QApplication::setWindowIcon(QIcon(appEdition == 2 ? QStringLiteral(":/res/images/netfile-2025.ico")
                                                      : QStringLiteral(":/res/images/efile-2025.ico")));

    if (showWindow)
        showWindow(app);

    const int result = QApplication::exec();
    delete app; // saves the close-time settings and closes the database
    guard.release();
    return result;
}

#include "QuilloraMain.h"

#include <QApplication>
#include <QIcon>
#include <QSslSocket>
#include <QStringList>
#include <QtDebug>

#include "AppGlobals.h"
#include "CPrompter.h"
#include "PrintResultBatch.h"
#include "QuitOnSignal.h"
#include "SingleInstanceGuard.h"
#include "TabWndApp.h"

namespace {
// The application name of the single-instance check and its message, the
// same in both editions.
const char kAppName[] = "Quillora 2025 for EFile";

bool isBatchCommand(const QStringList& args)
{
    return args.size() > 2 && args.at(1).compare(QLatin1String("printresult"), Qt::CaseInsensitive) == 0;
}
} // namespace

int quilloraMain(int& argc, char** argv, CPrompter* prompter, unsigned char edition, ShowMainWindowFn showWindow)
{
    appEdition = edition;
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    TabWndApp* app = TabWndApp::createInstance(argc, argv);
    gSetPrompter(prompter);
    const QString appName = QString::fromLatin1(kAppName);

    // A failed start ends here; the application object is not destroyed, so
    // nothing is saved.
    if (app->init() != 0)
        return -1;

    const QStringList args = QCoreApplication::arguments();
    if (isBatchCommand(args)) {
        const QString listFile = args.size() > 3 ? args.at(3) : QString();
        qInfo("print result %s", qPrintable(listFile));
        runPrintResultBatch(args.at(2), listFile);
        return 0;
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

/*
 * Shows the program's messages to the user through the control library's dialog functions, passing
 * the build's edition to each call, and appends timestamped log lines to files only their owner
 * can read. Loading the library also registers the resource tree, through a static initializer.
 */
#include "AppGlobals.h"

#include <QDateTime>
#include <QFile>

#include "CClock.h"
#include "CPrompter.h"
#include "TabWndApp.h"
#include "MessageFunctions.h"
#include "VelkorUtils.h"

// Passed to every message call below; appMsgQuestionButtons takes its box title from it.
unsigned char appEdition = 1;
QString appTitle;

namespace {
QWidget* parentOrMainWindow(QWidget* parent)
{
    if (parent)
        return parent;
    // Falls back to the main window, which is null while the application object does not exist
    // yet.
    const TabWndApp* app = TabWndApp::instance();
    return app ? app->mainWindow() : nullptr;
}
} // namespace

int appMsgInformation(const QString& text, QWidget* parent)
{
    gMsgInformation(appEdition, text, parentOrMainWindow(parent));
    return 1;
}

bool appMsgQuestion(const QString& text, QWidget* parent)
{
    const int answer = gMsgQuestion(appEdition, text, parentOrMainWindow(parent));
    return gMsgIsConsent(answer);
}

QMessageBox::StandardButton appMsgQuestionButtons(const QString& text, QWidget* parent,
                                                  QMessageBox::StandardButtons buttons)
{
    const QString title = gMsgGetTitle(appEdition);
    return static_cast<QMessageBox::StandardButton>(
        gPrompter()->questionOver(parent, title, text, static_cast<int>(buttons), QMessageBox::NoButton));
}

bool appendPrivateText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Checked before the open, because opening in append mode creates the file; only a file this
    // call creates is made owner-only.
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    if (!existed)
        makePrivateFile(path);
    file.write(bytes);
    return true;
}

void appendLogLine(const QString& path, const char* message)
{
    const QString text = gNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + QString::fromUtf8(message);
    appendPrivateText(path, "Log: " + text.toUtf8() + "\n");
}

// The resource library registers its tree when the application library is
// loaded, so every program and test that links app sees it.
#include "QuilloraResources.h"
namespace {
const int resourcesRegistered = quilloraResourcesInit();
}

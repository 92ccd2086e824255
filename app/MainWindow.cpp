/*
 * Creates the program's one main window on first use and shows it at start-up. The window keeps
 * the application object and asks it for a new-version check each time it is shown.
 */
#include "MainWindow.h"

#include <QLabel>
#include <QShowEvent>

#include "AppGlobals.h"
#include "TabWndApp.h"

MainWindow* MainWindow::instance(QWidget* parent)
{
    static MainWindow* window = nullptr;
    if (!window)
        window = new MainWindow(TabWndApp::instance(), parent);
    return window;
}

MainWindow* MainWindow::showAtStart(TabWndApp* app)
{
    MainWindow* window = instance(nullptr);
    app->setMainWindow(window);
    QRect rect;
    app->getMainWindowRect(rect);
    window->setGeometry(rect);
    window->setMinimumSize(kMinWidth, kMinHeight);
    window->show();
    return window;
}

MainWindow::MainWindow(TabWndApp* app, QWidget* parent) : QMainWindow(parent), app(app)
{
    setWindowTitle(appTitle);
    auto* placeholder = new QLabel(appTitle, this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Runs on every show event, not only the first, so each showing repeats the check. app is null
    // only when no application object existed when the window was made.
    if (app)
        app->checkNewVersion();
}

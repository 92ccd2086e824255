#pragma once

// Helpers of the tests that drive the real main window: the window made for
// the initialised application object, and closing every open return.

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QtTest>

#include "ActionShowReturn.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"

// Initialises the application object (with MODEDEBUG as given), makes the
// returns folder and a main window of 1200 by 700, stored in the application.
inline MainWindow* makeTestWindow(TabWndApp* app, bool debug)
{
    app->config.MODEDEBUG = debug;
    if (app->init() != 0)
        return nullptr;
    app->config.MODEDEBUG = debug;
    QDir().mkpath(app->config.RetPath);
    auto* window = new MainWindow(app, nullptr);
    app->setMainWindow(window);
    window->resize(1200, 700);
    return window;
}

// Closes every open return, discarding changes: No to saving a return that
// has a file, Yes to dropping one that has none.
inline void closeAllReturns(MainWindow* window)
{
    ScriptedPrompter prompter;
    while (window->openReturnCount() > 0) {
        Form_Return* page = window->findChild<Form_Return*>();
        page->windowAction()->trigger();
        const int before = window->openReturnCount();
        prompter.script.clear();
        prompter.answerButton(page->hasFilePath() ? int(QMessageBox::No) : int(QMessageBox::Yes));
        window->actionCloseReturn();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window->openReturnCount() < before);
    }
}

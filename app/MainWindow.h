#pragma once

#include <QMainWindow>

class TabWndApp;
class QShowEvent;

// The program's main window, one per process.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The single main window, created on the first call with the application
    // object and parent; later calls return the same window.
    static MainWindow* instance(QWidget* parent);
    // Start-up: the main window, stored in the application object, placed at
    // the saved geometry, never smaller than the minimum size, and shown.
    static MainWindow* showAtStart(TabWndApp* app);

    static constexpr int kMinWidth = 768;
    static constexpr int kMinHeight = 480;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MainWindow(TabWndApp* app, QWidget* parent);

    TabWndApp* app;
};

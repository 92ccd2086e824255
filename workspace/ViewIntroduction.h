#pragma once

#include <QSortFilterProxyModel>
#include <QWidget>

class MainWindow;
class QCloseEvent;
class QKeyEvent;
class QModelIndex;
class QShowEvent;
class TabWndApp;

namespace Ui {
class ViewIntroduction;
}

// The start page: the recently opened return files, newest first, with a
// filter by taxpayer name and the buttons to open, remove, create and import
// a return and to open the preferences. The table shows the recent-returns
// model through a sort proxy, so every row it hands on is mapped back to the
// model's row first.
class ViewIntroduction : public QWidget
{
    Q_OBJECT

public:
    ViewIntroduction(TabWndApp* app, MainWindow* mainWindow, QWidget* parent);
    ~ViewIntroduction() override;

    // The model row of the first selected table row; -1 with none.
    int selectedModelRow() const;
    // The file path of the first selected row; empty with none.
    QString selectedFilePath() const;
    const QSortFilterProxyModel* proxy() const { return &m_proxy; }

public slots:
    void ShowContextMenu(const QPoint& point);
    void gotoSelectedFolder();
    void copySelectedFolder();

private slots:
    void on_edtFilter_textChanged(const QString& text);
    void on_resetFilterButton_clicked();
    void on_openButton_clicked();
    void on_delButton_clicked();
    void on_newButton_clicked();
    void on_importButton_clicked();
    void on_prefButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Opens the return of the table row (a proxy row) through the main window.
    void openProxyRow(int proxyRow);
    // The folder of the selected row's file; empty with no row.
    QString selectedFolder() const;

    Ui::ViewIntroduction* ui;
    MainWindow* m_mainWindow;
    TabWndApp* m_app;
    QSortFilterProxyModel m_proxy;
    bool m_firstShow = true;
};

/*
 * Drives the start page. On each show the app reloads the recent-returns model for the current
 * filter text. The table views that model through m_proxy, which is attached on the first show
 * only. Open, double-click and Enter pass a proxy row to openProxyRow, which maps it to a model
 * row and hands that row's path to the main window. Removal and the folder commands use
 * selectedModelRow, which maps the same way. New, import and preferences call the main window's
 * actions.
 */
#include "ViewIntroduction.h"
#include "ui_ViewIntroduction.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QDir>

#include "AppGlobals.h"
#include "COneQOneChkboxDialog.h"
#include "CPrompter.h"
#include "MainWindow.h"
#include "ReturnFileEntriesModel.h"
#include "TabWndApp.h"
#include "VelkorUtils.h"

ViewIntroduction::ViewIntroduction(TabWndApp* app, MainWindow* mainWindow, QWidget* parent)
    : QWidget(parent), ui(new Ui::ViewIntroduction), m_mainWindow(mainWindow), m_app(app)
{
    ui->setupUi(this);
    ui->newButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_blank.ico")));
    ui->prefButton->setIcon(QIcon(QStringLiteral(":/res/images/icon_setting.ico")));
    ui->tableView->verticalHeader()->hide();
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableView->setSortingEnabled(true);
    ui->tableView->horizontalHeader()->setStretchLastSection(true);
    ui->tableView->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {background-color: cyan; font-weight: bold; height:24;}"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &ViewIntroduction::ShowContextMenu);
}

ViewIntroduction::~ViewIntroduction()
{
    delete ui;
}

void ViewIntroduction::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_app)
        return;
    // The app returns the model, filtered by the current text. Later shows only reset the view,
    // since the proxy already holds it.
    QAbstractItemModel* model = m_app->loadRecentFiles(ui->edtFilter->text());
    if (m_firstShow) {
        m_proxy.setSourceModel(model);
        ui->tableView->setModel(&m_proxy);
        // Column widths are set once, when the model is first attached.
        ui->tableView->setColumnWidth(0, 508);
        ui->tableView->setColumnWidth(1, 168);
        m_firstShow = false;
    } else {
        ui->tableView->reset();
    }
}

void ViewIntroduction::on_edtFilter_textChanged(const QString& text)
{
    // Each edit reloads through the app, and the proxy shows the same model with the new rows.
    if (m_app)
        m_app->loadRecentFiles(text);
}

void ViewIntroduction::on_resetFilterButton_clicked()
{
    // Clearing fires textChanged, which reloads the unfiltered list.
    ui->edtFilter->clear();
}

int ViewIntroduction::selectedModelRow() const
{
    const QItemSelectionModel* selection = ui->tableView->selectionModel();
    if (!selection)
        return -1;
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return -1;
    // The proxy sorts, so its rows differ from the model's: proxy row 0 may be model row 3.
    return m_proxy.mapToSource(rows.first()).row();
}

QString ViewIntroduction::selectedFilePath() const
{
    const int row = selectedModelRow();
    return row < 0 || !m_app ? QString() : m_app->recentReturns.getFilePathAt(row);
}

void ViewIntroduction::openProxyRow(int proxyRow)
{
    if (!m_app || proxyRow < 0)
        return;
    const int row = m_proxy.mapToSource(m_proxy.index(proxyRow, 0)).row();
    const QString path = m_app->recentReturns.getFilePathAt(row);
    if (!path.isEmpty())
        m_mainWindow->openReturnFile(path);
}

void ViewIntroduction::on_openButton_clicked()
{
    if (!m_mainWindow->canOpenReturn())
        return;
    const QItemSelectionModel* selection = ui->tableView->selectionModel();
    const QModelIndexList rows = selection ? selection->selectedRows() : QModelIndexList();
    if (!rows.isEmpty())
        openProxyRow(rows.first().row());
}

void ViewIntroduction::on_tableView_doubleClicked(const QModelIndex& index)
{
    if (!m_mainWindow->canOpenReturn())
        return;
    if (index.isValid())
        openProxyRow(index.row());
}

void ViewIntroduction::keyPressEvent(QKeyEvent* event)
{
    // Enter with the table focused acts like a double-click on the first selected row.
    if (ui->tableView->hasFocus() && event->key() == Qt::Key_Return) {
        const QModelIndexList rows = ui->tableView->selectionModel()->selectedRows();
        if (!rows.isEmpty())
            on_tableView_doubleClicked(rows.first());
    }
}

void ViewIntroduction::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void ViewIntroduction::on_delButton_clicked()
{
    const int row = selectedModelRow();
    if (row < 0) {
        gPrompter()->information(tr("Remove Return"), tr("Please choose a return file entry first."));
        return;
    }
    bool alsoDeleteFile = false;
    const int answer = COneQOneChkboxDialog::showDialog(this, tr("Remove file entry from history list"),
                                                        tr("Please confirm to remove the entry of this return file?"),
                                                        tr("Also remove the file from hard drive"), alsoDeleteFile);
    // Only an answer of 1 removes. The checkbox state is written into alsoDeleteFile.
    if (answer != 1 || !m_app)
        return;
    // The path is read before removal, since the row no longer refers to it afterwards.
    const QString path = m_app->recentReturns.getFilePathAt(row);
    m_app->removeRecentFile(m_app->recentReturns.index(row, 0), alsoDeleteFile);
    // A file still on disk after removal was asked for means the delete failed.
    if (alsoDeleteFile && QFileInfo::exists(path))
        appMsgInformation(tr("The return file could not be deleted: ") + QDir::toNativeSeparators(path), this);
}

QString ViewIntroduction::selectedFolder() const
{
    const QString path = selectedFilePath();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

void ViewIntroduction::ShowContextMenu(const QPoint& point)
{
    QMenu menu(tr("Context menu"), this);
    // Both commands act on the selected row, not on the row under the pointer.
    menu.addAction(tr("Open containing folder"), this, &ViewIntroduction::gotoSelectedFolder);
    menu.addAction(tr("Copy containing folder path"), this, &ViewIntroduction::copySelectedFolder);
    menu.exec(mapToGlobal(point));
}

void ViewIntroduction::gotoSelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        showInFolder(folder);
}

void ViewIntroduction::copySelectedFolder()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty())
        QApplication::clipboard()->setText(folder, QClipboard::Clipboard);
}

void ViewIntroduction::on_newButton_clicked()
{
    m_mainWindow->actionNewReturn();
}

void ViewIntroduction::on_importButton_clicked()
{
    m_mainWindow->on_actionImport_Prior_Year_s_Return_triggered();
}

void ViewIntroduction::on_prefButton_clicked()
{
    m_mainWindow->on_actionPreference_triggered();
}

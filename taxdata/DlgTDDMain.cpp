/*
 * Lists stored downloads from the database it is given: tb_taxdata for kind 1, tb_taxnoa
 * otherwise, each row joined to tb_taxpayers for its S.I.N. The rows live in the entry model and
 * are shown through a sort-and-filter proxy, so every view index is mapped to the source before an
 * entry is used. A new download runs the terms, S.I.N. and progress dialogs in turn and then
 * reloads the list. Viewing tax data runs the import wizard, which applies the stored XML to the
 * household only when the row's S.I.N. matches the workspace's.
 */
#include "DlgTDDMain.h"

#include "AFR_Data.h"
#include "AFR_Message.h"
#include "AFR_Option.h"
#include "AppGlobals.h"
#include "BusyCursor.h"
#include "DlgFilingTerm.h"
#include "DlgTDDEnterSin.h"
#include "DlgTDDProgressWait.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "TDDDataEntry.h"
#include "TabWndApp.h"
#include "TddProtocol.h"
#include "WizardBase.h"
#include "taxdata/DataAFR.h"
#include "taxdata/TDDTaxDataOnePerson.h"
#include "ui_DlgTDDMain.h"

#include <tinyxml.h>

#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <exception>
#include <memory>

namespace {

// Messages shown after the child dialogs close go over the main window when there is one, else
// over the fallback.
QWidget* mainWindowOr(QWidget* fallback)
{
    TabWndApp* app = TabWndApp::instance();
    return app && app->mainWindow() ? app->mainWindow() : fallback;
}

} // namespace

// Only kind 1 means tax data; every other kind is treated as notices.
DlgTDDMain::DlgTDDMain(int kind, QSqlDatabase& db, const QString& sin, Form_Return* page, QWidget* parent)
    : QDialog(parent), m_sin(sin), m_db(db), m_kind(qint16(kind)), m_page(page), ui(new Ui::DlgTDDMain)
{
    ui->setupUi(this);
    if (m_kind == 2)
        setWindowTitle(QStringLiteral("Express Notice of Assessment"));
    QTableView* view = ui->tableView;
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setStyleSheet(QStringLiteral("QHeaderView::section {background-color:cyan; font-weight:bold; height:22;}"));
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSortingEnabled(true);
    ui->btnClose->setDefault(true);
}

DlgTDDMain::~DlgTDDMain()
{
    // The view, a child widget, outlives the member model and proxy destroyed after this body, so
    // it is detached from them first.
    ui->tableView->setModel(nullptr);
    delete ui;
}

void DlgTDDMain::showEvent(QShowEvent* event)
{
    // Every show reloads the rows from the database.
    refreshList();
    m_proxy.setSourceModel(&m_model);
    m_proxy.setFilterKeyColumn(2);
    // The model is set only on the first show, so later shows keep the user's sort.
    if (ui->tableView->model() != &m_proxy) {
        ui->tableView->setModel(&m_proxy);
        // Shown unsorted (newest first) until the user picks a column.
        ui->tableView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
    ui->tableView->setColumnWidth(0, 120);
    ui->tableView->setColumnWidth(1, 260);
    ui->tableView->setColumnWidth(2, 50);
    QDialog::showEvent(event);
}

void DlgTDDMain::refreshList()
{
    // Clearing first keeps a reload from appending the rows twice.
    m_model.clearEntries();
    if (m_kind == 1)
        loadTaxDataList();
    else
        loadNoaList();
}

// Returns the number of rows appended: 0 when the query fails. An exception ends the load and
// keeps the rows already read.
int DlgTDDMain::loadList(const QString& sql)
{
    int count = 0;
    try {
        QSqlQuery q(m_db);
        if (!q.exec(sql))
            return 0;
        while (q.next()) {
            m_model.appendEntry(new TDDDataEntry(q.value("id").toInt(), q.value("sin").toString(),
                                                 q.value("create_time").toString(), q.value("taxyear").toInt()));
            ++count;
        }
    } catch (...) {
    }
    return count;
}

int DlgTDDMain::loadTaxDataList()
{
    return loadList(QStringLiteral("select p.sin, d.id, d.create_time, d.taxyear from tb_taxdata d, tb_taxpayers p "
                                   "where d.uid=p.id order by create_time desc"));
}

int DlgTDDMain::loadNoaList()
{
    return loadList(QStringLiteral("select p.sin, d.id, d.create_time, d.taxyear from tb_taxnoa d, tb_taxpayers p "
                                   "where d.uid=p.id order by create_time desc"));
}

// Kind 1 reads the report column html1, other kinds htmlfile.
bool DlgTDDMain::readEntry(int id, CString& sin, CString& text)
{
    QSqlQuery q(m_db);
    if (m_kind == 1)
        q.prepare(QStringLiteral("select p.sin, html1, create_time, taxyear from tb_taxdata d, tb_taxpayers p "
                                 "where d.id=:id and p.id=d.uid order by create_time desc"));
    else
        q.prepare(QStringLiteral("select p.sin, htmlfile, create_time from tb_taxnoa d, tb_taxpayers p "
                                 "where d.id=:id and p.id=d.uid order by create_time desc"));
    q.bindValue(QStringLiteral(":id"), id);
    // On a failed query or an empty result, sin and text keep what they held.
    if (!q.exec() || !q.next())
        return false;
    sin = q.value("sin").toString();
    text = q.value(m_kind == 1 ? "html1" : "htmlfile").toString();
    return true;
}

int DlgTDDMain::loadTaxData(int id, TDDTaxDataOnePerson& data)
{
    try {
        QSqlQuery q(m_db);
        // Only the first row found is read.
        q.prepare(QStringLiteral("select data1, create_time from tb_taxdata where id=:id order by create_time desc"));
        q.bindValue(QStringLiteral(":id"), id);
        if (!q.exec() || !q.next())
            return 0;
        TiXmlDocument doc;
        // The data1 text is parsed as UTF-8 XML, and its first element is what ReadFromXml
        // receives.
        if (!ParseXmlText(doc, q.value("data1").toString().toUtf8()))
            return -2;
        data.ReadFromXml(doc.FirstChildElement());
        return 1;
    } catch (...) {
        return -100;
    }
}

int DlgTDDMain::deleteEntry(int id)
{
    // The text of a notice row is taken as a file path, and that file is removed before the row.
    if (m_kind == 2) {
        CString sin;
        CString path;
        if (readEntry(id, sin, path) && !path.isEmpty())
            QFile::remove(path);
    }
    QSqlQuery q(m_db);
    q.prepare(m_kind == 1 ? QStringLiteral("delete from tb_taxdata where id=:uid")
                          : QStringLiteral("delete from tb_taxnoa where id=:uid"));
    q.bindValue(QStringLiteral(":uid"), id);
    // The result of the delete is not checked; the method always returns 0.
    q.exec();
    return 0;
}

QModelIndex DlgTDDMain::selectedSourceIndex() const
{
    QItemSelectionModel* selection = ui->tableView->selectionModel();
    if (!selection)
        return QModelIndex();
    // With single selection there is at most one row, and the first is taken.
    const QModelIndexList rows = selection->selectedRows();
    if (rows.isEmpty())
        return QModelIndex();
    // The view shows proxy rows; after a sort, view row 0 can be model row 5, so it is mapped back
    // to the source.
    return m_proxy.mapToSource(rows.first());
}

TDDDataEntry* DlgTDDMain::selectedEntryId() const
{
    const QModelIndex index = selectedSourceIndex();
    return index.isValid() ? m_model.entryAt(index.row()) : nullptr;
}

void DlgTDDMain::on_btnClose_clicked()
{
    reject();
}

void DlgTDDMain::on_btnNew_clicked()
{
    const bool taxData = m_kind == 1;
    // Each of the three modal steps ends the flow when it is cancelled.
    DlgFilingTerm terms(0, this);
    terms.setContent(QStringLiteral("I agree to the terms and conditions"), QString(),
                     taxData ? QStringLiteral("Auto-fill My Return") : QStringLiteral("View NOA"),
                     taxData ? ":/tdd/tdd/tdd_efile.txt" : ":/tdd/tdd/noa_efile.txt");
    if (terms.exec() != QDialog::Accepted)
        return;
    QList<QByteArray> sins;
    DlgTDDEnterSin enterSin(&sins, this);
    if (enterSin.exec() != QDialog::Accepted)
        return;
    // The progress dialog gets kind 1 for tax data and 2 for notices, whatever other value m_kind
    // has.
    DlgTDDProgressWait progress(taxData ? 1 : 2, &sins, this);
    progress.exec();
    // When nothing was saved, the list is not reloaded and the per-taxpayer messages are not
    // shown.
    if (progress.savedCount < 1) {
        appMsgInformation(QStringLiteral("No record is found at the CRA system, please try later!"), mainWindowOr(this));
        return;
    }
    refreshList();
    // The per-taxpayer messages follow the reload, one box each.
    for (const QString& message : progress.messagesByTaxpayer)
        appMsgInformation(message, mainWindowOr(this));
}

void DlgTDDMain::on_btnView_clicked()
{
    const TDDDataEntry* entry = selectedEntryId();
    if (!entry)
        return;
    const int id = entry->id();
    CString sin;
    CString text;
    // Without a row, sin and text stay empty: the wizard gets no report, and a notice shows the
    // file-not-found message.
    readEntry(id, sin, text);
    if (m_kind == 1)
        viewTaxData(id, sin, text);
    else
        viewNotice(text);
}

void DlgTDDMain::viewNotice(const CString& text)
{
    // A stored text starting with "For " is shown as a message instead of being opened as a file.
    if (text.startsWith(QLatin1String("For "), Qt::CaseSensitive))
        appMsgInformation(text, this);
    else if (!text.isEmpty() && QFile::exists(text))
        QDesktopServices::openUrl(QUrl::fromLocalFile(text));
    else
        appMsgInformation(QStringLiteral("cannot find the file for viewing"), this);
}

void DlgTDDMain::viewTaxData(int id, const CString& rowSin, const CString& html)
{
    // An empty workspace S.I.N. never matches, so that wizard only shows the report.
    const bool match = !m_sin.isEmpty() && m_sin.Compare(rowSin) == 0;
    WizardBase wizard(this, QStringLiteral("Auto-fill My Return"));
    DataAFR choices;
    // The pages are parented to the stack-held wizard and go with it when this method returns.
    auto* data = new AFR_Data(html, &wizard);
    auto* option = new AFR_Option(&choices, &wizard);
    auto* message = new AFR_Message(&choices, &wizard);
    wizard.addPage(data);
    // A match adds the message and option pages after the report; otherwise only the report page
    // runs and Finish imports nothing.
    if (match) {
        wizard.addPage(message);
        wizard.addPage(option);
        wizard.setButtonText(QWizard::FinishButton, tr("Auto-fill My Return"));
    } else {
        // Pages not added are still the wizard's children and go with it.
        option->hide();
        message->hide();
    }
    wizard.initUI(740, 600);
    wizard.setWizardStyle(QWizard::ClassicStyle);
    // An import needs Finish, a matching S.I.N. and a workspace with a household.
    if (wizard.exec() != QDialog::Accepted || !match || !m_page || !m_page->household())
        return;

    auto downloaded = std::make_unique<TDDTaxDataOnePerson>(2025);
    {
        // The busy cursor covers loading and applying and is gone before any message box appears.
        BusyCursor busy;
        if (loadTaxData(id, *downloaded) == 1) {
            m_page->household()->ApplyDownloadedTaxData(*downloaded, choices);
            m_page->updateFolderView(true, true);
        } else {
            // A null result marks the failure, so the message is shown after the cursor is
            // restored.
            downloaded.reset();
        }
    }
    if (!downloaded) {
        // An empty record would only take away the earlier auto-filled slips.
        appMsgInformation(QStringLiteral("The stored tax data cannot be read; nothing was imported."), this);
        return;
    }
    // After a successful import the list dialog closes as accepted.
    accept();
}

void DlgTDDMain::on_btnRemove_clicked()
{
    const QModelIndex index = selectedSourceIndex();
    // The source index is kept because removeEntry takes it as well as the entry.
    const TDDDataEntry* entry = index.isValid() ? m_model.entryAt(index.row()) : nullptr;
    if (!entry)
        return;
    // The row goes from the database, then from the model, without a reload.
    deleteEntry(entry->id());
    m_model.removeEntry(index);
}

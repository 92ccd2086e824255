#pragma once

#include <CString.h>

#include <QDialog>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>

#include "TDDDataEntriesModel.h"

class Form_Return;
class TDDDataEntry;
class TDDTaxDataOnePerson;
namespace Ui {
class DlgTDDMain;
}

// The stored downloads of tax data (kind 1) or notices of assessment
// (kind 2): lists them newest first, downloads new ones, shows one (the
// import wizard for tax data, the notice file for notices) and removes one.
class DlgTDDMain : public QDialog
{
    Q_OBJECT
public:
    DlgTDDMain(int kind, QSqlDatabase& db, const QString& sin, Form_Return* page, QWidget* parent = nullptr);
    ~DlgTDDMain() override;

    void refreshList();
    int loadTaxDataList();
    int loadNoaList();
    // The S.I.N. and the stored report (kind 1) or notice path or message
    // (kind 2) of a row; false, both untouched, when there is no such row.
    bool readEntry(int id, CString& sin, CString& text);
    // Reads back the stored item of a tax-data row: 1 filled, 0 no such
    // row, -2 not well-formed XML, -100 failed otherwise.
    int loadTaxData(int id, TDDTaxDataOnePerson& data);
    int deleteEntry(int id);
    // The entry of the row selected in the view (as sorted), null without one.
    TDDDataEntry* selectedEntryId() const;

    int kind() const { return m_kind; }
    TDDDataEntriesModel* model() { return &m_model; }
    QSortFilterProxyModel* proxy() { return &m_proxy; }
    Ui::DlgTDDMain* form() const { return ui; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnNew_clicked();
    void on_btnView_clicked();
    void on_btnRemove_clicked();

private:
    int loadList(const QString& sql);
    void viewTaxData(int id, const CString& rowSin, const CString& html);
    void viewNotice(const CString& text);
    QModelIndex selectedSourceIndex() const;

    TDDDataEntriesModel m_model;
    QSortFilterProxyModel m_proxy;
    CString m_sin;
    QSqlDatabase& m_db;
    qint16 m_kind;
    Form_Return* m_page;
    Ui::DlgTDDMain* ui;
};

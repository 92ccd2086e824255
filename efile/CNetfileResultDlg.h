#pragma once

#include <QDialog>
#include <QMutex>

#include "CString.h"

class FamilyTaxData;
class QAbstractButton;
namespace Ui {
class CNetfileResultDlg;
}

// The modal dialog in which the preparer (EFILE) or the taxpayer (NETFILE)
// confirms the return about to be filed and submits it. Ok submits once
// (a click during a running submission starts nothing) and closes the
// dialog; the caller then reads accepted, confirmation and resultText.
class CNetfileResultDlg : public QDialog
{
    Q_OBJECT
public:
    // mode 1 EFILE, any other value NETFILE. returnXml must outlive the dialog.
    CNetfileResultDlg(int mode, FamilyTaxData* family, int refile, CString* returnXml, QWidget* parent = nullptr);
    ~CNetfileResultDlg() override;

    void setReturnInfo(const QString& summary, const QString& name);

    // The guarded submission, and the two roads.
    void submit();
    void submitEfile(CString* efilerNumber, CString* efilerPassword);
    void submitNetfile();

    // The state the caller and the submission share; after exec the caller
    // reads accepted, confirmation and resultText.
    QWidget* parentForm;
    QMutex submitLock;
    int mode;
    Ui::CNetfileResultDlg* ui;
    FamilyTaxData* family;
    int refile;
    CString* returnXml;
    CString taxpayerName;
    CString returnSummary;
    bool accepted = false;
    CString confirmation;
    CString resultText;
    QString testCase;
    CString netfileText;
    double netfileAmount = 0.0;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);
};

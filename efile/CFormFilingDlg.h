#pragma once

#include "TemplateFiller.h"

#include <QDialog>

class FamilyTaxData;
class Form_Return;
namespace Ui {
class CFormFilingDlg;
}

// Files one form with the agency's web services: the T1135 (form type 101),
// the T1013 authorisation (117) or the T185 pre-authorised debit (181). It
// shows what is about to be sent for whom; Ok sends the caller's document,
// records the outcome in the return, in the filing log and with the
// e-signature service, and shows the result. The caller reads isAccepted()
// after exec().
class CFormFilingDlg : public QDialog
{
    Q_OBJECT
public:
    // workspace is also the parent widget; document, household and workspace
    // are not owned.
    CFormFilingDlg(const QString& efilerId, const QString& efilerPassword, int formType, const QString* document,
                   FamilyTaxData* household, Form_Return* workspace);
    ~CFormFilingDlg() override;

    void setTaxpayer(const QString& name, const QString& sin);
    void setNote(const QString& text);

    bool isAccepted() const { return accepted; }
    const QString& formName() const { return m_formName; }
    Ui::CFormFilingDlg* form() const { return ui; }

public slots:
    void accept() override;

private:
    int submitT1135(CStringKeyMap& keys);
    int submitAuthOrPad(CStringKeyMap& keys);
    QString filingLogPath(bool resultFile) const;

    Form_Return* workspace;
    QString m_formName;
    int formType;
    QString efilerId;
    QString efilerPassword;
    FamilyTaxData* household;
    bool accepted = false;
    QString sin;
    QString taxpayerName;
    const QString* document;
    Ui::CFormFilingDlg* ui;
};

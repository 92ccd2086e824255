#pragma once

#include <QString>

#include "PpgWizardPage.h"

class TabWndApp;
namespace Ui {
class DlgCoupleReturn_tab1;
}

// The one page of the couple wizard: the two return files to join. Binds no
// record; the two paths are taken from their edits, as typed, on Finish.
class DlgCoupleReturn_tab1 : public PpgWizardPage
{
    Q_OBJECT
public:
    DlgCoupleReturn_tab1(TabWndApp* app, QWidget* parent);
    ~DlgCoupleReturn_tab1() override;

    int BindDataFields() override;
    // Stores both paths; true when both name existing files, else tells the
    // user and keeps the wizard open.
    bool validatePage() override;
    // The open-file dialog, starting in LastOpenPath, else RetPath; true with
    // the chosen path in path.
    bool BrowseReturnFile(QString& path);

    const QString& firstPath() const { return m_path1; }
    const QString& secondPath() const { return m_path2; }
    Ui::DlgCoupleReturn_tab1* form() const { return ui; }

private slots:
    void on_btnBtn1_clicked();
    void on_btnBtn2_clicked();

private:
    QString m_path1;
    QString m_path2;
    TabWndApp* m_app;
    Ui::DlgCoupleReturn_tab1* ui;
};

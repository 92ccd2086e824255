/*
 * Lets the user type or browse to two return files and, on Finish, keeps both texts and accepts
 * only when each names an existing regular file.
 */
#include "DlgCoupleReturn_tab1.h"

#include <QFileInfo>

#include "AppGlobals.h"
#include "ReturnFileChooser.h"
#include "TabWndApp.h"
#include "ui_DlgCoupleReturn_tab1.h"

DlgCoupleReturn_tab1::DlgCoupleReturn_tab1(TabWndApp* app, QWidget* parent)
    : PpgWizardPage(nullptr, nullptr, parent), m_app(app), ui(new Ui::DlgCoupleReturn_tab1)
{
    ui->setupUi(this);
}

DlgCoupleReturn_tab1::~DlgCoupleReturn_tab1()
{
    delete ui;
}

int DlgCoupleReturn_tab1::BindDataFields()
{
    return 0;
}

namespace {
bool isExistingFile(const QString& path)
{
    const QFileInfo info(path);
    // isFile is false for a folder or a missing path.
    return info.isFile() && info.exists();
}
} // namespace

bool DlgCoupleReturn_tab1::validatePage()
{
    // Paths are stored even when refused; the command reads them only after an accepted wizard.
    m_path1 = ui->fld_Filename1->text();
    m_path2 = ui->fld_Filename2->text();
    if (isExistingFile(m_path1) && isExistingFile(m_path2))
        return true;
    appMsgInformation(tr("Please make sure both return files exist in the given file path"),
                      m_app ? m_app->mainWindow() : nullptr);
    return false;
}

bool DlgCoupleReturn_tab1::BrowseReturnFile(QString& path)
{
    QString folder;
    if (m_app)
        folder = !m_app->lastOpenPath.isEmpty() ? QString(m_app->lastOpenPath) : QString(m_app->config.RetPath);
    path = chooseReturnFile(this, tr("Open Return File"), folder, tr("*.r25 Return files (*.r25);;All files (*.*)"));
    return !path.isEmpty();
}

void DlgCoupleReturn_tab1::on_btnBtn1_clicked()
{
    QString path;
    // A cancelled dialog leaves the edit as it was.
    if (BrowseReturnFile(path))
        ui->fld_Filename1->setText(path);
}

void DlgCoupleReturn_tab1::on_btnBtn2_clicked()
{
    QString path;
    if (BrowseReturnFile(path))
        ui->fld_Filename2->setText(path);
}

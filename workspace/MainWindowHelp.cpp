// The help menu's information boxes, sending files to the support team, the
// report of the recent returns not filed online and the return-file search.

#include "MainWindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include "AppGlobals.h"
#include "BusyCursor.h"
#include "CClock.h"
#include "CString.h"
#include "CWebInfoUtil.h"
#include "DlgFindFiles.h"
#include "DlgMsgWithLink.h"
#include "DlgSendFileForHelp.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MessageFunctions.h"
#include "QWebClient.h"
#include "TabWndApp.h"

namespace {
// The statistics agency's and the federal government's sites.
const char* const kStatisticsSite = "https://www23.statcan.gc.ca";
const char* const kFederalSite = "https://www.canada.ca";
const char* const kUploadPath = "/php/fileupload2.php";

// Shows an eight-character release date as its first four, next two and last two characters joined
// by hyphens, so ABCDEFGH becomes ABCD-EF-GH. A value of any other length is shown unchanged.
QString releaseDateShown()
{
    const QString d = QLatin1String(CWebInfoUtil::releaseDate);
    return d.size() == 8 ? QStringLiteral("%1-%2-%3").arg(d.left(4), d.mid(4, 2), d.mid(6, 2)) : d;
}
} // namespace

// With no app, a default-constructed CT1AppConfig builds the address, so a product-site address
// comes back even then.
QString MainWindow::makerSiteAddress(const QString& path) const
{
    return m_app ? m_app->config.productSiteUrl(path) : CT1AppConfig().productSiteUrl(path);
}

void MainWindow::actionAbout()
{
    const QString edition = gMsgGetTitle(appEdition);
    DlgMsgWithLink dlg(tr("About ") + edition, this);
    dlg.setMsg1(tr("This software is released on %1.\n").arg(releaseDateShown()));
    dlg.exec();
}

void MainWindow::on_actionUpdate_Quillora_triggered()
{
    const QString edition = gMsgGetTitle(appEdition);
    DlgMsgWithLink dlg(tr("Update ") + edition, this);
    dlg.setMsg1(tr("Today's anti-virus software favours software update by re-install. Installing the new release "
                   "over this one keeps your existing return files."));
    dlg.setMsg2(tr("You can download %1 from the following link").arg(edition));
    // The bit of value 2 in appEdition chooses which of the two download pages is linked.
    dlg.setLink(makerSiteAddress((appEdition & 2) ? QStringLiteral("/download25-in.html")
                                                  : QStringLiteral("/download25-do.html")));
    dlg.exec();
}

void MainWindow::on_actionFind_Industry_Code_triggered()
{
    DlgMsgWithLink dlg(tr("Find Industry Code"), this);
    dlg.setMsg1(tr("Industry code is a 6-digit code."));
    dlg.setMsg2(tr("Find a industry code from the following web link:"));
    dlg.setLink(QLatin1String(kStatisticsSite) + QStringLiteral("/imdb/p3VD.pl?Function=getVD&TVD=1369825"));
    dlg.exec();
}

void MainWindow::on_HelpDirectDepositForm()
{
    DlgMsgWithLink dlg(tr("Direct Deposit Enrolment"), this);
    dlg.setMsg1(tr("Taxpayers will be able to register for Direct Deposit through the following methods:"));
    dlg.setMsg2(tr("My Account online, through a Canadian bank or credit union, or by completing and mailing a Direct "
                   "Deposit enrolment form(paper) available at the following link. If the Direct Deposit enrolment "
                   "form is printed from the link provided, the form must be signed, and a void cheque must be "
                   "attached."));
    dlg.setLink2(QLatin1String(kFederalSite)
                     + QStringLiteral("/en/public-services-procurement/services/payments-to-from-government/"
                                      "direct-deposit/individuals-canada/enrolment-form.html"),
                 tr("Direct Deposit Enrolment Form for Individuals"));
    dlg.exec();
}

// Returns false when the dialog is cancelled or closed with no email, and leaves email and message
// untouched. Callers then send nothing.
bool MainWindow::askHelpDetails(const QString& title, QString& email, QString& message)
{
    DlgSendFileForHelp dlg(this);
    dlg.setWindowTitle(title);
    if (dlg.exec() != QDialog::Accepted || dlg.email().isEmpty())
        return false;
    email = dlg.email();
    message = dlg.message();
    return true;
}

// The upload name is the file name prefixed with gNow as MMddHHmm-, so two uploads of one file get
// different names unless they fall in the same minute. Each pair becomes a query item. The result
// is post's result, and the reply body is dropped. The busy cursor stays up until post returns.
bool MainWindow::postToSupport(const QString& filePath, const QList<QPair<QString, QString>>& items)
{
    const QString uploadName = gNow().toString(QStringLiteral("MMddHHmm-")) + QFileInfo(filePath).fileName();
    BusyCursor busy;
    QWebClient client(makerSiteAddress(QLatin1String(kUploadPath)).toUtf8().constData(),
                      filePath.toUtf8().constData(), uploadName.toUtf8().constData(), "file");
    for (const auto& item : items)
        client.addQueryItem(item.first, item.second);
    QByteArray reply;
    return client.post(reply);
}

void MainWindow::tellSupportUpload(bool sent, const QString& email)
{
    if (sent)
        appMsgInformation(tr("file is sent successfully, we will contact you at ") + email, this);
    else
        appMsgInformation(tr("file is NOT sent, please contact us for solution."), this);
}

void MainWindow::onSendReturnFile()
{
    Form_Return* page = returnForCommand();
    if (!page)
        return;
    // The upload reads the file from disk, so a return that was never saved has nothing to send.
    if (!page->hasFilePath()) {
        appMsgInformation(tr("Please save return to a file first."), this);
        return;
    }
    QString email, message;
    if (!askHelpDetails(tr("Send Return File for Help"), email, message))
        return;
    // The file as last saved; the changes since are not saved here.
    QString path;
    page->getFilePath(path);
    // The message field starts with the application title on its own line, then the user's text.
    const bool sent = postToSupport(path, {{QStringLiteral("email"), email},
                                           {QStringLiteral("msg"), appTitle + QLatin1Char('\n') + message},
                                           {QStringLiteral("path"), path}});
    tellSupportUpload(sent, email);
}

void MainWindow::onSendLogFile()
{
    QString email, message;
    // Without an app there is no log to write, so the details dialog is not even shown.
    if (!m_app || !askHelpDetails(tr("Send Log File for Help"), email, message))
        return;
    QString path;
    // Any nonzero result from writeSupportLog stops here, before anything is posted.
    if (m_app->writeSupportLog(path) != 0) {
        appMsgInformation(tr("Log file read error!"), this);
        return;
    }
    const QString product = QStringLiteral("Quillora 2025");
    const bool sent = postToSupport(path, {{QStringLiteral("email"), email},
                                           {QStringLiteral("msg"), product + QLatin1Char('\n') + message},
                                           {QStringLiteral("path"), path},
                                           {QStringLiteral("uploaded"), product}});
    // The temporary log is removed whether or not the upload worked. It is kept only in debug
    // mode.
    if (!m_app->config.MODEDEBUG)
        QFile::remove(path);
    tellSupportUpload(sent, email);
}

// Returns 0 on success, 1 when the report cannot be opened and 2 when writing or committing fails.
// The counters are reset first, so they hold zeros on early failure. QSaveFile writes to a
// temporary file and replaces the target only on commit, so a failed run leaves no partial report.
int MainWindow::writeNotFiledReport(const QString& path, int& scanned, int& notFiled)
{
    scanned = 0;
    notFiled = 0;
    QSaveFile report(path);
    if (!report.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    TabWndApp* app = TabWndApp::instance();
    // With no app there are zero rows, and the report holds only the summary line.
    const int rows = app ? app->recentReturns.rowCount() : 0;
    QByteArray text;
    for (int row = 0; row < rows; ++row) {
        const QString file = app->recentReturns.getFilePathAt(row);
        // The row number is zero-padded to four digits: row 7 with a.r25 gives "0007 a.r25".
        const QByteArray head = QStringLiteral("%1 %2\n").arg(row, 4, 10, QLatin1Char('0')).arg(file).toUtf8();
        int code = 0;
        FamilyTaxData* household = FamilyTaxData::OpenReturnFile(file, code);
        // Files that fail to open are listed but not counted in notFiled.
        if (!household || code != 0) {
            // Neither missing nor damaged files pass for filed ones.
            text += head + "===> file open failed\n\n";
        } else {
            QString status;
            household->GetNotFiledText(0, status);
            // An empty text counts the return as filed, and it is left out of the report.
            if (!status.isEmpty()) {
                text += head + "===> " + status.toUtf8() + "\n\n";
                ++notFiled;
            }
        }
        // The household is freed even when it came back alongside a nonzero code.
        if (household) {
            household->Clear();
            delete household;
        }
    }
    // scanned includes the files that failed to open.
    scanned = rows;
    text += QStringLiteral("Summary: Total files scaned: %1;  Not-filed files: %2\n\n").arg(rows).arg(notFiled).toUtf8();
    // A short write or a failed commit both count as failure 2.
    if (report.write(text) != text.size() || !report.commit())
        return 2;
    return 0;
}

void MainWindow::on_actionFind_Returns_Not_Filed_Online_triggered()
{
    const QString folder = m_app ? QString(m_app->runDir) : QString();
    const QString path =
        QStringLiteral("%1/filing%2.txt").arg(folder, gNow().toString(QStringLiteral("yyMMddHHmmss")));
    int scanned = 0, notFiled = 0;
    int result = 0;
    {
        BusyCursor busy;
        result = writeNotFiledReport(path, scanned, notFiled);
    }
    if (result != 0) {
        appMsgInformation(tr("cannot create report file ") + path, this);
        return;
    }
    // The report opens in whatever the desktop uses for local text files.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::on_actionFind_Return_Files_triggered()
{
    // New searches are refused while the open-return limit is reached.
    if (m_openCount >= kMaxOpenReturns) {
        appMsgInformation(tr("Please close a return file to proceed!"), this);
        return;
    }
    CString listPath;
    if (m_app)
        m_app->getTddLogPath(listPath, 2);
    DlgFindFiles dlg(tr("Find Return Files"), QString(listPath), this);
    dlg.exec();
}

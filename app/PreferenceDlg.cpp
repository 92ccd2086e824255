/*
 * Edits the user's settings through a PreferenceContext. The constructor copies the settings into
 * the widgets through four binding tables, and Apply copies the widgets back through the same
 * tables, then calls the context's save; Cancel only rejects. The EFILER password field takes no
 * typing: a key opens a confirmation dialog whose entry replaces the field. The points button
 * posts the e-signature account to the configured server and shows the reply as text. Without a
 * configuration the widgets keep the form's defaults and Apply saves nothing.
 */
#include "PreferenceDlg.h"

#include "AppGlobals.h"
#include "CT1AppConfig.h"
#include "JsonObjectHelper.h"
#include "PasswordConfirmDlg.h"
#include "QWebClient.h"
#include "TabWndApp.h"
#include "VelkorUtils.h"
#include "CReturnSettings.h"
#include "ui_PreferenceDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QUrl>

namespace {

PreferenceContext& defaultContext()
{
    // One shared context for every dialog built without one; setDefaultContext overwrites it with
    // a copy.
    static PreferenceContext context;
    return context;
}

// The application's own settings, preference save and information box.
PreferenceContext applicationContext()
{
    PreferenceContext context;
    TabWndApp* app = TabWndApp::instance();
    // Without an application object the context stays empty: config is null, so the dialog fills
    // and saves nothing, and messages are dropped.
    if (!app)
        return context;
    context.config = &app->config;
    context.saveSettings = [app] { return app->saveSettings(); };
    context.showMessage = [](const QString& message) { appMsgInformation(message); };
    context.appTitle = appTitle;
    return context;
}

// Line edits and the text settings they show.
struct EditBinding {
    // Pointers to members, applied with ->* to the form and to the configuration, so one table
    // drives both the fill and Apply. A row added here is read and written alike.
    QLineEdit* Ui_PreferenceDlg::*edit;
    CString CT1AppConfig::*setting;
};
const EditBinding kEdits[] = {
    {&Ui_PreferenceDlg::edtFolderRetFiles, &CT1AppConfig::RetPath},
    {&Ui_PreferenceDlg::edtFolderPdfFiles, &CT1AppConfig::RetPdfPath},
    {&Ui_PreferenceDlg::lineEditCompatibility, &CT1AppConfig::CompabWord},
    {&Ui_PreferenceDlg::edtBusiName, &CT1AppConfig::BusinessName},
    {&Ui_PreferenceDlg::edtStreetAddr, &CT1AppConfig::BusinessAddr},
    {&Ui_PreferenceDlg::edtCity, &CT1AppConfig::BusinessCity},
    {&Ui_PreferenceDlg::edtProv, &CT1AppConfig::BusinessProv},
    {&Ui_PreferenceDlg::edtPostcode, &CT1AppConfig::BusinessPostcode},
    {&Ui_PreferenceDlg::edtPhone, &CT1AppConfig::BusinessPhone},
    {&Ui_PreferenceDlg::edtEFilerID, &CT1AppConfig::BusinessEFileNum},
    {&Ui_PreferenceDlg::edtEFilerPswd, &CT1AppConfig::BusinessEFilePassword},
    {&Ui_PreferenceDlg::edtDiscounterID, &CT1AppConfig::DiscounterCode},
    {&Ui_PreferenceDlg::edtT1013BN, &CT1AppConfig::T1013BusiNumber},
    {&Ui_PreferenceDlg::edtT1013BName, &CT1AppConfig::T1013BusiName},
    {&Ui_PreferenceDlg::edtT1013GrpID, &CT1AppConfig::T1013GroupID},
    {&Ui_PreferenceDlg::edtT1013GrpName, &CT1AppConfig::T1013GroupName},
    {&Ui_PreferenceDlg::edtT1013RepID, &CT1AppConfig::T1013RepID},
    {&Ui_PreferenceDlg::edtT1013FirstName, &CT1AppConfig::T1013RepFirstName},
    {&Ui_PreferenceDlg::edtT1013LastName, &CT1AppConfig::T1013RepLastName},
    {&Ui_PreferenceDlg::edtT1013Addr, &CT1AppConfig::T1013MailAddr},
    {&Ui_PreferenceDlg::edtT1013Phone, &CT1AppConfig::T1013Phone},
    {&Ui_PreferenceDlg::edtT1013Fax, &CT1AppConfig::T1013Fax},
    {&Ui_PreferenceDlg::edtUserEmail, &CT1AppConfig::SealbookEmail},
    {&Ui_PreferenceDlg::edtUserPswd, &CT1AppConfig::SealbookPswd},
    {&Ui_PreferenceDlg::edtFromEmail, &CT1AppConfig::SBFromEmail},
};

// Check boxes and the 0/1 settings they show.
struct CheckBinding {
    QCheckBox* Ui_PreferenceDlg::*box;
    int CT1AppConfig::*setting;
};
// Any nonzero stored value shows as checked, and Apply writes back 1 or 0, so a stored 2 becomes 1
// after Apply.
const CheckBinding kChecks[] = {
    {&Ui_PreferenceDlg::chkPdfSavedWithRet, &CT1AppConfig::PdfPathSameAsRet},
    {&Ui_PreferenceDlg::chkTestCompatiblity, &CT1AppConfig::CompabEnable},
    {&Ui_PreferenceDlg::chkInclClientLetter, &CT1AppConfig::PrntClientLetter},
    {&Ui_PreferenceDlg::chkSaveBakFile, &CT1AppConfig::SaveBackup},
};

// Check boxes and the flag settings they show.
struct FlagBinding {
    QCheckBox* Ui_PreferenceDlg::*box;
    bool CT1AppConfig::*setting;
};
const FlagBinding kFlags[] = {
    {&Ui_PreferenceDlg::chkFilingReport, &CT1AppConfig::FilingReport},
    {&Ui_PreferenceDlg::chkCustomizedClientLetter, &CT1AppConfig::CustomizedClientLetter},
};

// The two radio pairs: 0 tax preparer, 1 taxpayer, anything else no choice.
struct ChoiceBinding {
    QRadioButton* Ui_PreferenceDlg::*preparer;
    QRadioButton* Ui_PreferenceDlg::*taxpayer;
    int CT1AppConfig::*setting;
};
// A stored value other than 0 or 1 checks neither radio button. Apply then leaves the setting
// unchanged because neither branch matches.
const ChoiceBinding kChoices[] = {
    {&Ui_PreferenceDlg::rdoPreAssessPreparer, &Ui_PreferenceDlg::rdoPreAssessTaxPayer, &CT1AppConfig::PreAssessment},
    {&Ui_PreferenceDlg::rdoPostAssessPreparer, &Ui_PreferenceDlg::rdoPostAssessTaxPayer,
     &CT1AppConfig::PostAssessment},
};

} // namespace

void PreferenceDlg::setDefaultContext(const PreferenceContext& context)
{
    defaultContext() = context;
}

// The installed default is used only when it carries a configuration; otherwise the application
// context is built anew for each dialog.
PreferenceDlg::PreferenceDlg(QWidget* parent)
    : PreferenceDlg(defaultContext().config ? defaultContext() : applicationContext(), parent)
{
}

PreferenceDlg::PreferenceDlg(const PreferenceContext& context, QWidget* parent)
    : QDialog(parent), ui(new Ui_PreferenceDlg), ctx(context)
{
    ui->setupUi(this);
    setWindowTitle(tr("Preference"));
    fillFromSettings();
    // The filter sends every event of the EFILER password field through eventFilter before the
    // field sees it.
    ui->edtEFilerPswd->installEventFilter(this);
    // Connected by hand because the slot name does not follow the on_<object>_<signal> pattern
    // that setupUi connects automatically.
    connect(ui->btnCheckPoints, SIGNAL(clicked()), this, SLOT(onBtnCheckPointsClicked()));
}

PreferenceDlg::~PreferenceDlg()
{
    delete ui;
}

void PreferenceDlg::fillFromSettings()
{
    if (!ctx.config)
        return;
    CT1AppConfig& cfg = *ctx.config;
    for (const EditBinding& b : kEdits)
        (ui->*b.edit)->setText(cfg.*b.setting);
    for (const CheckBinding& b : kChecks)
        (ui->*b.box)->setCheckState(cfg.*b.setting != 0 ? Qt::Checked : Qt::Unchecked);
    for (const FlagBinding& b : kFlags)
        (ui->*b.box)->setChecked(cfg.*b.setting);
    for (const ChoiceBinding& b : kChoices) {
        (ui->*b.preparer)->setChecked(cfg.*b.setting == 0);
        (ui->*b.taxpayer)->setChecked(cfg.*b.setting == 1);
    }
    // The compatibility widgets are only hidden: Apply still writes their values back.
    if (cfg.MODEDEBUG && !cfg.EnableGenPrint) {
        ui->chkTestCompatiblity->hide();
        ui->lineEditCompatibility->hide();
    }
}

void PreferenceDlg::on_btnApply_clicked()
{
    if (ctx.config) {
        CT1AppConfig& cfg = *ctx.config;
        for (const EditBinding& b : kEdits)
            cfg.*b.setting = (ui->*b.edit)->text();
        for (const CheckBinding& b : kChecks)
            cfg.*b.setting = (ui->*b.box)->checkState() == Qt::Checked ? 1 : 0;
        for (const FlagBinding& b : kFlags)
            cfg.*b.setting = (ui->*b.box)->isChecked();
        for (const ChoiceBinding& b : kChoices) {
            if ((ui->*b.preparer)->isChecked())
                cfg.*b.setting = 0;
            else if ((ui->*b.taxpayer)->isChecked())
                cfg.*b.setting = 1;
        }
        if (ctx.saveSettings)
            ctx.saveSettings();
    }
    // Apply closes with Accepted even without a configuration, whatever the save returns.
    accept();
}

void PreferenceDlg::on_btnCancel_clicked()
{
    reject();
}

void PreferenceDlg::browseInto(QLineEdit* edit)
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select Folder (need write access)"),
                                                             edit->text(), QFileDialog::ShowDirsOnly);
    // Cancel returns an empty text, which leaves the field as it was. A chosen folder is shown
    // with native separators, e.g. "C:/Tax" as "C:\Tax" on Windows.
    if (!folder.isEmpty())
        edit->setText(QDir::toNativeSeparators(folder));
}

void PreferenceDlg::on_btnBrowseRetFilesFolder_clicked()
{
    browseInto(ui->edtFolderRetFiles);
}

void PreferenceDlg::on_btnBrowsePdfFilesFolder_clicked()
{
    browseInto(ui->edtFolderPdfFiles);
}

bool PreferenceDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->edtEFilerPswd) {
        // Blocking the context menu keeps paste and other menu edits out of the field.
        if (event->type() == QEvent::ContextMenu)
            return true;
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The paste shortcut is swallowed too, so the only way to enter a password is the
            // confirmation dialog.
            if (key->matches(QKeySequence::Paste))
                return true;
            // Returning false lets Tab and Backtab reach the field, so focus can still move
            // through the form.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false;
            // Any other key opens the confirmation and is itself discarded. Key releases and other
            // events fall through to QDialog.
            askEFilerPassword();
            return true;
        }
        // Text committed by an input method is typing too: it never reaches
        // the field directly.
        if (event->type() == QEvent::InputMethod &&
            !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty()) {
            askEFilerPassword();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PreferenceDlg::askEFilerPassword()
{
    PasswordConfirmDlg dlg(this);
    dlg.setWindowTitle(tr("Set EFiler Password"));
    dlg.resize(300, 100);
    // Only an accepted dialog replaces the field; Cancel keeps the earlier password.
    if (dlg.exec() == QDialog::Accepted)
        ui->edtEFilerPswd->setText(dlg.password());
}

void PreferenceDlg::showMessage(const QString& message)
{
    // Without a showMessage callback, messages are dropped.
    if (ctx.showMessage)
        ctx.showMessage(message);
}

namespace {

// Asks the e-signature service at server for the account's state and returns
// the message describing the reply; an empty text when no reply came or it
// held none of the members. The password goes in the request body, and only
// to an HTTPS address: nothing is sent anywhere else.
QString accountStateMessage(const QString& server, const QString& email, const QString& password,
                            const QString& title)
{
    const QString address = QStringLiteral("%1/api/user/verify").arg(server);
    // An empty server (no configuration) gives "/api/user/verify" with no scheme, so nothing is
    // sent and the caller reports a failure.
    if (QUrl(address).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return QString();
    CString reply;
    bool replied = false;
    {
        // The wait cursor lasts only for the request; its scope ends before the reply is parsed.
        CReturnSettings::WaitCursorScope wait;
        const QByteArray url = address.toUtf8();
        QWebClient client(url.constData(), false);
        client.addQueryItem("email", email.toUtf8().constData());
        client.addQueryItem("password", password.toUtf8().constData());
        client.addQueryItem("msg", "testing");
        client.addQueryItem("formname", "E-Auth");
        client.addQueryItem("sfwrver", title.toUtf8().constData());
        replied = client.post(reply, nullptr);
    }
    if (!replied)
        return QString();

    QString message;
    JsonObjectHelper json;
    json.parse(reply);
    int points = 0;
    // A zero return from getInt is taken as the member being present. A negative count is reported
    // as a failed login with that number as the code.
    if (json.getInt(QStringLiteral("points"), points) == 0) {
        if (points >= 0)
            message = PreferenceDlg::tr("Your account has %1 points available. [%2]").arg(points).arg(server);
        else
            message = PreferenceDlg::tr("Login to %1 failed, code=%2!")
                          .arg(QString::fromLatin1(CT1AppConfig::sealbookName))
                          .arg(points);
    }
    QString text;
    // Subscription lines are appended whether or not points came, so a reply holding only these
    // members gives a message that starts with a line break.
    if (json.getString(QStringLiteral("subscription"), text) == 0)
        message += PreferenceDlg::tr("\nActive subscription ends %1.").arg(text);
    if (json.getString(QStringLiteral("subscriptionStatus"), text) == 0)
        message += PreferenceDlg::tr("\nStatus: %1").arg(text);
    return message;
}

} // namespace

void PreferenceDlg::onBtnCheckPointsClicked()
{
    const QString email = ui->edtUserEmail->text();
    const QString password = ui->edtUserPswd->text();
    // checkEmail runs only when both fields are non-empty, and a failed check does not count
    // toward the limit.
    if (email.isEmpty() || password.isEmpty() || !checkEmail(email.toUtf8().constData())) {
        showMessage(tr("Please enter valid email address and password for user points."));
        return;
    }
    // The counter rises before the request, so the first three valid clicks in this dialog each
    // query the server. The fourth and later clicks return without a message.
    if (++pointsCheckCount > 3)
        return;

    const QString server = ctx.config ? QString(ctx.config->SealbookServer) : QString();
    QString message;
    // Any exception from the request or the parsing ends as an empty message, which becomes the
    // network-failure text below.
    try {
        message = accountStateMessage(server, email, password, ctx.appTitle);
    } catch (...) {
        message.clear();
    }
    if (message.isEmpty())
        message = tr("Check account points failed, maybe network problem!");
    showMessage(message);
}

QList<QByteArray> splitByDelimiter(const QByteArray& text, const QByteArray& delimiter)
{
    QList<QByteArray> pieces;
    if (delimiter.isEmpty())
        return pieces;
    int start = 0;
    // Each search starts after the previous delimiter, so occurrences never overlap: "a,,b" split
    // at "," gives "a", "", "b", and "a," gives "a", "".
    for (int at = text.indexOf(delimiter, start); at >= 0; at = text.indexOf(delimiter, start)) {
        pieces.append(text.mid(start, at - start));
        start = at + delimiter.size();
    }
    // The tail is always appended, so text without the delimiter, even empty text, gives one
    // piece.
    pieces.append(text.mid(start));
    return pieces;
}

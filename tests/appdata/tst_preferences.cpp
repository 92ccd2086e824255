/*
 * Drives PreferenceDlg through its form widgets and checks the helpers it relies on:
 * PasswordConfirmDlg, splitByDelimiter and CWebInfoUtil's new-version query. DialogFixture gives
 * each dialog a PreferenceContext with its own CT1AppConfig and callbacks that count saves and
 * collect messages. This shows what Apply writes and what the dialog reports, and that Cancel
 * writes nothing. Account checks talk to a LocalHttpServer over TLS, signed by a test authority
 * that initTestCase trusts once before any test runs. ModalDialogHelper answers each modal dialog
 * opened during a click or key press, so those calls return without a user.
 */
#include <QtTest>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>

#include "LocalHttpServer.h"
#include "ModalDialogHelper.h"
#include "QWebClient.h"
#include "TestCertificates.h"
#include "CString.h"
#include "CT1AppConfig.h"
#include "CWebInfoUtil.h"
#include "PasswordConfirmDlg.h"
#include "PreferenceDlg.h"
#include "ui_PreferenceDlg.h"

namespace {

// A dialog on a configuration of its own, recording saves and messages.
struct DialogFixture {
    // The context stores only a pointer to cfg. Each test declares its dialog after the fixture,
    // so the dialog is destroyed first and never holds a pointer to a config that is gone.
    CT1AppConfig cfg;
    int saves = 0;
    QStringList messages;
    PreferenceContext context()
    {
        PreferenceContext ctx;
        ctx.config = &cfg;
        // The comma operator counts the save and then returns 0 as the save result.
        ctx.saveSettings = [this] { return ++saves, 0; };
        ctx.showMessage = [this](const QString& m) { messages << m; };
        // The title includes a character outside ASCII. It is sent as the software-version form
        // item, so accountCheckRequest can check that it is encoded correctly.
        ctx.appTitle = QString::fromUtf8("Quillora 2025 É");
        return ctx;
    }
    // The e-signature service on a local HTTPS server answering the account check.
    void serveAccount(int status, const QByteArray& reply, bool tls = true)
    {
        // QVERIFY in a void helper only returns from the helper. A failed listen is recorded, and
        // the calling test goes on to fail on its own checks.
        QVERIFY(server.listen(0, tls));
        server.setReply("/api/user/verify", status, reply);
        // The server's base address becomes the service address, and accountCheck puts it in place
        // of %1 in the expected messages.
        cfg.SealbookServer = server.url(QString());
    }
    // Types the credentials and clicks "Check points".
    static void checkAccount(PreferenceDlg& dlg, const QString& email, const QString& password)
    {
        dlg.form()->edtUserEmail->setText(email);
        dlg.form()->edtUserPswd->setText(password);
        // The tests read messages and request logs right after this click, so the whole check must
        // finish before click() returns.
        dlg.form()->btnCheckPoints->click();
    }
    LocalHttpServer server;
};

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void formObjectsAndTexts_data();
    void formObjectsAndTexts();
    void focusOrder();
    void applyCopiesWidgets();
    void cancelKeepsSettings();
    void assessmentChoices_data();
    void assessmentChoices();
    void compatibilityRow_data();
    void compatibilityRow();
    void browseFolders();

    void passwordFieldGuard();
    void defaultContextAndSlot();
    void passwordConfirmation_data();
    void passwordConfirmation();
    void splitPieces_data();
    void splitPieces();

    void accountCheck_data();
    void accountCheck();
    void accountCheckRequest();
    void accountCheckOverHttpsOnly();
    void accountCheckInputAndLimit();

    void newVersion_data();
    void newVersion();
    void newVersionSkippedInDebug();
};

void TestPreferences::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so anything the dialog saves stays away
    // from the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
    // Trusted before any TLS server starts, so handshakes with the local HTTPS server succeed.
    TestCertificates::trustTestAuthority();
}

void TestPreferences::formObjectsAndTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Each pair gives a widget's object name and its expected text. The name also serves as the
    // data-row tag.
    const QList<QPair<const char*, const char*>> rows = {
        {"label", "Default folder to save tax return files:"},
        {"btnBrowseRetFilesFolder", "Browse..."},
        {"label_5", "Default folder to create printable return (pdf) files:"},
        {"btnBrowsePdfFilesFolder", "Browse..."},
        {"chkPdfSavedWithRet", "Create pdf file at the same folder as tax return file"},
        {"chkTestCompatiblity", "Compatibility Trial"},
        {"label_4", "Tax Preparer Business Name:"},
        {"label_7", "Street address"},
        {"label_6", "City name"},
        {"label_9", "Postal code"},
        {"label_8", "Province or State"},
        {"label_11", "Phone number, format (123)456-7890"},
        {"chkInclClientLetter", "Include client letter in client copy print as default."},
        {"chkSaveBakFile", "Save a backup return file automatically"},
        {"label_2", "EFiler ID (e.g. A1234)"},
        {"label_3", "EFiler password: (case sensitive)"},
        {"label_10", "Discounter ID:"},
        {"label_29", "Default Pre-Assessment Contact:"},
        {"rdoPreAssessPreparer", "Contact Tax Preparer"},
        {"rdoPreAssessTaxPayer", "Contact Taxpayer"},
        {"label_31", "Default Post-Assessment Contact:"},
        {"rdoPostAssessPreparer", "Contact Tax Preparer"},
        {"rdoPostAssessTaxPayer", "Contact Taxpayer"},
        {"label_19", "Please choose to enter Rep. ID, Group ID or BN as default representative information."},
        {"label_16", "Rep. ID"},
        {"label_12", "First Name"},
        {"label_13", "Last Name"},
        {"label_14", "Group ID"},
        {"label_15", "Group Name:"},
        {"label_17", "Business Number"},
        {"label_18", "Business Name:"},
        {"label_20", "Contact Information"},
        {"label_21", "Address:"},
        {"label_22", "Phone number:"},
        {"label_23", "Fax Number:"},
        {"label_25", "User Email:"},
        {"lblPassword", "User Password:"},
        {"chkCustomizedClientLetter", "Use registered and customized client letter"},
        {"btnCheckPoints", "Check points"},
        {"label_28", "For more help or detail information, please read this FAQ link:"},
        {"label_32", "This is the email address your clients will see when you send e-signature or e-delivery to "
                     "them. If it is empty, software will use the Email above."},
        {"label_26", "From email:"},
        {"btnApply", "Apply Changes"},
        {"btnCancel", "Cancel"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.first) << r.first << r.second;
}

void TestPreferences::formObjectsAndTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    DialogFixture f;
    PreferenceDlg dlg(f.context());
    QWidget* w = dlg.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QString shown;
    // Only labels and buttons supply text. Any other widget type leaves shown empty, so its row
    // fails against a non-empty expected text.
    if (auto* l = qobject_cast<QLabel*>(w))
        shown = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        shown = b->text();
    QCOMPARE(shown, text);

    // The dialog itself.
    QCOMPARE(dlg.objectName(), QStringLiteral("PreferenceDlg"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Preference"));
    QCOMPARE(dlg.font().pointSize(), 12);
    auto* tabs = dlg.findChild<QTabWidget*>("tabWidget");
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!tabs->usesScrollButtons());
    const QStringList tabNames = {"tabFolders", "tabEFiler", "tabT1013", "tabSealbook"};
    const QStringList tabTitles = {"Folder settings", "Tax preparer info.", "Default representative info.",
                                   "Sealbook"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), tabNames[i]);
        QCOMPARE(tabs->tabText(i), tabTitles[i]);
    }
    // PasswordEchoOnEdit shows the characters only while the field is being edited.
    QCOMPARE(dlg.findChild<QLineEdit*>("edtEFilerPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QCOMPARE(dlg.findChild<QLineEdit*>("edtUserPswd")->echoMode(), QLineEdit::PasswordEchoOnEdit);
    QVERIFY(dlg.findChild<QButtonGroup*>("buttonGroupPreAssess")->buttons().contains(
        dlg.findChild<QRadioButton*>("rdoPreAssessTaxPayer")));
    QVERIFY(dlg.findChild<QLabel*>("label_33")->text().contains(
        "E-Signature/E-Delivery/Filing Report Integration, by Sealbook"));
}

void TestPreferences::focusOrder()
{
    DialogFixture f;
    PreferenceDlg dlg(f.context());
    const QStringList order = {
        "edtBusiName", "edtStreetAddr", "edtCity", "edtPostcode", "edtProv", "edtPhone", "chkInclClientLetter",
        "edtEFilerID", "edtEFilerPswd", "edtDiscounterID", "rdoPreAssessPreparer", "rdoPreAssessTaxPayer",
        "rdoPostAssessPreparer", "rdoPostAssessTaxPayer", "edtT1013GrpName", "edtT1013BN", "edtT1013Addr",
        "edtT1013Phone", "edtT1013Fax", "btnCancel", "btnBrowsePdfFilesFolder", "btnBrowseRetFilesFolder",
        "chkPdfSavedWithRet", "tabWidget", "edtFolderRetFiles", "btnApply", "edtFolderPdfFiles", "edtFromEmail",
        "edtT1013RepID", "edtT1013FirstName", "chkFilingReport", "btnCheckPoints", "edtUserEmail", "edtUserPswd",
        "edtT1013LastName", "edtT1013GrpID", "edtT1013BName"};
    // The form sets the focus order; Qt then links each widget after the
    // previous one (a composite widget such as the tab widget keeps its own
    // children after it), so the order is checked where it is set.
    QFile ui(QStringLiteral(APPDATA_PREFERENCE_FORM));
    // APPDATA_PREFERENCE_FORM is a path to the form file that comes from outside this code.
    QVERIFY(ui.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ui);
    QStringList stops;
    while (!xml.atEnd()) {
        // Collects the text of every tabstop element in document order, which is the order the
        // form declares.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("tabstop"))
            stops << xml.readElementText();
    }
    QCOMPARE(stops, order);
    for (const QString& name : order)
        QVERIFY2(dlg.findChild<QWidget*>(name)->focusPolicy() & Qt::TabFocus, qPrintable(name));
}

void TestPreferences::applyCopiesWidgets()
{
    DialogFixture f;
    f.cfg.RetPath = "/home/u/returns";
    f.cfg.BusinessName = "Old & Co";
    f.cfg.SealbookEmail = "me@example.ca";
    f.cfg.PrntClientLetter = 1;
    f.cfg.FilingReport = true;
    PreferenceDlg dlg(f.context());
    Ui_PreferenceDlg* ui = dlg.form();
    // The constructor copies the config into the widgets, so the stored values appear before any
    // user action.
    QCOMPARE(ui->edtFolderRetFiles->text(), QStringLiteral("/home/u/returns"));
    QCOMPARE(ui->edtBusiName->text(), QStringLiteral("Old & Co"));
    QVERIFY(ui->chkInclClientLetter->isChecked());
    QVERIFY(ui->chkFilingReport->isChecked());

    // Leading and trailing spaces are kept so the test can show that Apply does not trim.
    ui->edtBusiName->setText("  New Name ");
    ui->edtT1013Fax->setText("(613)555-0100");
    ui->edtFromEmail->clear();
    ui->chkPdfSavedWithRet->setChecked(true);
    ui->chkInclClientLetter->setChecked(false);
    ui->chkSaveBakFile->setChecked(true);
    ui->chkFilingReport->setChecked(false);
    ui->chkCustomizedClientLetter->setChecked(true);
    ui->rdoPostAssessTaxPayer->setChecked(true);
    // Apply both accepts the dialog and calls saveSettings exactly once.
    QTest::mouseClick(ui->btnApply, Qt::LeftButton);

    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.saves, 1);
    QCOMPARE(QString(f.cfg.BusinessName), QStringLiteral("  New Name ")); // stored as typed
    QCOMPARE(QString(f.cfg.T1013Fax), QStringLiteral("(613)555-0100"));
    // A field left alone keeps the config value it was loaded with.
    QCOMPARE(QString(f.cfg.RetPath), QStringLiteral("/home/u/returns"));
    // Check boxes are stored as 1 or 0 in int fields, while FilingReport and
    // CustomizedClientLetter are bools.
    QCOMPARE(f.cfg.PdfPathSameAsRet, 1);
    QCOMPARE(f.cfg.PrntClientLetter, 0);
    QCOMPARE(f.cfg.SaveBackup, 1);
    QVERIFY(!f.cfg.FilingReport);
    QVERIFY(f.cfg.CustomizedClientLetter);
    // 1 stands for the taxpayer button, which matches the mapping in assessmentChoices.
    QCOMPARE(f.cfg.PostAssessment, 1);
    // Neither pre-assessment button was ever checked, and the value is -1 after Apply.
    QCOMPARE(f.cfg.PreAssessment, -1);
}

void TestPreferences::cancelKeepsSettings()
{
    // Pass 0 closes with the Cancel button and pass 1 with Escape; both must reject without
    // saving.
    for (int way = 0; way < 2; ++way) {
        DialogFixture f;
        f.cfg.BusinessName = "Kept";
        f.cfg.BusinessEFilePassword = "old";
        PreferenceDlg dlg(f.context());
        dlg.show();
        dlg.form()->edtBusiName->setText("Changed");
        dlg.form()->edtEFilerPswd->setText("new");
        if (way == 0)
            QTest::mouseClick(dlg.form()->btnCancel, Qt::LeftButton);
        else
            QTest::keyClick(&dlg, Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Edits made in the widgets, including the e-filer password, never reach the config
        // without Apply.
        QCOMPARE(f.saves, 0);
        QCOMPARE(QString(f.cfg.BusinessName), QStringLiteral("Kept"));
        QCOMPARE(QString(f.cfg.BusinessEFilePassword), QStringLiteral("old"));
    }
}

void TestPreferences::assessmentChoices_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("preparerChecked");
    QTest::addColumn<bool>("taxpayerChecked");
    // 0 selects the preparer button and 1 the taxpayer button. Any other value, such as -1 or 7,
    // leaves both buttons of the pair unchecked.
    QTest::newRow("tax preparer") << 0 << true << false;
    QTest::newRow("taxpayer") << 1 << false << true;
    QTest::newRow("never chosen") << -1 << false << false;
    QTest::newRow("other value") << 7 << false << false;
}

void TestPreferences::assessmentChoices()
{
    QFETCH(int, stored);
    QFETCH(bool, preparerChecked);
    QFETCH(bool, taxpayerChecked);
    DialogFixture f;
    f.cfg.PreAssessment = stored;
    f.cfg.PostAssessment = stored;
    PreferenceDlg dlg(f.context());
    QCOMPARE(dlg.form()->rdoPreAssessPreparer->isChecked(), preparerChecked);
    QCOMPARE(dlg.form()->rdoPreAssessTaxPayer->isChecked(), taxpayerChecked);
    QCOMPARE(dlg.form()->rdoPostAssessPreparer->isChecked(), preparerChecked);
    QCOMPARE(dlg.form()->rdoPostAssessTaxPayer->isChecked(), taxpayerChecked);
    dlg.form()->rdoPreAssessPreparer->setChecked(true);
    dlg.form()->btnApply->click();
    QCOMPARE(f.cfg.PreAssessment, 0);
    // Only a pair with a checked button is written, so a post-assessment value of -1 or 7 survives
    // Apply.
    QCOMPARE(f.cfg.PostAssessment, stored); // untouched pair keeps its value
}

void TestPreferences::compatibilityRow_data()
{
    QTest::addColumn<bool>("modeDebug");
    QTest::addColumn<bool>("enableGenPrint");
    QTest::addColumn<bool>("shown");
    // The compatibility row is hidden only in debug mode without the print tool.
    QTest::newRow("production") << false << false << true;
    QTest::newRow("production, print tool") << false << true << true;
    QTest::newRow("debug") << true << false << false;
    QTest::newRow("debug, print tool") << true << true << true;
}

void TestPreferences::compatibilityRow()
{
    QFETCH(bool, modeDebug);
    QFETCH(bool, enableGenPrint);
    QFETCH(bool, shown);
    DialogFixture f;
    f.cfg.MODEDEBUG = modeDebug;
    f.cfg.EnableGenPrint = enableGenPrint;
    f.cfg.CompabEnable = 1;
    f.cfg.CompabWord = "[9009]";
    PreferenceDlg dlg(f.context());
    // The dialog is shown because isVisible is false for every widget of a window that was never
    // shown.
    dlg.show();
    QCOMPARE(dlg.form()->chkTestCompatiblity->isVisible(), shown);
    QCOMPARE(dlg.form()->lineEditCompatibility->isVisible(), shown);
    dlg.form()->btnApply->click();
    // Apply keeps the compatibility values whether or not the row is visible.
    QCOMPARE(f.cfg.CompabEnable, 1);
    QCOMPARE(QString(f.cfg.CompabWord), QStringLiteral("[9009]"));
}

void TestPreferences::browseFolders()
{
    QTemporaryDir chosen;
    DialogFixture f;
    f.cfg.RetPath = "/start/here";
    f.cfg.RetPdfPath = "/pdf/start";
    PreferenceDlg dlg(f.context());
    dlg.show();

    // Cancelling the chooser keeps the folder text.
    QString caption;
    ModalDialogHelper cancel([&caption](QWidget* w) {
        caption = w->windowTitle();
        // Rejecting the chooser tests the path where no folder comes back.
        qobject_cast<QDialog*>(w)->reject();
    });
    dlg.form()->btnBrowseRetFilesFolder->click();
    QVERIFY(cancel.ran());
    QCOMPARE(caption, QStringLiteral("Select Folder (need write access)"));
    QCOMPARE(dlg.form()->edtFolderRetFiles->text(), QStringLiteral("/start/here"));

    // A chosen folder is shown with the platform's separators, in its own row.
    ModalDialogHelper choose([&chosen](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        QVERIFY(fd);
        QVERIFY(fd->testOption(QFileDialog::ShowDirsOnly));
        fd->setDirectory(chosen.path());
        QVERIFY(ModalDialogHelper::setLineEditText(fd, chosen.path()));
        // done(Accepted) is called by name to close the chooser with the folder typed into its
        // line edit.
        QMetaObject::invokeMethod(fd, "done", Q_ARG(int, QDialog::Accepted));
    });
    dlg.form()->btnBrowsePdfFilesFolder->click();
    QVERIFY(choose.ran());
    // The chosen path fills only the field of the button that opened the chooser.
    QCOMPARE(dlg.form()->edtFolderPdfFiles->text(), QDir::toNativeSeparators(chosen.path()));
    QCOMPARE(dlg.form()->edtFolderRetFiles->text(), QStringLiteral("/start/here"));

    // Nothing is stored before Apply.
    QCOMPARE(QString(f.cfg.RetPdfPath), QStringLiteral("/pdf/start"));
    // Escape rejects the dialog, so the folder shown in the PDF field is thrown away.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(QString(f.cfg.RetPdfPath), QStringLiteral("/pdf/start"));
    QCOMPARE(f.saves, 0);
}

void TestPreferences::passwordFieldGuard()
{
    DialogFixture f;
    f.cfg.BusinessEFilePassword = "old";
    PreferenceDlg dlg(f.context());
    // The EFiler tab is made current so the password field is visible and can take focus and key
    // events.
    dlg.form()->tabWidget->setCurrentWidget(dlg.form()->tabEFiler);
    dlg.show();
    QLineEdit* field = dlg.form()->edtEFilerPswd;
    field->setFocus();

    // Typing opens the confirmation; its entry becomes the field's text.
    ModalDialogHelper typed([](QWidget* w) {
        auto* c = qobject_cast<PasswordConfirmDlg*>(w);
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("Set EFiler Password"));
        // The key that opened the confirmation is not copied into it, so the field's new text
        // comes only from the entries.
        QVERIFY(c->firstEntry()->text().isEmpty()); // the key is not passed on
        c->firstEntry()->setText("Pa ss");
        c->secondEntry()->setText("Pa ss");
        c->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::keyClick(field, Qt::Key_A);
    QVERIFY(typed.ran());
    QCOMPARE(field->text(), QStringLiteral("Pa ss"));

    // Cancelled: the field keeps its text; Backspace goes through the dialog too.
    ModalDialogHelper cancelled([](QWidget* w) { ModalDialogHelper::pressButton(w, QDialogButtonBox::Cancel); });
    // Editing keys such as Backspace and Delete also open the confirmation instead of changing the
    // text directly.
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(cancelled.ran());
    QCOMPARE(field->text(), QStringLiteral("Pa ss"));

    // Both entries empty: the field is emptied.
    ModalDialogHelper emptied([](QWidget* w) { ModalDialogHelper::pressButton(w, QDialogButtonBox::Ok); });
    // Confirming two empty entries is accepted and clears the field.
    QTest::keyClick(field, Qt::Key_Delete);
    QVERIFY(emptied.ran());
    QVERIFY(field->text().isEmpty());

    // Text from an input method goes through the confirmation as well.
    ModalDialogHelper composed([](QWidget* w) { ModalDialogHelper::pressButton(w, QDialogButtonBox::Cancel); });
    QInputMethodEvent commit;
    commit.setCommitString("x");
    // A committed input-method string is filtered out (true) and opens the confirmation.
    QVERIFY(dlg.eventFilter(field, &commit));
    QVERIFY(composed.ran());
    QVERIFY(field->text().isEmpty());
    QInputMethodEvent preedit(QStringLiteral("x"), {});
    // A preedit-only event has nothing committed and passes through.
    QVERIFY(!dlg.eventFilter(field, &preedit));

    // Paste does nothing, and no dialog opens.
    field->setText("kept");
    QApplication::clipboard()->setText("pasted");
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(paste.matches(QKeySequence::Paste));
    // The paste shortcut is swallowed, so the clipboard text never reaches the field.
    QVERIFY(dlg.eventFilter(field, &paste));
    QCOMPARE(field->text(), QStringLiteral("kept"));

    // Tab moves on; the context menu is refused.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    // Tab and Backtab pass through the filter so focus can leave the field.
    QVERIFY(!dlg.eventFilter(field, &tab));
    QVERIFY(!dlg.eventFilter(field, &backtab));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2));
    QVERIFY(dlg.eventFilter(field, &menu));
    QTest::keyClick(field, Qt::Key_Tab);
    // Tab from the password field reaches the discounter ID, the next stop in the form's order.
    QCOMPARE(dlg.focusWidget(), dlg.form()->edtDiscounterID);

    // Apply stores what the confirmation set; nothing was stored before.
    QCOMPARE(QString(f.cfg.BusinessEFilePassword), QStringLiteral("old"));
    dlg.form()->btnApply->click();
    // Apply stores the field's current text, which was set from code after the last confirmation.
    QCOMPARE(QString(f.cfg.BusinessEFilePassword), QStringLiteral("kept"));
}

void TestPreferences::defaultContextAndSlot()
{
    // The application installs its context once; dialogs made with a parent
    // only use it.
    DialogFixture f;
    f.cfg.T1013RepID = "R1234";
    PreferenceDlg::setDefaultContext(f.context());
    {
        // A dialog made with a null parent and no context of its own takes the default context
        // installed above.
        PreferenceDlg dlg(nullptr);
        QCOMPARE(dlg.form()->edtT1013RepID->text(), QStringLiteral("R1234"));
        dlg.form()->btnApply->click();
        QCOMPARE(f.saves, 1);
    }
    // Resetting the default keeps it from pointing at this fixture's config after the function
    // returns.
    PreferenceDlg::setDefaultContext(PreferenceContext());

    const QMetaObject& mo = PasswordConfirmDlg::staticMetaObject;
    // validateAndAccept must be the first slot PasswordConfirmDlg declares, and it can be called
    // by name.
    QCOMPARE(mo.indexOfSlot("validateAndAccept()") - mo.methodOffset(), 0);
    PasswordConfirmDlg confirm;
    confirm.firstEntry()->setText("same");
    confirm.secondEntry()->setText("same");
    QVERIFY(QMetaObject::invokeMethod(&confirm, "validateAndAccept"));
    QCOMPARE(confirm.result(), int(QDialog::Accepted));
}

void TestPreferences::passwordConfirmation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("equal") << "Secret1" << "Secret1" << true;
    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("letter case") << "Secret1" << "secret1" << false;
    QTest::newRow("trailing blank") << "Secret1" << "Secret1 " << false;
    QTest::newRow("second empty") << "Secret1" << "" << false;
}

void TestPreferences::passwordConfirmation()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, accepted);
    PasswordConfirmDlg dlg;
    // The confirmation dialog opens at a fixed size of 300 by 100.
    QCOMPARE(dlg.size(), QSize(300, 100));
    dlg.show();
    dlg.firstEntry()->setText(first);
    dlg.secondEntry()->setText(second);
    QString warning;
    QScopedPointer<ModalDialogHelper> answer;
    if (!accepted) {
        // A warning box appears only for a mismatch, so the helper is set up just for those rows
        // and before the click that opens the box.
        answer.reset(new ModalDialogHelper([&warning](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            warning = box->windowTitle() + "|" + box->text();
            QCOMPARE(box->buttons().size(), 1);
            box->button(QMessageBox::Ok)->click();
        }));
    }
    dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    if (accepted) {
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.password(), first);
        return;
    }
    QCOMPARE(warning, QStringLiteral("Error|Passwords do not match. Please try again."));
    // After a mismatch the dialog stays open, clears both entries and returns focus to the first
    // entry.
    QVERIFY(dlg.isVisible());
    QVERIFY(dlg.firstEntry()->text().isEmpty());
    QVERIFY(dlg.secondEntry()->text().isEmpty());
    QCOMPARE(dlg.focusWidget(), dlg.firstEntry());
}

void TestPreferences::splitPieces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("delimiter");
    QTest::addColumn<QList<QByteArray>>("pieces");
    // Every delimiter ends a piece, so two adjacent delimiters give an empty piece between them.
    QTest::newRow("adjacent delimiters") << QByteArray("a;b;;c") << QByteArray(";")
                                         << QList<QByteArray>{"a", "b", "", "c"};
    // A trailing delimiter gives a trailing empty piece.
    QTest::newRow("ends in delimiter") << QByteArray("a::b::") << QByteArray("::") << QList<QByteArray>{"a", "b", ""};
    // Empty text gives one empty piece, while an empty delimiter gives no pieces at all.
    QTest::newRow("empty text") << QByteArray() << QByteArray(",") << QList<QByteArray>{""};
    QTest::newRow("empty delimiter") << QByteArray("abc") << QByteArray() << QList<QByteArray>{};
    // Matches do not overlap: in "aaa" the first "aa" matches at offset 0, giving "" before it and
    // "a" after it.
    QTest::newRow("no overlap") << QByteArray("aaa") << QByteArray("aa") << QList<QByteArray>{"", "a"};
    // A delimiter that is only partly present at the end does not match, so the whole text stays
    // one piece.
    QTest::newRow("partial at end") << QByteArray("ab|") << QByteArray("||") << QList<QByteArray>{"ab|"};
}

void TestPreferences::splitPieces()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, delimiter);
    QFETCH(QList<QByteArray>, pieces);
    QCOMPARE(splitByDelimiter(text, delimiter), pieces);
}

void TestPreferences::accountCheck_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("message"); // %1: the service address
    QTest::newRow("points") << 200 << QByteArray(R"({"points":120})")
                            << "Your account has 120 points available. [%1]";
    QTest::newRow("zero points and subscription")
        << 200 << QByteArray(R"({"points":0,"subscription":"2026-12-31","subscriptionStatus":"active"})")
        << "Your account has 0 points available. [%1]\nActive subscription ends 2026-12-31.\nStatus: active";
    // Negative points mean the login was refused, and that code appears in the message.
    QTest::newRow("login refused") << 200 << QByteArray(R"({"points":-2,"subscriptionStatus":"none"})")
                                   << "Login to Sealbook failed, code=-2!\nStatus: none";
    // With only a status member the message starts with a newline, because no points line comes
    // before it.
    QTest::newRow("status only") << 200 << QByteArray(R"({"subscriptionStatus":"expired"})") << "\nStatus: expired";
    // Replies with no usable member, replies that are not an object, HTTP errors and unreachable
    // servers all give the same network failure message.
    QTest::newRow("no members") << 200 << QByteArray(R"({"other":1})")
                                << "Check account points failed, maybe network problem!";
    QTest::newRow("not json") << 200 << QByteArray("<html>oops</html>")
                              << "Check account points failed, maybe network problem!";
    QTest::newRow("array") << 200 << QByteArray(R"([{"points":5}])")
                           << "Check account points failed, maybe network problem!";
    QTest::newRow("server error") << 500 << QByteArray("")
                                  << "Check account points failed, maybe network problem!";
    QTest::newRow("no server") << 0 << QByteArray() << "Check account points failed, maybe network problem!";
}

void TestPreferences::accountCheck()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    DialogFixture f;
    f.serveAccount(status, reply);
    if (status == 0)
        f.cfg.SealbookServer = QStringLiteral("https://127.0.0.1:1"); // nothing listens there
    PreferenceDlg dlg(f.context());
    DialogFixture::checkAccount(dlg, "me@example.ca", "pw");
    QCOMPARE(f.messages, QStringList{message.replace("%1", f.cfg.SealbookServer)});
    // The override cursor set during the check is removed on every path, including failures.
    QVERIFY(!QApplication::overrideCursor());
    // A check counts as started once the input passes validation, whatever the network result.
    QCOMPARE(dlg.checksStarted(), 1);
    QCOMPARE(f.server.requests.size(), status == 0 ? 0 : 1);
}

void TestPreferences::accountCheckRequest()
{
    DialogFixture f;
    f.serveAccount(200, R"({"points":1})");
    PreferenceDlg dlg(f.context());
    // The password contains characters with special meaning in form encoding, plus one outside
    // ASCII, to check that the body round-trips them.
    DialogFixture::checkAccount(dlg, "me+tax@example.ca", QString::fromUtf8("pä&ss=w rd%"));
    const QList<LocalHttpServer::Request> log = f.server.requests;
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].method, QByteArray("POST"));
    QCOMPARE(log[0].path, QByteArray("/api/user/verify"));
    // The password travels in the body, never in the address.
    QVERIFY(log[0].query.isEmpty());
    const auto items = log[0].formItems();
    // The body carries exactly five form items in a fixed order, with fixed values for the
    // message, form name and software version.
    QCOMPARE(items.size(), 5);
    const QStringList keys = {"email", "password", "msg", "formname", "sfwrver"};
    const QStringList values = {"me+tax@example.ca", QString::fromUtf8("pä&ss=w rd%"), "testing", "E-Auth",
                                QString::fromUtf8("Quillora 2025 É")};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(items[i].first, keys[i]);
        QCOMPARE(items[i].second, values[i]);
    }
}

// The credentials go to an HTTPS address only: a plain address gets no
// request at all, and the check reports the network failure.
void TestPreferences::accountCheckOverHttpsOnly()
{
    DialogFixture f;
    // Without TLS the server address starts with http, which the following check confirms.
    f.serveAccount(200, R"({"points":9})", false);
    QVERIFY(QString(f.cfg.SealbookServer).startsWith(QLatin1String("http://")));
    PreferenceDlg dlg(f.context());
    DialogFixture::checkAccount(dlg, "me@example.ca", "pw");
    QVERIFY(f.server.requests.isEmpty());
    QCOMPARE(f.messages, QStringList{QStringLiteral("Check account points failed, maybe network problem!")});
    // A refused plain address still counts as a started check.
    QCOMPARE(dlg.checksStarted(), 1);
    QVERIFY(!QApplication::overrideCursor());
}

void TestPreferences::accountCheckInputAndLimit()
{
    DialogFixture f;
    f.serveAccount(200, R"({"points":3})");
    PreferenceDlg dlg(f.context());
    const QString input = "Please enter valid email address and password for user points.";
    // An empty email, an empty password or a text that is not an email address is refused before
    // any request, and none of them counts toward the limit.
    const QList<QPair<QString, QString>> refused = {{"", "pw"}, {"me@example.ca", ""}, {"not-an-address", "pw"}};
    for (const auto& r : refused)
        DialogFixture::checkAccount(dlg, r.first, r.second);
    QCOMPARE(f.messages, (QStringList{input, input, input}));
    QCOMPARE(dlg.checksStarted(), 0);
    QVERIFY(f.server.requests.isEmpty());

    f.messages.clear();
    // Four valid clicks give three requests and three messages; the fourth click does nothing, not
    // even show a message.
    for (int i = 0; i < 4; ++i)
        DialogFixture::checkAccount(dlg, "me@example.ca", "pw");
    QCOMPARE(f.messages.size(), 3);
    QCOMPARE(f.server.requests.size(), 3);

    // A new dialog allows three more checks.
    PreferenceDlg again(f.context());
    DialogFixture::checkAccount(again, "me@example.ca", "pw");
    QCOMPARE(f.server.requests.size(), 4);
}

void TestPreferences::newVersion_data()
{
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("shown");
    // The reply is a status word and a date word. A status of 199 to 201 together with a date
    // later than the one compared against shows the message. Leading spaces, extra whitespace and
    // trailing words are allowed.
    QTest::newRow("later date") << 200 << QByteArray("200 20260301") << true;
    QTest::newRow("later date, status 199") << 200 << QByteArray("199 20270101\n") << true;
    QTest::newRow("later date, status 201") << 200 << QByteArray("  201   20260220 extra") << true;
    // A date equal to or earlier than the compared one shows nothing.
    QTest::newRow("same date") << 200 << QByteArray("200 20260219") << false;
    QTest::newRow("earlier date") << 200 << QByteArray("200 20251231") << false;
    // Status words outside 199 to 201 show nothing, whatever the date.
    QTest::newRow("status 404") << 200 << QByteArray("404 20990101") << false;
    QTest::newRow("status 202") << 200 << QByteArray("202 20990101") << false;
    // A missing date, a date with separators, a first word that is not a number or an empty reply
    // all show nothing.
    QTest::newRow("number only") << 200 << QByteArray("200") << false;
    QTest::newRow("date with separators") << 200 << QByteArray("200 2026-03-01") << false;
    QTest::newRow("no number") << 200 << QByteArray("latest 20990101") << false;
    QTest::newRow("empty") << 200 << QByteArray() << false;
    // A date word of over a hundred thousand digits still counts as later.
    QTest::newRow("long word") << 200 << QByteArray("200 3") + QByteArray(100000, '9') << true;
    QTest::newRow("no server") << 0 << QByteArray() << false;
}

void TestPreferences::newVersion()
{
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, reply);
    QFETCH(bool, shown);
    LocalHttpServer server;
    QVERIFY(server.listen());
    server.setReply(CWebInfoUtil::infoPagePath, httpStatus, reply);
    CT1AppConfig cfg;
    // Port 1 has no listener, so the no-server row checks the path where the request fails.
    cfg.QuilloraWebServer = httpStatus == 0 ? QStringLiteral("http://127.0.0.1:1") : server.url(QString());
    const QString message = CWebInfoUtil::newVersionMessage(cfg);
    if (!shown) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
    } else if (httpStatus == 200) {
        QCOMPARE(message, QStringLiteral("There is a new version of Quillora 2025. You can go to quillora.ca to "
                                         "download/install it again."));
    }
    if (httpStatus != 0) {
        const auto log = server.requests;
        QCOMPARE(log.size(), 1);
        // Each query sends two fixed form items to the info page.
        QCOMPARE(log[0].formItems(), (QList<QPair<QString, QString>>{{"kw1", "QT1E-2025"}, {"kw2", "latest"}}));
    }
}

void TestPreferences::newVersionSkippedInDebug()
{
    LocalHttpServer server;
    QVERIFY(server.listen());
    server.setReply(CWebInfoUtil::infoPagePath, 200, "200 20990101");
    CT1AppConfig cfg;
    cfg.QuilloraWebServer = server.url(QString());
    cfg.MODEDEBUG = true;
    // Debug mode skips the check entirely: no request is made and the message is empty.
    QVERIFY(CWebInfoUtil::newVersionMessage(cfg).isEmpty());
    QVERIFY(server.requests.isEmpty());
    // A default config gives the built-in info page address.
    QCOMPARE(CWebInfoUtil::infoPageUrl(CT1AppConfig()),
             QStringLiteral("https://www.quillora.ca/phpproj/dorvan/info/quillorainfo.php"));

    CString word = "unchanged";
    server.setReply(CWebInfoUtil::infoPagePath, 200, "404 20990101");
    // query returns the status word as a number and leaves the out word unchanged for status 404.
    QCOMPARE(CWebInfoUtil(CWebInfoUtil::infoPageUrl(cfg)).query("QT1E-2025", "latest", word), 404);
    QCOMPARE(QString(word), QStringLiteral("unchanged"));
    server.setReply(CWebInfoUtil::infoPagePath, 200, "200");
    // For status 200 with no second word, query clears the out word.
    QCOMPARE(CWebInfoUtil(CWebInfoUtil::infoPageUrl(cfg)).query("QT1E-2025", "latest", word), 200);
    QVERIFY(word.isEmpty());
}

// QTEST_MAIN creates a full application object, which the widget tests need.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"

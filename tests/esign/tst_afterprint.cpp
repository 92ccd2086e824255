/*
 * Exercises the after-print dialog and the signature-status path through a live workspace with Qt
 * Test. The first four slots build the dialog directly and inspect its children by object name
 * through the two helpers, checking layout, button texts, the mode-dependent labels and how OK and
 * Enter close it or keep it open. The last slot starts the application, points its config at a
 * local fake server, opens a return holding form 96 and drives the status query, filing record and
 * Java generator through it. main fixes the home directory and time zone before the application
 * instance exists, so the expected local times hold.
 */
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <ctime>
#include <memory>

#include "AppTestEnv.h"
#include "CWidgetPrompter.h"
#include "DlgSealbookAfterPrint.h"
#include "FakeSealbook.h"
#include "FamilyTaxData.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "PrintLibrary.h"
#include "ReturnFixtureBuilder.h"
#include "TaxData_T183New.h"
#include "WorkspaceHooks.h"

namespace {
// Link passed to every dialog; its spaces stay unescaped, and the link label is expected to echo
// it verbatim as both href and text.
const QString kLink = QStringLiteral("file:///home/pat/Returns/Lee Ann 2025.pdf");

// Depends on the dialog having a child named buttonBox; findChild returns null when no such child
// exists.
QPushButton* button(DlgSealbookAfterPrint& dlg, QDialogButtonBox::StandardButton which)
{
    return dlg.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}
QLineEdit* emailEdit(DlgSealbookAfterPrint& dlg)
{
    return dlg.findChild<QLineEdit*>(QStringLiteral("edtToEmail"));
}
} // namespace

class TestAfterPrint : public QObject
{
    Q_OBJECT

private slots:
    // Each row runs bothModes once: the bool selects delivery mode and okText is the OK caption
    // that mode is expected to show.
    void bothModes_data()
    {
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<QString>("okText");
        QTest::newRow("signature") << false << "Request E-Signature";
        QTest::newRow("delivery") << true << "E-Delivery";
    }
    void bothModes()
    {
        QFETCH(bool, delivery);
        QFETCH(QString, okText);
        DlgSealbookAfterPrint dlg(delivery, kLink, QStringLiteral("ann@example.ca"));
        dlg.show();
        // Exact size, font and title are compared, so any change to the dialog's form layout fails
        // here.
        QCOMPARE(dlg.size(), QSize(645, 340));
        QCOMPARE(dlg.font().pointSize(), 11);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(button(dlg, QDialogButtonBox::Ok)->text(), okText);
        QCOMPARE(button(dlg, QDialogButtonBox::Cancel)->text(), QStringLiteral("Close"));
        // Close being the default button is what makes Enter in the email field reject the dialog,
        // as enterPressesClose checks.
        QVERIFY(button(dlg, QDialogButtonBox::Cancel)->isDefault());
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblDelivery"))->isVisible(), delivery);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("lblSignature"))->isVisible(), !delivery);
        QCOMPARE(emailEdit(dlg)->text(), QStringLiteral("ann@example.ca"));
        auto* link = dlg.findChild<QLabel*>(QStringLiteral("lblFileLink"));
        QCOMPARE(link->text(), QStringLiteral("<a href=\"%1\">%1</a>").arg(kLink));
        QVERIFY(link->openExternalLinks());
        QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("label_3"))->text(), QStringLiteral("Tax payer's contact email:"));
    }

    void enterPressesClose()
    {
        DlgSealbookAfterPrint dlg(false, kLink, QStringLiteral("ann@example.ca"));
        dlg.show();
        // Waiting for exposure lets focus be given and the key event reach a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        emailEdit(dlg)->setFocus();
        QTest::keyClick(emailEdit(dlg), Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        // Rejected rather than Accepted, because Enter activates the default Close button, not the
        // OK action.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    void badAddressKeepsDialogOpen_data()
    {
        QTest::addColumn<QString>("fromReturn");
        QTest::addColumn<QString>("typed");
        // Rows cover an empty address with nothing typed, an address without a dot-separated
        // domain, and whitespace only; each must raise the warning and leave the dialog open.
        QTest::newRow("no address in the return") << "" << "";
        QTest::newRow("malformed") << "ann@example.ca" << "ann@example";
        QTest::newRow("blank") << "ann@example.ca" << " ";
    }
    void badAddressKeepsDialogOpen()
    {
        QFETCH(QString, fromReturn);
        QFETCH(QString, typed);
        DlgSealbookAfterPrint dlg(true, kLink, fromReturn);
        dlg.show();
        emailEdit(dlg)->setText(typed);
        // Armed before the click because the warning box is modal and would block the click from
        // returning; it presses OK when the box appears and records its title and labels.
        ModalDialogHelper warning([](QWidget* box) { ModalDialogHelper::pressButton(box, QMessageBox::Ok); });
        QTest::mouseClick(button(dlg, QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(warning.ran());
        QCOMPARE(warning.title(), QStringLiteral("Warnings"));
        QVERIFY(warning.seen().first().labels.contains(
            QStringLiteral("Please make sure receiver's email is not empty and valid.")));
        QVERIFY(dlg.isVisible());
        QCOMPARE(emailEdit(dlg)->text(), typed);
        // receiverEmail returns the typed text even when it is refused, lone space included, so no
        // trimming is expected.
        QCOMPARE(dlg.receiverEmail(), typed);
    }

    void typedAddressHandedBack()
    {
        DlgSealbookAfterPrint dlg(false, kLink, QStringLiteral("ann@example.ca"));
        dlg.show();
        // An address different from the constructor's shows that the edited field, not the
        // supplied value, is handed back.
        emailEdit(dlg)->setText(QStringLiteral("ann.lee@client.example.com"));
        QTest::mouseClick(button(dlg, QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.receiverEmail(), QStringLiteral("ann.lee@client.example.com"));
    }

    // As a user meets it: a workspace with the T183 on screen, the status
    // asked through the workspace's command, the answer in a real message box
    // and the signing time on the page.
    void statusOnARealWorkspace()
    {
        TabWndApp* app = TabWndApp::instance();
        QCOMPARE(app->init(), 0);
        FakeSealbook fake;
        QVERIFY(fake.isListening());
        // Config is pointed at the fake server and its account so the workspace's requests stay
        // local and can be counted.
        app->config.SealbookServer = fake.baseUrl();
        app->config.SealbookEmail = FakeSealbook::accountEmail();
        app->config.SealbookPswd = FakeSealbook::accountPassword();
        // The end of the test installs a default-constructed PrintCommands again.
        installPrintLibrary();

        auto window = std::make_unique<MainWindow>(app, nullptr);
        app->setMainWindow(window.get());
        window->resize(1200, 700);
        window->show();
        ReturnFixtureBuilder b(9);
        // Form 96 is read back below as the T183, given a signature id so the status query has
        // something to ask about.
        b.name(QStringLiteral("Ann"), QStringLiteral("Lee")).form(96).text(TaxData_T183New::SIGNATURE_ID,
                                                                            QStringLiteral("5123"));
        FamilyTaxData* h = b.build();
        Form_Return* page = window->openReturnTab(nullptr, h);
        QVERIFY(page);
        QVERIFY(page->showForm(-1, h->GetForm(96)) > 0);

        CWidgetPrompter widgets;
        // The widget prompter is installed only around the query so its answer appears in a real
        // message box the helper can press.
        gSetPrompter(&widgets);
        ModalDialogHelper box([](QWidget* d) { ModalDialogHelper::pressButton(d, QMessageBox::Ok); });
        page->queryESignatureStatus(96);
        gSetPrompter(nullptr);

        QVERIFY(box.ran());
        // On failure the message prints every label joined by | to show what the box said instead.
        QVERIFY2(box.seen().first().labels.contains(
                     QStringLiteral("Status: completed Signed time: 2026-03-02T15:04:05Z")),
                 qPrintable(box.seen().first().labels.join(QLatin1Char('|'))));
        // Two requests reach the fake server for the query; the filing record below adds a third.
        QCOMPARE(fake.server.requests.size(), 2);
        CTaxData_Form* t183 = h->GetForm(96);
        // The UTC signing time 15:04:05Z is stored as 10:04:05 because main sets TZ to
        // America/Toronto, five hours behind UTC at that time of year, so the local date stays the
        // same day.
        QCOMPARE(t183->GetDate(TaxData_T183New::SIGN_DATE), QDate(2026, 3, 2));
        QCOMPARE(t183->GetText(TaxData_T183New::SIGN_TIME), QStringLiteral("10:04:05"));
        QCOMPARE(t183->GetInt(TaxData_T183New::SIGNED), 1);
        // The page shows the time without another edit.
        bool onPage = false;
        // Scans all line edits rather than a named one; any edit showing the stored time satisfies
        // the check.
        for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            onPage = onPage || edit->text() == QLatin1String("10:04:05");
        QVERIFY(onPage);
        QVERIFY(page->isModified());

        // The filing report and the generators go through the same table.
        app->config.FilingReport = true;
        // FilingReport is switched on first; a zero return plus a third request on /api/filing
        // confirm the record went to the fake server.
        QCOMPARE(page->sendFilingRecord(1, true, QStringLiteral("CONF1"), QStringLiteral("accepted")), 0);
        QCOMPARE(fake.server.requests.size(), 3);
        QCOMPARE(fake.server.requests.last().path, QByteArray("/api/filing"));
        QTemporaryDir java;
        // The generated NoteDataType.java lands in the temporary directory and is removed with it.
        app->config.JAVAPROJPATH = java.path();
        printCommands().generateNoteDataType();
        QVERIFY(QFileInfo::exists(java.filePath(QStringLiteral("NoteDataType.java"))));

        installPrintCommands(PrintCommands());
        // Clears the main-window pointer before the unique_ptr destroys the window at scope end.
        app->setMainWindow(nullptr);
    }
};

int main(int argc, char** argv)
{
    // home must outlive qExec, since the temporary home is deleted when it goes out of scope.
    QTemporaryDir home;
    useTemporaryHome(home);
    qputenv("TZ", "America/Toronto");
    // tzset makes the C library reread TZ so local conversions give the expected Toronto times.
    tzset();
    // The instance is created before the test object, since statusOnARealWorkspace fetches it
    // through instance().
    TabWndApp::createInstance(argc, argv);
    TestAfterPrint tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_afterprint.moc"

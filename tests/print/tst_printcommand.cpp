// The print command on a real workspace with the recording print engine
// (every call the engine gets is written to a file), the after-print offer
// and the Sealbook fake.

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

#include "AppTestEnv.h"
#include "CString.h"
#include "DlgPrintOption_Info.h"
#include "DlgSealbookAfterPrint.h"
#include "FakeSealbook.h"
#include "FamilyTaxData.h"
#include "FolderView.h"
#include "Form_Return.h"
#include "MainWindow.h"
#include "ModalDialogHelper.h"
#include "PrintLibrary.h"
#include "PrintOptions.h"
#include "ReturnFixtureBuilder.h"
#include "ReturnPrinting.h"
#include "ScriptedPrompter.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include "TaxFormEntry.h"
#include "TreeItem.h"

namespace {
// Type numbers of the T183 form and the T4 slip, compared with the tree entries' type.
const int kT183 = 96;
const int kT4 = 1;
// SIN and e-mail written into every fixture. The e-mail is later expected in the signature dialog
// and in the request.
const QString kSin = QStringLiteral("046454286");
const QString kEmail = QStringLiteral("ann@example.ca");

// The path comes from the environment set in main before the Java machine starts.
QString engineLog()
{
    return qEnvironmentVariable("QUILLORA_ENGINE_LOG");
}

// The engine's calls since the last clear.
QStringList engineCalls()
{
    // init removes the file, so a missing file means the engine got no call in the current test.
    return readLines(engineLog());
}

// The values of the calls starting with the word ("write" gives "0 1 0").
QStringList callValues(const QStringList& calls, const QString& word)
{
    QStringList values;
    for (const QString& c : calls)
        if (c.startsWith(word + QLatin1Char(' ')))
            values << c.mid(word.size() + 1);
    return values;
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened. sendT183ForESignature checks for
    // emptiness on its own.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Ticks the options of the print options dialog and presses Generate Print.
ModalDialogHelper::Step chooseOptions(const QStringList& ticked)
{
    // The step matches the dialog by class name. Names not found are skipped without failing, so a
    // misspelt box simply stays unticked.
    return {QStringLiteral("DlgPrintOption_Info"), [ticked](QWidget* dlg) {
                for (const QString& name : ticked)
                    if (auto* box = dlg->findChild<QAbstractButton*>(name))
                        box->setChecked(true);
                ModalDialogHelper::clickButton(dlg, QStringLiteral("btnPrint"));
            }};
}

// Notes the after-print dialog's mode and link, then closes it.
struct AfterPrint {
    bool shown = false;
    bool delivery = false;
    QString title;
    QString linkText;
    ModalDialogHelper::Step close()
    {
        return {QStringLiteral("DlgSealbookAfterPrint"), [this](QWidget* w) {
                    auto* dlg = qobject_cast<DlgSealbookAfterPrint*>(w);
                    shown = true;
                    delivery = dlg->deliveryMode();
                    title = dlg->windowTitle();
                    linkText = dlg->findChild<QLabel*>(QStringLiteral("lblFileLink"))->text();
                    // Rejecting closes the dialog without sending anything to the fake Sealbook.
                    dlg->reject();
                }};
    }
};

// Goes on with the print when the return has validation errors, without
// looking at them; every other question is answered from the script.
class PrintPrompter : public ScriptedPrompter
{
public:
    // The "still want to generate" question is checked first and answered Yes, so the print goes
    // on. A question about looking at the validation errors gets No.
    int question(const QString& title, const QString& text, int buttons, int defaultButton) override
    {
        if (text.startsWith(QLatin1String("Do you still want to generate the printable file?")))
            return QMessageBox::Yes;
        if (text.contains(QLatin1String("validation errors")))
            return QMessageBox::No;
        return ScriptedPrompter::question(title, text, buttons, defaultButton);
    }
};

// Records the addresses handed to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // The file link clicked in the after-print dialog ends up here instead of in a viewer.
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};
} // namespace

// One application, window and fake Sealbook serve every slot. init puts the configuration back
// before each test, so slots can change it freely.
class TestPrintCommand : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    std::unique_ptr<FakeSealbook> fake;
    QString home;

    // A saved workspace at returns/<name>: Ann Lee with an e-mail, a T4 and,
    // when asked, a dated T183.
    std::unique_ptr<Form_Return> openReturn(const QString& name, bool withT183 = true, bool saved = true)
    {
        // Each call builds a fresh household, so the tests do not share return data.
        ReturnFixtureBuilder b(9);
        b.name(QStringLiteral("Ann"), QStringLiteral("Lee"))
            .on(1)
            .text(TaxData_T1New::SIN, kSin)
            .text(TaxData_T1New::CONTACT_TEXT_1, kEmail);
        b.slip(kT4);
        if (withT183)
            b.form(kT183).date(TaxData_T183New::SIGN_DATE, QDate(2026, 2, 20));
        FamilyTaxData* household = b.build();
        const QString path = home + QStringLiteral("/returns/") + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QFileInfo file(path);
        // Without file information the page counts as never saved, though the returns folder is
        // still made.
        auto page = std::make_unique<Form_Return>(saved ? &file : nullptr, household, window, nullptr, 1, 11);
        return page;
    }

    // The next engine call starts a new log, so each test reads only its own calls.
    void clearEngineLog() { QFile::remove(engineLog()); }

    // Selects the first item of the type under the node (forms or slips).
    static void selectEntry(FolderView* tree, QTreeWidgetItem* node, int type)
    {
        // The selection is cleared first so only the found item is selected. If nothing matches,
        // the test fails.
        tree->clearSelection();
        for (int i = 0; i < node->childCount(); ++i) {
            auto* item = static_cast<TreeItem*>(node->child(i));
            auto* entry = static_cast<TaxFormEntry*>(item->entry());
            if (entry && entry->type == type) {
                tree->setCurrentItem(item);
                item->setSelected(true);
                return;
            }
        }
        QFAIL("no such entry in the tree");
    }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        // The instance was made in main. The Java class path is the recording jar, so every print
        // writes its calls to the engine log.
        QCOMPARE(app->init(), 0);
        home = QDir::homePath();
        window = new MainWindow(app, nullptr);
        app->setMainWindow(window);
        installPrintLibrary();
        fake = std::make_unique<FakeSealbook>();
        QVERIFY(fake->isListening());
        app->config.JAVACLASSPATH = QStringLiteral(QUILLORA_RECORDING_JAR);
        app->config.PDFPATH = home + QStringLiteral("/templates/pdf");
        app->config.XMLPATH = home + QStringLiteral("/templates/xml");
        QDir().mkpath(app->config.PDFPATH);
        QDir().mkpath(app->config.XMLPATH);
    }
    void cleanupTestCase()
    {
        // The window is deleted before the fake server stops.
        delete window;
        fake.reset();
    }
    void init()
    {
        clearEngineLog();
        fake->clearReplies();
        fake->server.requests.clear();
        // JVMPATH is put back each time because engineCannotStart points it at a missing library.
        app->config.JVMPATH = CT1AppConfig::configuredJvmLibrary();
        app->config.RetPdfPath = home + QStringLiteral("/pdf");
        app->config.PdfPathSameAsRet = 0;
        app->config.PrntClientLetter = 0;
        app->config.CustomizedClientLetter = false;
        app->config.SealbookServer = fake->baseUrl();
        app->config.SealbookEmail = FakeSealbook::accountEmail();
        app->config.SealbookPswd = FakeSealbook::accountPassword();
        app->clientLetterChecked = true;
    }
    // Every print road, including the failing ones, must give back the busy cursor.
    void cleanup() { QVERIFY(!QApplication::overrideCursor()); }

    // First, while no Java machine runs in this process: an engine that
    // cannot start is reported before anything else of the job.
    void engineCannotStart()
    {
        // No engine call is logged, because the start failure ends the job before the return is
        // read.
        app->config.JVMPATH = home + QStringLiteral("/no-such-libjvm.so");
        auto page = openReturn(QStringLiteral("never-saved.r25"), true, false);
        ScriptedPrompter prompter;
        printToPdf(page.get(), 0, 0, 0, 0, 0, nullptr);
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Print environment error, error code is -21.")});
        QVERIFY(!QFileInfo::exists(engineLog()));
    }

    // A return never saved is told so before the output folder is looked at.
    void neverSaved()
    {
        auto page = openReturn(QStringLiteral("never-saved.r25"), true, false);
        // The blocker file makes the output folder impossible to create. Only the save message
        // appears, so the saved check comes first.
        writeFile(home + QStringLiteral("/blocker"), "a file, not a folder");
        app->config.RetPdfPath = home + QStringLiteral("/blocker/pdf");
        ScriptedPrompter prompter;
        printToPdf(page.get(), 0, 0, 0, 0, 0, nullptr);
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral(
                                       "Please save tax return to a tax return file first by menu Start | Save or "
                                       "Start | Save As.")});
        QVERIFY(!QFileInfo::exists(engineLog()));
    }

    // The return is saved; an output folder that cannot be made stops the job.
    void outputFolderCannotBeMade()
    {
        auto page = openReturn(QStringLiteral("folder.r25"));
        // Same blocker, but the return is saved: the folder message is the only box, the return
        // file stays, and the engine is never called.
        writeFile(home + QStringLiteral("/blocker"), "a file, not a folder");
        app->config.RetPdfPath = home + QStringLiteral("/blocker/pdf");
        ScriptedPrompter prompter;
        printToPdf(page.get(), 0, 0, 0, 0, 0, nullptr);
        QCOMPARE(prompter.records.size(), 1);
        QCOMPARE(prompter.records[0].title, QStringLiteral("Quillora 2020"));
        QCOMPARE(prompter.records[0].text,
                 QStringLiteral("Quillora cannot open or create the file folder for printable tax form (.pdf) file."));
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/returns/folder.r25")));
        QVERIFY(!QFileInfo::exists(engineLog()));
    }

    // The option word and the selection the engine gets from the options.
    void options_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QStringList>("expected"); // the engine's option, condensed and write calls
        QTest::addColumn<bool>("delivery");
        // Each row lists the boxes ticked and the option, condensed and write calls the engine
        // logs. delivery is the after-print dialog's mode.
        QTest::newRow("client copy") << QStringList() << QStringList{"options 0", "write 0 0 0"} << true;
        QTest::newRow("client letter") << QStringList{"fld_ClientLetter"} << QStringList{"options 36", "write 0 0 0"}
                                       << true;
        QTest::newRow("invoice and full S.I.N.") << QStringList{"fld_Invoice", "fld_FullSIN"}
                                                 << QStringList{"options 24", "write 0 0 0"} << true;
        // 60 is the client-letter row's 36 plus the invoice-and-SIN row's 24.
        QTest::newRow("all three") << QStringList{"fld_ClientLetter", "fld_Invoice", "fld_FullSIN"}
                                   << QStringList{"options 60", "write 0 0 0"} << true;
        // The T183 is selected, but the condensed print ignores every box.
        QTest::newRow("condensed")
            << QStringList{"fld_CurFormOnly", "fld_ClientLetter", "fld_Invoice", "fld_FullSIN", "fld_PrintOption_1"}
            << QStringList{"options 0", "condensed 1", "write 0 0 0"} << true;
        // "T183" is replaced by the selected entry's id in options(). delivery is false because
        // only the form is printed.
        QTest::newRow("current form: T183") << QStringList{"fld_CurFormOnly", "fld_Invoice"}
                                            << QStringList{"options 8", "write 0 0 T183"} << false;
    }
    void options()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, expected);
        QFETCH(bool, delivery);
        auto page = openReturn(QStringLiteral("options.r25"));
        selectEntry(page->folderView(), page->folderView()->formsNode(), kT183);
        // kind is preset to a value getSelection is expected to overwrite. The type check shows
        // the T183 really is selected.
        int kind = -2, type = 0, id = 0;
        page->folderView()->getSelection(kind, type, id);
        QCOMPARE(type, kT183);
        // If the T183's id were 5, "write 0 0 T183" would become "write 0 0 5".
        expected.replaceInStrings(QStringLiteral("T183"), QString::number(id));

        PrintPrompter prompter;
        AfterPrint after;
        // The steps run in order, the options dialog then the after-print dialog; finished means
        // both were seen.
        ModalDialogHelper h({chooseOptions(ticked), after.close()});
        printWithOptions(page.get());
        QVERIFY(h.finished());
        QCOMPARE(h.seen()[0].title, QStringLiteral("Print Options"));
        QStringList calls;
        // Only option, condensed and write calls are compared; output and read calls are left out.
        for (const QString& c : engineCalls())
            if (c.startsWith(QLatin1String("options")) || c.startsWith(QLatin1String("condensed"))
                || c.startsWith(QLatin1String("write")))
                calls << c;
        QCOMPARE(calls, expected);
        QVERIFY(after.shown);
        QCOMPARE(after.delivery, delivery);
        QCOMPARE(after.title, QStringLiteral("Generate Printable Return File"));
        QCOMPARE(prompter.count(QStringLiteral("information")), 0);
    }

    // "Current form only" with other tree items selected.
    void selection_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("write");
        // Each row's write value is the call the engine should log with "current form only"
        // ticked. Every row still offers e-delivery.
        QTest::newRow("a slip") << "slip" << "0 1 0";
        QTest::newRow("the Result node") << "result" << "0 99 0";
        QTest::newRow("the Start node") << "start" << "0 -1 0";
    }
    void selection()
    {
        QFETCH(QString, item);
        QFETCH(QString, write);
        auto page = openReturn(QStringLiteral("selection.r25"));
        FolderView* tree = page->folderView();
        if (item == QLatin1String("slip")) {
            selectEntry(tree, tree->slipsNode(), kT4);
        } else {
            tree->clearSelection();
            (item == QLatin1String("result") ? tree->resultNode() : tree->startNode())->setSelected(true);
        }
        PrintPrompter prompter;
        AfterPrint after;
        ModalDialogHelper h({chooseOptions({QStringLiteral("fld_CurFormOnly")}), after.close()});
        printWithOptions(page.get());
        QVERIFY(h.finished());
        QCOMPARE(callValues(engineCalls(), QStringLiteral("write")), QStringList{write});
        QVERIFY(after.delivery);
    }

    // Without "current form only" the whole return is printed and offered
    // for e-delivery even while the T183 is shown.
    void wholeReturnWhileT183Shown()
    {
        auto page = openReturn(QStringLiteral("whole.r25"));
        selectEntry(page->folderView(), page->folderView()->formsNode(), kT183);
        // The page shows the T183 form, so the test checks that what is on screen does not narrow
        // the print.
        QCOMPARE(page->shownObject(), page->household()->GetForm(kT183));
        PrintPrompter prompter;
        AfterPrint after;
        ModalDialogHelper h({chooseOptions({}), after.close()});
        printWithOptions(page.get());
        QVERIFY(h.finished());
        QCOMPARE(callValues(engineCalls(), QStringLiteral("write")), QStringList{"0 0 0"});
        QVERIFY(after.delivery);
    }

    // A cancelled options dialog prints nothing.
    void optionsCancelled()
    {
        auto page = openReturn(QStringLiteral("cancel.r25"));
        PrintPrompter prompter;
        // A single callback is used instead of steps, and ran() only checks that it was called.
        ModalDialogHelper h([](QWidget* dlg) { ModalDialogHelper::clickButton(dlg, QStringLiteral("btnCancel")); });
        printWithOptions(page.get());
        QVERIFY(h.ran());
        QVERIFY(!QFileInfo::exists(engineLog()));
    }

    // Output folder, retry and the link.
    void outputFolders_data()
    {
        QTest::addColumn<bool>("sameAsReturn");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("RetPdfPath") << false << false;
        QTest::newRow("beside the return") << true << false;
        QTest::newRow("read-only RetPdfPath: the application-data folder") << false << true;
    }
    void outputFolders()
    {
        QFETCH(bool, sameAsReturn);
        QFETCH(bool, readOnly);
        // Each row gets its own folder named by its tag's first character code: "RetPdfPath" gives
        // pdf-82, "beside the return" pdf-98, and the read-only row pdf-114.
        const QString pdfFolder = home + QStringLiteral("/pdf-") + QString::number(QTest::currentDataTag()[0]);
        QDir(pdfFolder).removeRecursively();
        QVERIFY(QDir().mkpath(pdfFolder));
        app->config.RetPdfPath = pdfFolder;
        app->config.PdfPathSameAsRet = sameAsReturn ? 1 : 0;
        // With only read and execute for the owner, the engine's first output folder fails. The
        // job then uses appDataDir, so two output calls are logged with pdfFolder first.
        if (readOnly)
            QVERIFY(QFile::setPermissions(pdfFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        auto page = openReturn(QStringLiteral("Lee Ann.r25"));
        const QString expectedFolder = readOnly ? QString(app->appDataDir)
                                                : sameAsReturn ? home + QStringLiteral("/returns") : pdfFolder;
        const QString pdf = QDir(expectedFolder).filePath(QStringLiteral("Lee Ann.pdf"));
        QFile::remove(pdf);

        ScriptedPrompter prompter;
        AfterPrint after;
        ModalDialogHelper h({after.close()});
        CString path;
        printToPdf(page.get(), 0, 0, 0, 0, 0, &path);
        // Write permission comes back before any check, so a failing test never leaves a folder
        // that removeRecursively cannot clear next time.
        QFile::setPermissions(pdfFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(h.finished());
        QCOMPARE(prompter.records.size(), 0);
        QStringList outputs{expectedFolder};
        if (readOnly)
            outputs.prepend(pdfFolder);
        QCOMPARE(callValues(engineCalls(), QStringLiteral("output")), outputs);
        QCOMPARE(callValues(engineCalls(), QStringLiteral("read")).value(0),
                 home + QStringLiteral("/returns/Lee Ann.r25"));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(QString(path), QDir::toNativeSeparators(pdf));
        // A link of three slashes and the escaped path, opened as the file.
        const QString link = QUrl::fromLocalFile(pdf).toString();
        // An absolute local path gives exactly three slashes; a fourth would show a doubled root.
        QVERIFY(link.startsWith(QLatin1String("file:///")) && !link.startsWith(QLatin1String("file:////")));
        QCOMPARE(after.linkText, QStringLiteral("<a href=\"%1\">%1</a>").arg(link));
    }

    // Failures after the job: both jobs fail; the PDF is empty.
    void jobFailures_data()
    {
        QTest::addColumn<QString>("returnName");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("jobs");
        // A failing write is tried a second time, giving two write calls and the -117 message. An
        // empty PDF is written once and reported as zero content.
        QTest::newRow("both jobs fail")
            << "write-fails.r25"
            << "The output PDF file is now opened by another application, e.g. Acrobat Reader. Please close the PDF "
               "file and try generate PDF file again.\nor anti-virus software blocks pdf file generation., error "
               "code is -117."
            << 2;
        QTest::newRow("0-byte PDF") << "empty-pdf.r25"
                                    << "PDF file is created with zero content, usually it means anti-virus software "
                                       "blocks file generation."
                                    << 1;
    }
    void jobFailures()
    {
        QFETCH(QString, returnName);
        QFETCH(QString, message);
        QFETCH(int, jobs);
        auto page = openReturn(returnName);
        ScriptedPrompter prompter;
        AfterPrint after;
        // The after-print step is armed though it must not run; after.shown stays false.
        ModalDialogHelper h({after.close()}, 1500);
        // The preset value shows that a failed print leaves the caller's path alone.
        CString path = QStringLiteral("unchanged");
        printToPdf(page.get(), 0, 0, 0, 0, 0, &path);
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(callValues(engineCalls(), QStringLiteral("write")).size(), jobs);
        QVERIFY(!after.shown);
        QCOMPARE(QString(path), QStringLiteral("unchanged"));
    }

    // The customised client letter is looked for once per run, at the first
    // client copy, whatever the fetch answers; never for a condensed print.
    void clientLetterFetch_data()
    {
        QTest::addColumn<bool>("condensed");
        QTest::addColumn<int>("fetchStatus");
        QTest::addColumn<int>("templateRequests");
        QTest::newRow("two prints, one request") << false << 0 << 1;
        QTest::newRow("failing fetch, not retried") << false << 500 << 1;
        QTest::newRow("condensed prints fetch nothing") << true << 0 << 0;
    }
    void clientLetterFetch()
    {
        QFETCH(bool, condensed);
        QFETCH(int, fetchStatus);
        QFETCH(int, templateRequests);
        // With the flag cleared, the first client copy fetches the template and sets the flag
        // back. The second print then skips the fetch, and condensed prints never set it.
        app->config.CustomizedClientLetter = true;
        app->clientLetterChecked = false;
        // A 500 reply makes the fetch fail, yet it is still counted once and not retried on the
        // second print.
        if (fetchStatus)
            fake->setReply("POST", "/api/templates/latest", fetchStatus, "{\"message\":\"down\"}");
        auto page = openReturn(QStringLiteral("letter.r25"));
        for (int i = 0; i < 2; ++i) {
            PrintPrompter prompter;
            AfterPrint after;
            QStringList ticked;
            if (condensed)
                ticked << QStringLiteral("fld_PrintOption_1");
            ModalDialogHelper h({chooseOptions(ticked), after.close()});
            printWithOptions(page.get());
            QVERIFY(h.finished());
        }
        int templates = 0;
        // Only requests to the template path are counted.
        for (const auto& r : fake->server.requests.list())
            templates += r.path == "/api/templates/latest" ? 1 : 0;
        QCOMPARE(templates, templateRequests);
        QCOMPARE(app->clientLetterChecked, !condensed);
        QCOMPARE(callValues(engineCalls(), QStringLiteral("write")).size(), 2);
    }

    // The options dialog presets the client letter from the setting and
    // always starts on the client copy with the other boxes clear.
    void optionsDialogStart()
    {
        // Preset to 0, so reading 1 afterwards proves the dialog copied PrntClientLetter in its
        // constructor.
        PrintOptions::clientLetter = 0;
        app->config.PrntClientLetter = 1;
        DlgPrintOption_Info dlg(false, nullptr);
        QCOMPARE(PrintOptions::clientLetter, 1);
        QVERIFY(dlg.findChild<QCheckBox*>(QStringLiteral("fld_ClientLetter"))->isChecked());
        QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("fld_PrintOption_0"))->isChecked());
        auto* condensed = dlg.findChild<QRadioButton*>(QStringLiteral("fld_PrintOption_1"));
        QVERIFY(!condensed->isEnabled());
        QCOMPARE(condensed->text(), QStringLiteral("Condensed print, not applicable"));
        for (const char* name : {"fld_CurFormOnly", "fld_Invoice", "fld_FullSIN"})
            QVERIFY(!dlg.findChild<QCheckBox*>(QLatin1String(name))->isChecked());
        dlg.show();
        QVERIFY(!dlg.findChild<QCheckBox*>(QStringLiteral("fld_EngagementCover"))->isVisible());
        // The engagement cover box stays hidden once shown, and the dialog opens at this fixed
        // size.
        QCOMPARE(dlg.size(), QSize(613, 370));
    }

    // Sending the T183 for e-signature: the form alone, the signature offer
    // with the PDF link, and the request with the PDF itself.
    void sendT183ForESignature()
    {
        auto page = openReturn(QStringLiteral("Lee Ann T183.r25"));
        UrlCatcher catcher;
        // file: URLs go to catcher.open instead of the desktop, so the link click is recorded
        // without opening a viewer. The handler is removed right after the send.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QString pdf;
        QString link;
        QString email;
        bool delivery = true;
        ScriptedPrompter prompter;
        prompter.answerDialog(1);
        ModalDialogHelper h({{QStringLiteral("DlgSealbookAfterPrint"), [&](QWidget* w) {
                                  auto* dlg = qobject_cast<DlgSealbookAfterPrint*>(w);
                                  delivery = dlg->deliveryMode();
                                  auto* label = dlg->findChild<QLabel*>(QStringLiteral("lblFileLink"));
                                  link = label->text();
                                  email = dlg->findChild<QLineEdit*>(QStringLiteral("edtToEmail"))->text();
                                  // The click lands a few pixels in, at mid-height, so it hits the
                                  // link text.
                                  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(8, label->height() / 2));
                                  // OK sends the signature request, which is checked below.
                                  ModalDialogHelper::pressButton(dlg, QDialogButtonBox::Ok);
                              }}});
        page->sendFormForESignature(kT183);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(h.finished());
        // The dialog is in signature mode, not e-delivery, and its address is the return's e-mail.
        QVERIFY(!delivery);
        QCOMPARE(email, kEmail);
        pdf = QDir(app->config.RetPdfPath).filePath(QStringLiteral("Lee Ann T183.pdf"));
        QCOMPARE(callValues(engineCalls(), QStringLiteral("options")), QStringList{"0"});
        const int t183Id = page->household()->GetFormEntry(kT183)->id;
        // Only the T183 is written, selected by its entry id, with no other options.
        QCOMPARE(callValues(engineCalls(), QStringLiteral("write")), QStringList{QStringLiteral("0 0 %1").arg(t183Id)});
        QVERIFY(link.contains(QUrl::fromLocalFile(pdf).toString()));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});

        // init leaves CustomizedClientLetter off, so the signature request is the only request the
        // fake gets.
        QCOMPARE(fake->server.requests.size(), 1);
        const LocalHttpServer::Request r = fake->server.requests.first();
        QCOMPARE(r.path, QByteArray("/api/signature-requests"));
        QByteArray document;
        QByteArray sentEmail;
        for (const auto& part : r.multipartParts()) {
            if (part.name == "document_file")
                document = part.body;
            if (part.name == "email")
                sentEmail = part.body;
        }
        // The PDF sent as document_file must match the file on disk byte for byte, and it may not
        // be empty.
        QCOMPARE(document, readBytes(pdf));
        QVERIFY(!document.isEmpty());
        QCOMPARE(sentEmail, kEmail.toUtf8());
        // The id from the fake's reply is stored on the household's T183 form.
        QCOMPARE(page->household()->GetForm(kT183)->GetText(TaxData_T183New::SIGNATURE_ID), QStringLiteral("5123"));
    }

    // A return without the form: told so by the form's name, nothing printed.
    void missingForm()
    {
        // The fixture has no T183, so the send stops with a message and the engine is never
        // called.
        auto page = openReturn(QStringLiteral("no-t183.r25"), false);
        ScriptedPrompter prompter;
        page->sendFormForESignature(kT183);
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Form[T183] is not in the tax return.")});
        QVERIFY(!QFileInfo::exists(engineLog()));
    }
};

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // The home must be set before the application exists, because initTestCase takes home from
    // QDir::homePath().
    useTemporaryHome(home);
    // Read by the recording engine when the Java machine starts.
    qputenv("QUILLORA_ENGINE_LOG", QDir(home.path()).filePath(QStringLiteral("engine-calls.txt")).toUtf8());
    // initTestCase reaches this instance through TabWndApp::instance().
    TabWndApp::createInstance(argc, argv);
    TestPrintCommand tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_printcommand.moc"

// The couple command driven as a user would, on the real main window, with
// return files written by the program in a temporary folder.
#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "WorkspaceTestSupport.h"
#include "ActionShowReturn.h"
#include "AppTestEnv.h"
#include "FamilyTaxData.h"
#include "FormTypes.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "MainWindow.h"
#include "ReturnFileChooser.h"
#include "ReturnFixtureBuilder.h"
#include "ScriptedPrompter.h"
#include "TabWndApp.h"
#include "TaxData_T1New.h"
#include "WizardBase.h"
#include "WizardsLibrary.h"

namespace {

const QString NotFound = QStringLiteral("Please make sure both return files exist in the given file path");
const QString FirstFailed = QStringLiteral("First return file cannot be read properly, Couple return failed.");
const QString SecondFailed = QStringLiteral("Second return file cannot be read properly, Couple return failed.");

// Answers an empty array when the file cannot be opened.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString firstName(const IndividualTaxData* p)
{
    QString name;
    // The tests expect this field as first and last name together, e.g. "Ann Lee".
    p->GetStringById(17, name);
    return name;
}

// The folder the chooser was opened on, and the path it answers.
QString chooserFolder;
QString chooserAnswer;
QString fakeChooser(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    // The folder is recorded on every call, so after several browses it holds the last one.
    chooserFolder = folder;
    // Any other caption or filter answers empty, the same as a cancelled dialog.
    if (caption != QLatin1String("Open Return File") ||
        filter != QLatin1String("*.r25 Return files (*.r25);;All files (*.*)"))
        return QString();
    return chooserAnswer;
}

} // namespace

class TestCoupleReturns : public QObject
{
    Q_OBJECT

    TabWndApp* app = nullptr;
    MainWindow* window = nullptr;
    QTemporaryDir dir;
    // Paths of the fixture files, all in dir and written once in initTestCase.
    QString ann, bob, cathy, coupledDan, damaged, locked;

    QString save(FamilyTaxData* h, const QString& name)
    {
        // save owns and deletes the household it is given; it answers an empty string on a failed
        // write.
        std::unique_ptr<FamilyTaxData> owned(h);
        const QString path = dir.filePath(name);
        if (owned->SaveReturnFile(path, 1) != 0)
            return QString();
        return path;
    }

    static FamilyTaxData* single(const QString& first, int status)
    {
        ReturnFixtureBuilder b(9);
        b.name(first, QStringLiteral("Lee")).on(FORM_T1).integer(TaxData_T1New::MARITAL_STATUS, status);
        b.slip(SLIP_T4).amount(14, 50000);
        return b.build();
    }

    // Runs the command; the wizard's two edits get the paths (or browse acts
    // on the page) and Finish is pressed. Answers whether the wizard stayed.
    bool run(const QString& first, const QString& second,
             const std::function<void(WizardBase*)>& onPage = nullptr)
    {
        bool stayed = false;
        QObject guard;
        // The same polling as the change-province test: wait for the modal wizard, check its
        // title, options and style, fill it, then press Finish.
        std::function<void()> poll = [&] {
            if (auto* wiz = qobject_cast<WizardBase*>(QApplication::activeModalWidget())) {
                QCOMPARE(wiz->windowTitle(), QStringLiteral("Couple Two Returns Together"));
                QCOMPARE(wiz->options(), QWizard::WizardOptions(QWizard::NoBackButtonOnStartPage));
                QCOMPARE(wiz->wizardStyle(), QWizard::ModernStyle);
                if (onPage)
                    onPage(wiz);
                else {
                    wiz->currentPage()->findChild<QLineEdit*>(QStringLiteral("fld_Filename1"))->setText(first);
                    wiz->currentPage()->findChild<QLineEdit*>(QStringLiteral("fld_Filename2"))->setText(second);
                }
                wiz->button(QWizard::FinishButton)->click();
                stayed = wiz->isVisible();
                // A wizard left open is rejected so the triggered action returns.
                if (stayed)
                    wiz->reject();
                return;
            }
            QTimer::singleShot(0, &guard, poll);
        };
        QTimer::singleShot(0, &guard, poll);
        // The action slot is called directly, and it blocks until the wizard closes.
        window->on_actionCouple_Returns_2to1_triggered();
        return stayed;
    }

    void closeAll() { closeAllReturns(window); }

private slots:
    void initTestCase()
    {
        app = TabWndApp::instance();
        window = makeTestWindow(app, true); // MODEDEBUG: no new-version question
        QVERIFY(window);
        window->show();
        installWizards();

        // Marital statuses 5, 0 and 3 are what the coupled rows combine.
        ann = save(single(QStringLiteral("Ann"), 5), QStringLiteral("ann.r25"));
        bob = save(single(QStringLiteral("Bob"), 0), QStringLiteral("bob.r25"));
        cathy = save(single(QStringLiteral("Cathy"), 3), QStringLiteral("cathy.r25"));
        {
            ReturnFixtureBuilder b(9);
            // Dan is saved already coupled with Eve, with status 1.
            b.name(QStringLiteral("Dan"), QStringLiteral("Roy")).on(FORM_T1).integer(TaxData_T1New::MARITAL_STATUS, 1);
            b.spouse(9).name(QStringLiteral("Eve"), QStringLiteral("Roy"));
            coupledDan = save(b.build(), QStringLiteral("dan.r25"));
        }
        FamilyTaxData* withPassword = single(QStringLiteral("Fay"), 5);
        // The password makes reading fay.r25 ask for it, and the prompter refuses, so reading it
        // fails.
        withPassword->GetSelf()->password = CString("secret");
        locked = save(withPassword, QStringLiteral("fay.r25"));
        damaged = dir.filePath(QStringLiteral("damaged.r25"));
        // The damaged file is the first half of bob.r25's bytes.
        writeFile(damaged, bytesOf(bob).left(bytesOf(bob).size() / 2));
        QVERIFY(!ann.isEmpty() && !bob.isEmpty() && !cathy.isEmpty() && !coupledDan.isEmpty() && !locked.isEmpty());
    }
    void cleanup()
    {
        closeAll();
        // The chooser is reset so no later test reaches fakeChooser.
        setReturnFileChooser(nullptr);
    }
    void cleanupTestCase() { delete window; }

    void pathsRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("first empty") << QString() << QStringLiteral("bob.r25");
        // "." names the temporary folder itself, not a file.
        QTest::newRow("second a folder") << QStringLiteral("ann.r25") << QStringLiteral(".");
        QTest::newRow("first missing") << QStringLiteral("nobody.r25") << QStringLiteral("bob.r25");
        // A trailing blank is not trimmed: "bob.r25 " is a different, missing file.
        QTest::newRow("second with a blank after it") << QStringLiteral("ann.r25") << QStringLiteral("bob.r25 ");
    }
    void pathsRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // An empty name stays empty instead of being joined to the folder path.
        auto full = [&](const QString& name) { return name.isEmpty() ? name : dir.filePath(name); };
        ScriptedPrompter prompter;
        QVERIFY(run(full(first), full(second)));
        QCOMPARE(prompter.texts(), QStringList{NotFound});
        QCOMPARE(window->openReturnCount(), 0);
    }

    void readFailures_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("first damaged") << QStringLiteral("damaged.r25") << QStringLiteral("bob.r25") << FirstFailed;
        QTest::newRow("second damaged") << QStringLiteral("ann.r25") << QStringLiteral("damaged.r25") << SecondFailed;
        QTest::newRow("first's password refused") << QStringLiteral("fay.r25") << QStringLiteral("bob.r25")
                                                  << FirstFailed;
    }
    void readFailures()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        ScriptedPrompter prompter; // the password prompt is refused
        // A failed read still closes the wizard, so run answers false.
        QVERIFY(!run(dir.filePath(first), dir.filePath(second)));
        // The last record is the command's own message, after any warning from the reader.
        QCOMPARE(prompter.records.last().text, message);
        // Besides the reader's own warning, the command's one message.
        QVERIFY(!prompter.texts().contains(message == FirstFailed ? SecondFailed : FirstFailed));
        QCOMPARE(window->openReturnCount(), 0);
        // The busy cursor must be restored after a failed read.
        QVERIFY(!QApplication::overrideCursor());
    }

    void coupled_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("selfName");
        QTest::addColumn<QString>("spouseName");
        QTest::addColumn<int>("status");
        QTest::newRow("single self takes the spouse's married") << QStringLiteral("ann.r25")
                                                                << QStringLiteral("bob.r25") << "Ann Lee"
                                                                << "Bob Lee" << 0;
        // The same file twice gives Ann as both self and spouse, with status 0.
        QTest::newRow("the same file twice") << QStringLiteral("ann.r25") << QStringLiteral("ann.r25") << "Ann Lee"
                                             << "Ann Lee" << 0;
        // When the first file is coupled, its spouse Eve is replaced by Cathy.
        QTest::newRow("coupled first: its spouse replaced") << QStringLiteral("dan.r25")
                                                            << QStringLiteral("cathy.r25") << "Dan Roy"
                                                            << "Cathy Lee" << 1;
        // When the second file is coupled, only its self, Dan, is taken, and Dan's status 1
        // applies to both.
        QTest::newRow("coupled second: only its self") << QStringLiteral("cathy.r25") << QStringLiteral("dan.r25")
                                                       << "Cathy Lee" << "Dan Roy" << 1;
    }
    void coupled()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, selfName);
        QFETCH(QString, spouseName);
        QFETCH(int, status);
        const QByteArray firstBefore = bytesOf(dir.filePath(first));
        const QByteArray secondBefore = bytesOf(dir.filePath(second));
        ScriptedPrompter prompter;
        QVERIFY(!run(dir.filePath(first), dir.filePath(second)));
        QVERIFY(prompter.records.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(window->openReturnCount(), 1);
        Form_Return* page = window->currentReturn();
        // The coupled return is new and has no file path.
        QVERIFY(!page->hasFilePath());
        FamilyTaxData* h = page->household();
        QVERIFY(h->IsCoupled());
        QCOMPARE(firstName(h->GetSelf()), selfName);
        QCOMPARE(firstName(h->GetSpouse()), spouseName);
        QCOMPARE(h->GetSelf()->GetMaritalStatus(), status);
        QCOMPARE(h->GetSpouse()->GetMaritalStatus(), status);
        // Both source files stay byte for byte unchanged.
        QCOMPARE(bytesOf(dir.filePath(first)), firstBefore);
        QCOMPARE(bytesOf(dir.filePath(second)), secondBefore);
    }

    void browseStartsInTheLastOpenedFolder()
    {
        setReturnFileChooser(&fakeChooser);
        // With a last-opened path set, the chooser must start there.
        app->lastOpenPath = CString(dir.path());
        ScriptedPrompter prompter;
        QVERIFY(!run({}, {}, [&](WizardBase* wiz) {
            chooserAnswer = ann;
            wiz->currentPage()->findChild<QAbstractButton*>(QStringLiteral("btnBtn1"))->click();
            chooserAnswer = bob;
            wiz->currentPage()->findChild<QAbstractButton*>(QStringLiteral("btnBtn2"))->click();
            // Cancelling the dialog leaves the edit as it was.
            chooserAnswer.clear();
            // The empty answer is a cancelled dialog; the edit must keep bob's path.
            wiz->currentPage()->findChild<QAbstractButton*>(QStringLiteral("btnBtn2"))->click();
            QCOMPARE(wiz->currentPage()->findChild<QLineEdit*>(QStringLiteral("fld_Filename2"))->text(), bob);
        }));
        QCOMPARE(chooserFolder, dir.path());
        QCOMPARE(firstName(window->currentReturn()->household()->GetSpouse()), QStringLiteral("Bob Lee"));
        // With the last-opened path cleared, the chooser must fall back to the configured return
        // folder.
        app->lastOpenPath = CString();
        closeAll();
        QVERIFY(!run({}, {}, [&](WizardBase* wiz) {
            chooserAnswer = ann;
            wiz->currentPage()->findChild<QAbstractButton*>(QStringLiteral("btnBtn1"))->click();
            // Both buttons answer ann here, so Ann is coupled with herself.
            wiz->currentPage()->findChild<QAbstractButton*>(QStringLiteral("btnBtn2"))->click();
        }));
        // chooserFolder holds the folder of the last browse in this second run.
        QCOMPARE(chooserFolder, QString(app->config.RetPath));
    }
};

QUILLORA_APP_TEST_MAIN(TestCoupleReturns)
#include "tst_couplereturns.moc"

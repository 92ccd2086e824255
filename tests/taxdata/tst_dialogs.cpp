// The S.I.N. entry dialog and the download progress dialog, offscreen: a
// whole download against the agency fake with a stand-in browser.
#include "AgencyFake.h"

#include <CReturnSettings.h>
#include <DlgTDDEnterSin.h>
#include <DlgTDDProgressWait.h>
#include <ScriptedPrompter.h>
#include <TabWndApp.h>
#include <TddHttpServer.h>
#include <TddWebService.h>
#include <TempHome.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageAuthenticationCode>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

constexpr quint16 CallbackPort = 16249;

} // namespace

// Stands in for the user's browser: takes the authorisation address, then
// (later, on the GUI thread, once the callback server listens) plays the
// agency's redirect as a GET of the callback address.
class Browser : public QObject
{
    Q_OBJECT
public slots:
    void openUrl(const QUrl& url)
    {
        QMutexLocker lock(&mutex);
        opened << url;
        QMetaObject::invokeMethod(this, [this] { redirect(0); }, Qt::QueuedConnection);
    }

public:
    QList<QUrl> urls()
    {
        QMutexLocker lock(&mutex);
        return opened;
    }
    QByteArray token = "callback-token-1";
    QByteArray reply;
    bool redirects = true;

private:
    void redirect(int attempt)
    {
        if (!redirects)
            return;
        auto* socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::connected, this,
                [this, socket] { socket->write("GET /taxdata?t=" + token + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { reply += socket->readAll(); });
        connect(socket, &QAbstractSocket::errorOccurred, this, [this, socket, attempt] {
            socket->deleteLater();
            if (reply.isEmpty() && attempt < 100)
                QTimer::singleShot(100, this, [this, attempt] { redirect(attempt + 1); });
        });
        socket->connectToHost(QHostAddress::LocalHost, CallbackPort);
    }

    QMutex mutex;
    QList<QUrl> opened;
};

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sinOrder();
    void sinInvalid();
    void sinEmptyAndDuplicates();
    void progressMessages_data();
    void progressMessages();
    void wholeDownload();
    void cancelDuringPause();
    void failureCloses();
    void replayFile();

private:
    int storedRows();
    // Runs the dialog; a guard rejects it after the time given.
    int run(DlgTDDProgressWait& dialog, int guardMs = 30000);

    std::unique_ptr<TempHome> home;
    fake::Agency agency;
    Browser browser;
};

void TestDialogs::initTestCase()
{
    CReturnSettings::setEdition(1);
    home = std::make_unique<TempHome>();
    QVERIFY(fake::useTemporaryHome(home->path()));
    QVERIFY(agency.install());
    TddWebService::setRetryPause(10);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openUrl");
}

void TestDialogs::init()
{
    QSqlQuery(TabWndApp::instance()->dbManager.db).exec(QStringLiteral("delete from tb_taxdata"));
    browser.reply.clear();
    browser.redirects = true;
    TabWndApp::instance()->config.TDDDataFile.clear();
}

int TestDialogs::storedRows()
{
    QSqlQuery q(TabWndApp::instance()->dbManager.db);
    q.exec(QStringLiteral("select count(*) from tb_taxdata"));
    return q.next() ? q.value(0).toInt() : -1;
}

int TestDialogs::run(DlgTDDProgressWait& dialog, int guardMs)
{
    QTimer::singleShot(guardMs, &dialog, [&dialog] { dialog.reject(); });
    return dialog.exec();
}

// Tab runs through the fields in order; the list follows the fields' order.
void TestDialogs::sinOrder()
{
    QList<QByteArray> sins;
    DlgTDDEnterSin dialog(&sins);
    dialog.show();
    const auto& edits = dialog.sinEdits();
    QCOMPARE(edits.size(), 10);
    for (int i = 0; i < 9; ++i) {
        QWidget* next = edits[i]->nextInFocusChain();
        while (next && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next, static_cast<QWidget*>(edits[i + 1]));
    }
    QTest::keyClicks(edits[2], QStringLiteral("123456782"));
    QTest::keyClicks(edits[1], QStringLiteral("046454286"));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(sins, QList<QByteArray>({"046454286", "123456782"}));

    QList<QByteArray> prefilled{"046454286", "123456782"};
    DlgTDDEnterSin again(&prefilled);
    QCOMPARE(again.sinEdits()[1]->text(), QStringLiteral("123456782"));
}

void TestDialogs::sinInvalid()
{
    ScriptedPrompter prompter;
    QList<QByteArray> sins{"x"};
    DlgTDDEnterSin dialog(&sins);
    dialog.show();
    const auto& edits = dialog.sinEdits();
    edits[0]->setText(QStringLiteral("046454286"));
    edits[1]->setText(QStringLiteral("123456782"));
    edits[4]->setText(QStringLiteral("123456789"));
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(prompter.records.size(), 1);
    QCOMPARE(prompter.records[0].text, QStringLiteral("The S.I.N (123456789) entered is invalid!"));
    QCOMPARE(sins.size(), 2);
    dialog.reject();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDialogs::sinEmptyAndDuplicates()
{
    QList<QByteArray> sins{"046454286"};
    DlgTDDEnterSin dialog(&sins);
    dialog.sinEdits()[0]->clear();
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(sins.isEmpty());

    DlgTDDEnterSin twice(&sins);
    twice.sinEdits()[3]->setText(QStringLiteral("046454286"));
    twice.sinEdits()[7]->setText(QStringLiteral("046454286"));
    twice.accept();
    QCOMPARE(sins, QList<QByteArray>({"046454286", "046454286"}));
}

void TestDialogs::progressMessages_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("saved 3") << 99 << 1003 << "3 record(s) saved into tax data locally (1003).";
    QTest::newRow("saved none") << 99 << 1000 << "0 record(s) saved into tax data locally (1000).";
    QTest::newRow("handshake") << 1000 << 100 << "initial web service handshake failed, code = 100";
    QTest::newRow("post failed") << 1000 << -20 << "some error occured, code = -20";
    QTest::newRow("unexpected") << 130 << 7 << "some unpected error occured, code = 130 - 7.";
    QTest::newRow("token request") << 10 << 0 << "Start to token request ...";
}

void TestDialogs::progressMessages()
{
    QFETCH(int, step);
    QFETCH(int, code);
    QFETCH(QString, message);
    QList<QByteArray> sins;
    DlgTDDProgressWait dialog(1, &sins);
    dialog.setProgress(55, 0); // a step without a message of its own keeps the last
    dialog.setProgress(step, code);
    QCOMPARE(dialog.getMessage(), message);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), message);
}

// Two S.I.N.s, the fake and the browser: two rows stored, the saved-records
// message, and the dialog closes by itself with the server stopped.
void TestDialogs::wholeDownload()
{
    TddHttpServer* server = TddHttpServer::instance(nullptr);
    for (int round = 0; round < 2; ++round) { // a second download starts the server again
        init();
        agency.setGetAnswers({"0", "20"});
        QList<QByteArray> sins{"046454286", "123456782"};
        DlgTDDProgressWait dialog(1, &sins);
        QCOMPARE(run(dialog), int(QDialog::Accepted));
        QCOMPARE(storedRows(), 2);
        QCOMPARE(dialog.savedCount.load(), 2);
        QCOMPARE(dialog.getMessage(), QStringLiteral("2 record(s) saved into tax data locally (1002)."));
        QVERIFY(browser.reply.startsWith("HTTP/1.0 200 OK\nContent-Type: text/html\n"));
        QCOMPARE(agency.tokens(), QList<QByteArray>({"callback-token-1", "tok-1"}));
        QVERIFY(agency.stageBody.contains("<Sin>046454286</Sin><Sin>123456782</Sin>"));
        QVERIFY(!server->isRunning());
        QVERIFY(!server->webService().isBusy());
        QCOMPARE(server->webService().getOwner(), static_cast<DlgTDDProgressWait*>(&dialog));
    }
    // A dialog that has gone is no longer the owner.
    QVERIFY(!server->webService().getOwner());
    // The address the browser was given carries the stage token and the year,
    // and its key is the one the credential gives.
    const QUrlQuery query(browser.urls().last());
    QCOMPARE(query.queryItemValue(QStringLiteral("t")), QStringLiteral("STAGE-1"));
    QCOMPARE(query.queryItemValue(QStringLiteral("swtaxyear")), QStringLiteral("2025"));
    const auto pct = [](const QByteArray& s) { return QUrl::toPercentEncoding(QString::fromUtf8(s)); };
    const QByteArray message = "097J" + pct("signin.example/gol-ged/awsc/tdd/auth/start") +
                               query.queryItemValue(QStringLiteral("timestamp")).toLatin1() +
                               pct("/gol-ged/awsc/tdd/ws") + "en" + pct("STAGE-12025");
    const QByteArray key = QMessageAuthenticationCode::hash(message, fake::credential(4), QCryptographicHash::Sha256).toBase64();
    QCOMPARE(query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded).toLatin1(), key);
}

// Cancel while the fetch waits between tries: the dialog returns only after
// the worker has ended; the server is stopped and a late callback refused.
void TestDialogs::cancelDuringPause()
{
    TddWebService::setRetryPause(3000);
    agency.setGetAnswers({"0", "0", "0"});
    QList<QByteArray> sins{"046454286"};
    DlgTDDProgressWait dialog(1, &sins);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &dialog, [&dialog] {
        if (dialog.getStep() == 55)
            dialog.reject();
    });
    poll.start(20);
    QCOMPARE(run(dialog), int(QDialog::Rejected));
    TddWebService::setRetryPause(10);
    for (QThread* worker : dialog.findChildren<QThread*>())
        QVERIFY(worker->isFinished());
    QVERIFY(!TddHttpServer::instance(nullptr)->isRunning());
    QCOMPARE(agency.tokens().size(), 1);
    QTcpSocket late;
    late.connectToHost(QHostAddress::LocalHost, CallbackPort);
    QVERIFY(!late.waitForConnected(1000));
    QCOMPARE(storedRows(), 0);
}

// A failure shows its message, then the general error text, and the dialog closes.
void TestDialogs::failureCloses()
{
    agency.setGetAnswers({"7"});
    QList<QByteArray> sins{"046454286"};
    DlgTDDProgressWait dialog(1, &sins);
    QCOMPARE(run(dialog), int(QDialog::Rejected));
    QCOMPARE(dialog.getMessage(), QStringLiteral("Error happened in Auto-fill My Return, please try again later."));
    QVERIFY(!TddHttpServer::instance(nullptr)->isRunning());
}

// A saved reply is parsed instead of calling the services: no request, no
// listening port, the records saved.
void TestDialogs::replayFile()
{
    const QString path = home->filePath(QStringLiteral("reply.xml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(agency.dataReply);
    f.close();
    TabWndApp::instance()->config.TDDDataFile = path;
    agency.stageBody.clear();
    const int requestsBefore = agency.server.requests.size();
    QList<QByteArray> sins{"046454286", "123456782"};
    DlgTDDProgressWait dialog(1, &sins);
    QTimer::singleShot(1500, &dialog, [&dialog] {
        QVERIFY(!TddHttpServer::instance(nullptr)->isRunning());
        dialog.reject();
    });
    dialog.exec();
    QCOMPARE(dialog.savedCount.load(), 2);
    QCOMPARE(storedRows(), 2);
    QCOMPARE(agency.server.requests.size(), requestsBefore);
    QVERIFY(agency.stageBody.isEmpty());
}

int main(int argc, char** argv)
{
    TabWndApp app(argc, argv);
    TestDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs.moc"

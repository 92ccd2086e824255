/*
 * Checks that a start fails with 101 when a plain file sits where the database folder belongs. The
 * start shows one error box naming the database file, and the log holds only its creation line and
 * the single-instance line.
 */
#include <QDir>
#include <QFile>
#include <QtTest>

#include "AppTestEnv.h"
#include "TabWndApp.h"

// A start whose database folder cannot hold the database: the message naming
// the database file, 101, and nothing after the first log lines.
class TestAppInitFail : public QObject
{
    Q_OBJECT

    RecordingPrompter prompter;

private slots:
    void unusableDatabaseFolderStopsTheStart()
    {
        gSetPrompter(&prompter);
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY(QDir().mkpath(dataDir));
        // A file named ._sys takes the folder's place, so the database under it cannot be created.
        QFile blocker(dataDir + QStringLiteral("/._sys"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        TabWndApp* app = TabWndApp::instance();
        QCOMPARE(app->init(), 101);
        const QString dbFile = QDir::toNativeSeparators(dataDir + QStringLiteral("/._sys/mydata2025e.db"));
        QCOMPARE(app->dbPath, dbFile);
        QCOMPARE(prompter.titles, QStringList{QStringLiteral("Error")});
        QCOMPARE(prompter.texts,
                 QStringList{QStringLiteral("Program cannot read/write config file %1.").arg(dbFile)});
        const QStringList log = readLines(app->logPath);
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0), QStringLiteral("Log file created"));
        // The line's start varies, so only its end is compared.
        QVERIFY(log.at(1).endsWith(QStringLiteral(" Only one instance of quillora can run")));
        // Resets the global prompter so that later tests do not write into this test's recorder.
        gSetPrompter(nullptr);
    }
};

QUILLORA_APP_TEST_MAIN(TestAppInitFail)
#include "test_appinitfail.moc"

#pragma once

// Set-up shared by the in-process tests of the application object: a
// temporary HOME, a recording prompter and a fixed clock.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include "CClock.h"
#include "CPrompter.h"
#include "dlgGeneralInput.h"
#include "TabWndApp.h"

// Records every box and answers questions and prompts from its queues.
class RecordingPrompter : public CPrompter
{
public:
    void information(const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
    }
    int question(const QString& title, const QString& text, int buttons, int defaultButton) override
    {
        titles << title;
        texts << text;
        askedButtons << buttons;
        askedDefaults << defaultButton;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    bool input(const QString& title, const QString& label, QString& inOut, bool) override
    {
        titles << title;
        texts << label;
        if (inputs.isEmpty())
            return false;
        inOut = inputs.takeFirst();
        return true;
    }
    // A dlgGeneralInput is confirmed with the next queued input; without one
    // every dialog is cancelled.
    int dialog(const QString& name, QStringList& rows) override
    {
        titles << name;
        texts << rows.join(QLatin1Char('|'));
        if (name != QLatin1String(dlgGeneralInput::Name) || inputs.isEmpty())
            return 0;
        rows[dlgGeneralInput::RowInput] = inputs.takeFirst();
        return 1;
    }
    void clear()
    {
        titles.clear();
        texts.clear();
        askedButtons.clear();
        askedDefaults.clear();
    }

    QStringList titles;
    QStringList texts;
    QList<int> askedButtons;
    QList<int> askedDefaults;
    QList<int> answers;
    QStringList inputs;
};

class FixedTestClock : public CClock
{
public:
    explicit FixedTestClock(const QDateTime& t) : t(t) {}
    QDateTime now() const override { return t; }
    QDateTime t;
};

// Points HOME at a fresh temporary folder (the documents folder lies below
// it) and keeps the application-data folders away from the user's.
inline void useTemporaryHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toUtf8());
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        qunsetenv(var);
    QStandardPaths::setTestModeEnabled(true);
}

// Writes bytes to a new file at path, making its folder.
inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The tb_config rows of the database file, name to value, read on a
// connection of their own.
inline QMap<QString, QString> readConfigRows(const QString& dbFile)
{
    QMap<QString, QString> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("configrows"));
        db.setDatabaseName(dbFile);
        if (db.open()) {
            QSqlQuery q(QStringLiteral("select name, value from tb_config order by id"), db);
            while (q.next())
                rows.insert(q.value(0).toString(), q.value(1).toString());
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("configrows"));
    return rows;
}

// A test main that runs the test object inside the application object, with a
// temporary HOME made before the application object exists.
#define QUILLORA_APP_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char** argv)                                                                           \
    {                                                                                                         \
        QTemporaryDir home;                                                                                   \
        useTemporaryHome(home);                                                                               \
        TabWndApp::createInstance(argc, argv);                                                                \
        TestObject tc;                                                                                        \
        return QTest::qExec(&tc, argc, argv);                                                                 \
    }

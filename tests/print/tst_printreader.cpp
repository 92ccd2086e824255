// The print engine's return reader against the program's own: both read the
// same saved couple's return into the same fields, and damaged files get the
// engine's damaged or missing status.

#include "PrintTestSupport.h"

#include <FamilyTaxData.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PrintTestSupport;

class TestPrintReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("couple.r25"));
        QVERIFY(saveCouple(m_path, &m_written));
    }

    void sameFieldsAsTheProgram()
    {
        // The program reads the file back to what it wrote (completing the
        // return afterwards may add forms of its own, not in the file).
        int code = 0;
        std::unique_ptr<FamilyTaxData> h(FamilyTaxData::OpenReturnFile(m_path, code));
        QVERIFY2(h, qPrintable(QString::number(code)));
        const QString expected = m_written;
        const QStringList programRead = dump(*h, barcodeRecords()).split(QLatin1Char('\n'));
        for (const QString& line : expected.split(QLatin1Char('\n')))
            QVERIFY2(programRead.contains(line), qPrintable(line));
        QString actual;
        QCOMPARE(runJava(QStringLiteral("quillora.enginetest.ReturnDump"), {m_path}, &actual), 0);
        // The file holds what the test put in.
        QVERIFY(expected.contains(QStringLiteral("self slip 1 ")));
        QVERIFY(expected.contains(QStringLiteral(" 14 50000.00\n")));
        QVERIFY(expected.contains(QStringLiteral("self form 7 ")));
        QVERIFY(expected.contains(QStringLiteral("Kept in the blue folder,\\nsecond shelf.")));
        QVERIFY(expected.contains(QStringLiteral("spouse slip 1 ")));
        QVERIFY(expected.contains(QStringLiteral("self barcode 2 ")));
        if (actual != expected) {
            const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
            for (int i = 0; i < qMax(a.size(), e.size()); ++i)
                QCOMPARE(a.value(i), e.value(i));
        }
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        QByteArray later = good;
        later[3] = char(quint8(later[3]) + 1); // version 66099
        QByteArray hugeBlock = good;
        // The reserved-area block's length (after version, year, 1, marker).
        hugeBlock.replace(16, 4, QByteArray("\x7f\xff\xff\xf0", 4));
        QTest::newRow("missing") << QByteArray() << 1;
        QTest::newRow("empty") << QByteArray("") << 2;
        QTest::newRow("truncated") << good.left(good.size() / 2) << 2;
        QTest::newRow("spouse cut off") << good.left(good.size() - 200) << 2;
        QTest::newRow("later version") << later << 2;
        QTest::newRow("block longer than the file") << hugeBlock << 2;
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const QString path = m_dir.filePath(QStringLiteral("damaged-%1.r25").arg(QTest::currentDataTag()));
        if (!bytes.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QString err;
        QCOMPARE(runJava(QStringLiteral("quillora.enginetest.ReturnDump"), {path}, nullptr, &err), 1);
        QVERIFY2(err.startsWith(QStringLiteral("read status %1").arg(status)), qPrintable(err));
    }

    // Thousands of damaged copies: each read ends with a status.
    void damagedCopiesNeverThrow()
    {
        QString out;
        QCOMPARE(runJava(QStringLiteral("quillora.enginetest.ReaderStress"),
                         {m_path, QStringLiteral("3000"), QStringLiteral("20251231")}, &out),
                 0);
        QVERIFY2(out.startsWith(QStringLiteral("ok ")), qPrintable(out));
        QVERIFY(out.mid(3).trimmed().toInt() > 1000);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_written;
};

QTEST_MAIN(TestPrintReader)
#include "tst_printreader.moc"

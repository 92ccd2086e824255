// Print jobs through the bridge in a real Java machine with the real engine:
// the PDF's text, the options, the selections, the condensed print's
// barcodes and the job codes of a damaged return and a failed write.

#include "PrintTestSupport.h"

#include <CT1AppConfig.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <JavaPdfBridge.h>
#include <TempHome.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

using namespace PrintTestSupport;

namespace {
// Form type looked up in the couple's return to get the entry id the one-form row selects.
const int Schedule7 = 7;
}

class TestPrintJob : public QObject
{
    Q_OBJECT

private:
    // Prints and returns the PDF's text (empty on failure, with code set).
    QString print(int& code, int notOwn, int condensed, int kind, int id, int options, QString* pdf = nullptr,
                  const QString& returnPath = QString())
    {
        // An empty returnPath means the shared return from initTestCase. The PDF name is handed
        // back even when the job fails, but text is extracted only when code is 0 and a name came
        // back.
        CString output;
        CString name;
        code = JavaPdfBridge::instance().runPrintJob(returnPath.isEmpty() ? m_return : returnPath, notOwn, condensed,
                                                      kind, id, options, output, name);
        if (pdf)
            *pdf = name;
        if (code != 0 || name.IsEmpty())
            return QString();
        QString text;
        // -layout keeps each label and its value on one line, which the regex check in realJob
        // relies on; - sends the text to standard output. The extractor's exit code is not
        // checked.
        runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), name, QStringLiteral("-")}, &text);
        return text;
    }

    // For a look at the pages: QUILLORA_PRINT_SAMPLE_DIR keeps a copy.
    static void keepSample(const QString& pdf)
    {
        // Does nothing unless the variable is set; an existing copy is removed first because
        // QFile::copy won't overwrite.
        const QString keep = qEnvironmentVariable("QUILLORA_PRINT_SAMPLE_DIR");
        if (keep.isEmpty())
            return;
        const QString copy = QDir(keep).filePath(QFileInfo(pdf).fileName());
        QFile::remove(copy);
        QFile::copy(pdf, copy);
    }

private slots:
    void initTestCase()
    {
        // Writes the couple's return, opens it to find the Schedule 7 entry id, then starts the
        // bridge. The first print includes the machine's start and the second shows a later
        // print's cost; both times are only logged, never checked.
        QVERIFY(m_home.isValid());
        m_cfg.setDefaultPaths(QCoreApplication::applicationDirPath(), m_home.filePath(QStringLiteral("docs")));
        m_cfg.XMLPATH = QStringLiteral(QUILLORA_BUILD_XML);
        m_cfg.PDFPATH = m_home.filePath(QStringLiteral("pdf"));
        m_cfg.RetPdfPath = m_home.filePath(QStringLiteral("out"));
        // PDFPATH must exist because customClientLetter copies a letter into it; RetPdfPath is
        // where jobs put their PDFs when no output folder is given.
        QDir().mkpath(m_cfg.PDFPATH);
        m_return = m_home.filePath(QStringLiteral("couple.r25"));
        QVERIFY(saveCouple(m_return));
        int code = 0;
        // The opened return is only needed for the id and is released when initTestCase returns.
        std::unique_ptr<FamilyTaxData> h(FamilyTaxData::OpenReturnFile(m_return, code));
        QVERIFY(h);
        const TaxFormEntry* sch7 = h->GetSelf()->FindFormEntry(Schedule7);
        QVERIFY(sch7);
        m_sch7Id = sch7->id;

        QElapsedTimer t;
        t.start();
        // init must succeed before any print job; every test uses this one bridge instance.
        QCOMPARE(JavaPdfBridge::instance().init(m_cfg), 0);
        QString text = print(code, 0, 0, 0, 0, 0);
        QCOMPARE(code, 0);
        qInfo("first print with the machine's start: %lld ms", t.elapsed());
        t.restart();
        print(code, 0, 0, 0, 0, 0);
        qInfo("later print: %lld ms", t.elapsed());
    }

    void realJob()
    {
        int code = -1;
        QString pdf;
        const QString text = print(code, 0, 0, 0, 0, 0, &pdf);
        QCOMPARE(code, 0);
        // The default name is the return's base name with .pdf in RetPdfPath, e.g. couple.r25
        // gives couple.pdf.
        QCOMPARE(pdf, QDir(m_cfg.RetPdfPath).filePath(QStringLiteral("couple.pdf")));
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY2(text.contains(QStringLiteral("Émilie Côté")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Line 15000 - Total income")));
        QVERIFY(text.contains(QStringLiteral("50,000.00")));
        // A choice prints its text.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Marital status on December 31, 2025 +Single\n"))));
        keepSample(pdf);
    }

    // An empty output folder is replaced by the PDF folder setting, and the
    // caller's text then holds it.
    void emptyOutputFolderTakesTheSetting()
    {
        CString output;
        CString name;
        // Called with an empty output; the bridge writes the PDF folder setting back into it.
        QCOMPARE(JavaPdfBridge::instance().runPrintJob(m_return, 0, 0, 0, 0, 0, output, name), 0);
        QCOMPARE(QString(output), QString(m_cfg.RetPdfPath));
        const QString other = m_home.filePath(QStringLiteral("elsewhere"));
        // A given output folder is used as it stands and the PDF is named inside it.
        output = other;
        QCOMPARE(JavaPdfBridge::instance().runPrintJob(m_return, 0, 0, 0, 0, 0, output, name), 0);
        QCOMPARE(QString(name), QDir(other).filePath(QStringLiteral("couple.pdf")));
    }

    void options_data()
    {
        // Each row sets the option bits, the header flag, the spouse flag, the selection kind and
        // whether to select the Schedule 7 entry, then names the expected PDF file and the texts
        // that must and must not appear.
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("notOwn");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("schedule7Id");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        // Both forms of the same number, so each row can tell which one printed.
        const QString masked = QStringLiteral("XXX XXX 286"), full = QStringLiteral("046 454 286");
        QTest::newRow("masked S.I.N.") << 0 << true << 0 << 0 << false << "couple.pdf" << QStringList{masked}
                                       << QStringList{full, QStringLiteral("046454286"), QStringLiteral("130692544"),
                                                      QStringLiteral("Invoice"), QStringLiteral("Dear")};
        QTest::newRow("full S.I.N.") << 0x10 << true << 0 << 0 << false << "couple.pdf" << QStringList{full}
                                     << QStringList{masked};
        QTest::newRow("no header") << 0x10 << false << 0 << 0 << false << "couple.pdf"
                                   << QStringList{QStringLiteral("50,000.00")}
                                   << QStringList{masked, full, QStringLiteral("S.I.N.")};
        QTest::newRow("client letter") << 0x24 << true << 0 << 0 << false << "couple.pdf"
                                       << QStringList{QStringLiteral("Client letter"),
                                                      QStringLiteral("Dear Émilie Côté,")}
                                       << QStringList{QStringLiteral("Invoice")};
        QTest::newRow("invoice") << 0x08 << true << 0 << 0 << false << "couple.pdf"
                                 << QStringList{QStringLiteral("Invoice"), QStringLiteral("Amount due")}
                                 << QStringList{QStringLiteral("Dear")};
        QTest::newRow("spouse") << 0 << true << 1 << 0 << false << "couple_sp.pdf"
                                << QStringList{QStringLiteral("Marc Côté"), QStringLiteral("30,000.00"),
                                               QStringLiteral("XXX XXX 544")}
                                << QStringList{QStringLiteral("Kept in the blue folder"), QStringLiteral("XXX XXX 286")};
        // %1 is replaced by the Schedule 7 entry id in options().
        QTest::newRow("one form") << 0 << true << 0 << 0 << true << "couple_f%1.pdf"
                                  << QStringList{QStringLiteral("Schedule 7")}
                                  << QStringList{QStringLiteral("T4 slip"), QStringLiteral("Line 15000")};
        QTest::newRow("slips") << 0 << true << 0 << 1 << false << "couple.pdf"
                               << QStringList{QStringLiteral("T4 slip"), QStringLiteral("14: 50,000.00")}
                               << QStringList{QStringLiteral("Line 15000")};
        QTest::newRow("notes") << 0 << true << 0 << 3 << false << "couple.pdf"
                               << QStringList{QStringLiteral("Note"), QStringLiteral("Kept in the blue folder")}
                               << QStringList{QStringLiteral("T4 slip")};
        QTest::newRow("result") << 0 << true << 0 << 99 << false << "couple.pdf"
                                << QStringList{QStringLiteral("Return Information")}
                                << QStringList{QStringLiteral("T4 slip")};
        // With kind -1 slips, forms and notes all print, so nothing is required to be absent.
        QTest::newRow("nothing selected prints all") << 0 << true << 0 << -1 << false << "couple.pdf"
                                                     << QStringList{QStringLiteral("T4 slip"),
                                                                    QStringLiteral("Schedule 7"),
                                                                    QStringLiteral("Kept in the blue folder")}
                                                     << QStringList{};
    }

    void options()
    {
        QFETCH(int, options);
        QFETCH(bool, header);
        QFETCH(int, notOwn);
        QFETCH(int, kind);
        QFETCH(bool, schedule7Id);
        QFETCH(QString, fileName);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        m_cfg.PrintHeader = header;
        int code = -1;
        QString pdf;
        const QString text = print(code, notOwn, 0, kind, schedule7Id ? m_sch7Id : 0, options, &pdf);
        // Reset right after the job and before any check can return early, so a failing row can't
        // leave the header off for later rows.
        m_cfg.PrintHeader = true;
        QCOMPARE(code, 0);
        if (fileName.contains(QLatin1String("%1")))
            fileName = fileName.arg(m_sch7Id);
        QCOMPARE(QFileInfo(pdf).fileName(), fileName);
        for (const QString& s : shown)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral("\n---\n") + text));
        for (const QString& s : absent)
            QVERIFY2(!text.contains(s), qPrintable(s + QStringLiteral("\n---\n") + text));
    }

    // The preparer's own letter, when the template folder holds one, is
    // printed in place of the built-in one.
    void customClientLetter()
    {
        int code = -1;
        QString spousePdf;
        // The spouse's printed return is copied into the template folder under the letter's name,
        // so the custom letter is recognisable by Marc Côté's name.
        print(code, 1, 0, 0, 0, 0, &spousePdf);
        QCOMPARE(code, 0);
        const QString letter = QDir(m_cfg.PDFPATH).filePath(QStringLiteral("t1_clientletter_own.pdf"));
        QVERIFY(QFile::copy(spousePdf, letter));
        const QString text = print(code, 0, 0, 0, 0, 0x24);
        // Removed right after the job so later jobs get the built-in letter again.
        QFile::remove(letter);
        QCOMPARE(code, 0);
        QVERIFY(text.contains(QStringLiteral("Marc Côté")));
        QVERIFY(!text.contains(QStringLiteral("Dear")));
        // The taxpayer's own amount shows the return still prints after the letter.
        QVERIFY(text.contains(QStringLiteral("50,000.00")));
    }

    void condensedBarcodes()
    {
        int code = -1;
        QString pdf;
        print(code, 0, 1, 0, 0, 0, &pdf);
        QCOMPARE(code, 0);
        // The condensed print's name carries _c.
        QCOMPARE(QFileInfo(pdf).fileName(), QStringLiteral("couple_c.pdf"));
        keepSample(pdf);
        QString out;
        // A Java checker reads the barcodes back from the PDF, compares them with the taxpayer's
        // records in the return and prints ok with the count it found.
        QCOMPARE(runJava(QStringLiteral("quillora.enginetest.Pdf417Check"), {pdf, m_return, QStringLiteral("self")},
                         &out),
                 0);
        // The expected count comes from barcodeRecords(), so a dropped or extra barcode fails.
        QCOMPARE(out.trimmed(), QStringLiteral("ok %1").arg(barcodeRecords().size()));
    }

    void jobCodes_data()
    {
        QTest::addColumn<QString>("returnName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("outputIsFile");
        QTest::addColumn<int>("code");
        // A missing file and a file of twenty 0x01 bytes both give -116; an output that is an
        // existing file and an id with no form both give -117. An empty return name keeps the
        // valid return.
        QTest::newRow("missing return") << "missing.r25" << QByteArray() << 0 << 0 << false << -116;
        QTest::newRow("damaged return") << "damaged.r25" << QByteArray(20, '\x01') << 0 << 0 << false << -116;
        QTest::newRow("output cannot be made") << "" << QByteArray() << 0 << 0 << true << -117;
        QTest::newRow("no such form") << "" << QByteArray() << 0 << 999999 << false << -117;
    }

    void jobCodes()
    {
        QFETCH(QString, returnName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(int, id);
        QFETCH(bool, outputIsFile);
        QFETCH(int, code);
        QString path = m_return;
        if (!returnName.isEmpty()) {
            path = m_home.filePath(returnName);
            // A null array means no file is written, so missing.r25 stays absent.
            if (!bytes.isNull()) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(bytes);
            }
        }
        CString output;
        if (outputIsFile) {
            // A plain file is created at the output path, so the job can't make its output there.
            output = m_home.filePath(QStringLiteral("a-file"));
            QFile f(output);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        CString name;
        QCOMPARE(JavaPdfBridge::instance().runPrintJob(path, 0, 0, kind, id, 0, output, name), code);
        // The next job is unaffected.
        int next = -1;
        print(next, 0, 0, 0, 0, 0);
        QCOMPARE(next, 0);
    }

private:
    // Temporary home holding the return, the PDF template folder and the printed output.
    TempHome m_home;
    CT1AppConfig m_cfg;
    QString m_return;
    // Entry id of Schedule 7 in the couple's return, set in initTestCase.
    int m_sch7Id = 0;
};

QTEST_MAIN(TestPrintJob)
#include "tst_printjob.moc"

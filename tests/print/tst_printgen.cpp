// The generator of the print engine's Java tables and every object's print
// files, on temporary folders, with the recording provincial library
// standing in for one province.

#include "PrintTestSupport.h"

#include <CMultiProvsTaxMgr.h>
#include <CT1AppConfig.h>
#include <PrintFileTool.h>
#include <TypeTables.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The province whose library is the recording one, and the federal form
// type (T936) its manager makes an object of its own for.
const int RecordingProvince = 9;
const int ProvincialType = 32;

// Returns an empty array when the file can't be opened, so a missing generated file fails the
// comparisons instead of stopping the test; callers can't tell a missing file from an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the full path of every regular file under dir, descending into subfolders; a folder
// that does not exist yields an empty list, which emptyJavaFolderWritesNothing relies on.
QStringList filesBelow(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

// Sets an application property named from the province and key, e.g. key newForm gives
// provrec.9.newForm; these properties script the recording library, so a test can change its
// answers between runs without reloading it.
void script(const char* key, const QVariant& value)
{
    qApp->setProperty(QStringLiteral("provrec.%1.%2").arg(RecordingProvince).arg(QLatin1String(key)).toLatin1(),
                      value);
}

// Returns the calls logged so far and resets the log to empty, so each check sees only the calls
// made since the previous take.
QStringList takeLog()
{
    const QStringList log = qApp->property("provrec.log").toStringList();
    qApp->setProperty("provrec.log", QStringList());
    return log;
}

} // namespace

class TestPrintGen : public QObject
{
    Q_OBJECT

private:
    // Builds three sibling paths under one named subfolder of the temporary folder, e.g. name full
    // gives <tmp>/full/java, <tmp>/full/xml and <tmp>/full/bform; nothing is created here, only
    // the generators create what they write.
    PrintFileFolders folders(const QString& name)
    {
        PrintFileFolders f;
        f.javaProjPath = m_dir.filePath(name + QStringLiteral("/java"));
        f.xmlPath = m_dir.filePath(name + QStringLiteral("/xml"));
        f.bformXmlPath = m_dir.filePath(name + QStringLiteral("/bform"));
        return f;
    }
    // Runs the form, slip and note generators in that order on the same folders; the checks on
    // m_log read the form generator's calls from this combined run.
    void runAll(const PrintFileFolders& f)
    {
        GenerateTaxFormType(f);
        GenerateSlipDataType(f);
        GenerateNoteDataType(f);
    }

private slots:
    // The library is scripted before anything loads it: the override points province 9 at the
    // recording library, newForm and owns make it create and claim type 32, and javaResult 0 makes
    // its Java writer succeed. The full run happens once here, so the later checks all read the
    // same output and log instead of regenerating.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        CMultiProvsTaxMgr::SetLibFileNameOverride(RecordingProvince, QStringLiteral("libProvRecording.so"));
        qApp->setProperty("provrec.nextProvince", RecordingProvince);
        script("newForm", ProvincialType);
        script("owns", ProvincialType);
        script("javaResult", 0);
        // Drops anything logged before the full run so m_log holds only its calls.
        takeLog();
        m_full = folders(QStringLiteral("full"));
        runAll(m_full);
        m_log = takeLog();
    }

    void cleanupTestCase()
    {
        // Passes an empty name to undo the override set in initTestCase.
        CMultiProvsTaxMgr::SetLibFileNameOverride(RecordingProvince, QString());
    }

    void emptyJavaFolderWritesNothing()
    {
        // With no Java folder, none of the generators writes anything, not even into the XML and
        // blank-form folders that are still set, and the named subfolder is never created.
        PrintFileFolders f = folders(QStringLiteral("empty"));
        f.javaProjPath.clear();
        runAll(f);
        QVERIFY(filesBelow(m_dir.filePath(QStringLiteral("empty"))).isEmpty());
        QVERIFY(!QDir(m_dir.filePath(QStringLiteral("empty"))).exists());
    }

    void formTable()
    {
        // The table has 214 rows: row 0 is null and rows 1 to 213 each carry a constant, which is
        // why 213 constants are counted below and the lookup loop runs to 214.
        const QString java = QString::fromUtf8(readAll(m_full.javaProjPath + QStringLiteral("/TaxFormType.java")));
        QVERIFY(java.startsWith(QStringLiteral("package quillora.makereport;\nimport java.io.*;\n"
                                               "import java.util.Vector;\n\npublic class TaxFormType\n{\n"
                                               "static final int CONST_T1 = 1;\n")));
        QVERIFY(java.contains(QStringLiteral("pdfFiles = new InfoFileItem[214];\n\npdfFiles[  0] = null;\n"
                                             "pdfFiles[  1] = new InfoFileItem(CONST_T1, \"T1\", \"T1 General - Income "
                                             "Tax and Benefit Return\", \"t1\");\n")));
        QVERIFY(java.contains(QStringLiteral("pdfFiles[213] = new InfoFileItem(CONST_")));
        QVERIFY(java.contains(QStringLiteral("for (int j=0; j<214; j++)\n")));
        QVERIFY(java.endsWith(QStringLiteral("return null;\n}\n\n}\n\n")));
        // One constant per row, expired ones included.
        QCOMPARE(java.count(QStringLiteral("static final int CONST_")), 213);
        QVERIFY(java.contains(QStringLiteral("static final int CONST_OLD_22 = 22;\n")));
        QVERIFY(java.contains(QStringLiteral("pdfFiles[ 22] = new InfoFileItem(CONST_OLD_22, ")));
        // Codes never assigned have no name in the table: still valid Java.
        QVERIFY(java.contains(QStringLiteral("static final int CONST_UNUSED_24 = 24;\n")));
    }

    // Each row names a constant, its print file name and whether CONST_<name>.java and the xml and
    // bform entries are expected; an empty print file name skips the XML checks. Rows 131, 159 and
    // 165 get Java source only, and T936 gets neither because its files come from the provincial
    // object.
    void printFilesPerRow_data()
    {
        QTest::addColumn<QString>("constName");
        QTest::addColumn<QString>("printFile");
        QTest::addColumn<bool>("javaSource");
        QTest::addColumn<bool>("xmlFiles");
        QTest::newRow("federal form") << "T1" << "t1" << true << true;
        QTest::newRow("expired form") << "OLD_22" << "" << false << false;
        QTest::newRow("row 131: Java source only") << "T2125_COMMISSION" << "t2125_commission" << true << false;
        QTest::newRow("row 159: Java source only") << "T1KS_REFILE" << "t1ks_refile" << true << false;
        QTest::newRow("row 165: Java source only") << "T1KS_3" << "t1ks_3" << true << false;
        QTest::newRow("provincial object preferred") << "T936" << "t936" << false << false;
    }

    void printFilesPerRow()
    {
        QFETCH(QString, constName);
        QFETCH(QString, printFile);
        QFETCH(bool, javaSource);
        QFETCH(bool, xmlFiles);
        // The source is named CONST_ plus the constant, e.g. CONST_T1.java in the Java folder.
        QCOMPARE(QFile::exists(m_full.javaProjPath + QStringLiteral("/CONST_") + constName + QStringLiteral(".java")),
                 javaSource);
        if (!printFile.isEmpty()) {
            QCOMPARE(QFile::exists(m_full.xmlPath + QLatin1Char('/') + printFile), xmlFiles);
            QCOMPARE(QFile::exists(m_full.bformXmlPath + QLatin1Char('/') + printFile), xmlFiles);
        }
    }

    // The recording province's object was written instead of the federal
    // one, kept by its manager, and its library loaded once for the run.
    void provincialObject()
    {
        // Each entry the recording library logs starts with its province and a colon, here 9:.
        const QString p = QString::number(RecordingProvince) + QLatin1Char(':');
        // A single ctor() across all three generators shows the library object was built once for
        // the whole run.
        QCOMPARE(m_log.count(p + QStringLiteral("ctor()")), 1);
        const int made = m_log.indexOf(p + QStringLiteral("NewForm(32,0)"));
        QVERIFY(made >= 0);
        // The four calls right after NewForm fix the order: Java source, print XML template,
        // blank-form XML, then the ownership check.
        QCOMPARE(m_log.mid(made + 1, 4), (QStringList{p + QStringLiteral("writeJavaPrintSource(T936,0)"),
                                                       p + QStringLiteral("writePrintXmlTemplate(T936,t936)"),
                                                       p + QStringLiteral("writeBlankFormXml(T936,t936)"),
                                                       p + QStringLiteral("IsOwnedForm(32,0)")}));
        // Kept by the manager: deleted with it, then the library unloads.
        QCOMPARE(m_log.mid(m_log.size() - 3),
                 (QStringList{p + QStringLiteral("dtor()"), p + QStringLiteral("formDeleted(32)"),
                              QStringLiteral("unload")}));
    }

    // A Java writer that fails stops the XML files; an object the manager
    // does not keep is deleted at once.
    void failingWriterAndDisposal()
    {
        // javaResult 1 makes the Java writer fail and owns 0 makes the manager decline type 32;
        // both are put back right after the run so later tests see the original script.
        script("javaResult", 1);
        script("owns", 0);
        // Only the form generator runs, into its own folder, so the log holds just its calls.
        GenerateTaxFormType(folders(QStringLiteral("failing")));
        script("javaResult", 0);
        script("owns", ProvincialType);
        const QStringList log = takeLog();
        const QString p = QString::number(RecordingProvince) + QLatin1Char(':');
        const int made = log.indexOf(p + QStringLiteral("NewForm(32,0)"));
        QVERIFY(made >= 0);
        // After the failed Java write the two XML writers are skipped, the ownership check follows
        // and the object is deleted at once instead of at unload.
        QCOMPARE(log.mid(made + 1, 3), (QStringList{p + QStringLiteral("writeJavaPrintSource(T936,0)"),
                                                     p + QStringLiteral("IsOwnedForm(32,0)"),
                                                     p + QStringLiteral("formDeleted(32)")}));
    }

    void slipTable()
    {
        const QString java = QString::fromUtf8(readAll(m_full.javaProjPath + QStringLiteral("/SlipDataType.java")));
        QVERIFY(java.startsWith(QStringLiteral("package quillora.makereport;\nimport java.io.*;\n"
                                               "import java.util.Vector;\n\npublic class SlipDataType\n{\n"
                                               "static final int CONST_T4 = 1;\n")));
        QVERIFY(java.endsWith(QStringLiteral(";\n\nSlipDataType()\n{\n}\n}\n")));
        // 26 constants; each slip with print files gets a blank-form XML named after its constant,
        // e.g. T4.xml.
        QCOMPARE(java.count(QStringLiteral("static final int CONST_")), 26);
        // Slip type 12 has its constant but no print files.
        QVERIFY(java.contains(QStringLiteral("static final int CONST_UNUSED_12 = 12;\n")));
        QVERIFY(!QFile::exists(m_full.bformXmlPath + QStringLiteral("/UNUSED_12.xml")));
        QVERIFY(QFile::exists(m_full.bformXmlPath + QStringLiteral("/T4.xml")));
    }

    void noteTableMatchesItsGoldenFile()
    {
        // Compared byte for byte with a stored copy, so any change in the note generator's output,
        // whitespace included, fails here.
        QCOMPARE(readAll(m_full.javaProjPath + QStringLiteral("/NoteDataType.java")),
                 readAll(QStringLiteral(QUILLORA_SOURCE_DIR "/tests/print/data/NoteDataType.java")));
        QVERIFY(QFile::exists(m_full.javaProjPath + QStringLiteral("/CONST_NoteData_General.java")));
    }

    void everyFileInsideTheJavaFolder()
    {
        // Every file under the full subfolder must sit inside one of the three configured folders;
        // the failing path is printed as the message.
        const QString base = m_dir.filePath(QStringLiteral("full"));
        for (const QString& f : filesBelow(base))
            QVERIFY2(f.startsWith(m_full.javaProjPath + QLatin1Char('/')) || f.startsWith(m_full.xmlPath + QLatin1Char('/'))
                         || f.startsWith(m_full.bformXmlPath + QLatin1Char('/')),
                     qPrintable(f));
        // The subfolder itself holds no loose files.
        QVERIFY(QDir(base).entryList(QDir::Files).isEmpty());
    }

    void secondRunReplacesTheTables()
    {
        const QString path = m_full.javaProjPath + QStringLiteral("/TaxFormType.java");
        // Appending garbage and then rerunning must give identical bytes, which shows the table is
        // rewritten from scratch rather than appended to.
        const QByteArray first = readAll(path);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
            f.write("garbage that must go\n");
        }
        runAll(m_full);
        // Drops the rerun's calls so they don't reach any later log check.
        takeLog();
        QCOMPARE(readAll(path), first);
    }

    void generatedFolderCompiles()
    {
        QDir java(m_full.javaProjPath);
        // Compiles every .java file of the Java folder against the engine jar into a classes
        // folder; the compiler's and jar's paths come from build macros, and a nonzero exit fails
        // the test.
        QStringList args{QStringLiteral("-nowarn"), QStringLiteral("-d"), m_dir.filePath(QStringLiteral("classes")),
                         QStringLiteral("-cp"), QStringLiteral(QUILLORA_ENGINE_JAR_PATH)};
        for (const QString& f : java.entryList({QStringLiteral("*.java")}, QDir::Files))
            args << java.filePath(f);
        QCOMPARE(PrintTestSupport::runProgram(QStringLiteral(QUILLORA_JAVAC), args), 0);
    }

    // The engine's entry class as the program looks it up.
    void engineEntryClass()
    {
        QString out;
        // Lists the class's members with their type descriptors; each expected declaration below
        // must appear with public in front, and on failure the whole listing is printed.
        QCOMPARE(PrintTestSupport::runProgram(QStringLiteral(QUILLORA_JAVAP),
                                              {QStringLiteral("-p"), QStringLiteral("-s"), QStringLiteral("-cp"),
                                               QStringLiteral(QUILLORA_ENGINE_JAR_PATH), QStringLiteral("a.b.g6")},
                                              &out),
                 0);
        const QStringList methods{
            "a.b.g6();\n    descriptor: ()V",
            "void do(java.lang.String);\n    descriptor: (Ljava/lang/String;)V",
            "void if(java.lang.String);\n    descriptor: (Ljava/lang/String;)V",
            "void a(java.lang.String);\n    descriptor: (Ljava/lang/String;)V",
            "java.lang.String a();\n    descriptor: ()Ljava/lang/String;",
            "void if(int);\n    descriptor: (I)V",
            "void if();\n    descriptor: ()V",
            "void int();\n    descriptor: ()V",
            "void new();\n    descriptor: ()V",
            "void for();\n    descriptor: ()V",
            "void a(int);\n    descriptor: (I)V",
            "int for(java.lang.String);\n    descriptor: (Ljava/lang/String;)I",
            "int a(int, int, int);\n    descriptor: (III)I",
        };
        for (const QString& m : methods)
            QVERIFY2(out.contains(QStringLiteral("public ") + m), qPrintable(m + QStringLiteral("\n---\n") + out));
    }

    // The developer tool runs the three generators on the configured folders.
    void toolUsesTheConfiguration()
    {
        // The tool takes its three folders from the config fields set below; only the three tables
        // and the t1 XML entry are checked.
        CT1AppConfig cfg;
        const PrintFileFolders f = folders(QStringLiteral("tool"));
        cfg.JAVAPROJPATH = f.javaProjPath;
        cfg.XMLPATH = f.xmlPath;
        cfg.BFORM_XMLPATH = f.bformXmlPath;
        runPrintFileTool(false, cfg, m_dir.filePath(QStringLiteral("docs")));
        // Drops the tool run's calls from the log.
        takeLog();
        for (const char* name : {"TaxFormType.java", "SlipDataType.java", "NoteDataType.java"})
            QVERIFY(QFile::exists(f.javaProjPath + QLatin1Char('/') + QLatin1String(name)));
        QVERIFY(QFile::exists(f.xmlPath + QStringLiteral("/t1")));
    }

private:
    // One temporary folder for the whole class, removed when the test object is destroyed; each
    // run writes into its own named subfolder of it.
    QTemporaryDir m_dir;
    // The folders of the full run made in initTestCase, read by most checks.
    PrintFileFolders m_full;
    // Calls logged during the full run, checked by provincialObject.
    QStringList m_log;
};

QTEST_MAIN(TestPrintGen)
#include "tst_printgen.moc"

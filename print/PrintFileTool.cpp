// Generators of the print engine's Java tables and of every form, slip and
// note object's print files.

#include "PrintFileTool.h"

#include "TestPrint.h"

#include <CMultiProvsTaxMgr.h>
#include <CProvincialTaxManager.h>
#include <CT1AppConfig.h>
#include <CTaxData_Form.h>
#include <IndividualTaxData.h>
#include <TypeTables.h>
#include <WaitCursor.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFile>
#include <QLibrary>
#include <QVector>

#include <memory>
#include <vector>

namespace {

// The file version the object writers are told: the current return file's.
constexpr int PrintFileVersion = IndividualTaxData::CurrentFileVersion;
constexpr int FormRows = FORM_TYPE_MAX + 1;
constexpr int SlipRows = SLIP_TYPE_MAX + 1;
// Slip type without print files of its own.
constexpr int SlipWithoutPrintFiles = 12;

// Form-table rows that get their Java print source but neither XML file.
bool javaSourceOnly(int row)
{
    return row == 33 || row == 131 || row == 159 || row == 165;
}

QString text(const char* s)
{
    return QString::fromUtf8(s ? s : "");
}

// Replaces the file with the lines; a file that cannot be written is
// skipped silently, as the tool reports nothing.
void writeJavaFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    file.write(content);
}

// The constant's name for a table row. Codes never assigned have no name in
// the table; they get "UNUSED_" and their type, so that the Java table stays
// valid Java with one constant per row.
QByteArray constantName(const char* name, int type)
{
    if (name && *name)
        return QByteArray(name);
    return "UNUSED_" + QByteArray::number(type);
}

// "static final int CONST_<name> = <type>;" for each row of a table.
template <typename Row>
QByteArray constantLines(const Row* rows, int count)
{
    QByteArray out;
    for (int row = 1; row < count; ++row)
        out += "static final int CONST_" + constantName(rows[row].constName, rows[row].type) + " = "
               + QByteArray::number(rows[row].type) + ";\n";
    return out;
}

const char* const JavaHead = "package quillora.makereport;\n"
                             "import java.io.*;\n"
                             "import java.util.Vector;\n\n";

// A library named without a folder is taken from beside the program when it
// is there.
QString libraryPath(const QString& fileName)
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
    return QFileInfo(fileName).isAbsolute() || !QFileInfo::exists(besideProgram) ? fileName : besideProgram;
}

// The provincial libraries of one generator run: each loaded once, in
// province order, released in the same order at the end.
class ProvinceManagers
{
public:
    ProvinceManagers()
    {
        for (int p = 1; p <= PROV_MAX; ++p) {
            if (!IsProvinceSupported(p))
                continue;
            QString fileName;
            if (!CMultiProvsTaxMgr::GetProvLibFileName(p, fileName))
                continue;
            Loaded l;
            l.library = std::make_unique<QLibrary>(libraryPath(fileName));
            if (!l.library->load())
                continue;
            using Entry = CProvincialTaxManager* (*)();
            if (auto entry = reinterpret_cast<Entry>(l.library->resolve("GetTaxManager")))
                l.manager = entry();
            m_loaded.push_back(std::move(l));
        }
    }

    ~ProvinceManagers()
    {
        for (Loaded& l : m_loaded) {
            delete l.manager;
            l.manager = nullptr;
            l.library->unload();
        }
    }

    // The first provincial object of the type, with the manager that made it.
    CTaxData_Form* create(int type, CProvincialTaxManager*& maker) const
    {
        for (const Loaded& l : m_loaded) {
            if (!l.manager)
                continue;
            if (CTaxData_Form* form = l.manager->NewForm(type, false)) {
                maker = l.manager;
                return form;
            }
        }
        maker = nullptr;
        return nullptr;
    }

private:
    struct Loaded
    {
        std::unique_ptr<QLibrary> library;
        CProvincialTaxManager* manager = nullptr;
    };
    std::vector<Loaded> m_loaded;
};

} // namespace

PrintFileFolders PrintFileFolders::fromConfig(const CT1AppConfig& config)
{
    PrintFileFolders f;
    f.javaProjPath = config.JAVAPROJPATH;
    f.xmlPath = config.XMLPATH;
    f.bformXmlPath = config.BFORM_XMLPATH;
    return f;
}

void GenerateTaxFormType(const PrintFileFolders& folders)
{
    if (folders.javaProjPath.isEmpty())
        return;
    {
        const ProvinceManagers managers;
        for (int row = 1; row < FormRows; ++row) {
            const FormInfo& info = Global_Forms_Info[row];
            if (IsFormExpired(info.type, 0))
                continue;
            CProvincialTaxManager* maker = nullptr;
            CTaxData_Form* form = managers.create(info.type, maker);
            if (!form)
                form = IndividualTaxData::CreateForm(info.type);
            if (!form)
                continue;
            const QString constName = text(info.constName);
            const QString printFile = text(info.printFile);
            if (!printFile.isEmpty() && form->writeJavaPrintSource(folders.javaProjPath, constName, 0) == 0
                && !javaSourceOnly(row)) {
                form->writePrintXmlTemplate(folders.xmlPath, constName, printFile, PrintFileVersion);
                form->writeBlankFormXml(folders.bformXmlPath, constName, printFile, PrintFileVersion);
            }
            if (!maker || !maker->IsOwnedForm(form, false))
                delete form;
        }
    }

    QByteArray out(JavaHead);
    out += "public class TaxFormType\n{\n";
    out += constantLines(Global_Forms_Info, FormRows);
    out += "\nprivate InfoFileItem[] pdfFiles;\n\nprivate TaxFormType()\n{\n";
    out += "pdfFiles = new InfoFileItem[" + QByteArray::number(FormRows) + "];\n\n";
    out += "pdfFiles[  0] = null;\n";
    for (int row = 1; row < FormRows; ++row) {
        const FormInfo& info = Global_Forms_Info[row];
        out += "pdfFiles[" + QByteArray::number(row).rightJustified(3, ' ') + "] = new InfoFileItem(CONST_"
               + constantName(info.constName, info.type) + ", \"" + QByteArray(info.name ? info.name : "")
               + "\", \"" + QByteArray(info.title ? info.title : "") + "\", \""
               + QByteArray(info.printFile ? info.printFile : "") + "\");\n";
    }
    out += "}\n\nstatic TaxFormType s_taxformtype = new TaxFormType();\n"
           "public static InfoFileItem getFormTypeInfo(int nType)\n{\n";
    out += "for (int j=0; j<" + QByteArray::number(FormRows) + "; j++)\n";
    out += "{\n"
           "if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == nType))\n"
           "{\n"
           "return s_taxformtype.pdfFiles[j];\n"
           "}\n"
           "}\n"
           "return null;\n"
           "}\n"
           "\n"
           "}\n"
           "\n";
    writeJavaFile(folders.javaProjPath + QStringLiteral("/TaxFormType.java"), out);
}

void GenerateSlipDataType(const PrintFileFolders& folders)
{
    if (folders.javaProjPath.isEmpty())
        return;
    for (int row = 1; row < SlipRows; ++row) {
        const SlipInfo& info = Global_Slips_Info[row];
        if (info.type == SlipWithoutPrintFiles)
            continue;
        std::unique_ptr<CTaxData_Form> slip(IndividualTaxData::CreateSlip(info.type));
        if (!slip)
            continue;
        const QString constName = text(info.constName);
        slip->writeJavaPrintSource(folders.javaProjPath, constName, 0);
        slip->writeBlankFormXml(folders.bformXmlPath, constName, constName + QStringLiteral(".xml"), PrintFileVersion);
    }
    QByteArray out(JavaHead);
    out += "public class SlipDataType\n{\n";
    out += constantLines(Global_Slips_Info, SlipRows);
    out += "\nSlipDataType()\n{\n}\n}\n";
    writeJavaFile(folders.javaProjPath + QStringLiteral("/SlipDataType.java"), out);
}

void GenerateNoteDataType(const PrintFileFolders& folders)
{
    if (folders.javaProjPath.isEmpty())
        return;
    if (std::unique_ptr<CTaxData_Form> note{IndividualTaxData::CreateNote()})
        note->writeJavaPrintSource(folders.javaProjPath, QStringLiteral("NoteData_General"), 0);
    QByteArray out(JavaHead);
    out += "public class NoteDataType\n{\n"
           "static final int CONST_NOTE_GENERAL= 1;\n"
           "\n"
           "NoteDataType()\n{\n}\n}\n";
    writeJavaFile(folders.javaProjPath + QStringLiteral("/NoteDataType.java"), out);
}

void runPrintFileTool(bool testData, const CT1AppConfig& config, const QString& documentsFolder)
{
    beginWaitCursor();
    if (testData) {
        QString pdf;
        printTestReturn(config, documentsFolder, pdf);
    } else {
        const PrintFileFolders folders = PrintFileFolders::fromConfig(config);
        GenerateTaxFormType(folders);
        GenerateSlipDataType(folders);
        GenerateNoteDataType(folders);
    }
    endWaitCursor();
}

#include "PrintResultBatch.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <memory>

#include "CMultiProvsTaxMgr.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "VelkorUtils.h"

namespace {
const char kResultFile[] = "./taxresult.txt";

// One line of the list without its line break (a Windows "\r\n" counts as
// one break), and its length in characters with the break counted as one.
struct ListLine
{
    QByteArray bytes;
    int length = 0;
};

bool readListLine(QFile& list, ListLine& line)
{
    if (list.atEnd())
        return false;
    line.bytes = list.readLine();
    bool hadBreak = false;
    if (line.bytes.endsWith('\n')) {
        line.bytes.chop(1);
        if (line.bytes.endsWith('\r'))
            line.bytes.chop(1);
        hadBreak = true;
    }
    line.length = QString::fromUtf8(line.bytes).length() + (hadBreak ? 1 : 0);
    return true;
}

// The result file; every write is checked, and the first failure is said on
// standard error with the system's reason.
class ResultFile
{
public:
    ResultFile() : file(QString::fromLatin1(kResultFile)) {}

    bool open()
    {
        errno = 0;
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || fail("cannot create");
    }
    bool write(const QByteArray& bytes)
    {
        errno = 0;
        return file.write(bytes) == bytes.size() || fail("cannot write");
    }
    bool flush()
    {
        errno = 0;
        return file.flush() || fail("cannot write");
    }
    bool close()
    {
        if (!flush())
            return false;
        errno = 0;
        file.close();
        return file.error() == QFileDevice::NoError || fail("cannot close");
    }

private:
    bool fail(const char* what)
    {
        const int saved = errno;
        qCritical("%s %s: %s", what, kResultFile, qPrintable(fileErrorText(file, saved)));
        return false;
    }

    QFile file;
};

} // namespace

bool runPrintResultBatch(const QString& prefix, const QString& listFile)
{
    ResultFile out;
    if (!out.open())
        return false;
    if (listFile.isEmpty())
        return out.write("====> no input file\n") && out.close();
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly))
        return out.write("====> cannot open input file\n") && out.close();
    // Every provincial library met stays loaded until the end of the list,
    // so that each return does not load it again.
    CMultiProvsTaxMgr keptLibraries;
    ListLine line;
    while (readListLine(list, line)) {
        if (line.length <= 2)
            break;
        const QString name = QString::fromUtf8(line.bytes);
        const QString path = QStringLiteral("%1%2").arg(prefix, name);
        if (!out.write(line.bytes + '\n'))
            return false;
        const CString result = printResultOfReturn(path.simplified(), &keptLibraries);
        if (!out.write(result.toUtf8() + "\n\n") || !out.flush())
            return false;
    }
    return out.close();
}

CString printResultOfReturn(const QString& path, CMultiProvsTaxMgr* keepLoaded)
{
    if (!QFileInfo::exists(path))
        return CString("cannot find return file");
    int code = 0;
    std::unique_ptr<FamilyTaxData> household(FamilyTaxData::OpenReturnFile(path, code));
    if (code != 0)
        return CString(QStringLiteral("return file read error, read error %1").arg(code));
    if (keepLoaded) {
        for (const IndividualTaxData* person : {household->self, household->spouse}) {
            QList<int> provinces;
            person->GetLoadedProvinces(provinces);
            for (int province : provinces)
                keepLoaded->GetProvManager(province, false);
        }
    }
    household->CalculateReturns(-1, nullptr);
    return household->GetPersonSummary(0);
}

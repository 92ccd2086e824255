#include "PrintResultBatch.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <memory>

#include "FamilyTaxData.h"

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

} // namespace

void runPrintResultBatch(const QString& prefix, const QString& listFile)
{
    QFile out(QString::fromLatin1(kResultFile));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qCritical("cannot create %s: %s", kResultFile, qPrintable(out.errorString()));
        return;
    }
    if (listFile.isEmpty()) {
        out.write("====> no input file\n");
        return;
    }
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly)) {
        out.write("====> cannot open input file\n");
        return;
    }
    ListLine line;
    while (readListLine(list, line)) {
        if (line.length <= 2)
            break;
        const QString name = QString::fromUtf8(line.bytes);
        const QString path = QStringLiteral("%1%2").arg(prefix, name);
        out.write(line.bytes + '\n');
        const CString result = printResultOfReturn(path.simplified());
        out.write(result.toUtf8() + "\n\n");
        out.flush();
    }
}

CString printResultOfReturn(const QString& path)
{
    if (!QFileInfo::exists(path))
        return CString("cannot find return file");
    int code = 0;
    std::unique_ptr<FamilyTaxData> household(FamilyTaxData::OpenReturnFile(path, code));
    if (code != 0)
        return CString(QStringLiteral("return file read error, read error %1").arg(code));
    household->CalculateReturns(-1, nullptr);
    return household->GetPersonSummary(0);
}

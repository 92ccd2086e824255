/*
 * Keeps the refund set-off program table in a function-local static map. LoadRefundSetOffPrograms
 * fills it, and FindRefundSetOffProgram runs that load exactly once through std::call_once before
 * its first lookup.
 */
#include "RefundSetOffPrograms.h"

#include <VelkorUtils.h>

#include <QList>
#include <QStringList>

#include <map>
#include <mutex>

namespace {

// The fields each line writes; the parser adds an empty cell after the last comma.
constexpr int WrittenFields = 12;

std::map<QByteArray, QByteArray>& table()
{
    static std::map<QByteArray, QByteArray> programs;
    return programs;
}

} // namespace

void LoadRefundSetOffPrograms()
{
    QByteArray latin1;
    // If the resource cannot be read, the table stays empty. call_once does not retry, so every
    // lookup then returns empty.
    if (!loadFileToString(QStringLiteral(":/tdd/tdd/cde-elements-25b.csv"), latin1, 64, 64))
        return;
    QList<QStringList> rows;
    ParseCSV(QString::fromLatin1(latin1).toUtf8(), rows);
    auto& programs = table();
    // Row 0 is the header.
    for (int r = 1; r < rows.size(); ++r) {
        QStringList cells = rows[r];
        if (cells.size() < 4)
            continue;
        // Cutting to twelve drops the empty cell that follows the trailing comma.
        if (cells.size() > WrittenFields)
            cells = cells.mid(0, WrittenFields);
        const QByteArray key = cells[1].trimmed().toUtf8();
        // A repeated abbreviation keeps the value of its first line.
        if (programs.count(key))
            continue;
        // With twelve cells this reads index 10 and falls back to index 11. A shorter line reads
        // its own second-to-last and last cells instead.
        QString value = cells[cells.size() - 2].trimmed();
        if (value.isEmpty())
            value = cells.last().trimmed();
        programs.emplace(key, value.toUtf8());
    }
}

QByteArray FindRefundSetOffProgram(const QByteArray& code)
{
    static std::once_flag loaded;
    std::call_once(loaded, LoadRefundSetOffPrograms);
    const auto& programs = table();
    const auto it = programs.find(code);
    return it == programs.end() ? QByteArray() : it->second;
}

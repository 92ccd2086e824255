// The batch result mode over 1,000 returns, each the standard coupled
// household (a married couple with T4s, T5s, T4A(P), OAS, T2125, T776 and
// Schedules 2, 5, 7, 9 and 11), its employment income varied: returns opened,
// recalculated and summarised per second (budget: 2,000 or more).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "CTaxData_Form.h"
#include "FamilyTaxData.h"
#include "IndividualTaxData.h"
#include "TaxData_Slip_T4.h"

#include "PrintResultBatch.h"
#include "ReturnFixtureBuilder.h"

int main(int argc, char** argv)
{
    // Without a display, the offscreen platform lets QApplication start; a platform set by the
    // caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The first argument sets the count; text that is not a number gives 0 returns.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("list.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    for (int i = 0; i < count; ++i) {
        // Zero-padded to four digits: i = 7 gives return0007.r25.
        const QString name = QStringLiteral("return%1.r25").arg(i, 4, 10, QLatin1Char('0'));
        std::unique_ptr<FamilyTaxData> household(ReturnFixtureBuilder::largeCoupledHousehold());
        for (TaxFormEntry* slip : household->self->slips)
            if (slip->type == SLIP_T4) {
                // Only the first T4 slip of self changes: return 0 has 60000.0 in box 14, and
                // return 10 has 60970.0.
                slip->object->SetAmount(TaxData_Slip_T4::BOX_14, 60000.0 + 97.0 * i);
                break;
            }
        if (household->SaveReturnFile(dir.filePath(name), 1) != 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        list.write(name.toUtf8() + '\n');
    }
    list.close();

    // The result file is read from the current folder below, so the temporary folder is made
    // current here.
    QDir::setCurrent(dir.path());
    QElapsedTimer timer;
    // Only the batch run is timed, not the writing of the returns.
    timer.start();
    if (!runPrintResultBatch(dir.path() + QLatin1Char('/'), list.fileName()))
        return 1;
    const double ms = timer.nsecsElapsed() / 1e6;

    QFile out(QStringLiteral("./taxresult.txt"));
    int lines = 0;
    if (out.open(QIODevice::ReadOnly | QIODevice::Text))
        lines = QString::fromUtf8(out.readAll()).count(QLatin1Char('\n'));
    // Three lines are expected per return: 1000 returns need 3000 lines.
    if (lines != 3 * count) {
        std::fprintf(stderr, "taxresult.txt holds %d lines, expected %d\n", lines, 3 * count);
        return 1;
    }
    // For example, 1000 returns in 400 ms give 2500 returns/s.
    std::printf("batch result mode: %d returns in %.1f ms = %.0f returns/s\n", count, ms, count * 1000.0 / ms);
    return 0;
}

// The batch result mode over 1,000 returns: returns recalculated and
// summarised per second (budget: 500 or more).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "FamilyTaxData.h"

#include "PrintResultBatch.h"
#include "ReturnFixtureBuilder.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;

    QTemporaryDir dir;
    QFile list(dir.filePath(QStringLiteral("list.txt")));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("return%1.r25").arg(i, 4, 10, QLatin1Char('0'));
        // Three single returns in four, one coupled household, each with a T4.
        ReturnFixtureBuilder builder(1 + i % 13);
        builder.name(QStringLiteral("Pat"), QStringLiteral("Doe")).slip(1).amount(14, 20000.0 + 97.0 * i);
        if (i % 4 == 3)
            builder.spouse(1 + i % 13).name(QStringLiteral("Sam"), QStringLiteral("Doe")).slip(1).amount(14, 31000.0);
        std::unique_ptr<FamilyTaxData> household(builder.build());
        if (household->SaveReturnFile(dir.filePath(name), 1) != 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        list.write(name.toUtf8() + '\n');
    }
    list.close();

    QDir::setCurrent(dir.path());
    QElapsedTimer timer;
    timer.start();
    if (!runPrintResultBatch(dir.path() + QLatin1Char('/'), list.fileName()))
        return 1;
    const double ms = timer.nsecsElapsed() / 1e6;

    QFile out(QStringLiteral("./taxresult.txt"));
    int lines = 0;
    if (out.open(QIODevice::ReadOnly | QIODevice::Text))
        lines = QString::fromUtf8(out.readAll()).count(QLatin1Char('\n'));
    if (lines != 3 * count) {
        std::fprintf(stderr, "taxresult.txt holds %d lines, expected %d\n", lines, 3 * count);
        return 1;
    }
    std::printf("batch result mode: %d returns in %.1f ms = %.0f returns/s\n", count, ms, count * 1000.0 / ms);
    return 0;
}

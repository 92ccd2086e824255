// Opening and saving the return file of a coupled household with about 60
// forms and slips: the median time of FamilyTaxData::OpenReturnFile (budget
// 5 ms) and of FamilyTaxData::SaveReturnFile with its barcode pages (budget
// 10 ms).

#include "ReturnFixtureBuilder.h"

#include <DependantInfoStruct.h>
#include <EfileServices.h>
#include <FamilyTaxData.h>
#include <IndividualTaxData.h>
#include <TaxData_T1New.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

double medianMs(int runs, const std::function<void()>& step)
{
    std::vector<qint64> times;
    times.reserve(size_t(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        step();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return double(times[times.size() / 2]) / 1e6;
}

}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 501;

    // Every save writes the barcode pages, as the program does.
    installEfileServices();
    std::unique_ptr<FamilyTaxData> family(ReturnFixtureBuilder::largeCoupledHousehold());
    family->self->GetT1()->SetText(TaxData_T1New::SIN, QStringLiteral("527000145"));
    family->spouse->GetT1()->SetText(TaxData_T1New::SIN, QStringLiteral("123456782"));
    // As a read leaves it: mandatory forms, wizard records, twelve dependants.
    family->self->CompleteAfterLoad(1);
    family->spouse->CompleteAfterLoad(1);
    family->dependants->AllocData(12);
    const int objects = family->self->forms.size() + family->self->slips.size() + family->spouse->forms.size()
        + family->spouse->slips.size();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("household.r25"));
    if (family->SaveReturnFile(path, 1) != 0) {
        QTextStream(stderr) << "cannot save " << path << "\n";
        return 1;
    }

    int failures = 0;
    const double saveMs = medianMs(runs, [&] { failures += family->SaveReturnFile(path, 1) != 0; });
    // Nothing else holds the provincial library: every open loads it.
    family.reset();
    const double openMs = medianMs(runs, [&] {
        int code = 0;
        std::unique_ptr<FamilyTaxData> opened(FamilyTaxData::OpenReturnFile(path, code));
        failures += code != 0;
    });
    if (failures) {
        QTextStream(stderr) << failures << " opens or saves failed\n";
        return 1;
    }
    QTextStream(stdout) << "coupled household, " << objects << " forms and slips, "
                        << QFileInfo(path).size() << " bytes: open median " << QString::number(openMs, 'f', 3)
                        << " ms (budget 5 ms), save median " << QString::number(saveMs, 'f', 3)
                        << " ms (budget 10 ms), over " << runs << " runs\n";
    return 0;
}

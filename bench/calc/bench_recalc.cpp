// Recalculation of a coupled household with about 60 forms and slips: the
// median time of one FamilyTaxData::CalculateReturns call (budget 1 ms).

#include "ReturnFixtureBuilder.h"

#include <FamilyTaxData.h>
#include <IndividualTaxData.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 2001;

    std::unique_ptr<FamilyTaxData> family(ReturnFixtureBuilder::largeCoupledHousehold(60));
    // Both persons' provincial libraries (Ontario) take part, as in an open return.
    const bool provinces = family->self->LoadMainProvince() && family->spouse->LoadMainProvince();
    const int objects = family->self->forms.size() + family->self->slips.size() + family->spouse->forms.size()
        + family->spouse->slips.size();
    family->CalculateReturns(); // forms the passes add appear once

    std::vector<qint64> times;
    times.reserve(size_t(runs));
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        family->CalculateReturns();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    const double medianMs = double(times[times.size() / 2]) / 1e6;
    QTextStream(stdout) << "coupled household, " << objects << " forms and slips, coupled="
                        << (family->IsCoupled() ? "yes" : "no") << ", provincial libraries "
                        << (provinces ? "loaded" : "missing") << ": median "
                        << QString::number(medianMs, 'f', 4) << " ms over " << runs
                        << " recalculations (budget 1 ms)\n";
    return 0;
}

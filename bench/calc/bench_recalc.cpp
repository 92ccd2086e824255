// Recalculation of the standard coupled household (a married couple, both
// born, T4s with all boxes, T5s, T4A(P), OAS, T2125, T776, Schedules 2, 5, 7,
// 9 and 11): the median time of one FamilyTaxData::CalculateReturns call
// (budget 0.25 ms). The run first checks that the household's paths ran.

#include "ReturnFixtureBuilder.h"

#include <CTaxData_Form.h>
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

    std::unique_ptr<FamilyTaxData> family(ReturnFixtureBuilder::largeCoupledHousehold());
    // Both persons' provincial libraries (Ontario) take part, as in an open return.
    const bool provinces = family->self->LoadMainProvince() && family->spouse->LoadMainProvince();
    const int objects = family->self->forms.size() + family->self->slips.size() + family->spouse->forms.size()
        + family->spouse->slips.size();
    family->CalculateReturns(); // forms the passes add appear once

    // The lines each person's paths fill: employment, business, dividends,
    // CPP and its enhanced deduction, the spouse's pensions and rental, the
    // age amount and the spouse's transfer.
    struct Check
    {
        const char* who;
        IndividualTaxData* person;
        int line;
    };
    const Check checks[] = {
        {"Ann", family->self, 10100},   {"Ann", family->self, 13500},   {"Ann", family->self, 12000},
        {"Ann", family->self, 12100},   {"Ann", family->self, 22215},   {"Ann", family->self, 30800},
        {"Ann", family->self, 20800},   {"Ann", family->self, 34900},   {"Bob", family->spouse, 11300},
        {"Bob", family->spouse, 11400}, {"Bob", family->spouse, 12600}, {"Bob", family->spouse, 30100},
    };
    int missing = 0;
    QTextStream out(stdout);
    for (const Check& c : checks) {
        const double v = c.person->GetT1() ? c.person->GetT1()->GetAmount(c.line) : 0.0;
        out << c.who << " line " << c.line << " = " << QString::number(v, 'f', 2) << "\n";
        if (v < 0.01)
            ++missing;
    }
    if (!family->IsCoupled() || missing > 0) {
        out << "the household's paths did not all run (" << missing << " lines empty)\n";
        return 1;
    }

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
    out << "coupled household, " << objects << " forms and slips, coupled="
                        << (family->IsCoupled() ? "yes" : "no") << ", provincial libraries "
                        << (provinces ? "loaded" : "missing") << ": median "
                        << QString::number(medianMs, 'f', 4) << " ms over " << runs
                        << " recalculations (budget 0.25 ms)\n";
    return 0;
}

#include "SplitSearch.h"

#include <algorithm>

namespace {

constexpr double kFirstStep = 100.0;
constexpr double kLastStep = 0.1;
// Balances are in cents: a difference below this is no improvement.
constexpr double kBetter = 1e-6;
// Moving a dollar between the spouses changes their combined balance by less
// than a dollar (the difference of their marginal rates, clawbacks included),
// so a dip can hold a better value only within step dollars of its own.
constexpr double kMaxSlope = 1.0;
// Dips refined per pass, the lowest first: the cent rounding of two returns
// moving in opposite directions makes small dips of its own at fine steps.
constexpr int kDipsPerPass = 4;

struct Search {
    const SplitSearch::Apply& apply;
    const SplitSearch::Metric& metric;
    QList<double>* tried;
    double best;
    double bestMetric;

    double tryValue(double v)
    {
        apply(v);
        const double m = metric();
        if (tried)
            tried->append(v);
        if (m < bestMetric - kBetter) {
            bestMetric = m;
            best = v;
        }
        return m;
    }

    // One pass over [lo, hi) at step, plus hi itself when addEnd; then every
    // dip is refined at a tenth of the step.
    void pass(double lo, double hi, double step, double fullLo, double fullHi, bool addEnd)
    {
        QList<double> values;
        QList<double> metrics;
        for (double v = lo; v < hi; v += step) {
            values << v;
            metrics << tryValue(v);
        }
        if (addEnd) {
            values << hi;
            metrics << tryValue(hi);
        }
        if (step <= kLastStep * 1.5)
            return;
        const int n = values.size();
        QList<int> dips;
        for (int i = 0; i < n; ++i) {
            const bool lowerThanBefore = i == 0 || metrics[i] < metrics[i - 1] - kBetter;
            const bool notHigherAfter = i == n - 1 || metrics[i] <= metrics[i + 1] + kBetter;
            if (lowerThanBefore && notHigherAfter)
                dips << i;
        }
        std::stable_sort(dips.begin(), dips.end(), [&](int a, int b) { return metrics[a] < metrics[b]; });
        int refined = 0;
        for (int i : dips) {
            if (refined == kDipsPerPass)
                break;
            if (metrics[i] - step * kMaxSlope >= bestMetric)
                continue; // nothing in its window can beat the best
            ++refined;
            const double wlo = std::max(fullLo, values[i] - step);
            const double whi = std::min(fullHi, values[i] + step);
            pass(wlo, whi, step / 10.0, fullLo, fullHi, false);
        }
    }
};

} // namespace

void SplitSearch::run(double lo, double hi, double& best, double startMetric, const Apply& apply,
                      const Metric& metric, QList<double>* tried)
{
    if (!(hi > lo))
        return;
    Search s{apply, metric, tried, best, startMetric};
    s.pass(lo, hi, kFirstStep, lo, hi, true);
    best = s.best;
}

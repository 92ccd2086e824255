#pragma once

#include <QList>

#include <functional>

// The search the couple optimisation runs for the pension split and for the
// donation split: the value in [lo, hi] that gives the lowest metric (the
// couple's combined balance).
//
// A first pass tries lo, lo + 100, ... while below hi, then hi itself. The
// balance is not convex in the split (phase-outs, credits running out), so
// every dip of a pass (a value no higher than its neighbours, the first of a
// flat run) is refined: the window of one step on each side is tried at a
// tenth of the step, down to steps of 0.1. A candidate replaces the best only
// when its metric is strictly lower, so the start value beats every equal
// candidate and among equal candidates the earliest tried wins. Nothing is
// tried when hi is not above lo.
class SplitSearch
{
public:
    using Apply = std::function<void(double)>;
    using Metric = std::function<double()>;

    // best: the start value in, the best value out; startMetric: the metric
    // of the household as it stands with the start value. apply sets a
    // candidate (and recalculates); metric reads the result. tried, when
    // given, receives every candidate in order.
    static void run(double lo, double hi, double& best, double startMetric, const Apply& apply, const Metric& metric,
                    QList<double>* tried = nullptr);
};

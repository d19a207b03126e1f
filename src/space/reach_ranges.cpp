// The dots of a lattice line a system's reach holds, as ranges of dot
// indices found by search instead of a test at every dot.  A dot's free
// coordinate runs monotonically along the line except where the torus
// wraps it back, so the line splits into a few runs, in each of which the
// dots held are consecutive.
#include <algorithm>
#include <cmath>

#include "space/space.h"

namespace {

// +1 rising, -1 falling, 0 level.
int stepDirection(double from, double to) { return to > from ? 1 : to < from ? -1 : 0; }

// The end of the run that starts at `begin`, and whether it rises.
MonotoneRun runFrom(std::span<const double> v, int begin) {
    int direction = 0, end = begin + 1;
    for (; end < static_cast<int>(v.size()); ++end) {
        const int step = stepDirection(v[end - 1], v[end]);
        if (step != 0 && direction != 0 && step != direction) break;
        if (step != 0) direction = step;
    }
    return MonotoneRun{begin, end, direction >= 0};
}

// The first index of [begin, end) where `pred` stops holding; pred holds on
// a prefix of the range.
template <typename Pred>
int firstFailing(std::span<const double> v, int begin, int end, Pred pred) {
    return static_cast<int>(std::partition_point(v.begin() + begin, v.begin() + end, pred) - v.begin());
}

// firstFailing from a guess: a line's free coordinate runs nearly linearly
// with the dot's index (the torus positions are evenly spaced), so the
// index where the line through the run's ends crosses `bound` is nearly
// always the answer; it is checked there, with one test on each side, and
// only where it is wrong is its side of the range bisected.
template <typename Pred>
int firstFailingNear(std::span<const double> v, const MonotoneRun& run, int begin, double bound, Pred pred) {
    const int last = run.end - 1;
    const double crossing = run.begin + (bound - v[run.begin]) / (v[last] - v[run.begin]) * (last - run.begin);
    // held within [begin, end] before the conversion; NaN (a level run, an
    // infinite bound) to begin
    const int guess = crossing > begin ? (crossing < run.end ? static_cast<int>(std::ceil(crossing)) : run.end) : begin;
    if (guess > begin && !pred(v[guess - 1])) return firstFailing(v, begin, guess - 1, pred);
    if (guess < run.end && pred(v[guess])) return firstFailing(v, guess + 1, run.end, pred);
    return guess;
}

}  // namespace

std::vector<MonotoneRun> monotoneRuns(std::span<const double> v) {
    std::vector<MonotoneRun> runs;
    for (int begin = 0; begin < static_cast<int>(v.size()); begin = runs.back().end) runs.push_back(runFrom(v, begin));
    return runs;
}

// WaveReach::holds is v >= low && v <= high: along a rising run the dots
// below low come first and those above high last, along a falling run the
// other way round.
DotRange heldRange(std::span<const double> v, const MonotoneRun& run, const WaveReach& reach) {
    DotRange held{};
    if (run.rising) {
        held.begin = firstFailingNear(v, run, run.begin, reach.low, [&](double x) { return !(x >= reach.low); });
        held.end = firstFailingNear(v, run, held.begin, reach.high, [&](double x) { return x <= reach.high; });
    } else {
        held.begin = firstFailingNear(v, run, run.begin, reach.high, [&](double x) { return !(x <= reach.high); });
        held.end = firstFailingNear(v, run, held.begin, reach.low, [&](double x) { return x >= reach.low; });
    }
    return held;
}

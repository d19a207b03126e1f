// The dots of a lattice line a system's reach holds, as ranges of dot
// indices found by bisection instead of a test at every dot.  A dot's free
// coordinate runs monotonically along the line except where the torus
// wraps it back, so the line splits into a few runs, in each of which the
// dots held are consecutive.
#include <algorithm>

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
        held.begin = firstFailing(v, run.begin, run.end, [&](double x) { return !(x >= reach.low); });
        held.end = firstFailing(v, held.begin, run.end, [&](double x) { return x <= reach.high; });
    } else {
        held.begin = firstFailing(v, run.begin, run.end, [&](double x) { return !(x <= reach.high); });
        held.end = firstFailing(v, held.begin, run.end, [&](double x) { return x >= reach.low; });
    }
    return held;
}

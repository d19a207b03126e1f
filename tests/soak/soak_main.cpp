// The soak as a program: seeded lists of random steps played to the program
// on the memory driver, seed after seed, until the steps or the time run out.
//   kalvoren_soak --seed S [--seeds N] [--steps K] [--seconds T]
//   kalvoren_soak --replay FILE     (a list printed by a failure, cut down)
//   kalvoren_soak --reduce FILE     (the shortest list found that fails the same way)
// Exit status 0 when every invariant held, 1 at the first failure, whose
// report (the steps from a fresh start) goes to standard output.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "soak_generator.h"
#include "soak_runner.h"

namespace {

struct Options {
    long long firstSeed = 1;
    long long seeds = 1;          // seeds played, unless --seconds
    int steps = 2000;             // steps of each seed's list
    double seconds = 0;           // when > 0: seeds one after another until then
    const char* replayFile = nullptr;
    bool reduce = false;          // cut the replayed list down instead of only playing it
};

Options readOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seed") o.firstSeed = std::atoll(value);
        else if (name == "--seeds") o.seeds = std::atoll(value);
        else if (name == "--steps") o.steps = std::atoi(value);
        else if (name == "--seconds") o.seconds = std::atof(value);
        else if (name == "--replay") o.replayFile = value;
        else if (name == "--reduce") {
            o.replayFile = value;
            o.reduce = true;
        }
    }
    return o;
}

std::vector<SoakAction> readSteps(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return parseActions(text.str());
}

// Steps after the failing one play no part.
std::vector<SoakAction> upToFailure(std::vector<SoakAction> actions, const SoakOutcome& outcome) {
    actions.resize(outcome.failedStep + 1);
    return actions;
}

// Takes out runs of steps, halving their length, for as long as the list
// still fails with the same message.
std::vector<SoakAction> reduce(std::vector<SoakAction> actions, const std::string& failure) {
    for (size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t start = 0; start < actions.size();) {
            std::vector<SoakAction> trial = actions;
            trial.erase(trial.begin() + static_cast<long>(start),
                        trial.begin() + static_cast<long>(std::min(start + chunk, trial.size())));
            const SoakOutcome outcome = runSoak(trial);
            if (!outcome.passed && outcome.failure == failure)
                actions = upToFailure(trial, outcome);
            else
                start += chunk;
        }
    }
    return actions;
}

int replay(const char* path, bool reduceFirst) {
    auto actions = readSteps(path);
    SoakOutcome outcome = runSoak(actions);
    if (!outcome.passed && reduceFirst) {
        actions = reduce(upToFailure(actions, outcome), outcome.failure);
        outcome = runSoak(actions);
    }
    if (!outcome.passed) {
        std::fputs(failureReport(outcome, actions).c_str(), stdout);
        return 1;
    }
    std::printf("%zu steps replayed, no invariant broken\n", actions.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = readOptions(argc, argv);
    if (o.replayFile) return replay(o.replayFile, o.reduce);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    SoakFigures total;
    long long played = 0;
    for (long long seed = o.firstSeed;; ++seed) {
        if (o.seconds > 0 ? elapsed() >= o.seconds : played == o.seeds) break;
        const auto actions = generateActions(static_cast<uint64_t>(seed), o.steps);
        const SoakOutcome outcome = runSoak(actions);
        total.events += outcome.figures.events;
        total.passes += outcome.figures.passes;
        total.restarts += outcome.figures.restarts;
        ++played;
        if (!outcome.passed) {
            std::printf("seed %lld\n%s", seed, failureReport(outcome, actions).c_str());
            return 1;
        }
    }
    std::printf("soak: seeds %lld..%lld (%lld seeds of %d steps), %lld events, %lld passes, %lld restarts, %.1f s\n",
                o.firstSeed, o.firstSeed + played - 1, played, o.steps, total.events, total.passes, total.restarts,
                elapsed());
    return 0;
}

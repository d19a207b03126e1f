// The command chain: every code runs through these rows in order.  A row's
// handler runs when the current key equals its code and its condition
// holds; a handler may hand a new code to the rows below it.
#include "app/app.h"
#include "state/state.h"

namespace {

struct ChainRow {
    int code;
    bool (*condition)();
    void (*handler)();
};

bool always() { return true; }

const ChainRow kChain[] = {
    {'W', always, increaseDelay},
    {'w', always, decreaseDelay},
    {'D', always, increaseTimeStep},
    {'d', always, decreaseTimeStep},
    {'p', always, freezeOrStep},
    {'P', always, animate},
    {27, always, confirmExit},
};

}  // namespace

void dispatchKey() {
    for (const ChainRow& row : kChain)
        if (sim.currentKey == row.code && row.condition()) row.handler();
}

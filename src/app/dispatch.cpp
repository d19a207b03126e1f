// The command chain: every code runs through these rows in order.  A row's
// handler runs when the current key equals its code and its condition
// holds; a handler may hand a new code to the rows below it.
#include "app/app.h"
#include "physics/physics.h"
#include "space/medium.h"
#include "space/space.h"
#include "state/state.h"

namespace {

struct ChainRow {
    int code;
    bool (*condition)();
    void (*handler)();
};

bool always() { return true; }
bool thirdSystemTakesPart() { return sim.thirdSystemOn != 0; }
bool wideEnoughForThirdSystem() { return sim.screenMode >= 1 && sim.thirdSystemOn; }
bool previousBackgroundWasBlack() { return sim.previousBackground == sim.colours.black; }
bool secondGroupShown() { return sim.setOffset == 12; }
bool spaceShow() { return sim.show >= 2; }
bool planeWaveShown() { return sim.show >= 2 && sim.planeWaveOn; }
bool systemSelected() { return sim.selectedSystem != -1; }
bool dispersive() { return sim.dispersiveOn != 0; }

constexpr int kUp = 328, kDown = 336, kRight = 333, kLeft = 331, kEsc = 27;
constexpr int kF1 = 315, kF2 = 316, kF3 = 317, kF4 = 318, kF5 = 319;
constexpr int kRestoreBlack = 776, kRestoreAfterWideScreen = 777;   // the automatic show's own codes

const ChainRow kChain[] = {
    {',', planeWaveShown, [] { toggleCentralWave(0); }},
    {';', planeWaveShown, [] { toggleCentralWave(1); }},
    {':', planeWaveShown, [] { toggleCentralWave(2); }},
    {'W', always, increaseDelay},
    {'w', always, decreaseDelay},
    {'D', always, increaseTimeStep},
    {'d', always, decreaseTimeStep},
    {kRestoreBlack, previousBackgroundWasBlack, restoreBlackBackground},
    {kRestoreAfterWideScreen, always, restoreBackgroundAfterWideScreen},
    {'c', always, nextBackground},
    {'C', always, switchSecondColour},
    {'g', always, toggleFollow},
    {'G', always, toggleAccelMode},
    {kUp, always, accelerateSelected},
    {kDown, always, decelerateSelected},
    {'V', thirdSystemTakesPart, accelerateThird},
    {'v', thirdSystemTakesPart, decelerateThird},
    {'o', always, resetTimeAndAlign},
    {'p', always, freezeOrStep},
    {'P', always, animate},
    {'i', always, reinitialise},
    {kRight, always, [] { moveMark(+1); }},
    {kLeft, always, [] { moveMark(-1); }},
    {'0', always, chooseWaveByKey},
    {'1', always, chooseWaveByKey},
    {'2', always, chooseWaveByKey},
    {'3', always, chooseWaveByKey},
    {'4', always, chooseWaveByKey},
    {'5', always, chooseWaveByKey},
    {'6', always, chooseWaveByKey},
    {'7', always, chooseWaveByKey},
    {'8', always, chooseWaveByKey},
    {'9', always, chooseWaveByKey},
    {'a', always, chooseWaveByKey},
    {'b', always, chooseWaveByKey},
    {'>', always, [] { chooseComponents(0); }},
    {'<', always, [] { chooseComponents(1); }},
    {'&', always, [] { chooseComponents(2); }},
    {'+', always, showMoreExtent},
    {'-', always, showLessExtent},
    {'_', always, raiseInnerLimit},
    {'!', always, lowerInnerLimit},
    {'r', always, [] { moveHorizontal(-2); }},
    {'R', always, [] { moveHorizontal(+2); }},
    {'m', always, [] { moveVertical(true); }},
    {'M', always, [] { moveVertical(false); }},
    {'s', always, [] { toggleSystemShown(0); }},
    {'S', always, [] { toggleSystemShown(1); }},
    {kF1, always, [] { chooseScreenMode(0); }},
    {kF2, always, [] { chooseScreenMode(1); }},
    {kF3, always, [] { chooseScreenMode(2); }},
    {kF4, always, [] { chooseScreenMode(3); }},
    {kF5, always, [] { chooseScreenMode(4); }},
    {'N', secondGroupShown, [] { sim.currentKey = 'F'; }},
    {'F', always, toggleWaveGroup},
    {'B', thirdSystemTakesPart, [] { sim.currentKey = 'T'; }},
    {'T', always, toggleThirdSystem},
    {'=', thirdSystemTakesPart, copyS1ToS2},
    {'H', thirdSystemTakesPart, toggleThirdVisible},
    {'x', always, lowerWaveNumber},
    {'X', always, raiseWaveNumber},
    {'y', always, lowerAmplitude},
    {'Y', always, raiseAmplitude},
    {')', dispersive, raiseDispersion},
    {'(', dispersive, lowerDispersion},
    {'Z', systemSelected, bringSelectedToRest},
    {'O', always, nextSubshow},
    {'*', always, toggleMedium},
    {'n', spaceShow, togglePlaneWave},
    {'J', spaceShow, [] { turnDirection(+1); }},
    {'j', spaceShow, [] { turnDirection(-1); }},
    {'E', always, [] { toggleSystemButton(0); }},
    {'q', always, [] { toggleSystemButton(1); }},
    {'Q', wideEnoughForThirdSystem, [] { toggleSystemButton(2); }},
    {kEsc, always, confirmExit},
};

}  // namespace

void dispatchKey() {
    for (const ChainRow& row : kChain)
        if (sim.currentKey == row.code && row.condition()) row.handler();
}

// The command chain: every code runs through these rows in order.  A row's
// handler runs when the code equals the row's and its condition holds; it
// returns the code the rows below it see, so a hand-over to a later
// command is the `return` of the row that makes it.
#include "app/app.h"
#include "app/automatic_show.h"
#include "app/drawing_tool.h"
#include "panel/clock_commands.h"
#include "panel/clocks.h"
#include "panel/help.h"
#include "panel/help_commands.h"
#include "physics/commands.h"
#include "physics/physics.h"
#include "space/commands.h"
#include "space/medium.h"
#include "space/space.h"
#include "state/key_code.h"
#include "state/state.h"

namespace {

using Handler = KeyCode (*)(KeyCode);

struct ChainRow {
    KeyCode code;
    bool (*condition)();
    Handler handler;
};

bool always() { return true; }
bool thirdSystemTakesPart() { return sim.thirdSystemOn != 0; }
bool wideEnoughForThirdSystem() { return sim.screenMode >= 1 && sim.thirdSystemOn; }
bool previousBackgroundWasBlack() { return sim.previousBackground == sim.colours.black; }
bool secondGroupShown() { return sim.setOffset == 12; }
bool planeWaveShown() { return isSpaceShow(sim) && sim.planeWaveOn; }
bool systemSelected() { return sim.selectedSystem != -1; }
bool inSpaceShow() { return isSpaceShow(sim); }
bool dispersive() { return sim.dispersiveOn != 0; }
bool notSmallScreen() { return sim.screenMode != 0; }

// A row whose command hands nothing over.
template <void (*command)()>
KeyCode run(KeyCode code) {
    command();
    return code;
}

// 0..9, a, b: the wave of the key's place on the wave buttons.
KeyCode waveKey(KeyCode code) {
    chooseWaveByKey(code);
    return code;
}

// F1..F5: a wide screen that S2 took part in hands over to T, which
// switches it on again.
template <int mode>
KeyCode chooseScreen(KeyCode code) {
    return chooseScreenMode(mode) ? KeyCode{'T'} : code;
}

const ChainRow kChain[] = {
    {',', planeWaveShown, [](KeyCode k) { toggleCentralWave(0); return k; }},
    {';', planeWaveShown, [](KeyCode k) { toggleCentralWave(1); return k; }},
    {':', planeWaveShown, [](KeyCode k) { toggleCentralWave(2); return k; }},
    {'W', always, run<increaseDelay>},
    {'w', always, run<decreaseDelay>},
    {'D', always, run<increaseTimeStep>},
    {'d', always, run<decreaseTimeStep>},
    {key::kRestoreBlack, previousBackgroundWasBlack, [](KeyCode) { restoreBlackBackground(); return KeyCode{'c'}; }},
    {key::kRestoreAfterWideScreen, always, [](KeyCode) { restoreBackgroundAfterWideScreen(); return KeyCode{'c'}; }},
    {'c', always, run<nextBackground>},
    {'C', always, run<switchSecondColour>},
    {'u', clocksPlaced, run<toggleClockCoords>},
    {'z', always, run<frameOrUnitOrigin>},
    {'g', always, run<toggleFollow>},
    {'G', always, run<toggleAccelMode>},
    {key::kUp, always, run<accelerateSelected>},
    {key::kDown, always, run<decelerateSelected>},
    {'V', thirdSystemTakesPart, run<accelerateThird>},
    {'v', thirdSystemTakesPart, run<decelerateThird>},
    {'o', always, run<resetTimeAndAlign>},
    {'p', always, run<freezeOrStep>},
    {'P', always, run<animate>},
    // i: from the non-dispersive medium; S2, if it took part, is switched
    // on again by T.
    {'i', always, [](KeyCode k) {
         switchMediumOff();
         reinitialise();
         return sim.thirdSystemOn ? KeyCode{'T'} : k;
     }},
    {'k', always, run<placeOrTurnClock>},
    {'K', always, run<stepClockSet>},
    {'h', clocksPlaced, run<toggleClockTimes>},
    {key::kRight, always, [](KeyCode k) { moveMark(+1); return k; }},
    {key::kLeft, always, [](KeyCode k) { moveMark(-1); return k; }},
    {'0', always, waveKey},
    {'1', always, waveKey},
    {'2', always, waveKey},
    {'3', always, waveKey},
    {'4', always, waveKey},
    {'5', always, waveKey},
    {'6', always, waveKey},
    {'7', always, waveKey},
    {'8', always, waveKey},
    {'9', always, waveKey},
    {'a', always, waveKey},
    {'b', always, waveKey},
    {'>', always, [](KeyCode k) { chooseComponents(0); return k; }},
    {'<', always, [](KeyCode k) { chooseComponents(1); return k; }},
    {'&', always, [](KeyCode k) { chooseComponents(2); return k; }},
    {'+', always, run<showMoreExtent>},
    {'-', always, run<showLessExtent>},
    {'_', always, run<raiseInnerLimit>},
    {'!', always, run<lowerInnerLimit>},
    {'r', always, [](KeyCode k) { moveHorizontal(-2); return k; }},
    {'R', always, [](KeyCode k) { moveHorizontal(+2); return k; }},
    {'m', always, [](KeyCode k) { moveVertical(true); return k; }},
    {'M', always, [](KeyCode k) { moveVertical(false); return k; }},
    {'s', always, [](KeyCode k) { toggleSystemShown(0); return k; }},
    {'S', always, [](KeyCode k) { toggleSystemShown(1); return k; }},
    {'f', notSmallScreen, run<buildWaveWithMouse>},
    {key::kF1, always, chooseScreen<0>},
    {key::kF2, always, chooseScreen<1>},
    {key::kF3, always, chooseScreen<2>},
    {key::kF4, always, chooseScreen<3>},
    {key::kF5, always, chooseScreen<4>},
    {'L', always, run<nextShowInPlainMedium>},
    {'N', secondGroupShown, [](KeyCode) { return KeyCode{'F'}; }},
    {'F', always, run<toggleWaveGroup>},
    {'B', thirdSystemTakesPart, [](KeyCode) { return KeyCode{'T'}; }},
    {'T', always, run<toggleThirdSystem>},
    {'=', thirdSystemTakesPart, run<copyS1ToS2>},
    {'H', thirdSystemTakesPart, run<toggleThirdVisible>},
    {'x', always, run<lowerWaveNumber>},
    {'X', always, run<raiseWaveNumber>},
    {'y', always, run<lowerAmplitude>},
    {'Y', always, run<raiseAmplitude>},
    {')', dispersive, run<raiseDispersion>},
    {'(', dispersive, run<lowerDispersion>},
    {'Z', systemSelected, run<bringSelectedToRest>},
    {'O', always, run<nextSubshow>},
    {'*', always, run<toggleMedium>},
    {'n', inSpaceShow, run<togglePlaneWave>},
    {'J', inSpaceShow, [](KeyCode k) { turnDirection(+1); return k; }},
    {'j', inSpaceShow, [](KeyCode k) { turnDirection(-1); return k; }},
    {'E', always, [](KeyCode k) { toggleSystemButton(0); return k; }},
    {'q', always, [](KeyCode k) { toggleSystemButton(1); return k; }},
    {'Q', wideEnoughForThirdSystem, [](KeyCode k) { toggleSystemButton(2); return k; }},
    {'A', always, run<startDemo>},
    {'I', always, run<goToFirstShow>},
    {key::kPageDown, always, [](KeyCode k) { scrollHelp(+1); drawHelp(sim.screenMode); return k; }},
    {key::kPageUp, always, [](KeyCode k) { scrollHelp(-1); drawHelp(sim.screenMode); return k; }},
    {key::kEsc, always, [](KeyCode) { return confirmExit(); }},
};

}  // namespace

void dispatchKey() {
    for (const ChainRow& row : kChain)
        if (sim.currentKey == row.code && row.condition()) sim.currentKey = row.handler(sim.currentKey);
}

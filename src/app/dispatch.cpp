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

// Both members are plain function pointers, so the captureless lambdas in the table convert to
// them. The condition is called only once the code has matched, and at that moment, so it sees the
// state as earlier rows of the same pass have left it.
struct ChainRow {
    KeyCode code;
    bool (*condition)();
    Handler handler;
};

bool always() { return true; }
bool demoRunning() { return sim.demoRunning != false; }
bool thirdSystemTakesPart() { return sim.thirdSystemOn != false; }
bool wideEnoughForThirdSystem() { return !isSmallScreen(sim.screenMode) && sim.thirdSystemOn; }
bool previousBackgroundWasBlack() { return sim.previousBackground == sim.colours.black; }
bool secondGroupShown() { return sim.setOffset == 12; }
bool planeWaveShown() { return isSpaceShow(sim) && sim.planeWaveOn; }
bool systemSelected() { return sim.selectedSystem != -1; }
bool inSpaceShow() { return isSpaceShow(sim); }
bool dispersive() { return sim.dispersiveOn != false; }
bool notSmallScreen() { return !isSmallScreen(sim.screenMode); }

// A row whose command hands nothing over.
template <void (*command)()>
KeyCode handOverNothing(KeyCode code) {
    command();
    return code;
}

// 0..9, a, b: the wave of the key's place on the wave buttons.
KeyCode waveKey(KeyCode code) {
    // The code itself tells chooseWaveByKey which wave is meant, so twelve rows can share this one
    // handler.
    chooseWaveByKey(code);
    return code;
}

// The space bar during the automatic show: the show stops and the
// standard set-up starts, its first key in this same pass.
KeyCode stopDemoForSetup(KeyCode) {
    stopDemo();
    return stepSetup();
}

// F1..F5: a wide screen that S2 took part in hands over to T, which
// switches it on again.
template <int mode>
KeyCode chooseScreen(KeyCode code) {
    // T can be returned from here because its row stands below those of F1 to F5; the same walk
    // through the table reaches it and switches the system on in the same pass.
    return chooseScreenMode(mode) ? KeyCode{'T'} : code;
}

const ChainRow kChain[] = {
    {key::kSpace, demoRunning, stopDemoForSetup},
    {key::kMarkWave, always, handOverNothing<markCurrentWave>},
    {key::kPreviousShow, always, [](KeyCode k) { switchMediumOff(); changeShow(Redraw::Screen, -1); return k; }},
    {',', planeWaveShown, [](KeyCode k) { toggleCentralWave(0); return k; }},
    {';', planeWaveShown, [](KeyCode k) { toggleCentralWave(1); return k; }},
    {':', planeWaveShown, [](KeyCode k) { toggleCentralWave(2); return k; }},
    {'W', always, handOverNothing<increaseDelay>},
    {'w', always, handOverNothing<decreaseDelay>},
    {'D', always, handOverNothing<increaseTimeStep>},
    {'d', always, handOverNothing<decreaseTimeStep>},
    {key::kRestoreBlack, previousBackgroundWasBlack, [](KeyCode) { restoreBlackBackground(); return KeyCode{'c'}; }},
    {key::kRestoreAfterWideScreen, always, [](KeyCode) { restoreBackgroundAfterWideScreen(); return KeyCode{'c'}; }},
    {'c', always, handOverNothing<nextBackground>},
    {'C', always, handOverNothing<switchSecondColour>},
    {'u', clocksPlaced, handOverNothing<toggleClockCoords>},
    {'z', always, handOverNothing<axesOrUnitOrigin>},
    {'g', always, handOverNothing<toggleFollow>},
    {'G', always, handOverNothing<toggleAccelMode>},
    {key::kUp, always, handOverNothing<accelerateSelected>},
    {key::kDown, always, handOverNothing<decelerateSelected>},
    {'V', thirdSystemTakesPart, handOverNothing<accelerateThird>},
    {'v', thirdSystemTakesPart, handOverNothing<decelerateThird>},
    {'o', always, handOverNothing<resetTimeAndAlign>},
    {'p', always, handOverNothing<freezeOrStep>},
    {'P', always, handOverNothing<animate>},
    // i: from the non-dispersive medium; S2, if it took part, hands over to
    // T, which switches it off.
    {'i', always, [](KeyCode k) {
         switchMediumOff();
         reinitialise();
         return sim.thirdSystemOn ? KeyCode{'T'} : k;
     }},
    {'k', always, handOverNothing<placeOrTurnClock>},
    {'K', always, handOverNothing<stepClockSet>},
    {'h', clocksPlaced, handOverNothing<toggleClockTimes>},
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
    {'+', always, handOverNothing<lengthenExtent>},
    {'-', always, handOverNothing<shortenExtent>},
    {'_', always, handOverNothing<raiseInnerLimit>},
    {'!', always, handOverNothing<lowerInnerLimit>},
    {'r', always, [](KeyCode k) { moveHorizontal(-2); return k; }},
    {'R', always, [](KeyCode k) { moveHorizontal(+2); return k; }},
    {'m', always, [](KeyCode k) { moveVertical(true); return k; }},
    {'M', always, [](KeyCode k) { moveVertical(false); return k; }},
    {'s', always, [](KeyCode k) { toggleSystemShown(0); return k; }},
    {'S', always, [](KeyCode k) { toggleSystemShown(1); return k; }},
    {'f', notSmallScreen, handOverNothing<buildWaveWithMouse>},
    {key::kF1, always, chooseScreen<0>},
    {key::kF2, always, chooseScreen<1>},
    {key::kF3, always, chooseScreen<2>},
    {key::kF4, always, chooseScreen<3>},
    {key::kF5, always, chooseScreen<4>},
    // F11: the window in full screen for a projector, and back.
    {key::kF11, always, handOverNothing<gfx::toggleFullScreen>},
    // F12: the screen as a PNG; Shift+F12: the animation as a GIF, and its end.
    {key::kF12, always, handOverNothing<savePicture>},
    {key::kShiftF12, always, handOverNothing<toggleClip>},
    {'L', always, handOverNothing<nextShowInPlainMedium>},
    {'N', secondGroupShown, [](KeyCode) { return KeyCode{'F'}; }},
    {'F', always, handOverNothing<toggleWaveGroup>},
    {'B', thirdSystemTakesPart, [](KeyCode) { return KeyCode{'T'}; }},
    {'T', always, handOverNothing<toggleThirdSystem>},
    {'=', thirdSystemTakesPart, handOverNothing<copyS1ToS2>},
    {'H', thirdSystemTakesPart, handOverNothing<toggleThirdVisible>},
    {'x', always, handOverNothing<lowerWaveNumber>},
    {'X', always, handOverNothing<raiseWaveNumber>},
    {'y', always, handOverNothing<lowerAmplitude>},
    {'Y', always, handOverNothing<raiseAmplitude>},
    {')', dispersive, handOverNothing<raiseDispersion>},
    {'(', dispersive, handOverNothing<lowerDispersion>},
    {'Z', systemSelected, handOverNothing<bringSelectedToRest>},
    {'O', always, handOverNothing<nextSubshow>},
    {'*', always, handOverNothing<toggleMedium>},
    {'n', inSpaceShow, handOverNothing<togglePlaneWave>},
    {'J', inSpaceShow, [](KeyCode k) { turnDirection(+1); return k; }},
    {'j', inSpaceShow, [](KeyCode k) { turnDirection(-1); return k; }},
    {'E', always, [](KeyCode k) { toggleSystemButton(0); return k; }},
    {'q', always, [](KeyCode k) { toggleSystemButton(1); return k; }},
    {'Q', wideEnoughForThirdSystem, [](KeyCode k) { toggleSystemButton(2); return k; }},
    {'A', always, handOverNothing<startDemo>},
    {'I', always, handOverNothing<goToFirstShow>},
    {key::kPageDown, always, [](KeyCode k) { scrollHelp(+1); drawHelp(sim.screenMode); return k; }},
    {key::kPageUp, always, [](KeyCode k) { scrollHelp(-1); drawHelp(sim.screenMode); return k; }},
    {key::kHome, always, [](KeyCode k) { scrollHelpToFirstLine(); drawHelp(sim.screenMode); return k; }},
    {key::kEnd, always, [](KeyCode k) { scrollHelpToLastLine(); drawHelp(sim.screenMode); return k; }},
    {key::kEsc, always, [](KeyCode) { return confirmExit(); }},
};

}  // namespace

KeyCode dispatchKey(KeyCode code) {
    for (const ChainRow& row : kChain)
        if (code == row.code && row.condition()) code = row.handler(code);
    return code;
}

std::vector<KeyCode> chainKeys() {
    std::vector<KeyCode> keys;
    for (const ChainRow& row : kChain) keys.push_back(row.code);
    return keys;
}

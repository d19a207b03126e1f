// Every row of the command chain: its code reaches its command when the
// row's condition holds, and does nothing when it does not.
#include <vector>

#include "app_fixture.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "space/commands.h"

namespace {

// Serves rows whose condition already holds after restartProgram, such as "W", and also rows that
// need it unmet there, such as "V T off".
void none() {}
// Calls the command directly instead of typing its key, so a row's setup does not depend on the
// chain under test, and the queue later holds the row's own codes alone.
void toShow3() { changeShow(Redraw::Screen, showsTo(Show::Grid)); }
// The show is changed first because the plane-wave command answers in the grid show and not in
// show 1, as the rows "n show 3" and "n show 1" check. The wave is off on arrival, so one toggle
// leaves it on.
void toShow3WithPlaneWave() {
    toShow3();
    togglePlaneWave();
}
// A toggle, which ends in "on" only because restartProgram leaves the third system off. Calling it
// twice in one prepare would undo it.
void thirdSystemOn() { toggleThirdSystem(); }
// Also a toggle, from the first group (setOffset 0) to the second (setOffset 12). In the row "3
// second group" the key '3' therefore picks wave 3 + 12 = 15.
void secondGroup() { toggleWaveGroup(); }
// Writes the remembered background straight into the state. From the same black value the 776 rows
// expect a black background and the 777 row a dark blue one, so the two codes cannot be swapped
// unnoticed.
void blackBefore() { sim.previousBackground = sim.colours.black; }
// With no system button down the acceleration goes to system 1. That gives it a velocity other
// than zero, so the rows for "i" and "Z" can tell a stop from no action, and "= T on" compares
// real motion instead of two zeros.
void s1Moving() { accelerateSelected(); }
// The button goes down before the acceleration, so system 1 is both moving and selected when 'Z'
// arrives. The row "Z none selected" uses the same motion without the button and expects it to
// last.
void s1MovingAndSelected() {
    toggleSystemButton(1);
    accelerateSelected();
}

// One independent trial: prepare sets the state, a copy of it is taken, the keys go in, and
// changed compares the copy with the live sim. A new row may not count on anything an earlier row
// left behind.
struct Row {
    const char* name;
    std::vector<KeyCode> keys;                 // the code, then what a command waits for
    // A plain function pointer, so a lambda used here cannot capture; it works on the global sim
    // instead.
    void (*prepare)();                         // the condition holds, or not
    // Receives the state as it was after prepare and reads the state after the keys from the
    // global sim. Rows that look for a fixed value leave the parameter unnamed.
    bool (*changed)(const SimState& before);   // what the command does
    // When false, changed still describes what the command would have done, and the test expects
    // it not to be so.
    bool reaches;                              // the row's command runs
};

// For a row that reaches its command, changed should be false before the keys, or the row proves
// nothing. Hence "o" first sets gridTime to 3 before looking for 0, and "&" first chooses
// component mode 0 before looking for 2. Conditional commands mostly come as a pair, such as "Q T
// on" and "Q T off", with the same key and check but opposite expectations.
const Row kRows[] = {
    {", plane", {','}, toShow3WithPlaneWave, [](const SimState&) { return sim.centralInPlane[0]; }, true},
    {", no plane", {','}, toShow3, [](const SimState&) { return sim.centralInPlane[0]; }, false},
    {"; plane", {';'}, toShow3WithPlaneWave, [](const SimState&) { return sim.centralInPlane[1]; }, true},
    {": plane", {':'}, [] { toShow3WithPlaneWave(); thirdSystemOn(); },
     [](const SimState&) { return sim.centralInPlane[2]; }, true},
    {": line show", {':'}, thirdSystemOn, [](const SimState&) { return sim.centralInPlane[2]; }, false},
    {"W", {'W'}, none, [](const SimState& b) { return sim.dly > b.dly; }, true},
    {"w", {'w'}, [] { increaseDelay(); }, [](const SimState& b) { return sim.dly < b.dly; }, true},
    {"D", {'D'}, none, [](const SimState& b) { return sim.timeStepSetting > b.timeStepSetting; }, true},
    {"d", {'d'}, none, [](const SimState& b) { return sim.timeStepSetting < b.timeStepSetting; }, true},
    // 776: dark blue, then c turns it black; 777 white, then c dark blue.
    {"776 black before", {key::kRestoreBlack}, blackBefore,
     [](const SimState&) { return sim.background == sim.colours.black; }, true},
    {"776 not black before", {key::kRestoreBlack}, [] { sim.previousBackground = sim.colours.white; },
     [](const SimState& b) { return sim.background != b.background; }, false},
    {"777 black before", {key::kRestoreAfterWideScreen}, blackBefore,
     [](const SimState&) { return sim.background == sim.colours.darkBlue; }, true},
    {"c", {'c'}, none, [](const SimState&) { return sim.background == sim.colours.black; }, true},
    {"C", {'C'}, none, [](const SimState& b) { return sim.drawColourB != b.drawColourB; }, true},
    {"g", {'g'}, none, [](const SimState&) { return sim.followOn; }, true},
    {"G", {'G'}, none, [](const SimState& b) { return sim.accelMode != b.accelMode; }, true},
    {"Up", {key::kUp}, none, [](const SimState&) { return sim.systems[1].line.velocity > 0; }, true},
    {"Down", {key::kDown}, none, [](const SimState&) { return sim.systems[1].line.velocity < 0; }, true},
    {"V T on", {'V'}, thirdSystemOn, [](const SimState&) { return sim.systems[2].line.velocity > 0; }, true},
    {"V T off", {'V'}, none, [](const SimState&) { return sim.systems[2].line.velocity != 0; }, false},
    {"v T on", {'v'}, thirdSystemOn, [](const SimState&) { return sim.systems[2].line.velocity < 0; }, true},
    {"v T off", {'v'}, none, [](const SimState&) { return sim.systems[2].line.velocity != 0; }, false},
    {"o", {'o'}, [] { sim.gridTime = 3; }, [](const SimState&) { return sim.gridTime == 0; }, true},
    {"p", {'p'}, none, [](const SimState&) { return sim.timeStep == 0; }, true},
    {"P", {'P'}, [] { freezeOrStep(); }, [](const SimState&) { return sim.timeStep != 0; }, true},
    {"i", {'i'}, s1Moving, [](const SimState&) { return sim.systems[1].line.velocity == 0; }, true},
    {"i T on", {'i'}, thirdSystemOn, [](const SimState&) { return !sim.thirdSystemOn; }, true},
    {"Right", {key::kRight}, none, [](const SimState&) { return sim.markOffset > 0; }, true},
    {"Left", {key::kLeft}, [] { sim.markOffset = 1; },
     [](const SimState& b) { return sim.markOffset < b.markOffset; }, true},
    {"0", {'0'}, none, [](const SimState&) { return sim.currentWave == 0; }, true},
    {"1", {'1'}, none, [](const SimState&) { return sim.currentWave == 1; }, true},
    {"2", {'2'}, none, [](const SimState&) { return sim.currentWave == 2; }, true},
    {"4", {'4'}, none, [](const SimState&) { return sim.currentWave == 4; }, true},
    {"5", {'5'}, none, [](const SimState&) { return sim.currentWave == 5; }, true},
    {"6", {'6'}, none, [](const SimState&) { return sim.currentWave == 6; }, true},
    {"7", {'7'}, none, [](const SimState&) { return sim.currentWave == 7; }, true},
    {"8", {'8'}, none, [](const SimState&) { return sim.currentWave == 8; }, true},
    {"9", {'9'}, none, [](const SimState&) { return sim.currentWave == 9; }, true},
    {"a", {'a'}, none, [](const SimState&) { return sim.currentWave == 10; }, true},
    {"b", {'b'}, none, [](const SimState&) { return sim.currentWave == 11; }, true},
    {"3 second group", {'3'}, [] { chooseWaveByKey('0'); secondGroup(); },
     [](const SimState&) { return sim.currentWave == 15; }, true},
    {">", {'>'}, none, [](const SimState&) { return sim.componentMode == 0; }, true},
    {"<", {'<'}, none, [](const SimState&) { return sim.componentMode == 1; }, true},
    {"&", {'&'}, [] { chooseComponents(0); }, [](const SimState&) { return sim.componentMode == 2; }, true},
    {"+", {'+'}, none, [](const SimState& b) { return sim.halfPeriods == b.halfPeriods + 1; }, true},
    {"-", {'-'}, [] { lengthenExtent(); }, [](const SimState& b) { return sim.halfPeriods == b.halfPeriods - 1; }, true},
    {"_", {'_'}, toShow3, [](const SimState&) { return sim.innerHalfPeriods == 1; }, true},
    {"!", {'!'}, [] { toShow3(); raiseInnerLimit(); }, [](const SimState&) { return sim.innerHalfPeriods == 0; }, true},
    {"r", {'r'}, none, [](const SimState& b) { return sim.scrollPx == b.scrollPx - 2; }, true},
    {"R", {'R'}, none, [](const SimState& b) { return sim.scrollPx == b.scrollPx + 2; }, true},
    {"m", {'m'}, none, [](const SimState& b) { return sim.systems[0].axisRow == b.systems[0].axisRow - 1; }, true},
    {"M", {'M'}, none, [](const SimState& b) { return sim.systems[0].axisRow == b.systems[0].axisRow + 1; }, true},
    {"s", {'s'}, none, [](const SimState&) { return !sim.systems[0].visible; }, true},
    {"S", {'S'}, none, [](const SimState&) { return !sim.systems[1].visible; }, true},
    {"F1", {key::kF1}, none, [](const SimState&) { return sim.screenMode == 0; }, true},
    {"F2", {key::kF2}, none, [](const SimState&) { return sim.screenMode == 1; }, true},
    {"F3", {key::kF3}, none, [](const SimState&) { return sim.screenMode == 2; }, true},
    {"F4", {key::kF4}, none, [](const SimState&) { return sim.screenMode == 3; }, true},
    {"F5 on F5: next show", {key::kF5}, none, [](const SimState&) { return sim.screenMode == 4 && sim.show == Show::LineCentral; }, true},
    {"F4 with T on: T again", {key::kF4}, thirdSystemOn,
     [](const SimState&) { return sim.screenMode == 3 && sim.thirdSystemOn; }, true},
    {"N second group", {'N'}, secondGroup, [](const SimState&) { return sim.setOffset == 0; }, true},
    {"N first group", {'N'}, none, [](const SimState&) { return sim.setOffset != 0; }, false},
    {"F", {'F'}, none, [](const SimState&) { return sim.setOffset == 12; }, true},
    {"B T on", {'B'}, thirdSystemOn, [](const SimState&) { return !sim.thirdSystemOn; }, true},
    {"B T off", {'B'}, none, [](const SimState&) { return sim.thirdSystemOn; }, false},
    {"T", {'T'}, none, [](const SimState&) { return sim.thirdSystemOn; }, true},
    {"= T on", {'='}, [] { thirdSystemOn(); s1Moving(); },
     [](const SimState&) { return sim.systems[2].line.velocity == sim.systems[1].line.velocity; }, true},
    {"= T off", {'='}, s1Moving, [](const SimState&) { return sim.systems[2].line.velocity != 0; }, false},
    {"H T on", {'H'}, thirdSystemOn, [](const SimState&) { return !sim.systems[2].visible; }, true},
    {"H T off", {'H'}, none, [](const SimState&) { return sim.buttonState[kButtonShowThird]; }, false},
    {"x", {'x'}, none, [](const SimState& b) { return sim.amplitudeX < b.amplitudeX; }, true},
    {"X", {'X'}, none, [](const SimState& b) { return sim.amplitudeX > b.amplitudeX; }, true},
    {"y", {'y'}, none, [](const SimState& b) { return sim.amplitudeY < b.amplitudeY; }, true},
    {"Y", {'Y'}, none, [](const SimState& b) { return sim.amplitudeY > b.amplitudeY; }, true},
    {"Z selected", {'Z'}, s1MovingAndSelected, [](const SimState&) { return sim.systems[1].line.velocity == 0; }, true},
    {"Z none selected", {'Z'}, s1Moving, [](const SimState&) { return sim.systems[1].line.velocity == 0; }, false},
    {"O", {'O'}, toShow3, [](const SimState&) { return sim.subshow == 1; }, true},
    {"n show 3", {'n'}, toShow3, [](const SimState&) { return sim.planeWaveOn; }, true},
    {"n show 1", {'n'}, none, [](const SimState&) { return sim.planeWaveOn; }, false},
    {"J show 3", {'J'}, [] { toShow3(); toggleSystemButton(1); },
     [](const SimState&) { return sim.systems[1].plane.accelAngleDeg == 1; }, true},
    {"J show 1", {'J'}, [] { toggleSystemButton(1); },
     [](const SimState&) { return sim.systems[1].plane.accelAngleDeg != 0; }, false},
    {"j show 3", {'j'}, [] { toShow3(); toggleSystemButton(1); },
     [](const SimState&) { return sim.systems[1].plane.accelAngleDeg == -1; }, true},
    {"E", {'E'}, none, [](const SimState&) { return sim.systemButton[0]; }, true},
    {"q", {'q'}, none, [](const SimState&) { return sim.systemButton[1]; }, true},
    {"Q T on", {'Q'}, thirdSystemOn, [](const SimState&) { return sim.systemButton[2]; }, true},
    {"Q T off", {'Q'}, none, [](const SimState&) { return sim.systemButton[2]; }, false},
    {"Esc, then y", {key::kEsc, 'y'}, none, [](const SimState&) { return sim.currentKey == key::kQuit; }, true},
};

}  // namespace

using ChainRows = AppTest;

TEST_F(ChainRows, EveryCodeReachesItsCommandUnderItsCondition) {
    for (const Row& row : kRows) {
        // Many setups are toggles, so each row needs the starting state again; without it a second
        // thirdSystemOn would switch the system off.
        restartProgram();
        row.prepare();
        // Copied after prepare, so that setup does not count as the command's effect. In the row
        // "w" the delay is raised first, and the key must bring it below that raised value, not
        // below the starting one.
        const SimState before = sim;
        // All codes are queued before the pass begins. The row "Esc, then y" needs this: the 'y'
        // must already be waiting when the command started by Esc asks for it.
        for (KeyCode key : row.keys) gfx::memory::injectKey(codeOf(key));
        runPasses(1);
        // Comparing with reaches tests both directions: a row marked false fails if its command
        // runs although the condition is not met. EXPECT lets the remaining rows run after a
        // failure, and the name tells which one it was.
        EXPECT_EQ(row.changed(before), row.reaches) << row.name;
    }
}

// The application frame: start-up, the main loop and its timing, the
// screens, the command chain and the commands of timing and exit.
#pragma once

#include <cstdint>
#include <vector>

#include "state/key_code.h"

// ---- start-up and main loop
int runProgram();        // start-up, then the main loop; the exit status
void startProgram();     // the start-up sequence alone, up to the loop
// Back to the state of a new process, before the start-up sequence: the
// screens' contexts released, every field at its start value, the elapsed
// clock running freely again.
void resetProgram();
int mainLoop();          // passes until the program ends; its exit status
bool runPass();          // one pass of the main loop; false when the program ends
void drawFrame();        // the frame of this pass, drawn and shown; never suspends the program

// ---- panel input
// The key of a left click on buttons first..last of the panel, by their
// click kinds and with auto-repeat; key::kNone for none.
KeyCode readPanel(int first, int last);
// The held button let go, as if released off itself: after a screen
// set-up, the exit prompt or the drawing tool, which take the mouse's events.
void releaseCapturedButton();
// A right click on a button that has a right-click key gives that key in
// place of the pass's key; elsewhere the pass's key stays.
KeyCode rightClickKey(KeyCode passKey);
// The command of a right click on the current wave's button (kMarkWave) or
// the current screen's button (kPreviousShow), run before the pass's key;
// key::kNone elsewhere.
KeyCode rightClickCommand();
// The right click's own command: the current wave marked with "*", or the
// mark taken off when the same version of the wave is marked already.
void markCurrentWave();

// ---- the command chain
// Runs a code through the chain of handlers; the code the last row hands
// on, key::kQuit when the program is to end.
KeyCode dispatchKey(KeyCode code);
// The codes of the chain's rows, in their order (one code may have rows
// with different conditions).
std::vector<KeyCode> chainKeys();

// ---- screens
void setupScreen(int mode);  // sim.screenMode must already be mode
void setupTextStyles();
void buildGreyRamp();        // greyPalette from the palette's free entries

// ---- screen and colour commands
// F1..F5: mode 0..4, or the next show on the current mode; true when S2
// took part on a wide screen and T is to switch it on again.
bool chooseScreenMode(int mode);
void setBackgroundOfFollowingStyles(int colour);   // the six styles that keep the animation background
void nextBackground();                   // c
void switchSecondColour();               // C
void restoreBlackBackground();           // 776
void restoreBackgroundAfterWideScreen(); // 777

// ---- clocks
int64_t elapsedMicros();     // steady wall clock since start, ms resolution, in µs
void holdElapsedClock(int64_t micros);   // tests: the elapsed clock reads this until released
void releaseElapsedClock();

// ---- pictures and clips
void savePicture();      // F12: the screen as a PNG
void toggleClip();       // Shift+F12: start or end the clip of the animation area
// Each drawn frame: the clip's frame, its end after 60 s, another show or
// another screen mode, and the message's end.
void watchCapture();
void finishCapture();    // the clip being recorded, if any, ended and kept: at the program's end

// ---- the commands of timing and exit
void increaseDelay();        // W
void decreaseDelay();        // w
void increaseTimeStep();     // D
void decreaseTimeStep();     // d
void freezeOrStep();         // p
void animate();              // P
KeyCode confirmExit();       // Esc: key::kQuit when the user confirms, else no command

// The button panel and its value readouts.
#pragma once

#include <string>

#include "gfx/gfx.h"
#include "panel/panel_layout.h"

// ---- buttons

// The highest button of first..last whose interior holds the mouse of
// sim.lastEvent (the frame itself does not count), -1 for none.
int buttonAt(int first, int last);

// Redraws ordinary button i (index >= 12), whose top-left corner is at
// (absX, absY), in the colours of its state.
void drawButton(int i, int absX, int absY);

// The screen set-up draws the panel laid out by layoutPanel on the cleared
// screen, before placeReadoutsAfterLabels.
void drawPanel(int mode);

// ---- wave buttons

// Redraws wave button i (0..11) showing wave `wave`, in the colours of its
// state, at the common scale thumbScale.
void drawWaveButton(int wave, int i);

// Redraws waves firstWave..lastWave, released, on the buttons from
// firstButton on, at the common scale thumbScale.
void drawWaveButtons(int firstWave, int lastWave, int firstButton, bool withLabels);

// ---- readouts: drawn over their previous value; nothing on the small screen

// dt: "%.4f" without a leading 0, 5 characters.
std::string timeStepReadoutText(double timeStepSetting);
// dly: "%d     " of dly / dlyStep, 4 characters.
std::string delayReadoutText(int dly, int dlyStep);
// v and b, "%.6f" cut to 6 characters: -0.123456 shows -0.123, 0.5 0.5000.
std::string velocityReadoutText(double value);
// The red unit or red cross: "r=%.3f", "x=%.3f", "y=%.3f" for modes 0, 1,
// 2, "r hide " for any other; 7 characters.
std::string positionReadoutText(int crossReadoutMode, double markOffset, double crossX, double crossY);

void drawTimeStepReadout();
void drawDelayReadout();
// The same on every screen, the small one too: the scripts show their delay there.
void drawDelayReadoutOnEveryScreen();
// v and b of the displayed system (S0 when S0 alone is selected, else S1).
void drawVelocityReadout();
// Its "c=" line: c and the displayed system's name in its colour.
void drawSpeedReadout();
// v, b and the "c=" line of S2, in the S2 group (the last on the wide screens only).
void drawThirdVelocityReadout();
void drawThirdSpeedReadout();
// The red unit or red cross position, after the "o" of group 13.
void drawPositionReadout();
// The extent, after the "np=" of group 15: "%d    " of the outer count, or
// with inner counts "%d-%d   " of outer and inner; 5 characters.
std::string extentReadoutText(int outer, int inner, bool withInner);
// halfPeriods in shows 1-2 and with the plane wave; else the node counts of
// the analytic central waves, or the half-periods of the spherical wave.
void drawExtentReadout();

// "S2 is inactivated" in the S2 group's place, on the wide screens.
void drawThirdSystemInactive();

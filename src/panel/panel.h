// The button panel and its value readouts.
#pragma once

#include <string>

// Buttons named by the commands that highlight them.
constexpr int kButtonFreeze = 31;       // p
constexpr int kButtonAnimate = 32;      // P
constexpr int kButtonFirstScreen = 35;  // F1; F1..F5 are 35..39

// Flips the highlight of button i: the one way a highlight changes.
void toggleButton(int i);

// The readouts of dt and of the extra delay, in their formats and widths.
std::string timeStepReadoutText(double timeStepSetting);   // "%.4f" without a leading 0, 5 characters
std::string delayReadoutText(int dly, int dlyStep);        // "%d     ", 4 characters
void drawTimeStepReadout();
void drawDelayReadout();

// v and b, "%.6f" cut to 6 characters: -0.123456 shows -0.123, 0.5 0.5000.
std::string velocityReadoutText(double value);
// v and b of the displayed system (S0 when S0 alone is selected, else S1),
// and of S2; nothing on the small screen.
void showVelocity();
void showThirdVelocity();

// The counts that size the program's tables.
#pragma once

constexpr int kWaveCount = 24;     // the waves: two groups of twelve on the wave buttons
constexpr int kZeroProfile = 24;   // the profile table's entry of no displacement
constexpr int kShowCount = 7;      // shows 1-7 (state/shows.h)
constexpr int kScreenModeCount = 5;
constexpr int kHelpLineCount = 255;   // lines of the help text

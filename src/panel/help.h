// The help area below the panel on the screens 640x480-1, 1024x768 and
// 800x600: the program's manual, scrolled one line at a time, under a red
// banner while the automatic show runs.
#pragma once

#include <string>

#include "state/counts.h"

// The help lines (UTF-8), followed by a null end marker.
extern const char* const kHelpText[kHelpLineCount + 1];

// Redraws the whole help area of screen mode `mode` from helpTopLine on;
// nothing on the two screens without a help area.
void drawHelp(int mode);

// The narration of a lesson as shown, UTF-8: its text, and while the
// lesson waits for the space bar, the hint to press it.
std::string narrationShown();
// The window's title: the screen mode's, or on the screens without a help
// area the narration, when there is one.
std::string windowTitleOf(int mode);

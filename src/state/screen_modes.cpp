/*
 * Looks up a screen mode's fixed layout, using the mode itself as the row index.
 */
#include "state/screen_modes.h"

#include "state/counts.h"

namespace {

// Row order matters: isWideScreen counts on 1024x768 and 800x600 being rows 3 and 4.
const ScreenModeInfo kScreenModes[kScreenModeCount] = {
    {320, 200, 165, 35, 5, 1.5, "KALVOREN 11.7.2b ZEB 320x200"},
    {640, 480, 335, 89, 42, 2.0, "KALVOREN 11.7.2b ZEB 640x480-0"},
    {640, 480, 288, 89, 42, 2.0, "KALVOREN 11.7.2b ZEB 640x480-1"},
    {1024, 768, 392, 100, 50, 3.0, "KALVOREN 11.7.2b ZEB 1024x768"},
    {800, 600, 392, 89, 42, 3.0, "KALVOREN 11.7.2b ZEB 800x600"},
};

}  // namespace

// Precondition: mode is 0 to 4.
const ScreenModeInfo& screenModeInfo(int mode) { return kScreenModes[mode]; }

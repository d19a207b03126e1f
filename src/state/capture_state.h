// Fields of the pictures taken of the screen (F12) and the clip being
// recorded of the animation (Shift+F12), and of the line that says what
// became of them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "gfx/pictures.h"
#include "state/shows.h"

struct CaptureState {
    // ---- the message: where the last picture or clip went, or why it could not be written
    // written by: the app's picture commands and the main loop
    std::string captureMessage;               // UTF-8, "" when none is shown
    int64_t captureMessageUntilMicros = 0;    // elapsed clock when it goes, µs

    // ---- the clip
    // written by: the app's picture commands and the main loop
    gfx::Clip* clip = nullptr;          // the clip being recorded, nullptr when none
    std::string clipFolder;             // where its file is written
    std::string clipTempPath;           // its file until it is whole and named
    std::time_t clipStartSeconds = 0;   // calendar clock at the start: the file's name
    int64_t clipStartMicros = 0;        // elapsed clock at the start, µs
    int64_t lastFrameMicros = -1;       // elapsed clock at the previous drawn frame, µs; -1 none yet
    bool frameSkipped = false;          // above 50 frames a second every second frame is left out
    Show clipShow = Show::String;       // leaving this show ends the clip
    int clipScreenMode = 0;             // and so does a change of screen mode
    int clipSeconds = 0;                // whole seconds recorded, shown after "REC"
};

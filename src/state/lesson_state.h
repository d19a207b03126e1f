// Fields of a teacher's lesson: its steps, where it stands, the narration
// it shows, and the file a recording is written to.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "state/key_code.h"

// One line of a lesson file.  Key: `key` issued `count` times on
// consecutive passes, then a wait of `waitSeconds`.  Say: the narration
// from then on.  Pause: the lesson waits for the space bar.
enum class LessonStepKind { Key, Say, Pause };

struct LessonStep {
    LessonStepKind kind = LessonStepKind::Key;
    KeyCode key = key::kNone;
    int count = 1;
    double waitSeconds = 0;
    std::string text;   // Say: UTF-8, each character one of code page 437
};

struct LessonState {
    // ---- playing
    // written by: the lesson player of the app
    std::vector<LessonStep> lessonSteps;
    bool lessonRunning = false;      // steps remain to be played
    bool lessonPaused = false;       // at a pause step, or paused by the space bar
    bool lessonStepDue = false;      // the next step may be issued
    int lessonIndex = 0;             // next step
    int lessonRepeat = 0;            // times the current step's key has been issued
    int64_t lessonStepStart = 0;     // elapsed clock when the last step finished, µs
    double lessonWait = 0;           // wait of the last finished step, seconds
    std::string narration;           // UTF-8; empty: none shown

    // ---- recording
    // written by: the lesson recorder of the app
    std::FILE* recordFile = nullptr;   // the lesson being written, or none
    long recordLineStart = 0;          // file offset of the last step's line, bytes
    KeyCode recordKey = key::kNone;    // the last step's key, kNone before the first
    int recordCount = 0;               // its count so far
    int64_t recordKeyTime = 0;         // elapsed clock at its last key, µs
};

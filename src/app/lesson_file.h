// A lesson file: plain UTF-8 text, one step a line, read whole and checked
// before anything is played.
//   KEY [xCOUNT] [/WAIT]   a key as typed (K, +, *), by name (Up, F1, Esc,
//                          Space ...) or by code (code 776); COUNT 1-10000
//                          times, one a pass, then WAIT seconds (0-3600)
//   say TEXT               the narration from then on
//   pause                  wait for the space bar
//   # ...                  a comment; blank lines are passed over
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/lesson_state.h"

constexpr int kLessonMaxCount = 10000;          // presses of one step
constexpr double kLessonMaxWaitSeconds = 3600;
constexpr int kLessonMaxLineLength = 1000;      // characters
constexpr int kLessonMaxSteps = 100000;

// The steps, or the first error as "FILE:LINE:COLUMN: message" with an
// empty list of steps.
struct LessonReading {
    std::vector<LessonStep> steps;
    std::string error;   // empty: the whole text was read
};

// `fileName` is only the error's place, as the user gave it.
LessonReading readLesson(std::string_view text, const std::string& fileName);

// The line of a key step as readLesson reads it back: "Up x51 /2.5";
// the count left out when 1, the wait when 0.
std::string keyStepLine(KeyCode key, int count, double waitSeconds);

// A teacher's lesson, played step by step on the automatic show's
// machinery, and the recorder that writes one from what the user does.
// Both begin after the start-up with the standard set-up, so that every
// lesson starts in the same state.
#pragma once

#include <cstdio>
#include <vector>

#include "state/key_code.h"
#include "state/lesson_state.h"

// ---- playing
void beginLesson(std::vector<LessonStep> steps);
// Each pass while the lesson runs, before the idle test: the lesson ends
// when the automatic show starts (A); with no key, a finished wait makes
// the next step due.
void watchLesson();
// The due step's key; key::kNone for a narration or a pause, and after the
// last step, which ends the lesson under its closing narration.
KeyCode stepLesson();
// Between the repetitions of a step: as fast as the passes run.
bool lessonRepeating();
// The space bar during the lesson: it goes on from a pause, else pauses.
void pauseOrGoOnLesson();

// ---- recording
// `file` is open for writing and empty; each key is written as it comes.
void beginRecording(std::FILE* file);
// A key of the user's (typed, a button clicked, a right click's code) as a
// step: the same key again within 0.05 s adds to the last step's count,
// another key first gives the last step its wait.  Esc, whose prompt would
// stop a played lesson, is not written.
void recordKey(KeyCode key);

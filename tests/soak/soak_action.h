// One step of a random-input soak: what the simulated user does, written
// as one line of text that reads back into the same step, so that a
// failing list can be cut down line by line and run again.
#pragma once

#include <string>
#include <vector>

enum class ActionKind {
    Key,         // one key press
    Burst,       // `count` presses of one key, one pass each
    Flood,       // `count` keys and motions queued at once, then passes until the queue is empty
    Idle,        // `count` passes with nothing queued
    Click,       // left press and release on `button`, at place `spot`
    RightClick,  // right press and release on `button`
    Hold,        // left press on `button`, `count` passes held, key `code` pressed meanwhile
                 // (0 none), release over `target`; with Esc, the release and the
                 // answer are queued behind it for the prompt
    Drag,        // left press on `button`, motions to `target`, release there
    Close,       // the window's close button
    EscAnswer,   // Esc, then the key `code` answers the prompt
};

struct SoakAction {
    ActionKind kind = ActionKind::Idle;
    int code = 0;        // key code, 0 none
    int button = 0;      // panel button 0..94
    int target = 0;      // button of a release or a drag's end
    int spot = 0;        // where on a button: 0 centre, 1 on its frame, 2 inner corner, 3 just outside
    int count = 1;       // presses, events or passes
    int paceMicros = 2000;   // virtual elapsed time of each pass of this step, µs
    int answer = 'n';    // the key queued after any mouse step that may raise the exit prompt
};

// One line: kind and fields, then a comment naming the key.
std::string describeAction(const SoakAction& action);
// The line read back; false when it is not a step (blank, comment, garbage).
bool parseAction(const std::string& line, SoakAction& action);
// The whole list, one step a line, numbered in comments.
std::string describeActions(const std::vector<SoakAction>& actions, size_t count);
// Every step line of the text, in order.
std::vector<SoakAction> parseActions(const std::string& text);

// The one queue of mouse and keyboard events, filled by a driver (the
// window thread, or a test through the memory driver) and polled by the
// program thread.  Everything here is guarded by one lock.
#pragma once

#include "gfx.h"

namespace gfx::detail {

// What the layer draws as the mouse cursor, read by the window thread.
struct CursorView {
    bool shown;
    int x, y;
    Colour fill, outline;
};

// Empties the queue and forgets any close request and ask.
void queueReset();
// Adds an event at the current time; its position is confined to the mouse
// limits, and a motion that follows an unread motion with the same buttons
// held replaces it.
void queuePush(int flags, int x, int y, int buttons, int key, int keyStatus);
bool queuePop(Event& event);
int queueLength();                    // events waiting
void queueCurrent(Event& event);      // position and buttons now, no flags
void queueSetCapacity(int capacity);  // 1..kMaxQueuedEvents
void queueSetLimits(int x1, int y1, int x2, int y2);
void queueSetPosition(int x, int y);  // confined to the limits; no event
void queueSetCursor(bool shown);
void queueSetCursorColours(Colour fill, Colour outline);
CursorView queueCursor();
bool queueCursorShown();

// The close protocol: a request that comes before the program first asks is
// fatal; afterwards it is only recorded.  Returns true when the request is
// recorded, false when the caller must end the process.
bool queueRecordCloseRequest();
int queueAskClose();

}  // namespace gfx::detail

/*
 * Keeps input events in a fixed ring, alongside the latest pointer state, cursor look and
 * close-request flags. Pushes update the pointer state and append at the tail; pops take from the
 * head, so events leave in arrival order. Each function declared in the header takes the one lock
 * for its whole body, while the helpers in the unnamed namespace rely on their caller holding it.
 */
#include "event_queue.h"

#include <algorithm>
#include <chrono>
#include <mutex>

namespace gfx::detail {
namespace {

struct Queue {
    std::mutex lock;
    Event ring[kMaxQueuedEvents];
    int head = 0;      // index of the oldest event
    int count = 0;
    // Limits how many events may wait; the ring's indices still wrap at kMaxQueuedEvents, so
    // changing this moves no stored event.
    int capacity = kMaxQueuedEvents;
    int x = 0, y = 0, buttons = 0, keyStatus = 0;   // the pointer now
    int limitX1 = 0, limitY1 = 0, limitX2 = 1 << 20, limitY2 = 1 << 20;
    long long lastEventMs = 0;
    bool cursorShown = false;
    Colour cursorFill = 0, cursorOutline = 0;
    bool closeAsked = false;       // the program has polled for close requests
    bool closeRequested = false;
};

Queue queue;

// The steady clock never runs backwards, so the difference between two readings is never negative.
long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Position i counts from the oldest event: with head 250, slot(10) is ring[260 % 256], entry 4.
// Passing count gives the free entry after the tail, provided the ring is not full.
Event& slot(int i) { return queue.ring[(queue.head + i) % kMaxQueuedEvents]; }

void confine(int& x, int& y) {
    x = std::clamp(x, queue.limitX1, queue.limitX2);
    y = std::clamp(y, queue.limitY1, queue.limitY2);
}

}  // namespace

void queueReset() {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.head = 0;
    queue.count = 0;
    // The first event after a reset measures its elapsed time from here.
    queue.lastEventMs = nowMs();
    queue.closeAsked = false;
    queue.closeRequested = false;
}

void queuePush(int flags, int x, int y, int buttons, int key, int keyStatus) {
    std::lock_guard<std::mutex> guard(queue.lock);
    confine(x, y);
    queue.x = x;
    queue.y = y;
    queue.buttons = buttons;
    queue.keyStatus = keyStatus;
    const long long now = nowMs();
    // The program takes one event a pass: a motion waiting at the tail with
    // the same buttons held only moves on, so that a moving mouse never
    // queues up ahead of a click or a key.
    if (flags == kMotion && queue.count > 0) {
        Event& last = slot(queue.count - 1);
        if (last.flags == kMotion && last.buttons == buttons) {
            last.x = x;
            last.y = y;
            // Leaving lastEventMs alone keeps the merged motion's own elapsed time, and the next
            // event counts from when that motion was first queued.
            return;
        }
    }
    if (queue.count == queue.capacity) {   // full: the oldest event goes
        queue.head = (queue.head + 1) % kMaxQueuedEvents;
        --queue.count;
    }
    slot(queue.count) = Event{flags, x, y, buttons, key, keyStatus, now - queue.lastEventMs};
    ++queue.count;
    queue.lastEventMs = now;
}

bool queuePop(Event& event) {
    std::lock_guard<std::mutex> guard(queue.lock);
    // On an empty queue the caller's event is left untouched.
    if (queue.count == 0) return false;
    event = slot(0);
    queue.head = (queue.head + 1) % kMaxQueuedEvents;
    --queue.count;
    return true;
}

int queueLength() {
    std::lock_guard<std::mutex> guard(queue.lock);
    return queue.count;
}

void queueCurrent(Event& event) {
    std::lock_guard<std::mutex> guard(queue.lock);
    event = Event{0, queue.x, queue.y, queue.buttons, 0, queue.keyStatus, 0};
}

void queueSetCapacity(int capacity) {
    std::lock_guard<std::mutex> guard(queue.lock);
    // The minimum of 1 matters to queuePush: at capacity 0 an empty queue would count as full and
    // its count would drop to -1.
    queue.capacity = std::clamp(capacity, 1, kMaxQueuedEvents);
    while (queue.count > queue.capacity) {
        queue.head = (queue.head + 1) % kMaxQueuedEvents;
        --queue.count;
    }
}

void queueSetLimits(int x1, int y1, int x2, int y2) {
    std::lock_guard<std::mutex> guard(queue.lock);
    // std::clamp needs its low bound no greater than its high one, so corners given in either
    // order are sorted here.
    queue.limitX1 = std::min(x1, x2);
    queue.limitY1 = std::min(y1, y2);
    queue.limitX2 = std::max(x1, x2);
    queue.limitY2 = std::max(y1, y2);
    // Only the current pointer is pulled inside the new limits; events already queued keep their
    // positions.
    confine(queue.x, queue.y);
}

void queueSetPosition(int x, int y) {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.x = x;
    queue.y = y;
    confine(queue.x, queue.y);
}

void queueSetCursor(bool shown) {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.cursorShown = shown;
}

void queueSetCursorColours(Colour fill, Colour outline) {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.cursorFill = fill;
    queue.cursorOutline = outline;
}

CursorView queueCursor() {
    std::lock_guard<std::mutex> guard(queue.lock);
    return CursorView{queue.cursorShown, queue.x, queue.y, queue.cursorFill, queue.cursorOutline};
}

bool queueCursorShown() {
    std::lock_guard<std::mutex> guard(queue.lock);
    return queue.cursorShown;
}

bool queueRecordCloseRequest() {
    std::lock_guard<std::mutex> guard(queue.lock);
    if (!queue.closeAsked) return false;
    queue.closeRequested = true;
    return true;
}

int queueAskClose() {
    std::lock_guard<std::mutex> guard(queue.lock);
    queue.closeAsked = true;
    // Asking does not clear the request, so later calls keep returning 27 until queueReset.
    return queue.closeRequested ? 27 : 0;
}

}  // namespace gfx::detail

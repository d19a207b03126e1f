// The calendar clock of the automatic show's waits, in whole seconds.
#include "app/automatic_show.h"

namespace {

bool calendarHeld = false;   // tests drive the calendar clock by hand
std::time_t heldSeconds = 0;

}  // namespace

std::time_t calendarSeconds() { return calendarHeld ? heldSeconds : std::time(nullptr); }

void holdCalendarClock(std::time_t seconds) {
    calendarHeld = true;
    heldSeconds = seconds;
}

void releaseCalendarClock() { calendarHeld = false; }

// The clock keys.
#pragma once

void placeOrTurnClock();         // k
void stepClockSet();             // K
void axesOrUnitOrigin();        // z
void toggleClockTimes();         // h
void toggleClockCoords();        // u

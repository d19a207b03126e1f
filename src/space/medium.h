// The medium the waves live in: non-dispersive, every profile travelling at
// c, or dispersive, every wave a cosine (and sine) of wave number k whose
// angular frequency follows omega² = c²(k² + D).
#pragma once

#include "state/sim_state.h"

// The smallest k the wave may have, targetWaveNumber, for the show and
// medium in force, and k raised to it (keeping k·k·A); in the dispersive
// medium k never stays below sqrt(-D), where omega² would be negative.
// profilePhase is pi/4 where k sits on that floor, else 0.
void applyWaveNumberFloor();

// D moved by `step` within [-10, 10]; a result closer to 0 than half a
// step becomes exactly 0.
void stepDispersion(double step);

// The frequency of the wave at rest the medium's texts show, 1/time.
double restFrequency();

// The 35 dispersive configurations get the smallest wave number of a rest
// frequency of 0.5, 1, 1.5, ... for the c and D in force, keeping k·k·A.
void resetDispersiveConfigurations();

/*
 * Defines the program's single state record and its read-only access.
 */
#include "state/state.h"

SimState sim;

// Callers may bind this before sim is constructed; reading must wait.
const SimState& viewedState() { return sim; }

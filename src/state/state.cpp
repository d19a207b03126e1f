/*
 * Gives sim its storage, filled from the joined records' default member initialisers.
 */
#include "state/state.h"

SimState sim;

// KALVOREN: a standing wave put at speed by the Lorentz change of variables.
#include "app/app.h"

int main() { return runProgram(); }

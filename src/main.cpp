// KALVOREN: a standing wave put at speed by the Lorentz change of variables.
#include "app/command_line.h"

int main(int argc, char* argv[]) { return runCommandLine(argc, argv); }

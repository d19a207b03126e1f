// The command line: --help, --version, and a lesson to play or record.
#pragma once

#include <string>
#include <vector>

// What the arguments ask for.
enum class CommandLineRequest { Run, Help, Version, Refuse };

struct CommandLineChoice {
    CommandLineRequest request = CommandLineRequest::Run;
    std::string refusal;      // Refuse: the one-line error, without its newline
    std::string lessonPath;   // Run: the lesson file to play (--lesson), as given
    std::string recordPath;   // Run: the lesson file to write (--record), as given
    bool force = false;       // --force: the record file may be written over
};

// The status of a command line that is refused, as usual for a wrong usage;
// also of a lesson file that cannot be read or played, or recorded to.
constexpr int kUsageErrorStatus = 2;

// The arguments after the program's name.  An unknown option or any other
// argument is refused, the first one named; otherwise --help is taken
// before --version.  --lesson and --record take the next argument as their
// file; one of them only, once; --force only with --record.
CommandLineChoice parseCommandLine(const std::vector<std::string>& arguments);

std::string helpText();     // usage, the environment and where the keys are explained
std::string versionText();  // the program's name and version, one line

// Prints the help, the version or the refusal, or runs the program; the
// exit status.
int runCommandLine(int argc, char* argv[]);

// The command line: the help and version texts and the one-line refusal.
#include "app/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/app.h"
#include "app/lesson_file.h"
#include "app/lessons.h"
#include "state/translation.h"

namespace {

// Turns the process arguments into a single request and carries it out. The language is chosen
// first, because refusals and help are built through tr; parsing then fills a CommandLineChoice
// without opening a file or printing. Help, version and refusal end at once with a status, while a
// run goes on as a lesson, a recording or the plain program. Both lesson paths open their file
// before startProgram, so a bad path or a faulty lesson ends with a message on stderr and
// kUsageErrorStatus before the program starts.
const std::string kHelpHint = " (kalvoren --help lists the options)";

std::string refusalOf(const std::string& argument) {
    // Only the first character decides the wording: "-" alone counts as an unknown option, an
    // empty argument as an unexpected one.
    const char* const format = argument.starts_with("-") ? tr("kalvoren: unknown option '%s' (kalvoren --help lists the options)")
                                                         : tr("kalvoren: unexpected argument '%s' (kalvoren --help lists the options)");
    // With no buffer and size 0, snprintf writes nothing and returns the length the text needs,
    // its terminator not counted.
    std::string text(std::snprintf(nullptr, 0, format, argument.c_str()), '\0');
    // The size includes the string's own terminating null, which snprintf overwrites with another;
    // with size() alone the last character would be cut off.
    std::snprintf(text.data(), text.size() + 1, format, argument.c_str());
    return text;
}

CommandLineChoice refused(const std::string& refusal) { return {CommandLineRequest::Refuse, refusal, "", "", false}; }

}  // namespace

// Errors win over requests: the loop returns at the first bad argument, so "--help --bogus" is
// refused although help was seen first.
CommandLineChoice parseCommandLine(const std::vector<std::string>& arguments) {
    bool help = false, version = false;
    CommandLineChoice choice;
    std::string lessonOption;   // the first of --lesson and --record given
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--force") {
            choice.force = true;
        } else if (argument == "--lesson" || argument == "--record") {
            // Holds for the same option twice as well as for --lesson with --record, so at most
            // one of the two paths is ever set.
            if (!lessonOption.empty())
                return refused("kalvoren: '" + argument + "' after '" + lessonOption + "': one lesson at a time" + kHelpHint);
            // Guards the arguments[++i] below. The next argument is taken as the file whatever it
            // looks like: "--record --force" records to a file named "--force" and sets no force.
            if (i + 1 == arguments.size()) return refused("kalvoren: option '" + argument + "' needs a file" + kHelpHint);
            lessonOption = argument;
            (argument == "--lesson" ? choice.lessonPath : choice.recordPath) = arguments[++i];
        } else {
            return refused(refusalOf(argument));
        }
    }
    // Tested after the loop so that --force may stand before or after --record; it also comes
    // before help, so "--force --help" is refused.
    if (choice.force && lessonOption != "--record") return refused("kalvoren: '--force' goes with '--record'" + kHelpHint);
    // A fresh choice drops any path already read: "--lesson x --help" prints the help and never
    // opens x. Help goes ahead of version when both are given.
    if (help) return {CommandLineRequest::Help, "", "", "", false};
    if (version) return {CommandLineRequest::Version, "", "", "", false};
    // The request is not set on this path; it stays as CommandLineChoice initialises it.
    return choice;
}

std::string helpText() {
    return tr("Usage: kalvoren [--help | --version | --lesson FILE | --record FILE [--force]]\n"
           "Waves and special relativity, animated: a standing wave put at speed by the\n"
           "Lorentz change of variables is still a wave, and its still points travel\n"
           "like a particle.  One window; its texts are in French, or in English when\n"
           "KALVOREN_LANG or the locale asks for it.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and end\n"
           "  --version      print the program's name and version and end\n"
           "  --lesson FILE  play the lesson FILE: the standard state, then its keys,\n"
           "                 narration and pauses (space goes on); a wrong line is\n"
           "                 named as FILE:LINE:COLUMN and nothing is played\n"
           "  --record FILE  write a lesson to FILE from the keys typed and the buttons\n"
           "                 clicked, from the standard state on\n"
           "  --force        with --record: write over an existing FILE\n"
           "\n"
           "Environment:\n"
           "  KALVOREN_LANG  the language of the texts, fr or en, ahead of the locale's:\n"
           "                 unset, the first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that\n"
           "                 is set, French where it names no catalogue (C, POSIX)\n"
           "  GRX20DRV       the graphics driver: unset, a window on the display;\n"
           "                 \"memory\", a headless screen in memory (tests, benchmarks)\n"
           "  GRX20SCALE     a whole factor from 1 to 8 by which the window shows the\n"
           "                 picture, each pixel a square block (default 1); auto,\n"
           "                 the largest that fits the display\n"
           "  GRX20PACE      0: the animation as fast as the machine goes, not one\n"
           "                 frame a display interval\n"
           "  DISPLAY        the X display the window opens on\n"
           "  WAYLAND_DISPLAY, XDG_RUNTIME_DIR\n"
           "                 the Wayland display, when there is no X display\n"
           "  SDL_VIDEODRIVER\n"
           "                 the window system for SDL to use in place of its own\n"
           "                 choice: x11, wayland, KMSDRM\n"
           "  XDG_PICTURES_DIR\n"
           "                 the folder of F12's pictures and Shift+F12's clips;\n"
           "                 unset, ~/Pictures under HOME when it exists, else the\n"
           "                 current folder\n"
           "\n"
           "Keys: every button of the panel is labelled with its key, and a click runs\n"
           "the same command.  The window's help area explains them (PgUp and\n"
           "PgDn scroll it); the manual page lists them all: man kalvoren.\n"
           "The space bar stops the automatic show; Esc, then y, ends the program.\n");
}

std::string versionText() { return std::string("kalvoren ") + KALVOREN_VERSION; }

namespace {

// The whole file, or false with the reason in `reason`.
bool readWholeFile(const std::string& path, std::string& text, std::string& reason) {
    // Binary mode keeps the bytes as they are in the file, with no line-end conversion.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        reason = std::strerror(errno);
        return false;
    }
    char block[65536];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    // fread gives 0 both at the end of the file and on an error, and only ferror tells them apart.
    // An empty file is therefore a success with empty text; a directory, which Linux lets fopen
    // open for reading, fails here.
    const bool failed = std::ferror(file) != 0;
    // Read before fclose, which may change errno.
    if (failed) reason = std::strerror(errno);
    std::fclose(file);
    return !failed;
}

// The whole lesson is read and checked before the window opens.
int playLessonFile(const std::string& path) {
    std::string text, reason;
    if (!readWholeFile(path, text, reason)) {
        std::fprintf(stderr, "kalvoren: cannot read the lesson '%s': %s\n", path.c_str(), reason.c_str());
        return kUsageErrorStatus;
    }
    // The path goes along with the text so that an error can name the file it is in.
    LessonReading reading = readLesson(text, path);
    if (!reading.error.empty()) {
        std::fprintf(stderr, "%s\n", reading.error.c_str());
        return kUsageErrorStatus;
    }
    startProgram();
    // The steps are moved out, so reading.steps is not to be used after this.
    beginLesson(std::move(reading.steps));
    return mainLoop();
}

// "wx" creates the file or fails if it exists, in one step: nothing that
// appears in between is written over.
int recordLessonFile(const std::string& path, bool force) {
    // With force, "w" empties an existing file at this moment, before anything has been recorded.
    std::FILE* file = std::fopen(path.c_str(), force ? "w" : "wx");
    if (file == nullptr) {
        // Kept before fprintf runs, since a library call may change errno; only an existing file
        // earns the hint about --force.
        const bool exists = errno == EEXIST;
        std::fprintf(stderr, "kalvoren: cannot record to '%s': %s%s\n", path.c_str(), std::strerror(errno),
                     exists ? " (--force writes over it)" : "");
        return kUsageErrorStatus;
    }
    startProgram();
    // The recording borrows the file for the length of mainLoop; this function keeps ownership and
    // closes it afterwards.
    beginRecording(file);
    const int status = mainLoop();
    std::fclose(file);
    return status;
}

}  // namespace

int runCommandLine(int argc, char* argv[]) {
    useLanguage(chosenLanguage(languageSettingsOfEnvironment()));
    // The test keeps the range valid when argc is 0, where argv + 1 would lie past argv + argc.
    const std::vector<std::string> arguments = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                                        : std::vector<std::string>{};
    const CommandLineChoice choice = parseCommandLine(arguments);
    switch (choice.request) {
    case CommandLineRequest::Help:
        // The help text carries its own last newline and fputs adds none; the version text has
        // none, hence the "\n" in its format.
        std::fputs(helpText().c_str(), stdout);
        return 0;
    case CommandLineRequest::Version:
        std::printf("%s\n", versionText().c_str());
        return 0;
    case CommandLineRequest::Refuse:
        std::fprintf(stderr, "%s\n", choice.refusal.c_str());
        return kUsageErrorStatus;
    case CommandLineRequest::Run:
        break;
    }
    // The order of these two tests does not matter, as parsing never leaves both paths set.
    if (!choice.lessonPath.empty()) return playLessonFile(choice.lessonPath);
    if (!choice.recordPath.empty()) return recordLessonFile(choice.recordPath, choice.force);
    return runProgram();
}

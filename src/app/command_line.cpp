// The command line: the help and version texts and the one-line refusal.
#include "app/command_line.h"

#include <cstdio>

#include "app/app.h"
#include "state/translation.h"

namespace {

std::string refusalOf(const std::string& argument) {
    const char* const format = argument.starts_with("-") ? tr("kalvoren: unknown option '%s' (kalvoren --help lists the options)")
                                                         : tr("kalvoren: unexpected argument '%s' (kalvoren --help lists the options)");
    std::string text(std::snprintf(nullptr, 0, format, argument.c_str()), '\0');
    std::snprintf(text.data(), text.size() + 1, format, argument.c_str());
    return text;
}

}  // namespace

CommandLineChoice parseCommandLine(const std::vector<std::string>& arguments) {
    bool help = false, version = false;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") help = true;
        else if (argument == "--version") version = true;
        else return {CommandLineRequest::Refuse, refusalOf(argument)};
    }
    if (help) return {CommandLineRequest::Help, ""};
    if (version) return {CommandLineRequest::Version, ""};
    return {CommandLineRequest::Run, ""};
}

std::string helpText() {
    return tr("Usage: kalvoren [--help | --version]\n"
           "Waves and special relativity, animated: a standing wave put at speed by the\n"
           "Lorentz change of variables is still a wave, and its still points travel\n"
           "like a particle.  One window; its texts are in French, or in English when\n"
           "KALVOREN_LANG or the locale asks for it.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and end\n"
           "  --version      print the program's name and version and end\n"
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
           "\n"
           "Keys: every button of the panel is labelled with its key, and a click runs\n"
           "the same command.  The window's help area explains them (PgUp and\n"
           "PgDn scroll it); the manual page lists them all: man kalvoren.\n"
           "The space bar stops the automatic show; Esc, then y, ends the program.\n");
}

std::string versionText() { return std::string("kalvoren ") + KALVOREN_VERSION; }

int runCommandLine(int argc, char* argv[]) {
    useLanguage(chosenLanguage(languageSettingsOfEnvironment()));
    const std::vector<std::string> arguments = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc)
                                                        : std::vector<std::string>{};
    const CommandLineChoice choice = parseCommandLine(arguments);
    switch (choice.request) {
    case CommandLineRequest::Help:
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
    return runProgram();
}

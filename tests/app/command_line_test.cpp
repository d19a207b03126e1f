// The command line: what each set of arguments asks for, and the one-line
// refusal of anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

// The last three fields have defaults, so a row lists only what it needs; to reach recordPath it
// must spell out an empty lessonPath. The defaults are checked as well: "--lesson a.txt --help"
// must give Help with no lesson path left in the choice.
struct Case {
    std::vector<std::string> arguments;
    CommandLineRequest request;
    std::string refusal;
    std::string lessonPath = "";
    std::string recordPath = "";
    bool force = false;
};

// Must stay above kCases, whose rows append it while they are being built; objects in one source
// file are initialised in the order they are defined.
const std::string kHint = " (kalvoren --help lists the options)";

// Refusal texts are compared whole, so a change of wording in the parser has to be made here too.
const Case kCases[] = {
    {{}, CommandLineRequest::Run, ""},
    {{"--help"}, CommandLineRequest::Help, ""},
    {{"-h"}, CommandLineRequest::Help, ""},
    {{"--version"}, CommandLineRequest::Version, ""},
    {{"--version", "--help"}, CommandLineRequest::Help, ""},
    {{"--help", "--version"}, CommandLineRequest::Help, ""},
    {{"--bogus"}, CommandLineRequest::Refuse, "kalvoren: unknown option '--bogus'" + kHint},
    {{"-v"}, CommandLineRequest::Refuse, "kalvoren: unknown option '-v'" + kHint},
    {{"--"}, CommandLineRequest::Refuse, "kalvoren: unknown option '--'" + kHint},
    {{"--HELP"}, CommandLineRequest::Refuse, "kalvoren: unknown option '--HELP'" + kHint},
    {{"--help=yes"}, CommandLineRequest::Refuse, "kalvoren: unknown option '--help=yes'" + kHint},
    {{"show"}, CommandLineRequest::Refuse, "kalvoren: unexpected argument 'show'" + kHint},
    {{""}, CommandLineRequest::Refuse, "kalvoren: unexpected argument ''" + kHint},
    // A refusal wins over the options, and names the first wrong argument.
    {{"--help", "-x", "y"}, CommandLineRequest::Refuse, "kalvoren: unknown option '-x'" + kHint},
    {{"y", "--version"}, CommandLineRequest::Refuse, "kalvoren: unexpected argument 'y'" + kHint},
    // A lesson to play or to record: its file is the next argument, as given.
    {{"--lesson", "a.txt"}, CommandLineRequest::Run, "", "a.txt"},
    {{"--lesson", "--help"}, CommandLineRequest::Run, "", "--help"},
    {{"--record", "b.txt"}, CommandLineRequest::Run, "", "", "b.txt"},
    {{"--force", "--record", "../b c"}, CommandLineRequest::Run, "", "", "../b c", true},
    {{"--lesson", "a.txt", "--help"}, CommandLineRequest::Help, ""},
    {{"--lesson"}, CommandLineRequest::Refuse, "kalvoren: option '--lesson' needs a file" + kHint},
    {{"--record"}, CommandLineRequest::Refuse, "kalvoren: option '--record' needs a file" + kHint},
    {{"--lesson", "a", "--record", "b"}, CommandLineRequest::Refuse,
     "kalvoren: '--record' after '--lesson': one lesson at a time" + kHint},
    {{"--lesson", "a", "--lesson", "b"}, CommandLineRequest::Refuse,
     "kalvoren: '--lesson' after '--lesson': one lesson at a time" + kHint},
    {{"--force"}, CommandLineRequest::Refuse, "kalvoren: '--force' goes with '--record'" + kHint},
    {{"--lesson", "a", "--force"}, CommandLineRequest::Refuse, "kalvoren: '--force' goes with '--record'" + kHint},
};

}  // namespace

TEST(CommandLine, EachSetOfArgumentsAsksForItsRequest) {
    for (const Case& c : kCases) {
        const CommandLineChoice choice = parseCommandLine(c.arguments);
        // Each argument is quoted so that an empty one still shows in a failure message, as '',
        // and one with a space reads as a single argument.
        std::string shown;
        for (const std::string& a : c.arguments) shown += "'" + a + "' ";
        EXPECT_EQ(choice.request, c.request) << shown;
        EXPECT_EQ(choice.refusal, c.refusal) << shown;
        EXPECT_EQ(choice.lessonPath, c.lessonPath) << shown;
        EXPECT_EQ(choice.recordPath, c.recordPath) << shown;
        EXPECT_EQ(choice.force, c.force) << shown;
    }
}

TEST(CommandLine, TheHelpFitsAnEightyColumnTerminal) {
    const std::string help = helpText();
    ASSERT_TRUE(help.starts_with("Usage: kalvoren "));
    // The loop below measures only text that ends in a line break, so without this check an
    // unfinished last line would go unmeasured.
    ASSERT_TRUE(help.ends_with("\n"));
    size_t start = 0;
    // Each line runs from start up to, but not including, its line break. The limit of 79 leaves
    // the last of the eighty columns free. When find meets no further break it returns npos and
    // the loop ends.
    for (size_t end = help.find('\n'); end != std::string::npos; start = end + 1, end = help.find('\n', start))
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
}

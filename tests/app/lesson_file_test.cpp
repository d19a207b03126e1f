// Reading a lesson file: the steps of good lines, the exact message and
// place of the first bad one, and the key lines the recorder writes read
// back as the same steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lesson_file.h"

namespace {

// One line and the step expected from it. A line without a count gives 1, one without a wait gives
// 0, and say and pause steps carry kNone as their key.
struct GoodCase {
    std::string line;
    LessonStepKind kind;
    KeyCode key;
    int count;
    double waitSeconds;
    std::string text;
};

const GoodCase kGoodLines[] = {
    {"K", LessonStepKind::Key, 'K', 1, 0, ""},
    {"+ x3", LessonStepKind::Key, '+', 3, 0, ""},
    {"* /2", LessonStepKind::Key, '*', 1, 2, ""},
    {"x x4 /0.5", LessonStepKind::Key, 'x', 4, 0.5, ""},
    {"Up \u00D751 /1.25", LessonStepKind::Key, key::kUp, 51, 1.25, ""},
    {"\tPgDn\tx2\t/.5  ", LessonStepKind::Key, key::kPageDown, 2, 0.5, ""},
    {"Down", LessonStepKind::Key, key::kDown, 1, 0, ""},
    {"Left", LessonStepKind::Key, key::kLeft, 1, 0, ""},
    {"Right x10000 /3600", LessonStepKind::Key, key::kRight, 10000, 3600, ""},
    {"PgUp", LessonStepKind::Key, key::kPageUp, 1, 0, ""},
    {"Home", LessonStepKind::Key, key::kHome, 1, 0, ""},
    {"End", LessonStepKind::Key, key::kEnd, 1, 0, ""},
    {"F1", LessonStepKind::Key, key::kF1, 1, 0, ""},
    {"F5", LessonStepKind::Key, key::kF5, 1, 0, ""},
    {"Esc", LessonStepKind::Key, key::kEsc, 1, 0, ""},
    {"Space", LessonStepKind::Key, key::kSpace, 1, 0, ""},
    {"code 776 x1 /0", LessonStepKind::Key, key::kRestoreBlack, 1, 0, ""},
    {"# x", LessonStepKind::Key, 'x', 1, 0, ""},   // a comment: no step
    {"say   Les points fixes vont \u00E0 v.  ", LessonStepKind::Say, key::kNone, 1, 0, "Les points fixes vont \u00E0 v."},
    {"say", LessonStepKind::Say, key::kNone, 1, 0, ""},
    {"pause", LessonStepKind::Pause, key::kNone, 1, 0, ""},
    {"pause\r", LessonStepKind::Pause, key::kNone, 1, 0, ""},
};

// The text and its expected message, which starts with file, line and column. Both count from 1,
// and the column counts characters, not bytes: in "say \xC3\xA9\xFF" the two-byte letter is column
// 5 and the bad byte column 6.
struct BadCase {
    std::string text;
    std::string error;
};

const BadCase kBadLines[] = {
    {"K\nUpp", "l.txt:2:1: unknown key \"Upp\""},
    {"  up", "l.txt:1:3: unknown key \"up\""},
    {"\u00E9", "l.txt:1:1: unknown key \"\u00E9\""},
    {"K x0", "l.txt:1:3: count 0 (1 to 10000)"},
    {"K x10001", "l.txt:1:3: count 10001 (1 to 10000)"},
    {"K x99999999999999999999", "l.txt:1:3: count 99999999999999999999 (1 to 10000)"},
    {"K x3a", "l.txt:1:3: count \"x3a\" is not a number"},
    {"K /5000", "l.txt:1:3: wait 5000 s (at most 3600)"},
    {"K /3600.01", "l.txt:1:3: wait 3600.01 s (at most 3600)"},
    {"K /", "l.txt:1:3: wait \"/\" is not in seconds"},
    {"K /1.2.3", "l.txt:1:3: wait \"/1.2.3\" is not in seconds"},
    {"K /-1", "l.txt:1:3: wait \"/-1\" is not in seconds"},
    {"K /1 x2", "l.txt:1:6: unexpected \"x2\""},
    {"K x", "l.txt:1:3: unexpected \"x\""},
    {"code", "l.txt:1:1: code without its number"},
    {"code x", "l.txt:1:6: code \"x\" is not a number"},
    {"code 1000", "l.txt:1:6: code 1000 (1 to 999)"},
    {"code 0", "l.txt:1:6: code 0 (1 to 999)"},
    {"pause now", "l.txt:1:7: unexpected \"now\""},
    {"say 5 \u20AC", "l.txt:1:7: character \"\u20AC\" cannot be shown"},
    {"say c\u0153ur", "l.txt:1:6: character \"\u0153\" cannot be shown"},
    {"say a\x01", "l.txt:1:6: character \"\x01\" cannot be shown"},
    {"say a" + std::string(996, 'b'), "l.txt:1:1001: line longer than 1000 characters"},
    {"say \xC3", "l.txt:1:5: not UTF-8"},
    {"say \xC0\x80", "l.txt:1:5: not UTF-8"},
    {"say \xED\xA0\x80", "l.txt:1:5: not UTF-8"},
    {"say \xF5\x80\x80\x80", "l.txt:1:5: not UTF-8"},
    {"say \xC3\xA9\xFF", "l.txt:1:6: not UTF-8"},
    {std::string("K\nsay a\0b", 9), "l.txt:2:6: NUL byte"},
};

}  // namespace

TEST(LessonFile, EachGoodLineIsItsStep) {
    for (const GoodCase& c : kGoodLines) {
        // The line is passed without a newline, so a last line that lacks one must still be read.
        const LessonReading reading = readLesson(c.line, "l.txt");
        ASSERT_EQ(reading.error, "") << c.line;
        // For the comment row only the absence of steps is checked; its other expected fields are
        // unused.
        if (c.line.starts_with("#")) {
            EXPECT_TRUE(reading.steps.empty());
            continue;
        }
        // Must be an ASSERT: steps[0] below is out of bounds if the reading is empty.
        ASSERT_EQ(reading.steps.size(), 1u) << c.line;
        const LessonStep& step = reading.steps[0];
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(codeOf(step.key), codeOf(c.key)) << c.line;
        EXPECT_EQ(step.count, c.count) << c.line;
        EXPECT_DOUBLE_EQ(step.waitSeconds, c.waitSeconds) << c.line;
        EXPECT_EQ(step.text, c.text) << c.line;
    }
}

TEST(LessonFile, TheFirstBadLineIsNamedWithItsPlaceAndNoStepIsKept) {
    for (const BadCase& c : kBadLines) {
        const LessonReading reading = readLesson(c.text + "\nUpp\n", "l.txt");
        EXPECT_EQ(reading.error, c.error) << c.text;
        EXPECT_TRUE(reading.steps.empty()) << c.text;
    }
}

TEST(LessonFile, CommentsAndBlankLinesAreNoStepsAndLinesAreCounted) {
    const LessonReading reading = readLesson("# a lesson\n\n   \nsay a\r\n\nK\nUp x2\nUpp\n", "l.txt");
    EXPECT_EQ(reading.error, "l.txt:8:1: unknown key \"Upp\"");
    EXPECT_EQ(readLesson("", "l.txt").steps.size(), 0u);
    EXPECT_EQ(readLesson("K\nK", "l.txt").steps.size(), 2u);
}

TEST(LessonFile, AtMostOneHundredThousandSteps) {
    std::string text;
    for (int i = 0; i < kLessonMaxSteps; ++i) text += "K\n";
    EXPECT_EQ(readLesson(text, "l.txt").steps.size(), static_cast<size_t>(kLessonMaxSteps));
    EXPECT_EQ(readLesson(text + "# not a step\n\nK\n", "l.txt").error, "l.txt:100003:1: more than 100000 steps");
}

TEST(LessonFile, TheRecordersKeyLinesReadBackAsTheirSteps) {
    // Waits are written in tenths of a second, rounded: 0.04 vanishes and 0.06 becomes /0.1. A
    // count of 1 is left out. The # goes by its code, 35, since as a line of its own it would read
    // back as a comment.
    const struct {
        KeyCode key;
        int count;
        double waitSeconds;
        std::string line;
    } cases[] = {
        {'K', 1, 0, "K"},
        {key::kUp, 51, 2.5, "Up x51 /2.5"},
        {key::kSpace, 1, 0.04, "Space"},
        {'#', 2, 0.06, "code 35 x2 /0.1"},
        {key::kMarkWave, 1, 12.0, "code 780 /12"},
        {key::kF11, 3, 0, "code 389 x3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyStepLine(c.key, c.count, c.waitSeconds), c.line);
        const LessonReading reading = readLesson(c.line, "l.txt");
        ASSERT_EQ(reading.error, "") << c.line;
        ASSERT_EQ(reading.steps.size(), 1u);
        EXPECT_EQ(codeOf(reading.steps[0].key), codeOf(c.key)) << c.line;
        // The wait is not compared, as rounding may have changed it: 0.06 reads back as 0.1.
        EXPECT_EQ(reading.steps[0].count, c.count) << c.line;
    }
}

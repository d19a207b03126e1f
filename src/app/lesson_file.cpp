// Reading a lesson file: each line decoded and checked, then split into
// words that make one step.  Columns count characters from 1.
#include "app/lesson_file.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "gfx/cp437.h"

namespace {

// Used for writing only; readKey compares with its own literal, so the two spellings must stay
// alike for written lines to be read back.
const char* const kCodeWord = "code";
constexpr int kMaxKeyCode = 999;
constexpr char32_t kTimesSign = U'\u00D7';

struct NamedKey {
    const char* name;
    KeyCode key;
};

// Serves both directions, reading in readKey and writing in keyStepLine. Names match with their
// case and have at least two characters, so none can be mistaken for a key typed as itself. Space
// needs a name because a space separates words.
const NamedKey kNamedKeys[] = {
    {"Up", key::kUp},       {"Down", key::kDown},     {"Left", key::kLeft}, {"Right", key::kRight},
    {"PgUp", key::kPageUp}, {"PgDn", key::kPageDown}, {"Home", key::kHome}, {"End", key::kEnd},
    {"F1", key::kF1},       {"F2", key::kF2},         {"F3", key::kF3},     {"F4", key::kF4},
    {"F5", key::kF5},       {"Esc", key::kEsc},       {"Space", key::kSpace},
};

// A key typed as itself: the printable ASCII characters but the space.
bool isTypedKey(char32_t c) { return c > U' ' && c < 0x7F; }

// As built by wordsOf the text has at least one character, which lets the readers look at text[0]
// without a test.
struct Word {
    std::u32string text;
    int column;
};

struct LineError {
    int column;
    std::string message;
};

// The lead byte carries the length and the top bits, each following byte six more: U+00D7 becomes
// 0xC3 0x97.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::string quoted(const std::u32string& text) {
    std::string out = "\"";
    for (char32_t c : text) appendUtf8(out, c);
    out.push_back('"');
    return out;
}

// The length of the UTF-8 sequence a lead byte starts and the smallest code
// point it may carry (a longer form of a smaller one is not UTF-8); 0 for
// a byte that cannot lead.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only start a longer form of
    // an ASCII character.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// One line's characters, tabs read as spaces; or the column of a NUL byte
// or of a byte that is not UTF-8.
std::optional<LineError> decodeLine(std::string_view line, std::u32string& characters) {
    // Indexed by sequence length. The bytes 0xE0 0x80 0x80 decode to 0, below the 0x800 that three
    // bytes must reach, and are refused.
    constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    for (size_t i = 0; i < line.size();) {
        const int column = static_cast<int>(characters.size()) + 1;
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        if (lead == 0) return LineError{column, "NUL byte"};
        const int length = sequenceLength(lead);
        // The length is checked against the line's end here, before the loop below reads the
        // following bytes.
        if (length == 0 || i + length > line.size()) return LineError{column, "not UTF-8"};
        // The mask drops the length bits of the lead byte: 0x1F, 0x0F and 0x07 for two, three and
        // four bytes. So 0xC3 0x97 gives 3, then 3 * 64 + 0x17 = 0xD7.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80) return LineError{column, "not UTF-8"};
            c = (c << 6) | (next & 0x3F);
        }
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return LineError{column, "not UTF-8"};
        // With tabs turned into spaces here, the later steps test for U' ' alone; a tab counts as
        // one column.
        characters.push_back(c == U'\t' ? U' ' : c);
        i += length;
    }
    return std::nullopt;
}

std::vector<Word> wordsOf(const std::u32string& line) {
    std::vector<Word> words;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == U' ') continue;
        // A word starts at a character that follows a space, or at the first one found. The empty
        // test comes first, so line[i - 1] is not read at i = 0.
        if (words.empty() || line[i - 1] == U' ') words.push_back({U"", static_cast<int>(i) + 1});
        words.back().text.push_back(line[i]);
    }
    return words;
}

bool isDigits(const std::u32string& text) {
    if (text.empty()) return false;
    for (char32_t c : text)
        if (c < U'0' || c > U'9') return false;
    return true;
}

// A whole number as written, within 1..limit; written digits beyond the
// limit's length are out of range without being converted.
bool inRange(const std::u32string& digits, int limit) {
    size_t first = digits.find_first_not_of(U'0');
    if (first == std::u32string::npos) return false;
    // Nine digits at most fit a 32-bit long, so strtol cannot overflow. Leading zeros are not
    // counted: "007" passes as 7, while "000" was already refused above.
    if (digits.size() - first > 9) return false;
    const long value = std::strtol(utf8Of(digits).c_str(), nullptr, 10);
    return value >= 1 && value <= limit;
}

// Seconds as written: digits with at most one decimal point.
bool isSeconds(const std::u32string& text) {
    // "5", ".5" and "2." pass; "." and the empty text do not. In "1.2.3" the fraction is "2.3",
    // which isDigits refuses.
    const size_t point = text.find(U'.');
    if (point == std::u32string::npos) return isDigits(text);
    const std::u32string whole = text.substr(0, point), fraction = text.substr(point + 1);
    return (whole.empty() || isDigits(whole)) && (fraction.empty() || isDigits(fraction)) &&
           !(whole.empty() && fraction.empty());
}

// Moves `next` past the words it used, one for a key or two for "code" and its number. The caller
// ensures that words[next] exists.
std::optional<LineError> readKey(const std::vector<Word>& words, size_t& next, KeyCode& key) {
    const Word& word = words[next++];
    if (word.text == U"code") {
        if (next == words.size()) return LineError{word.column, "code without its number"};
        const Word& number = words[next++];
        if (!isDigits(number.text)) return LineError{number.column, "code " + quoted(number.text) + " is not a number"};
        if (!inRange(number.text, kMaxKeyCode))
            return LineError{number.column, "code " + utf8Of(number.text) + " (1 to 999)"};
        key = keyOf(std::atoi(utf8Of(number.text).c_str()));
        return std::nullopt;
    }
    // A digit here is the key itself: "5" is the character 5, while "code 5" is the key code 5.
    if (word.text.size() == 1 && isTypedKey(word.text[0])) {
        key = static_cast<char>(word.text[0]);
        return std::nullopt;
    }
    const std::string name = utf8Of(word.text);
    for (const NamedKey& named : kNamedKeys)
        if (name == named.name) {
            key = named.key;
            return std::nullopt;
        }
    return LineError{word.column, "unknown key " + quoted(word.text)};
}

// A lone "x" is no count, so as a second word it ends up as unexpected.
bool isCountWord(const std::u32string& text) {
    return text.size() > 1 && (text[0] == U'x' || text[0] == kTimesSign);
}

// The order is fixed: key, count, wait, as in "Up x3 /2.5". A count or wait left out keeps the
// default of LessonStep; "Up /2 x3" fails, because the count is no longer looked for after the
// wait.
std::optional<LineError> readKeyStep(const std::vector<Word>& words, LessonStep& step) {
    step.kind = LessonStepKind::Key;
    size_t next = 0;
    if (std::optional<LineError> error = readKey(words, next, step.key)) return error;
    if (next < words.size() && isCountWord(words[next].text)) {
        const Word& word = words[next++];
        const std::u32string digits = word.text.substr(1);
        if (!isDigits(digits)) return LineError{word.column, "count " + quoted(word.text) + " is not a number"};
        if (!inRange(digits, kLessonMaxCount))
            return LineError{word.column, "count " + utf8Of(digits) + " (1 to 10000)"};
        step.count = std::atoi(utf8Of(digits).c_str());
    }
    if (next < words.size() && words[next].text[0] == U'/') {
        const Word& word = words[next++];
        const std::u32string seconds = word.text.substr(1);
        if (!isSeconds(seconds)) return LineError{word.column, "wait " + quoted(word.text) + " is not in seconds"};
        step.waitSeconds = std::strtod(utf8Of(seconds).c_str(), nullptr);
        // No check on the number of digits is needed, as a value too large for a double comes back
        // as infinity and is refused here.
        if (step.waitSeconds > kLessonMaxWaitSeconds)
            return LineError{word.column, "wait " + utf8Of(seconds) + " s (at most 3600)"};
    }
    if (next < words.size()) return LineError{words[next].column, "unexpected " + quoted(words[next].text)};
    return std::nullopt;
}

// The narration after "say" and its spaces, up to the line's last
// character that is not a space.
std::optional<LineError> readSay(const std::u32string& line, const Word& sayWord, LessonStep& step) {
    step.kind = LessonStepKind::Say;
    // The column counts from 1. In "  say hi" it is 3, so start is 2 + 3 = 5, the space after the
    // word, and the loop moves it to 6. The line is used rather than its words so that inner
    // spaces are kept.
    size_t start = static_cast<size_t>(sayWord.column - 1) + sayWord.text.size();
    while (start < line.size() && line[start] == U' ') ++start;
    // The end stops at start, so "say" alone gives a step with empty text.
    size_t end = line.size();
    while (end > start && line[end - 1] == U' ') --end;
    for (size_t i = start; i < end; ++i)
        if (gfx::unicodeToCp437(line[i]) <= 0)
            return LineError{static_cast<int>(i) + 1, "character " + quoted(std::u32string(1, line[i])) + " cannot be shown"};
    step.text = utf8Of(line.substr(start, end - start));
    return std::nullopt;
}

// One line: no step (a comment or a blank line), a step, or an error.
std::optional<LineError> readLine(std::string_view bytes, std::optional<LessonStep>& step) {
    std::u32string line;
    // Decoding and the length check come before the comment test, so a comment must be valid UTF-8
    // and within the limit too.
    if (std::optional<LineError> error = decodeLine(bytes, line)) return error;
    if (line.size() > static_cast<size_t>(kLessonMaxLineLength))
        return LineError{kLessonMaxLineLength + 1, "line longer than 1000 characters"};
    const std::vector<Word> words = wordsOf(line);
    // An empty `step` with no error tells readLesson to pass the line over. A line starting with #
    // is a comment, so that key has to be written as "code 35".
    if (words.empty() || words[0].text[0] == U'#') return std::nullopt;
    step.emplace();
    // The whole first word must match; "saying" goes on to readKeyStep and fails as an unknown
    // key.
    if (words[0].text == U"say") return readSay(line, words[0], *step);
    if (words[0].text == U"pause") {
        step->kind = LessonStepKind::Pause;
        if (words.size() > 1) return LineError{words[1].column, "unexpected " + quoted(words[1].text)};
        return std::nullopt;
    }
    return readKeyStep(words, *step);
}

std::string placed(const std::string& fileName, int line, const LineError& error) {
    return fileName + ":" + std::to_string(line) + ":" + std::to_string(error.column) + ": " + error.message;
}

// One decimal, dropped when it is zero: 2.5 gives "2.5", 2 gives "2", and 0.04 gives "0".
std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    std::string written = text;
    if (written.ends_with(".0")) written.resize(written.size() - 2);
    return written;
}

}  // namespace

// All or nothing: the first error discards the steps read so far and returns only its message.
// Empty text gives no steps and no error.
LessonReading readLesson(std::string_view text, const std::string& fileName) {
    LessonReading reading;
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends at the text's end; start then passes the size and the
        // loop stops. A final newline adds no further line.
        if (end == std::string_view::npos) end = text.size();
        std::string_view bytes = text.substr(start, end - start);
        if (bytes.ends_with('\r')) bytes.remove_suffix(1);
        ++lineNumber;
        std::optional<LessonStep> step;
        if (std::optional<LineError> error = readLine(bytes, step)) return {{}, placed(fileName, lineNumber, *error)};
        if (step) {
            // Tested before the step is added, so a lesson of exactly kLessonMaxSteps is accepted,
            // and comments or blank lines after it do no harm.
            if (reading.steps.size() == static_cast<size_t>(kLessonMaxSteps))
                return {{}, placed(fileName, lineNumber, {1, "more than 100000 steps"})};
            reading.steps.push_back(*step);
        }
        start = end + 1;
    }
    return reading;
}

// The reverse of readKeyStep: Up, 3 and 2.5 give "Up x3 /2.5". Names are tried first, then the
// character itself, then the code number, so each key gets some written form.
std::string keyStepLine(KeyCode key, int count, double waitSeconds) {
    std::string line;
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key) line = named.name;
    if (line.empty()) {
        // '#' alone would start a comment.
        if (isTypedKey(static_cast<char32_t>(codeOf(key))) && key != '#') line = std::string(1, static_cast<char>(codeOf(key)));
        else line = std::string(kCodeWord) + " " + std::to_string(codeOf(key));
    }
    if (count != 1) line += " x" + std::to_string(count);
    const std::string seconds = secondsText(waitSeconds);
    // A wait that rounds to zero, below about 0.05 s, is left out.
    if (seconds != "0") line += " /" + seconds;
    return line;
}

// The web page holds the help text the help area scrolls, line for line,
// in its help section, escaped for HTML.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "panel/help.h"

namespace {

std::string unescaped(std::string line) {
    const struct {
        const char* entity;
        const char* text;
    } entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& e : entities)
        for (size_t at = line.find(e.entity); at != std::string::npos; at = line.find(e.entity, at + 1))
            line.replace(at, std::string(e.entity).size(), e.text);
    return line;
}

// The lines between <pre> and </pre>, as the page holds them.
std::vector<std::string> pageHelpLines() {
    std::ifstream page(KALVOREN_WEB_PAGE);
    std::vector<std::string> lines;
    std::string line;
    bool inHelp = false;
    while (std::getline(page, line)) {
        if (line == "</pre>") inHelp = false;
        if (inHelp) lines.push_back(line);
        if (line == "<pre>") inHelp = true;
    }
    return lines;
}

}  // namespace

TEST(WebPage, HoldsTheWholeHelpText) {
    const std::vector<std::string> lines = pageHelpLines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kHelpLineCount)) << "help lines in " << KALVOREN_WEB_PAGE;
    for (int i = 0; i < kHelpLineCount; ++i) EXPECT_EQ(unescaped(lines[i]), kHelpText[i]) << "line " << i;
}

TEST(WebPage, EscapesTheHelpTextForHtml) {
    for (const std::string& line : pageHelpLines()) EXPECT_EQ(line.find_first_of("<>"), std::string::npos) << line;
}

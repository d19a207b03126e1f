// The web page holds the help text the help area scrolls, line for line,
// in its help section, escaped for HTML: once in French and once in each
// catalogue's language, as the program draws it there.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "panel/help.h"
#include "state/catalogues.h"
#include "state/translation.h"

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

// The lines of each <pre lang="..."> up to its </pre>, by language, as the
// page holds them.
std::map<std::string, std::vector<std::string>> pageHelpLines() {
    std::ifstream page(KALVOREN_WEB_PAGE);
    std::map<std::string, std::vector<std::string>> lines;
    const std::string opening = "<pre lang=\"";
    std::string line;
    std::vector<std::string>* inHelp = nullptr;
    while (std::getline(page, line)) {
        if (line == "</pre>") inHelp = nullptr;
        if (inHelp != nullptr) inHelp->push_back(line);
        if (line.rfind(opening, 0) == 0) {
            const std::string language = line.substr(opening.size(), line.find('"', opening.size()) - opening.size());
            inHelp = &lines[language];
        }
    }
    return lines;
}

// French, the program's own language, and every catalogue's.
std::vector<std::string> languages() {
    std::vector<std::string> all = {"fr"};
    for (int i = 0; i < kCatalogueCount; ++i) all.push_back(kCatalogues[i].language);
    return all;
}

}  // namespace

TEST(WebPage, HoldsTheWholeHelpTextInEveryLanguage) {
    const auto pages = pageHelpLines();
    ASSERT_EQ(pages.size(), languages().size()) << "help sections in " << KALVOREN_WEB_PAGE;
    for (const std::string& language : languages()) {
        ASSERT_EQ(pages.count(language), 1u) << "no help in " << language;
        const std::vector<std::string>& lines = pages.at(language);
        ASSERT_EQ(lines.size(), static_cast<size_t>(kHelpLineCount)) << "help lines in " << language;
        for (int i = 0; i < kHelpLineCount; ++i)
            EXPECT_EQ(unescaped(lines[i]), translationIn(language, kHelpText[i])) << language << " line " << i;
    }
}

TEST(WebPage, EnglishHelpIsNotTheFrench) {
    const auto pages = pageHelpLines();
    ASSERT_EQ(pages.count("en"), 1u);
    EXPECT_EQ(pages.at("en").front(), "Version 11.7.2b.W. Window mode. Keys pg-up,pg-down scroll this text.");
    EXPECT_EQ(pages.at("en").back(), "End of the help text.");
}

TEST(WebPage, ShowsOnlyTheFrenchHelpWithoutTheLanguageScript) {
    std::ifstream page(KALVOREN_WEB_PAGE);
    std::string line;
    int shown = 0;
    while (std::getline(page, line))
        if (line.rfind("<pre lang=", 0) == 0) {
            const bool french = line == "<pre lang=\"fr\">";
            EXPECT_EQ(line.find(" hidden>") == std::string::npos, french) << line;
            shown += french;
        }
    EXPECT_EQ(shown, 1);
}

TEST(WebPage, EscapesTheHelpTextForHtml) {
    for (const auto& [language, lines] : pageHelpLines())
        for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("<>"), std::string::npos) << language << ": " << line;
}

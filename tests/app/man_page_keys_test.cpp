// The manual page lists every key the command chain answers, each once,
// and no other.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "key_names.h"

namespace {

// The keys of the KEYS section: the .B line that follows each .TP.
std::vector<std::string> listedKeys() {
    std::ifstream page(KALVOREN_MAN_PAGE);
    std::vector<std::string> keys;
    std::string line, previous;
    bool inKeys = false;
    while (std::getline(page, line)) {
        if (line.rfind(".SH", 0) == 0) inKeys = line == ".SH KEYS";
        if (inKeys && previous == ".TP" && line.rfind(".B ", 0) == 0) keys.push_back(line.substr(3));
        previous = line;
    }
    return keys;
}

// Codes no key gives: the automatic show's two background codes and the
// right click's own two.
bool givenByAKey(KeyCode k) {
    return k != key::kRestoreBlack && k != key::kRestoreAfterWideScreen && k != key::kMarkWave &&
           k != key::kPreviousShow;
}

// The page's name of a key: the wave keys and the screen keys as one
// entry each, and the minus sign escaped for the formatter.
std::string pageName(KeyCode k) {
    const int c = codeOf(k);
    if ((c >= '0' && c <= '9') || k == 'a' || k == 'b') return "0 to 9, a, b";
    if (k >= key::kF1 && k <= key::kF5) return "F1 to F5";
    if (k == '-') return "\\-";
    return keyName(k);
}

}  // namespace

TEST(ManPage, ListsEveryKeyOfTheChainOnce) {
    const std::vector<std::string> listed = listedKeys();
    ASSERT_FALSE(listed.empty()) << "no KEYS section in " << KALVOREN_MAN_PAGE;
    std::set<std::string> expected;
    for (KeyCode k : chainKeys())
        if (givenByAKey(k)) expected.insert(pageName(k));
    const std::multiset<std::string> onPage(listed.begin(), listed.end());
    for (const std::string& name : expected) EXPECT_EQ(onPage.count(name), 1u) << "the key '" << name << "'";
    for (const std::string& name : listed) EXPECT_EQ(expected.count(name), 1u) << "a key beyond the chain: '" << name << "'";
}

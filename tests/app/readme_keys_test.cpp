// The README's key tables name every key the command chain answers, each
// once and no other, and beside each key the labels of the panel buttons
// that give it, so that the tables cannot drift from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "key_names.h"
#include "state/button_table.h"

namespace {

// One row of a key table: | keys | buttons | what it does |.
struct KeyRow {
    std::string keys, buttons, action;
};

std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The cells of a table line, without its outer bars.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 1;
    for (size_t bar = line.find('|', start); bar != std::string::npos; bar = line.find('|', start)) {
        cells.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    return cells;
}

// The rows of the tables in the "## Keys" section whose first cell names
// a key in backquotes.
std::vector<KeyRow> keyRows() {
    std::ifstream readme(KALVOREN_README);
    std::vector<KeyRow> rows;
    std::string line;
    bool inKeys = false;
    while (std::getline(readme, line)) {
        if (line.rfind("## ", 0) == 0) inKeys = line == "## Keys";
        if (!inKeys || line.rfind("| `", 0) != 0) continue;
        const std::vector<std::string> cells = cellsOf(line);
        if (cells.size() == 3) rows.push_back({cells[0], cells[1], cells[2]});
    }
    return rows;
}

// The words in backquotes of a cell, in their order.
std::vector<std::string> quoted(const std::string& cell) {
    std::vector<std::string> words;
    for (size_t open = cell.find('`'); open != std::string::npos; open = cell.find('`', open)) {
        const size_t close = cell.find('`', open + 1);
        if (close == std::string::npos) break;
        words.push_back(cell.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    return words;
}

// Codes no key gives: the automatic show's two background codes and the
// right click's own two.
bool givenByAKey(KeyCode k) {
    return k != key::kRestoreBlack && k != key::kRestoreAfterWideScreen && k != key::kMarkWave &&
           k != key::kPreviousShow;
}

// The README's name of a key: the manual page's, with the space bar
// capitalised like the other named keys.
std::string readmeName(KeyCode k) { return k == key::kSpace ? "Space" : keyName(k); }

// The keys the chain answers, by their README names.
std::map<std::string, KeyCode> chainKeysByName() {
    std::map<std::string, KeyCode> byName;
    for (KeyCode k : chainKeys())
        if (givenByAKey(k)) byName.insert_or_assign(readmeName(k), k);
    return byName;
}

// The keys of a row's first cell: names in backquotes, "`0` to `9`" for a
// run of characters.
std::vector<std::string> rowKeyNames(const std::string& cell) {
    const std::vector<std::string> words = quoted(cell);
    std::vector<std::string> names;
    for (size_t i = 0; i < words.size(); ++i) {
        const bool run = i + 1 < words.size() && cell.find("` to `" + words[i + 1] + "`") != std::string::npos &&
                         words[i].size() == 1 && words[i + 1].size() == 1;
        if (!run) {
            names.push_back(words[i]);
            continue;
        }
        for (char c = words[i][0]; c <= words[i + 1][0]; ++c) names.push_back(std::string(1, c));
        ++i;
    }
    return names;
}

// The labels, without their padding, of the main panel's buttons whose left
// or right click gives the key (the drawing tool's panel gives no command
// of the chain); empty labels are the wave buttons, drawn as pictures.
std::set<std::string> buttonLabels(KeyCode k, bool& anyButton) {
    std::set<std::string> labels;
    for (const ButtonRow& b : kButtons) {
        if (b.group == kDrawingGroup || (b.key != k && b.rightClickKey != k)) continue;
        anyButton = true;
        if (b.label[0] != '\0') labels.insert(trimmed(b.label));
    }
    return labels;
}

}  // namespace

TEST(Readme, ListsEveryKeyOfTheChainOnce) {
    const std::vector<KeyRow> rows = keyRows();
    ASSERT_FALSE(rows.empty()) << "no key table in the Keys section of " << KALVOREN_README;
    const std::map<std::string, KeyCode> chain = chainKeysByName();
    std::multiset<std::string> listed;
    for (const KeyRow& row : rows)
        for (const std::string& name : rowKeyNames(row.keys)) listed.insert(name);
    for (const auto& [name, code] : chain) EXPECT_EQ(listed.count(name), 1u) << "the key '" << name << "'";
    for (const std::string& name : listed) EXPECT_EQ(chain.count(name), 1u) << "a key beyond the chain: '" << name << "'";
}

TEST(Readme, NamesTheButtonsOfEachKey) {
    const std::map<std::string, KeyCode> chain = chainKeysByName();
    for (const KeyRow& row : keyRows()) {
        SCOPED_TRACE(row.keys);
        EXPECT_FALSE(row.action.empty()) << "no text for the key";
        bool anyButton = false;
        std::set<std::string> expected;
        for (const std::string& name : rowKeyNames(row.keys)) {
            const auto found = chain.find(name);
            if (found == chain.end()) continue;   // reported by the test above
            const std::set<std::string> labels = buttonLabels(found->second, anyButton);
            expected.insert(labels.begin(), labels.end());
        }
        const std::vector<std::string> words = quoted(row.buttons);
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), expected) << "the buttons: " << row.buttons;
        EXPECT_EQ(row.buttons == "—", !anyButton) << "a key without a button is marked — and only then";
    }
}

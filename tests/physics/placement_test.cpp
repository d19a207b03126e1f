// Where r, R, m and M move the pictures of shows 3-7 for each combination of
// the S0, S1, S2 buttons and T, and the H button's highlight through T.
#include <array>
#include <vector>

#include "../app/app_fixture.h"
#include "panel/panel.h"
#include "physics/commands.h"
#include "space/commands.h"

namespace {

// The move of one key: grid pan x, y, then shift x, y of S0, S1, S2, pixels.
using Move = std::array<int, 8>;

struct Placement {
    int panX, panY;
    std::array<double, 3> shiftX, shiftY;
};

Placement placement() {
    return {static_cast<int>(sim.gridPanX), static_cast<int>(sim.gridPanY),
            {sim.systemShiftX[0], sim.systemShiftX[1], sim.systemShiftX[2]},
            {sim.systemShiftY[0], sim.systemShiftY[1], sim.systemShiftY[2]}};
}

Move moveBetween(const Placement& a, const Placement& b) {
    Move m{b.panX - a.panX, b.panY - a.panY};
    for (int i = 0; i < 3; ++i) {
        m[2 + 2 * i] = static_cast<int>(b.shiftX[i] - a.shiftX[i]);
        m[3 + 2 * i] = static_cast<int>(b.shiftY[i] - a.shiftY[i]);
    }
    return m;
}

// The keys that set each button combination from the start (no button, T off).
std::vector<KeyCode> keysFor(int combo) {
    std::vector<KeyCode> keys;
    if (combo & 8) keys.push_back('T');
    if (combo & 1) keys.push_back('E');
    if (combo & 2) keys.push_back('q');
    if (combo & 4) keys.push_back('Q');
    return keys;
}

}  // namespace

class KeyListTest : public AppTest {
protected:
    static bool typeKeyList(const std::vector<KeyCode>& keys) {
        for (KeyCode key : keys) gfx::memory::injectKey(codeOf(key));
        return runPasses(static_cast<int>(keys.size()));
    }
};
using PlaneMoves = KeyListTest;

// The rows of the table of moves, in pixels: r, R, m, M for the
// combinations each row names.
TEST_F(PlaneMoves, RRmMMoveTheGridOrTheSystemsByTheButtonCombination) {
    // Each move: grid pan x, y, then the shifts x, y of S0, S1 and S2.
    const Move gridR{-2, 0}, gridRR{2, 0}, gridM{0, -2}, gridMM{0, 2};
    const struct {
        std::vector<int> combos;
        Move r, R, m, M;
    } rows[] = {
        {{0, 8, 11, 13, 14}, gridR, gridRR, gridM, gridMM},
        {{1, 9}, {0, 0, -2, 0}, {0, 0, 2, 0}, {0, 0, 0, 2}, {0, 0, 0, -2}},
        {{2, 10}, {0, 0, 0, 0, -2, 0}, {0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, -2}},
        {{3}, {0, 0, 2, 0, -2, 0}, {0, 0, -2, 0, 2, 0}, {0, 0, 0, 2, 0, -2}, {0, 0, 0, -2, 0, 2}},
        {{12}, {0, 0, 0, 0, 0, 0, -2, 0}, {0, 0, 0, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, -2}},
        {{15}, {0, 0, 0, 0, 2, 0, -2, 0}, {0, 0, 0, 0, -2, 0, 2, 0}, {0, 0, 0, 0, 0, -2, 0, 2}, {0, 0, 0, 0, 0, 2, 0, -2}},
    };
    for (int show = 2; show < 7; ++show)
        for (const auto& row : rows)
            for (int combo : row.combos) {
                restartProgram();
                while (showIndex(sim.show) != show) changeShow(Redraw::Screen, +1);
                ASSERT_TRUE(typeKeyList(keysFor(combo)));
                ASSERT_EQ(sim.buttonCombo, combo);
                const std::pair<KeyCode, Move> keys[] = {{'r', row.r}, {'R', row.R}, {'m', row.m}, {'M', row.M}};
                for (const auto& [key, expected] : keys) {
                    const Placement before = placement();
                    ASSERT_TRUE(typeKeyList({key}));
                    EXPECT_EQ(moveBetween(before, placement()), expected)
                        << "show " << show + 1 << " combo " << combo << " key " << static_cast<char>(codeOf(key));
                }
                for (int i = 0; i < 3; ++i) {   // the offsets in units follow the shifts
                    EXPECT_DOUBLE_EQ(sim.systemOffsetX[i], sim.systemShiftX[i] / sim.pxPerUnitX);
                    EXPECT_DOUBLE_EQ(sim.systemOffsetY[i], sim.systemShiftY[i] / sim.pxPerUnitY);
                }
            }
}

using ThirdSystemButton = KeyListTest;

// The H button is pressed exactly while S2 is shown: T shows it pressed,
// every way of switching S2 off leaves it released with S2 hidden.
TEST_F(ThirdSystemButton, HIsPressedExactlyWhileS2IsShown) {
    const struct {
        std::vector<KeyCode> keys;
        int thirdOn, visible;
    } steps[] = {
        {{'T'}, 1, 1},  {{'T'}, 0, 0},      {{'T'}, 1, 1},      {{'T'}, 0, 0},     {{'T'}, 1, 1},
        {{'H'}, 1, 0},  {{'T'}, 0, 0},      {{'T'}, 1, 1},      {{'H', 'T'}, 0, 0}, {{'T'}, 1, 1},
        {{'B'}, 0, 0},  {{'T'}, 1, 1},      {{'i'}, 0, 0},      {{'T'}, 1, 1},     {{key::kF4}, 1, 1},
        {{'H', key::kF5}, 1, 1}, {{key::kF2}, 0, 0}, {{'T'}, 1, 1}, {{key::kF1}, 0, 0}, {{key::kF5, 'T', 'T'}, 0, 0},
        {{'T'}, 1, 1},
    };
    int n = 0;
    for (const auto& s : steps) {
        ASSERT_TRUE(typeKeyList(s.keys));
        EXPECT_EQ(sim.thirdSystemOn, s.thirdOn) << "step " << n;
        EXPECT_EQ(sim.systems[2].visible, s.visible) << "step " << n;
        EXPECT_EQ(sim.buttonState[kButtonShowThird], s.visible) << "step " << n;
        ++n;
    }
}

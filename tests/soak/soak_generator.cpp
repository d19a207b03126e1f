#include "soak_generator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "app/app.h"
#include "state/key_code.h"
#include "state/panel_state.h"

namespace {

// The codes of the command chain, printable ones and the others apart,
// as graphics key codes.  Left out: Esc, which is only pressed with its
// answer queued behind it, f, whose drawing tool waits for the mouse, and
// F12 and Shift+F12, which write files into the user's pictures folder.
struct CommandCodes {
    std::vector<int> printable, special;
};

CommandCodes commandCodes() {
    CommandCodes codes;
    for (KeyCode k : chainKeys()) {
        if (k == key::kEsc || k == 'f' || k == key::kF12 || k == key::kShiftF12) continue;
        std::vector<int>& list = codeOf(k) < gfx::kSpecialKeyBase ? codes.printable : codes.special;
        if (std::find(list.begin(), list.end(), codeOf(k)) == list.end()) list.push_back(codeOf(k));
    }
    return codes;
}

const CommandCodes kChainCodes = commandCodes();

// Codes no command has: control characters, other special keys, beyond.
constexpr int kUnknownCodes[] = {0, 1, 8, 9, 13, 127, 128, 200, 255, 256, 300, 314, 320, 330, 338, 400, 775, 778, 1000, 65535};
// The passes' virtual durations: a fast machine, a slow one, the
// auto-repeat's delays, the slow regime's longest waits, and a jump past
// the wrap of a 32-bit microsecond clock.
constexpr int kPaces[] = {0, 1000, 2000, 5000, 20000, 25000, 100000, 260000, 600000};
constexpr int kWrapJumpMicros = 2'100'000'000;

class Dice {
public:
    explicit Dice(uint64_t seed) : engine_(seed) {}
    // 0..n-1; a plain modulo, so that every library draws the same numbers.
    int below(int n) { return static_cast<int>(engine_() % static_cast<uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // 1..limit, small counts much likelier than large ones.
    int logCount(int limit) { return static_cast<int>(std::exp(below(1000) / 1000.0 * std::log(limit))); }

private:
    std::mt19937_64 engine_;
};

int pick(Dice& dice, const std::vector<int>& codes) { return codes[dice.below(static_cast<int>(codes.size()))]; }

int commandKey(Dice& dice) {
    if (dice.chance(75)) return pick(dice, kChainCodes.printable);
    return pick(dice, kChainCodes.special);
}

// Any key but Esc, which is only pressed with its answer queued behind it.
int anyKey(Dice& dice) {
    const int roll = dice.below(100);
    if (roll < 80) return commandKey(dice);
    if (roll < 92) return 32 + dice.below(95);   // any printable character
    return kUnknownCodes[dice.below(static_cast<int>(std::size(kUnknownCodes)))];
}

int pace(Dice& dice) {
    if (dice.chance(1)) return kWrapJumpMicros;
    return kPaces[dice.below(static_cast<int>(std::size(kPaces)))];
}

int answerKey(Dice& dice) {
    const int answers[] = {'n', 'N', 'y', 'Y', 'x', ' ', codeOf(key::kF4)};
    return answers[dice.below(static_cast<int>(std::size(answers)))];
}

SoakAction nextAction(Dice& dice) {
    SoakAction a;
    a.paceMicros = pace(dice);
    a.button = dice.below(kButtonCount);
    a.target = dice.chance(70) ? a.button : dice.below(kButtonCount);
    a.spot = dice.chance(70) ? 0 : dice.below(4);
    a.answer = answerKey(dice);
    const int roll = dice.below(1000);
    if (roll < 380) {
        a.kind = ActionKind::Key;
        a.code = anyKey(dice);
    } else if (roll < 450) {
        a.kind = ActionKind::Burst;
        a.code = commandKey(dice);
        a.count = dice.logCount(2500);
    } else if (roll < 480) {
        a.kind = ActionKind::Flood;
        a.count = dice.logCount(400);
        a.code = dice.below(1 << 30);   // the flood's own seed
    } else if (roll < 560) {
        a.kind = ActionKind::Idle;
        a.count = dice.logCount(60);
    } else if (roll < 760) {
        a.kind = ActionKind::Click;
    } else if (roll < 800) {
        a.kind = ActionKind::RightClick;
    } else if (roll < 900) {
        a.kind = ActionKind::Hold;
        a.count = dice.logCount(80);
        a.code = dice.chance(40) ? (dice.chance(15) ? codeOf(key::kEsc) : anyKey(dice)) : 0;
    } else if (roll < 960) {
        a.kind = ActionKind::Drag;
        a.target = dice.below(kButtonCount);
    } else if (roll < 966) {
        a.kind = ActionKind::Close;
    } else {
        a.kind = ActionKind::EscAnswer;
        a.code = a.answer;
    }
    return a;
}

}  // namespace

std::vector<FloodEvent> floodEvents(int seed, int count) {
    Dice dice(static_cast<uint64_t>(seed));
    std::vector<FloodEvent> events;
    for (int i = 0; i < count; ++i) {
        const bool motion = dice.chance(20);
        const int code = anyKey(dice);
        events.push_back(FloodEvent{motion, code, dice.below(kButtonCount)});
    }
    return events;
}

std::vector<SoakAction> generateActions(uint64_t seed, int count) {
    Dice dice(seed);
    std::vector<SoakAction> actions;
    actions.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) actions.push_back(nextAction(dice));
    return actions;
}

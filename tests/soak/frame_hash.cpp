/*
 * Folds the screen's pixel bytes and then the palette into one number, so that whole frames can be
 * compared cheaply. The palette counts because it can change the picture while the pixels stay the
 * same.
 */
#include "frame_hash.h"

#include <cstring>

#include "gfx/layer.h"

namespace {

// 64-bit FNV-1a.
constexpr uint64_t kOffsetBasis = 14695981039346656037ULL;
constexpr uint64_t kPrime = 1099511628211ULL;

// Eight bytes at a time: the sanitizer build hashes every pass too.
void mix(uint64_t& hash, uint64_t word) {
    hash ^= word;
    hash *= kPrime;
}

void mixBytes(uint64_t& hash, const uint8_t* bytes, size_t count) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        mix(hash, word);
    }
    // Leftover bytes are mixed singly: 19 bytes make two words and three single steps.
    for (; i < count; ++i) mix(hash, bytes[i]);
}

}  // namespace

uint64_t frameHash() {
    const gfx::detail::Layer& layer = gfx::detail::layer;
    uint64_t hash = kOffsetBasis;
    mixBytes(hash, layer.screen.pixels.data(), layer.screen.pixels.size());
    for (const gfx::Rgb& e : layer.palette.entries) mix(hash, (uint64_t{e.r} << 16) | (uint64_t{e.g} << 8) | e.b);
    return hash;
}

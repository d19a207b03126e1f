/*
 * Gives ASCII its own code; looks up the rest, turning negative results into 0.
 */
#include "keys.h"

#include "cp437.h"

namespace gfx::detail {

int keyCodeForCharacter(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    const int byte = unicodeToCp437(codePoint);
    return byte > 0 ? byte : 0;
}

}  // namespace gfx::detail

// The lookup of a message in the compiled-in catalogues, each the bytes of
// a GNU .mo file that msgfmt made from po/<language>.po at build time.
#include "state/translation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "state/catalogues.h"

namespace {

// msgfmt writes the build machine's byte order, which is the program's (the
// web build's WebAssembly is little-endian, as the machines that build it).
constexpr uint32_t kMoMagic = 0x950412de;

// The catalogue tr() reads; none while the language is French.  Written
// once at start-up, before the window thread, then only read.
const Catalogue* catalogueInUse = nullptr;

uint32_t wordAt(const Catalogue& c, uint32_t offset) {
    uint32_t word;
    std::memcpy(&word, c.bytes + offset, sizeof word);
    return word;
}

const char* stringAt(const Catalogue& c, uint32_t table, uint32_t index) {
    return reinterpret_cast<const char*>(c.bytes + wordAt(c, table + 8 * index + 4));
}

// The originals of a .mo file are sorted by strcmp: a binary search.  The
// empty message is the catalogue's header, never a text.
const char* lookUp(const Catalogue& c, const char* french) {
    if (french[0] == '\0' || c.size < 28 || wordAt(c, 0) != kMoMagic) return french;
    const uint32_t count = wordAt(c, 8), originals = wordAt(c, 12), translations = wordAt(c, 16);
    uint32_t low = 0, high = count;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(stringAt(c, originals, middle), french);
        if (order == 0) return stringAt(c, translations, middle);
        if (order < 0) low = middle + 1;
        else high = middle;
    }
    return french;
}

const Catalogue* catalogueOf(const std::string& language) {
    for (int i = 0; i < kCatalogueCount; ++i)
        if (language == kCatalogues[i].language) return &kCatalogues[i];
    return nullptr;
}

// The language code of a locale name: "en" of "en_US.UTF-8@euro".
std::string languageOfLocale(const std::string& locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool isKnownLanguage(const std::string& language) { return language == "fr" || catalogueOf(language) != nullptr; }

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

const char* translationIn(const std::string& language, const char* french) {
    const Catalogue* c = catalogueOf(language);
    return c == nullptr ? french : lookUp(*c, french);
}

const char* tr(const char* french) { return catalogueInUse == nullptr ? french : lookUp(*catalogueInUse, french); }

LanguageSettings languageSettingsOfEnvironment() {
    return {std::getenv("KALVOREN_LANG"), std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
            std::getenv("LANG")};
}

std::string chosenLanguage(const LanguageSettings& settings) {
    if (isSet(settings.kalvorenLang) && isKnownLanguage(settings.kalvorenLang)) return settings.kalvorenLang;
    for (const char* value : {settings.language, settings.lcAll, settings.lcMessages, settings.lang}) {
        if (!isSet(value)) continue;
        const std::string list = value;
        for (size_t start = 0; start <= list.size();) {
            const size_t end = std::min(list.find(':', start), list.size());
            const std::string language = languageOfLocale(list.substr(start, end - start));
            if (isKnownLanguage(language)) return language;
            start = end + 1;
        }
        return "fr";
    }
    return "fr";
}

void useLanguage(const std::string& language) { catalogueInUse = catalogueOf(language); }

// The language the environment chooses, and the lookup of a message.
#include <gtest/gtest.h>

#include <string>

#include "state/translation.h"

namespace {

struct Case {
    LanguageSettings settings;   // KALVOREN_LANG, LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    const char* language;
};

const Case kCases[] = {
    {{nullptr, nullptr, nullptr, nullptr, nullptr}, "fr"},
    {{nullptr, nullptr, nullptr, nullptr, "C"}, "fr"},
    {{nullptr, nullptr, nullptr, nullptr, "POSIX"}, "fr"},
    {{nullptr, nullptr, nullptr, nullptr, "C.UTF-8"}, "fr"},
    {{nullptr, nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, "fr"},
    {{nullptr, nullptr, nullptr, nullptr, "en_US.UTF-8"}, "en"},
    {{nullptr, nullptr, nullptr, nullptr, "en_GB.ISO-8859-1@euro"}, "en"},
    {{nullptr, nullptr, nullptr, nullptr, "de_DE.UTF-8"}, "fr"},   // no German catalogue: the program's own
    // The first variable set wins, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
    {{nullptr, nullptr, nullptr, "en_US.UTF-8", "fr_FR.UTF-8"}, "en"},
    {{nullptr, nullptr, "fr_FR.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, "fr"},
    {{nullptr, "en", "fr_FR.UTF-8", nullptr, nullptr}, "en"},
    {{nullptr, "", "", "", "en_US.UTF-8"}, "en"},   // empty is unset
    {{nullptr, nullptr, "C", nullptr, "en_US.UTF-8"}, "fr"},
    // LANGUAGE is a list of preferences: the first one with a catalogue.
    {{nullptr, "de:en_GB:fr", nullptr, nullptr, "fr_FR.UTF-8"}, "en"},
    {{nullptr, "de:fr:en", nullptr, nullptr, nullptr}, "fr"},
    {{nullptr, "de:it", nullptr, nullptr, "en_US.UTF-8"}, "fr"},
    // KALVOREN_LANG ahead of all, when it names a language the program has.
    {{"fr", nullptr, nullptr, nullptr, "en_US.UTF-8"}, "fr"},
    {{"en", "fr", "fr_FR.UTF-8", nullptr, "C"}, "en"},
    {{"de", nullptr, nullptr, nullptr, "en_US.UTF-8"}, "en"},
    {{"", nullptr, nullptr, nullptr, "en_US.UTF-8"}, "en"},
};

const char* shown(const char* value) { return value == nullptr ? "(unset)" : value; }

}  // namespace

TEST(Language, TheEnvironmentChoosesACatalogueOrFrench) {
    for (const Case& c : kCases) {
        const LanguageSettings& s = c.settings;
        EXPECT_EQ(chosenLanguage(s), c.language)
            << "KALVOREN_LANG=" << shown(s.kalvorenLang) << " LANGUAGE=" << shown(s.language) << " LC_ALL="
            << shown(s.lcAll) << " LC_MESSAGES=" << shown(s.lcMessages) << " LANG=" << shown(s.lang);
    }
}

TEST(Language, AMessageReadsInTheLanguageInUse) {
    struct Lookup {
        const char* language;
        const char* message;
        std::string text;
    };
    const Lookup lookups[] = {
        {"fr", "Taper G pour changer.", "Taper G pour changer."},
        {"en", "Taper G pour changer.", "Press G to change."},
        {"en", "Cental w. on line", "Central w. on line"},   // a French typo not carried over
        {"en", "Zz: pas un message", "Zz: pas un message"},  // none: the French itself
        {"de", "Taper G pour changer.", "Taper G pour changer."},
        {"en", "", ""},   // the header's entry is no text
    };
    for (const Lookup& l : lookups) {
        EXPECT_EQ(translationIn(l.language, l.message), l.text) << l.language << ": " << l.message;
        useLanguage(l.language);
        EXPECT_EQ(tr(l.message), l.text) << l.language << ": " << l.message;
    }
    useLanguage("fr");
}

// The program's texts in the user's language.  Every text is a message of
// the gettext catalogues under po/, its French wording the message itself;
// the catalogues are compiled into the program.
#pragma once

#include <string>

// Marks a French text kept in a table or a named constant as a message of
// the catalogues (xgettext reads it); tr() translates it where it is drawn.
constexpr const char* catalogued(const char* french) { return french; }

// The text of a message in the language in use: the catalogue's
// translation, or the French message itself.
const char* tr(const char* french);

// The text of a message in the given language ("fr" or a catalogue's code).
const char* translationIn(const std::string& language, const char* french);

// The variables that choose the language, as the environment gives them
// (nullptr when unset).
struct LanguageSettings {
    const char* kalvorenLang;   // KALVOREN_LANG: fr or a catalogue's code, ahead of all others
    const char* language;       // LANGUAGE: a colon-separated list of preferences
    const char* lcAll;          // LC_ALL
    const char* lcMessages;     // LC_MESSAGES
    const char* lang;           // LANG
};

LanguageSettings languageSettingsOfEnvironment();

// The language the settings choose: KALVOREN_LANG, then the first set one of
// LANGUAGE, LC_ALL, LC_MESSAGES, LANG; the first language there with a
// catalogue, else French (also for C and POSIX).
std::string chosenLanguage(const LanguageSettings& settings);

// Makes tr() speak the given language; before the window opens, once.
void useLanguage(const std::string& language);

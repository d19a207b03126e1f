// The catalogues compiled into the program, one for each po/<language>.po
// (the generated catalogues.cpp in the build tree).
#pragma once

#include <cstddef>

struct Catalogue {
    const char* language;         // the .po file's name: "en"
    const unsigned char* bytes;   // a GNU .mo file
    size_t size;                  // bytes
};

extern const Catalogue kCatalogues[];
extern const int kCatalogueCount;

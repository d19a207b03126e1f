/*
 * Inflates a file through zlib into one growing vector, a chunk at a time, until a read returns
 * nothing.
 */
#include "gz_file.h"

#include <zlib.h>

#include <stdexcept>

namespace fontgen {
namespace {

// Closes the file however reading ends.
struct GzCloser {
    gzFile file;
    ~GzCloser() { gzclose(file); }
};

}  // namespace

std::vector<uint8_t> readGzFile(const std::string& path) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) throw std::runtime_error("cannot open the file");
    // Made after the null check, so the destructor has an open file to close, on return and on
    // throw alike.
    const GzCloser closer{file};
    std::vector<uint8_t> contents;
    uint8_t chunk[16384];
    for (;;) {
        const int count = gzread(file, chunk, sizeof chunk);
        if (count < 0) throw std::runtime_error("cannot decompress the file");
        if (count == 0) return contents;
        contents.insert(contents.end(), chunk, chunk + count);
    }
}

}  // namespace fontgen

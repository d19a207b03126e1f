// Reading a gzip-compressed font file whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontgen {

// The uncompressed contents of the file (a file that is not compressed is
// read as it is); throws std::runtime_error when it cannot be read.
std::vector<uint8_t> readGzFile(const std::string& path);

}  // namespace fontgen

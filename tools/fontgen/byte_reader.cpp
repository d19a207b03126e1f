/*
 * Assembles integers from bytes at caller-given offsets, with every read going through the bounds
 * check in bytes.
 */
#include "byte_reader.h"

#include <stdexcept>

namespace fontgen {

ByteReader::ByteReader(std::span<const uint8_t> data, ByteOrder order) : data_(data), order_(order) {}

std::span<const uint8_t> ByteReader::bytes(size_t offset, size_t count) const {
    // Comparing against the remainder avoids overflow in offset + count; the first test keeps the
    // subtraction from wrapping.
    if (offset > data_.size() || count > data_.size() - offset)
        throw std::runtime_error("file is truncated");
    return data_.subspan(offset, count);
}

uint8_t ByteReader::u8(size_t offset) const { return bytes(offset, 1)[0]; }

uint16_t ByteReader::u16(size_t offset) const {
    const auto b = bytes(offset, 2);
    return order_ == ByteOrder::little ? static_cast<uint16_t>(b[0] | b[1] << 8)
                                       : static_cast<uint16_t>(b[1] | b[0] << 8);
}

uint32_t ByteReader::u32(size_t offset) const {
    const auto b = bytes(offset, 4);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        // Takes the most significant byte first: little-endian 78 56 34 12 is read from index 3
        // down, giving 0x12345678.
        const size_t index = order_ == ByteOrder::little ? 3 - i : i;
        value = value << 8 | b[index];
    }
    return value;
}

ByteReader ByteReader::from(size_t offset, ByteOrder order) const {
    // An offset past the end wraps this count, but bytes tests the offset first and throws.
    return ByteReader(bytes(offset, data_.size() - offset), order);
}

}  // namespace fontgen

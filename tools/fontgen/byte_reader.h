// Bounds-checked reads of integers from a font file held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace fontgen {

enum class ByteOrder { little, big };

// A view of bytes read in one byte order.  Every read past the end throws
// std::runtime_error, so a truncated file fails with a message instead of
// reading stray memory.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data, ByteOrder order = ByteOrder::little);

    size_t size() const { return data_.size(); }
    uint8_t u8(size_t offset) const;
    uint16_t u16(size_t offset) const;
    uint32_t u32(size_t offset) const;
    std::span<const uint8_t> bytes(size_t offset, size_t count) const;

    // The bytes from offset to the end, read in the given order.
    ByteReader from(size_t offset, ByteOrder order) const;

private:
    std::span<const uint8_t> data_;
    ByteOrder order_;
};

}  // namespace fontgen

#pragma once
// Hand-written record bytes for the layout tests: one row a field, its offset and its bytes.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace qkiro::testing {

using FieldByteValues = std::vector<std::uint8_t>;

struct FieldBytes {
  const char* field;
  std::size_t offset;
  FieldByteValues bytes;
};

// A single-byte text padded with blanks to its width.
inline FieldByteValues TextBytes(const std::string& text, std::size_t width) {
  FieldByteValues bytes(text.begin(), text.end());
  bytes.resize(width, ' ');
  return bytes;
}

template <std::size_t N>
FieldByteValues Slice(const std::array<std::uint8_t, N>& bytes, std::size_t offset,
                      std::size_t width) {
  return FieldByteValues(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                         bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// Every field of the table stands at its offset in the encoded bytes.
template <std::size_t N>
void ExpectFieldBytes(const std::array<std::uint8_t, N>& bytes,
                      const std::vector<FieldBytes>& table) {
  for (const FieldBytes& f : table) {
    EXPECT_EQ(Slice(bytes, f.offset, f.bytes.size()), f.bytes) << f.field << " at " << f.offset;
  }
}

// A record of N bytes holding the table's fields and zeros elsewhere.
template <std::size_t N>
std::array<std::uint8_t, N> RecordOfFieldBytes(const std::vector<FieldBytes>& table) {
  std::array<std::uint8_t, N> bytes{};
  for (const FieldBytes& f : table)
    std::memcpy(bytes.data() + f.offset, f.bytes.data(), f.bytes.size());
  return bytes;
}

}  // namespace qkiro::testing

#pragma once
// Byte-level reading and writing of the fixed-layout project records: 16-bit integers and
// floats little-endian, texts as fixed-width single-byte fields. Each record spells its layout
// once, as a function template that walks its fields in file order with either a RecordWriter
// or a RecordReader, so encoding and decoding cannot drift apart.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/model/project_state.h"

namespace qkiro::record_codec {

// Puts fields one after the other into a record buffer, whatever the host's byte order.
class RecordWriter {
 public:
  explicit RecordWriter(std::span<std::uint8_t> out) : out_(out) {}

  // Copies the text's bytes, padded with blanks or cut to exactly width bytes.
  void Text(const std::string& value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      out_[pos_ + i] = i < value.size() ? static_cast<std::uint8_t>(value[i]) : std::uint8_t{' '};
    }
    pos_ += width;
  }

  void Integer(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out_[pos_] = static_cast<std::uint8_t>(bits & 0xFFu);
    out_[pos_ + 1] = static_cast<std::uint8_t>(bits >> 8);
    pos_ += 2;
  }

  // The bit pattern goes out as it is, NaN payloads included.
  void Single(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
      out_[pos_ + i] = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFFu);
    }
    pos_ += 4;
  }

  // Points 1 to N - 1 of a 1-based array; element 0 is not stored.
  template <std::size_t N>
  void Texts(const std::array<std::string, N>& values, std::size_t width) {
    for (std::size_t i = 1; i < N; ++i) Text(values[i], width);
  }
  template <std::size_t N>
  void Integers(const std::array<std::int16_t, N>& values) {
    for (std::size_t i = 1; i < N; ++i) Integer(values[i]);
  }
  template <std::size_t N>
  void Singles(const std::array<float, N>& values) {
    for (std::size_t i = 1; i < N; ++i) Single(values[i]);
  }

  [[nodiscard]] std::size_t Position() const { return pos_; }

 private:
  std::span<std::uint8_t> out_;
  std::size_t pos_ = 0;
};

// Takes fields one after the other out of a record buffer. Texts keep their bytes as they are.
class RecordReader {
 public:
  explicit RecordReader(std::span<const std::uint8_t> in) : in_(in) {}

  void Text(std::string& value, std::size_t width) {
    value.assign(reinterpret_cast<const char*>(in_.data() + pos_), width);
    pos_ += width;
  }

  void Integer(std::int16_t& value) {
    const auto bits = static_cast<std::uint16_t>(in_[pos_] | (in_[pos_ + 1] << 8));
    value = static_cast<std::int16_t>(bits);
    pos_ += 2;
  }

  void Single(float& value) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) bits |= std::uint32_t{in_[pos_ + i]} << (8 * i);
    value = std::bit_cast<float>(bits);
    pos_ += 4;
  }

  template <std::size_t N>
  void Texts(std::array<std::string, N>& values, std::size_t width) {
    for (std::size_t i = 1; i < N; ++i) Text(values[i], width);
  }
  template <std::size_t N>
  void Integers(std::array<std::int16_t, N>& values) {
    for (std::size_t i = 1; i < N; ++i) Integer(values[i]);
  }
  template <std::size_t N>
  void Singles(std::array<float, N>& values) {
    for (std::size_t i = 1; i < N; ++i) Single(values[i]);
  }

  [[nodiscard]] std::size_t Position() const { return pos_; }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
};

// Bytes of the ProjectHeader group that both project records begin with.
inline constexpr std::size_t ProjectHeaderLength = 680;

// The ProjectHeader group: name, designer, date and description. Io is a RecordWriter (with
// const texts) or a RecordReader.
template <typename Io, typename Text>
void ProjectHeaderLayout(Io& io, Text& name, Text& designer, Text& date, Text& description) {
  io.Text(name, ProjectNameWidth);
  io.Text(designer, DesignerWidth);
  io.Text(date, ProjectDateWidth);
  io.Text(description, DescriptionWidth);
}

}  // namespace qkiro::record_codec

#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

using Bytes = std::vector<std::uint8_t>;

/// Thrown when a request ends before its last field.
struct ShortPayload : std::runtime_error {
  ShortPayload() : std::runtime_error("short payload") {}
};

/// Builds a payload from big-endian fields: `Writer().i8(1).text(nick)`. A number is cut to the width of its field.
class Writer {
 public:
  Writer& i8(std::int64_t value) { return number(value, 1); }
  Writer& i16(std::int64_t value) { return number(value, 2); }
  Writer& i32(std::int64_t value) { return number(value, 4); }
  Writer& i64(std::int64_t value) { return number(value, 8); }
  Writer& flag(bool value) { return i8(value ? 1 : 0); }
  /// A 16-bit count of UTF-16 units, then the units.
  Writer& text(std::string_view utf8);
  /// The bytes as they are, without a count.
  Writer& raw(std::span<const std::uint8_t> bytes);

  const Bytes& bytes() const { return bytes_; }

 private:
  Writer& number(std::int64_t value, int width);

  Bytes bytes_;
};

/// Reads the fields of a payload that outlives it. A read past the end throws ShortPayload.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> payload) : rest_(payload) {}

  int i8() { return static_cast<std::int8_t>(number(1)); }
  int i16() { return static_cast<std::int16_t>(number(2)); }
  int i32() { return static_cast<std::int32_t>(number(4)); }
  std::int64_t i64() { return static_cast<std::int64_t>(number(8)); }
  bool flag() { return i8() == 1; }
  std::string text();
  /// A 16-bit count, then that many bytes.
  Bytes array();
  Bytes raw(std::size_t count);

  std::size_t remaining() const { return rest_.size(); }

 private:
  std::uint64_t number(std::size_t width);

  std::span<const std::uint8_t> rest_;
};

}  // namespace standin

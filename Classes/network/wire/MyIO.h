#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "network/wire/Message.h"

/// The field codec: big-endian numbers, and texts that are UTF-8 in memory and UTF-16 on the wire.
/// Every reader throws ShortPayload when the payload ends before its field does.
namespace MyIO {

/// Counts travel as a signed short. Longer texts and arrays are cut to this.
inline constexpr std::size_t MaxCount = 32767;

std::int8_t readByte(Message* message);
/// True only for the byte 1.
bool readBoolean(Message* message);
std::int16_t readShort(Message* message);
std::int32_t readInt(Message* message);
std::int64_t readLong(Message* message);
/// One UTF-16 code unit.
char16_t readChar(Message* message);
/// Always valid UTF-8: an unpaired surrogate becomes U+FFFD.
std::string readString(Message* message);

/// writeByte and writeShort write the low bits of the value.
void writeByte(int value, Message* message);
void writeBoolean(bool value, Message* message);
void writeShort(int value, Message* message);
void writeInt(std::int32_t value, Message* message);
void writeLong(std::int64_t value, Message* message);
/// Invalid UTF-8 becomes U+FFFD.
void writeString(std::string_view text, Message* message);
/// A byte array: the count, then the low byte of each value.
void write(std::span<const int> values, Message* message);
void writeArrayString(std::span<const std::string> items, Message* message);

}  // namespace MyIO

/// Reads `count` rows with `readRow`, which takes a Message& or, like the MyIO readers, a Message*. A negative count
/// reads none. The count comes from the server, so it reserves no memory: a false one ends in ShortPayload.
template <typename ReadRow>
auto readList(Message& message, std::int64_t count, ReadRow readRow) {
  const auto next = [&] {
    if constexpr (std::is_invocable_v<ReadRow&, Message&>) {
      return readRow(message);
    } else {
      return readRow(&message);
    }
  };
  std::vector<decltype(next())> rows;
  for (std::int64_t row = 0; row < count; ++row) rows.push_back(next());
  return rows;
}

/*
 * Reads and writes the typed fields of a message payload. Numbers pass through ByteOrder, and
 * strings and lists are a 16-bit count followed by their items. The payload holds no field names
 * or types, so a reader must take the fields in the order in which they were written.
 */
#include "network/wire/MyIO.h"

#include <algorithm>

#include "network/wire/ByteOrder.h"
#include "network/wire/Unicode.h"

namespace MyIO {
namespace {

template <typename Integer>
Integer readNumber(Message* message) {
  return ByteOrder::load<Integer>(message->getBuffer().readBytes(sizeof(Integer)).data());
}

template <typename Integer>
void writeNumber(Integer value, Message* message) {
  message->getBuffer().writeBytes(ByteOrder::bytesOf(value));
}

template <typename Item, typename WriteItem>
void writeCounted(std::span<const Item> items, WriteItem writeItem, Message* message) {
  // Cut before it is written, so that the count on the wire matches the items that follow; items
  // beyond MaxCount are dropped.
  const auto count = std::min(items.size(), MaxCount);
  writeShort(static_cast<int>(count), message);
  for (const auto& item : items.first(count)) writeItem(item, message);
}

}  // namespace

std::int8_t readByte(Message* message) { return message->getBuffer().readByte(); }
// Only 1 is true; other values, such as 2 or -1, read as false.
bool readBoolean(Message* message) { return readByte(message) == 1; }
std::int16_t readShort(Message* message) { return readNumber<std::int16_t>(message); }
std::int32_t readInt(Message* message) { return readNumber<std::int32_t>(message); }
std::int64_t readLong(Message* message) { return readNumber<std::int64_t>(message); }
char16_t readChar(Message* message) { return readNumber<char16_t>(message); }

std::string readString(Message* message) {
  // The length counts UTF-16 units, so a character that needs a surrogate pair counts as two.
  const auto units = readList(*message, readShort(message), readChar);
  return Unicode::toUtf8({units.data(), units.size()});
}

// Keeps the low 8 bits: 200 goes out as 0xC8, which readByte returns as -56.
void writeByte(int value, Message* message) { message->getBuffer().writeByte(static_cast<std::uint8_t>(value)); }
void writeBoolean(bool value, Message* message) { writeByte(value ? 1 : 0, message); }
void writeShort(int value, Message* message) { writeNumber(static_cast<std::int16_t>(value), message); }
void writeInt(std::int32_t value, Message* message) { writeNumber(value, message); }
void writeLong(std::int64_t value, Message* message) { writeNumber(value, message); }

void writeString(std::string_view text, Message* message) {
  writeCounted<char16_t>(Unicode::toUtf16(text, MaxCount), writeShort, message);
}

// Each value takes one byte after the count, so {3, 7} becomes 00 02 03 07.
void write(std::span<const int> values, Message* message) { writeCounted(values, writeByte, message); }

void writeArrayString(std::span<const std::string> items, Message* message) {
  writeCounted(items, writeString, message);
}

}  // namespace MyIO

/*
 * Keeps the read position within the payload: a read checks its count before it moves, and a jump
 * past the end stops at the end.
 */
#include "network/wire/Message.h"

#include <algorithm>

#include "network/wire/ByteOrder.h"

void BufferData::writeBytes(std::span<const std::uint8_t> bytes) {
  for (const auto byte : bytes) writeByte(byte);
}

std::span<const std::uint8_t> BufferData::readBytes(std::size_t count) {
  if (count > remaining()) throw ShortPayload();
  // The span points into bytes_, so a later write to the buffer may leave it dangling.
  const auto bytes = std::span(bytes_).subspan(position_, count);
  position_ += count;
  return bytes;
}

void BufferData::setPosition(std::size_t position) { position_ = std::min(position, bytes_.size()); }

Message::Message(SubCommand subCommand) : command_(Command::Extended) {
  buffer_.writeBytes(ByteOrder::bytesOf(subCommand));
}

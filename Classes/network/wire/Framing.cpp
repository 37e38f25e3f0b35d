/*
 * Builds request frames and cuts the incoming bytes into server frames. The layouts differ: both
 * begin with a 4-byte length and a command byte, but a server frame has an 8-byte time before its
 * payload. After each append the reader can be asked for frames until it returns none, as one
 * chunk may hold several frames or only part of one.
 */
#include "network/wire/Framing.h"

#include <algorithm>

#include "network/wire/ByteOrder.h"

namespace {

constexpr std::size_t CommandOffset = 4;
constexpr std::size_t ServerTimeOffset = 5;
constexpr std::size_t ServerHeaderSize = 13;
constexpr std::size_t RequestHeaderSize = 5;
constexpr std::size_t LeastRequestPayload = 32;

}  // namespace

Bytes frameRequest(const Message& message) {
  const auto& payload = message.getBuffer().getData();
  // A payload of 3 bytes gives a length field of 32 and a frame of 37 bytes, filled up with the
  // zeros that the vector starts with.
  const auto length = std::max(payload.size(), LeastRequestPayload);
  const auto lengthField = ByteOrder::bytesOf(static_cast<std::int32_t>(length));

  Bytes frame(RequestHeaderSize + length);
  std::copy(lengthField.begin(), lengthField.end(), frame.begin());
  frame[CommandOffset] = static_cast<std::uint8_t>(message.getCommand());
  std::copy(payload.begin(), payload.end(), frame.begin() + RequestHeaderSize);
  return frame;
}

void FrameReader::append(std::span<const std::uint8_t> bytes) {
  // Dropping the consumed bytes here rather than after each frame is what keeps a burst linear.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
  consumed_ = 0;
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<ServerFrame> FrameReader::readByteToMessage() {
  const auto available = buffer_.size() - consumed_;
  if (available <= CommandOffset) return std::nullopt;

  const auto* header = buffer_.data() + consumed_;
  const auto length = ByteOrder::load<std::int32_t>(header);
  // A broken header is not consumed, so later calls meet it again and the reader stays broken. An
  // empty payload counts as broken too.
  broken_ = length < 1 || length > MaxPayload;
  if (broken_ || available < ServerHeaderSize + length) return std::nullopt;

  consumed_ += ServerHeaderSize + length;
  const auto* payload = header + ServerHeaderSize;
  return ServerFrame{
      std::make_unique<Message>(static_cast<Command>(header[CommandOffset]), Bytes(payload, payload + length)),
      ByteOrder::load<std::int64_t>(header + ServerTimeOffset)};
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "network/wire/Message.h"

/// A request as it goes on the wire: length, command and payload, the payload padded to the 32 bytes that the server
/// expects at the least.
Bytes frameRequest(const Message& message);

/// One frame from the server.
struct ServerFrame {
  std::unique_ptr<Message> message;
  std::int64_t serverTime = 0;
};

/// Cuts the server's byte stream into frames, in time linear in its length.
class FrameReader {
 public:
  static constexpr std::int32_t MaxPayload = 1 << 20;

  void append(std::span<const std::uint8_t> bytes);
  /// The next whole frame, if there is one.
  std::optional<ServerFrame> readByteToMessage();
  /// A header held an impossible length, so nothing after it can be understood.
  bool isBroken() const { return broken_; }

 private:
  Bytes buffer_;
  std::size_t consumed_ = 0;
  bool broken_ = false;
};

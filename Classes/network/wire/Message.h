#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "network/wire/Commands.h"

using Bytes = std::vector<std::uint8_t>;

/// Thrown by a read past the end of a payload. Whoever dispatches the message catches it and drops the message.
class ShortPayload : public std::out_of_range {
 public:
  ShortPayload() : std::out_of_range("the payload ends before the field") {}
};

/// The bytes of a payload, with the position of the next read. Writes always append.
class BufferData {
 public:
  BufferData() = default;
  explicit BufferData(Bytes bytes) : bytes_(std::move(bytes)) {}

  void writeByte(std::uint8_t byte) { bytes_.push_back(byte); }
  void writeBytes(std::span<const std::uint8_t> bytes);

  /// Takes the next bytes, or throws ShortPayload and takes none.
  std::span<const std::uint8_t> readBytes(std::size_t count);
  std::int8_t readByte() { return static_cast<std::int8_t>(readBytes(1)[0]); }

  /// All the bytes, wherever the position is.
  const Bytes& getData() const { return bytes_; }
  std::size_t remaining() const { return bytes_.size() - position_; }
  void setPosition(std::size_t position);

 private:
  Bytes bytes_;
  std::size_t position_ = 0;
};

/// One protocol message: a command and its payload, written and read with MyIO.
class Message {
 public:
  explicit Message(Command command, Bytes payload = {}) : command_(command), buffer_(std::move(payload)) {}
  /// A Command::Extended message whose payload begins with the sub-command.
  explicit Message(SubCommand subCommand);

  Command getCommand() const { return command_; }
  BufferData& getBuffer() { return buffer_; }
  const BufferData& getBuffer() const { return buffer_; }

  /// Lets the next reader start from the first field again.
  void rewind() { buffer_.setPosition(0); }

 private:
  Command command_;
  BufferData buffer_;
};

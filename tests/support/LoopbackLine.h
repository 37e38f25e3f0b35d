#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace support {

/// The server's end of a real loopback socket, worked from the test's own thread. It takes one connection at a time.
class LoopbackLine {
 public:
  using Bytes = std::vector<std::uint8_t>;

  LoopbackLine();
  LoopbackLine(const LoopbackLine&) = delete;
  LoopbackLine& operator=(const LoopbackLine&) = delete;
  ~LoopbackLine();

  std::uint16_t port() const { return port_; }
  bool isOpen() const { return peer_ >= 0; }

  /// Takes a waiting connection in place of the open one; false when none waits.
  bool accept();
  /// Appends what has arrived, without waiting. It closes the line when the client has.
  void receive(Bytes& input);
  void send(std::span<const std::uint8_t> bytes) const;
  void close();

 private:
  int listener_;
  int peer_ = -1;
  std::uint16_t port_ = 0;
};

}  // namespace support

#pragma once

#include <map>
#include <memory>

#include "standin/Session.h"

namespace standin {

/// The whole game server but for sockets and the real clock: it cuts each connection's bytes into requests, frames
/// the replies, and keeps the session of a lost connection, paused, for the player's reconnect.
class Switchboard {
 public:
  using LineId = int;

  explicit Switchboard(Options options = {}) : portal_(std::move(options)), now_(portal_.options().start) {}

  LineId connect();
  void receive(LineId id, std::span<const std::uint8_t> bytes);
  void advance(Duration elapsed);
  /// The bytes that are due to the client.
  Bytes takeOutput(LineId id);
  /// False once the server wants the connection closed: after a log-out, a broken frame or a reconnect elsewhere.
  bool isOpen(LineId id) const;
  void disconnect(LineId id);

  Portal& portal() { return portal_; }
  /// Of an open line.
  Session& session(LineId id) { return *lines_.at(id).session; }

 private:
  struct Line {
    /// Null once the line is to be closed.
    std::unique_ptr<Session> session;
    Bytes input;
  };

  void deliver(Line& line, int command, std::span<const std::uint8_t> payload);
  void park(Line& line);

  Portal portal_;
  Time now_;
  LineId lastId_ = 0;
  std::map<LineId, Line> lines_;
  /// By nick.
  std::map<std::string, std::unique_ptr<Session>> parked_;
};

}  // namespace standin

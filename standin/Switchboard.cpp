/*
 * Splits each connection's bytes into requests for its session and joins the session's due frames
 * into output. A session sits either on a line or among the parked ones: park() takes it off its
 * line, and deliver() puts it back when a reconnect names its nick. A line without a session
 * counts as closed, which ends the loop in receive() and makes isOpen() false.
 */
#include "standin/Switchboard.h"

#include <optional>

namespace standin {
namespace {

constexpr int HeaderSize = 5;
constexpr int LongestRequest = 1 << 20;

/// The nick of a reconnect request; nothing for any other request.
std::optional<std::string> reconnectingNick(int command, Reader request) {
  try {
    if (readCommand(command, request) == Command::Reconnect) return request.text();
  } catch (const ShortPayload&) {
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

Switchboard::LineId Switchboard::connect() {
  lines_[++lastId_].session = std::make_unique<Session>(portal_, now_);
  return lastId_;
}

void Switchboard::receive(LineId id, std::span<const std::uint8_t> bytes) {
  Line& line = lines_.at(id);
  line.input.insert(line.input.end(), bytes.begin(), bytes.end());
  while (line.session && std::ssize(line.input) >= HeaderSize) {
    Reader frame(line.input);
    const int length = frame.i32();
    const int command = frame.i8();
    if (length < 0 || length > LongestRequest) return park(line);
    // An incomplete frame stays in the buffer, header included, and is read again from its start
    // when more bytes arrive.
    if (std::cmp_less(frame.remaining(), length)) return;
    deliver(line, command, frame.raw(length));
    line.input.erase(line.input.begin(), line.input.begin() + HeaderSize + length);
  }
}

void Switchboard::deliver(Line& line, int command, std::span<const std::uint8_t> payload) {
  if (const auto nick = reconnectingNick(command, Reader(payload))) {
    // The reconnect can overtake the news that the old connection is gone.
    for (auto& [id, other] : lines_) {
      const bool isSamePlayer = other.session && other.session->isLoggedIn() && other.session->account().nick == nick;
      if (isSamePlayer) park(other);
    }
    // A live session of this player was parked just above, so it is found here too. If none was
    // kept, the line goes on with the session it has.
    if (auto kept = parked_.extract(*nick)) line.session = std::move(kept.mapped());
  }
  line.session->receive(command, payload);
  if (line.session->hasEnded()) line.session.reset();
}

void Switchboard::park(Line& line) {
  auto session = std::move(line.session);
  // A session without a login has no nick to be found by, so it ends here.
  if (!session || !session->isLoggedIn()) return;
  auto& place = parked_[session->account().nick];
  place = std::move(session);
}

void Switchboard::advance(Duration elapsed) {
  now_ += elapsed;
  // Parked sessions are not advanced, so their clocks stand still until the reconnect.
  for (auto& [id, line] : lines_) {
    if (line.session) line.session->advance(elapsed);
  }
}

Bytes Switchboard::takeOutput(LineId id) {
  if (!isOpen(id)) return {};
  Writer output;
  for (const auto& frame : lines_.at(id).session->takeFrames()) {
    output.i32(std::ssize(frame.payload)).i8(frame.command).i64(frame.time.time_since_epoch().count());
    output.raw(frame.payload);
  }
  return output.bytes();
}

bool Switchboard::isOpen(LineId id) const { return lines_.contains(id) && lines_.at(id).session; }

void Switchboard::disconnect(LineId id) {
  if (auto line = lines_.extract(id)) park(line.mapped());
}

}  // namespace standin

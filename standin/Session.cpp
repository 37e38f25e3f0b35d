/*
 * Turns a client's requests into handler calls and paces the replies. receive() looks up the
 * handlers of a command, which queue their replies with send(). release() then moves at most one
 * frame per call from the outbox to the released frames, where takeFrames() picks them up.
 * advance() moves the session's clock, on which that pacing depends.
 */
#include "standin/Session.h"

namespace standin {
namespace {

constexpr int Family = static_cast<int>(Command::Family);

}  // namespace

Command readCommand(int command, Reader& payload) {
  return static_cast<Command>(command == Family ? SubCommand + static_cast<std::int16_t>(payload.i32()) : command);
}

// Backdating the last release by one gap lets the first frame go out at once.
Session::Session(Portal& portal, Time now) : portal_(portal), now_(now), lastRelease_(now - FrameGap) {
  addFeatures(*this);
}

void Session::receive(int command, std::span<const std::uint8_t> payload) {
  try {
    Reader fields(payload);
    const auto [first, last] = handlers_.equal_range(readCommand(command, fields));
    for (auto entry = first; entry != last; ++entry) {
      // Every handler gets its own copy of the reader, placed behind any sub-command number, so
      // one handler's reads do not shift the next one's.
      Reader own = fields;
      entry->second(own);
    }
  } catch (const ShortPayload&) {
    return;
  }
  release();
}

void Session::advance(Duration elapsed) {
  now_ += elapsed;
  if (isLoggedIn()) {
    for (const auto& feature : features_) feature->advance(elapsed);
  }
  if (isIdle() && now_ - lastRelease_ >= PingAfter) send(Command::Ping);
  release();
}

void Session::on(Command command, Handler handler) {
  // The login is checked when a request arrives, because features register before anyone has
  // logged in.
  onAnonymous(command, [this, handler = std::move(handler)](Reader& request) {
    if (isLoggedIn()) handler(request);
  });
}

void Session::onAnonymous(Command command, Handler handler) { handlers_.emplace(command, std::move(handler)); }

void Session::send(Command command, const Writer& fields) {
  const int number = static_cast<int>(command);
  // A frame's command is sent as a single signed byte, so a number above 127 has to move into the
  // payload.
  const bool isSubCommand = number > INT8_MAX;
  Writer payload;
  if (isSubCommand) payload.i32(number - SubCommand);
  payload.raw(fields.bytes());
  if (payload.bytes().empty()) payload.i8(0);  // the client takes an empty frame for a broken connection
  outbox_.push_back({isSubCommand ? Family : number, {}, payload.bytes()});
}

void Session::sendBalance() { send(Command::Balance, Writer().i64(account().money)); }

void Session::tell(std::string_view text) { send(Command::ServerText, Writer().text(text)); }

void Session::refuse(Command command, std::string_view reason) {
  send(command, Writer().i32(StatusRefused).text(reason));
}

void Session::logOut() {
  account_ = nullptr;
  hasEnded_ = true;
  outbox_.clear();
}

void Session::release() {
  if (isIdle() || now_ - lastRelease_ < FrameGap) return;
  lastRelease_ = outbox_.front().time = now_;
  released_.push_back(std::move(outbox_.front()));
  outbox_.pop_front();
}

}  // namespace standin

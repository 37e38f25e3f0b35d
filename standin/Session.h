#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "standin/Codec.h"
#include "standin/Command.h"
#include "standin/Portal.h"

namespace standin {

/// One message to the client, as it travels: a sub-command is command 81 with its number leading the payload.
struct Frame {
  int command = 0;
  Time time;
  Bytes payload;
};

/// Tells what a request is about, taking the sub-command from its payload where it has one.
Command readCommand(int command, Reader& payload);

/// A group of replies with the state that they share. Its constructor takes the session and registers the handlers;
/// the list in Features.cpp gives every session one of each.
class Feature {
 public:
  virtual ~Feature() = default;
  /// Called whenever the session's clock moves.
  virtual void advance(Duration /*elapsed*/) {}
};

/// One player's conversation with the stand-in. It knows neither sockets nor the real clock: requests go in through
/// receive(), time through advance(), and frames come out of takeFrames() at a pace that the client can follow.
class Session {
 public:
  using Handler = std::function<void(Reader&)>;

  /// The client handles one message every 0.3 s.
  static constexpr Duration FrameGap{340};
  /// After this much silence a ping goes out.
  static constexpr Duration PingAfter{10'000};

  Session(Portal& portal, Time now);
  explicit Session(Portal& portal) : Session(portal, portal.options().start) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // What drives a session.

  /// Takes a request as it travels. One that is unknown, cut short or needs a login first is dropped.
  void receive(int command, std::span<const std::uint8_t> payload);
  void advance(Duration elapsed);
  std::vector<Frame> takeFrames() { return std::exchange(released_, {}); }

  // What a feature uses.

  /// Handles a request of a player who is logged in. A command may have several handlers; each reads from the start.
  void on(Command command, Handler handler);
  template <class Owner>
  void on(Command command, Owner* owner, void (Owner::*method)(Reader&)) {
    on(command, std::bind_front(method, owner));
  }
  /// Handles a request that needs no login.
  void onAnonymous(Command command, Handler handler);

  /// Queues a message behind those that still wait.
  void send(Command command, const Writer& fields = {});
  void sendBalance();
  /// Shows a text in the client's OK dialog.
  void tell(std::string_view text);
  /// Answers a free-chip or side-game request with the reason why it is not granted.
  void refuse(Command command, std::string_view reason);
  /// True when no message waits for its turn, so that the client has seen all that happened.
  bool isIdle() const { return outbox_.empty(); }

  template <class Kind>
  void add() {
    features_.push_back(std::make_unique<Kind>(*this));
  }
  /// A feature that was added earlier.
  template <class Kind>
  Kind& feature() {
    for (const auto& candidate : features_) {
      if (auto* found = dynamic_cast<Kind*>(candidate.get())) return *found;
    }
    throw std::logic_error("the session lacks a feature");
  }

  void logIn(Account& account) { account_ = &account; }
  /// Ends the session: its connection is closed.
  void logOut();
  bool hasEnded() const { return hasEnded_; }
  bool isLoggedIn() const { return account_ != nullptr; }
  /// The player; only while logged in.
  Account& account() { return *account_; }

  Portal& portal() { return portal_; }
  Random& random() { return portal_.random(); }
  Time now() const { return now_; }

 private:
  void release();

  Portal& portal_;
  Account* account_ = nullptr;
  bool hasEnded_ = false;
  Time now_;
  Time lastRelease_;
  std::deque<Frame> outbox_;
  std::vector<Frame> released_;
  std::multimap<Command, Handler> handlers_;
  std::vector<std::unique_ptr<Feature>> features_;
};

/// Gives a new session all its features.
void addFeatures(Session& session);

}  // namespace standin

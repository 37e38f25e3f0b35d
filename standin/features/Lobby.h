#pragma once

#include "standin/Session.h"

namespace standin {

/// The news, and what greets a player in the lobby: the banner, a notice and the badges.
class Lobby : public Feature {
 public:
  explicit Lobby(Session& session);

  void advance(Duration elapsed) override;

 private:
  void queueGreetings();

  Session& session_;
  bool isGreeted_ = false;
  std::deque<std::pair<Command, Writer>> greetings_;
  Duration quiet_{};
};

}  // namespace standin

#pragma once

#include "standin/Session.h"

namespace standin {

/// The ten best by chips, by level and in each game.
class Leaderboards : public Feature {
 public:
  explicit Leaderboards(Session& session);

 private:
  void sendTop(Command command, const std::function<std::int64_t(const Account&)>& score);

  Session& session_;
};

}  // namespace standin

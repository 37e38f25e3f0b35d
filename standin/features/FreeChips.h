#pragma once

#include "standin/Session.h"

namespace standin {

constexpr int AdReward = 1'000;

/// Install tasks, watched ads and the numbers event.
class FreeChips : public Feature {
 public:
  explicit FreeChips(Session& session);

 private:
  void onTaskList(Reader& request);
  void onClaimTask(Reader& request);
  void onAdWatched(Reader& request);
  void onNumbersEvent(Reader& request);
  void onJoinNumbersEvent(Reader& request);

  Session& session_;
  std::set<std::string> claimed_;
  bool hasJoinedEvent_ = false;
};

}  // namespace standin

/*
 * Keeps a list of the live session values, which each joins on construction and leaves on
 * destruction, so that one call can reset them all.
 */
#include "controller/SessionValue.h"

#include <vector>

namespace {

std::vector<SessionState*>& allStates() {
  static std::vector<SessionState*> states;
  return states;
}

}  // namespace

SessionState::SessionState() { allStates().push_back(this); }

SessionState::~SessionState() { std::erase(allStates(), this); }

void SessionState::resetAll() {
  for (auto* state : allStates()) state->reset();
}

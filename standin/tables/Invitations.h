#pragma once

#include <optional>

#include "standin/tables/Tables.h"

namespace standin {

/// Invitations both ways: the player's to computer players, and theirs to a player who lingers on a table list.
class Invitations : public Feature {
 public:
  static constexpr Duration InviteAfter{45'000};
  /// Of the invitations that could be accepted, one in this many is turned down.
  static constexpr int RefuseEvery = 4;

  explicit Invitations(Session& session);

  void advance(Duration elapsed) override;

 private:
  void onListPlayers(const Table& table, Reader& request);
  void onInvite(Table& table, Reader& request);
  void sendPlayers(Command command, const Table& table, std::vector<Account*> accounts);
  void invitePlayer();

  Session& session_;
  Tables& tables_;
  int invitationsSent_ = 0;
  bool refusesAll_ = false;
  /// Runs from entering a room until the player is invited or moves on.
  std::optional<Duration> lingered_;
};

}  // namespace standin

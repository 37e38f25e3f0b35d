#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin/Game.h"

namespace standin {

using Chips = std::int64_t;

/// The shop group of every avatar: the client's shop shows no other.
constexpr int AvatarGroup = 0;
/// Avatars are numbered from 0; those with an odd number are women.
constexpr int AvatarCount = 36;
/// The social-login flag of every account.
constexpr int NotSocial = 0;

/// A player's results in one game.
struct Record {
  int wins = 0;
  int losses = 0;
  int draws = 0;
  int quits = 0;
};

/// One letter of a mail box.
struct Mail {
  int id = 0;
  std::string correspondent;
  std::string date;
  std::string text;
  bool isRead = false;
};

/// What the portal knows of a player, real or invented.
struct Account {
  std::string nick;
  std::string displayName;
  Chips money = 0;
  int level = 1;
  int avatarId = 0;
  bool isFemale = false;
  bool isOnline = true;
  bool hasLoggedIn = false;
  std::string status;
  std::string birthday;
  std::string phone;
  std::map<Game, Record> records;
  std::set<int> ownedAvatars;
  std::vector<std::string> friends;
  std::vector<Mail> inbox;
  std::vector<Mail> sentMail;

  /// Takes the chips, unless they are negative or more than the player has.
  bool pay(Chips chips) {
    if (chips < 0 || chips > money) return false;
    money -= chips;
    return true;
  }
};

}  // namespace standin

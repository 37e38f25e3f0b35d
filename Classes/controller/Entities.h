#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The records about players that replies fill and screens show. All are plain values.
namespace Entity {

/// An avatar that the shop sells or a player owns.
struct ItemInfo {
  int itemId = 0;
  std::int64_t price = 0;  ///< In the shop only, like the name.
  std::string name;
  int groupIndex = 0;
  std::string periodText;  ///< How long a bought one lasts, or when an owned one expires.
};

/// A player's results in one game.
struct StatisticInfo {
  std::string gameName;
  int win = 0;
  int lose = 0;
  int draw = 0;
  int quit = 0;
};

/// The profile of one player.
struct MainInfo {
  /// The display name, or the nick of a player who has none.
  const std::string& shownName() const { return displayName.empty() ? nick : displayName; }
  /// The way to the next level in percent, within 0 to 100.
  int levelPercent() const;

  std::string nick;  ///< Identifies the player in every message.
  std::string displayName;
  std::string gender;
  std::string birthday;
  std::string country;
  std::string status;
  std::string seventhText;  ///< This and the next come with the profile and are never shown.
  std::string eighthText;
  std::string phone;
  std::string password;  ///< The own player's, as typed, for the reconnect. It is sent only as a digest.

  std::int64_t money = 0;
  int level = 1;
  std::int64_t levelProgress = 0;
  std::int64_t levelProgressMax = 0;
  bool statusFlag = false;     ///< Chooses the badge of a friend or leaderboard row.
  bool socialAccount = false;  ///< Without an avatar, the social network's picture is shown.
  int avatarId = -1;           ///< Negative for none.
  int avatarGroup = 0;

  std::vector<ItemInfo> items;
  std::vector<StatisticInfo> statistics;
};

/// One player: the one who is logged in, or anyone in a list.
class Player {
 public:
  MainInfo& getInfo() { return info_; }
  const MainInfo& getInfo() const { return info_; }

  const std::string& getNick() const { return info_.nick; }
  void setNick(std::string nick) { info_.nick = std::move(nick); }
  const std::string& getPassword() const { return info_.password; }
  void setPassword(std::string password) { info_.password = std::move(password); }
  void setMoney(std::int64_t money) { info_.money = money; }

 private:
  MainInfo info_;
};

/// One mail of the mail box.
struct InboxMessage {
  int id = 0;
  std::string sender;
  std::string receiver;
  std::string date;  ///< As the server writes it.
  std::string content;
  bool isRead = false;
};

/// The SMS top-up choices: entry i of each list describes choice i.
struct ChargeMoney {
  std::vector<std::string> labels;
  std::vector<std::string> syntaxes;  ///< What the SMS says.
  std::vector<std::string> numbers;   ///< Where it goes, in decimal.
};

}  // namespace Entity

/// A player who can be invited to the table.
struct InviteUser {
  /// The display name, shortened to fit a row.
  std::string shortName() const;

  std::string nick;
  std::string displayName;
  std::int64_t money = 0;
  int level = 0;
  int avatarId = -1;
  int avatarGroup = 0;
  bool socialAccount = false;
  bool ticked = false;  ///< Chosen in the invite dialog.
};

/// An invitation to somebody's table, from its arrival to its answer.
struct Invitation {
  std::string inviter;
  int roomId = 0;
  int tableId = 0;
  std::string tableName;
  std::int64_t bet = 0;
};

/// An app that pays chips for being installed.
struct OtherGameModel {
  std::string pictureUrl;
  std::string link;
  std::string title;
  std::string description;
  int reward = 0;
};

/// The account of the last login, as it was stored. All is empty when there is none.
struct RememberedLogin {
  std::string nick;
  std::string password;
  bool social = false;
  bool remember = false;
};

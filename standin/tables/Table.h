#pragma once

#include "standin/tables/Round.h"

namespace standin {

/// A player needs this many bets to sit at a table.
constexpr int BetsToSit = 10;

inline bool canAfford(const Account& account, Chips bet) { return account.money >= bet * BetsToSit; }

/// A place at a table.
struct Seat {
  /// Null for an empty seat.
  Account* account = nullptr;
  bool isReady = false;
  /// At Ba Cây and Bài Cào, what the seat's plate shows.
  Chips stake = 0;
};

/// The table at which the session's player sits with computer players, round after round. It lasts until he leaves.
/// Seats are the server's, 0 to 3.
class Table {
 public:
  /// A computer master buzzes a player who does not get ready, and in the end kicks him.
  static constexpr Duration BuzzAfter{40'000};
  static constexpr Duration KickAfter{120'000};

  /// Seats the player after the `hosts` and sends the join reply. Whoever comes first is the master.
  Table(Session& session, Game game, const Room& room, const TableListing& listing, const std::vector<Account*>& hosts);

  int id() const { return id_; }
  Chips bet() const { return bet_; }
  int ownSeat() const { return ownSeat_; }
  int masterSeat() const { return masterSeat_; }
  const Seat& seat(int number) const { return seats_.at(number); }
  /// NoSeat for a nick that does not sit here.
  int seatOf(const std::string& nick) const;
  std::vector<int> computerSeats() const;
  bool isSolo() const { return isSolo_; }
  bool isLocked() const { return isLocked_; }
  bool isPlaying() const { return round_ && !round_->isOver(); }
  /// The round in play or the last one; null before the first.
  const Round* round() const { return round_.get(); }
  /// The player has left or was sent away.
  bool isClosed() const { return isClosed_; }

  /// Whether that computer player could sit down now.
  bool welcomes(const Account& account) const;
  void admit(Account& account);

  void advance(Duration elapsed);
  /// Ends the table without a word to the client.
  void close();

  // The player's requests, after the table id where they have one.
  void onLeave();
  void onReady(Reader& request);
  void onStart(Reader& request);
  void onKick(Reader& request);
  void onSetBet(Reader& request);
  void onSetPassword(Reader& request);
  void onSolo(Reader& request);
  void onStake(Reader& request);
  void onMove(Command command, Reader& request);

 private:
  enum class KickCode { Refused = 0, ByMaster = 1, NoChips = 2 };

  std::vector<int> takenSeats() const;
  const std::string& nick(int number) const { return seat(number).account->nick; }
  bool isOwnTable() const { return ownSeat_ == masterSeat_; }
  bool hasStakes() const { return game_ == Game::BaCay || game_ == Game::BaiCao; }
  Chips smallestBalance() const;

  void sendJoinReply(const Room& room, bool isWatching);
  void keepHouse();
  bool replacePoorPlayers();
  bool readyComputers();
  void announceReady(const std::vector<int>& numbers);
  void setStake(int number, Chips stake);
  void deal(bool isWatching);
  void dismiss(int number);
  void evict(KickCode code);

  Session& session_;
  Game game_;
  int id_;
  Chips minimumBet_;
  Chips bet_;
  bool isLocked_;
  bool isSolo_ = false;
  bool isClosed_ = false;
  std::array<Seat, SeatsPerTable> seats_;
  int ownSeat_;
  int masterSeat_ = 0;
  std::unique_ptr<Round> round_;
  /// Until the computer players do the next thing between rounds.
  Duration pause_;
  Duration unreadyFor_{};
};

}  // namespace standin

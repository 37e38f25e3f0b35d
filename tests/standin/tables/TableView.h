#pragma once

#include <gtest/gtest.h>

#include "standin/tables/Tables.h"

namespace standin {

/// The table as a client pictures it from the frames alone. It fails the test at a frame that is not read to its end,
/// or that comes in an order that a client cannot follow.
class TableView {
 public:
  struct Seat {
    Chips money = 0;
    Chips moneyAtDeal = 0;
    Chips stake = 0;
    Chips level = 0;
    bool isReady = false;
    bool isDealtIn = false;
    bool isRevealed = false;
    /// The cards of the hand that the client knows.
    Cards hand;
    Cards thrown;
    Cards melded;
  };

  TableView(Game game, std::string ownNick) : game_(game), ownNick_(std::move(ownNick)) {}

  void read(Command command, Reader fields);

  std::map<std::string, Seat> seats;
  std::string master;
  std::string turn;
  Cards onTable;
  Chips pot = 0;
  bool isPlaying = false;
  bool mayRaise = false;
  bool mayDeclare = false;
  bool mayEat = false;
  /// Phỏm: the turn came to the same seat twice.
  bool mayLayDown = false;

 private:
  bool readSeating(Command command, Reader& fields);
  bool readRoundFrame(Command command, Reader& fields);
  bool readDiscard(Command command, Reader& fields);
  bool readPhom(Command command, Reader& fields);
  bool readThreeCard(Command command, Reader& fields);
  bool readBetting(Command command, Reader& fields);

  void readSeat(Reader& fields, bool hasWaitingFlag);
  void beginRound();
  void readTurn(Reader& fields);
  void readResult(Reader& fields);
  void putIn(Seat& seat, Chips amount);
  Seat& seatIn(Reader& fields) { return seats.at(fields.text()); }
  Seat& own() { return seats.at(ownNick_); }
  bool isThreeCard() const { return game_ == Game::BaCay || game_ == Game::BaiCao; }
  bool isBetting() const { return game_ == Game::Lieng || game_ == Game::XiTo; }

  Game game_;
  std::string ownNick_;
  std::string lastThrower_;
  Chips raisedTotal_ = 0;
  bool isEatOffered_ = false;
};

}  // namespace standin

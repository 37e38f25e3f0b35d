/*
 * Builds a client's picture of the table from frames and fails the test where they do not fit it.
 * A frame is offered to the seating reader, then to the round reader, then to one reader chosen by
 * the game; a reader returns false for a command that it does not handle. Start or Watch resets
 * the round, Turn and the moves update it, and Result settles the money. Since the fields carry no
 * labels, the readers must consume them in exactly the order sent, even those that they ignore.
 */
#include "tests/standin/tables/TableView.h"

#include <algorithm>

namespace standin {
namespace {

void append(Cards& cards, const Cards& more) { cards = flatten({cards, more}); }

// The melds are joined into one list, so where one ends and the next begins is lost: two melds of
// three become six cards.
Cards readMelds(Reader& fields) {
  Cards cards;
  for (int count = fields.i8(); count > 0; --count) append(cards, readCards(fields));
  return cards;
}

}  // namespace

// The reader is taken by value, because Sitting::takeFrames still needs its own copy at the start
// of the fields to store them for last().
void TableView::read(Command command, Reader fields) {
  // The game decides the reader because commands are shared with different layouts: Draw has a -1
  // form in readPhom but not in readBetting, which also adds the card to the hand.
  const auto readMove = game_ == Game::Phom ? &TableView::readPhom
                        : isThreeCard()     ? &TableView::readThreeCard
                        : isBetting()       ? &TableView::readBetting
                                            : &TableView::readDiscard;
  // Leftover bytes are checked only for a frame that some reader accepted; others are passed over.
  if (readSeating(command, fields) || readRoundFrame(command, fields) || (this->*readMove)(command, fields)) {
    EXPECT_EQ(fields.remaining(), 0U) << "command " << static_cast<int>(command);
  }
}

void TableView::readSeat(Reader& fields, bool hasWaitingFlag) {
  // Creates the seat for a new name, while a known name keeps its other values and gets the new
  // money.
  Seat& seat = seats[fields.text()];
  fields.i8();
  seat.money = fields.i64();
  // Skips 7 bytes, or 8 in a join's list, whose entries have one more flag than a PlayerJoined
  // frame.
  fields.raw(2 + 1 + 4 + (hasWaitingFlag ? 1 : 0));
  fields.text();
  fields.i32();
}

bool TableView::readSeating(Command command, Reader& fields) {
  // The flag is consumed only for a JoinTable frame. If it is false the join was refused, and the
  // picture stays as it was.
  if (command == Command::JoinTable && fields.flag()) {
    seats.clear();
    isPlaying = false;
    fields.raw(4 + 4);
    fields.text();
    master = fields.text();
    for (int count = fields.i8(); count > 0; --count) readSeat(fields, true);
    fields.flag();
  } else if (command == Command::PlayerJoined) {
    fields.i16();
    readSeat(fields, false);
  } else if (command == Command::ExitTable) {
    fields.i16();
    master = fields.text();
    // Erasing must remove exactly one seat, or somebody left who was never shown. If the player
    // himself leaves, the others stay in the picture until the next join clears it.
    EXPECT_EQ(seats.erase(fields.text()), 1U);
  } else if (command == Command::Ready) {
    EXPECT_FALSE(isPlaying);
    fields.i16();
    for (int count = fields.i8(); count > 0; --count) {
      // The seat is looked up in its own statement because an assignment evaluates its right side
      // first, which would read the flag before the name. The same holds for the stake and the
      // hands below.
      Seat& seat = seatIn(fields);
      seat.isReady = fields.flag();
    }
  } else {
    return false;
  }
  return true;
}

bool TableView::readRoundFrame(Command command, Reader& fields) {
  if (command == Command::Start && fields.flag()) {
    // Must come before the hand is stored, as it empties the hands of the seats. In three-card
    // games the cards come later, in FaceDownHand.
    beginRound();
    if (!isThreeCard()) own().hand = readCards(fields);
    if (isBetting()) {
      EXPECT_EQ(fields.i64(), own().money);
    }
  } else if (command == Command::Watch) {
    beginRound();
  } else if (command == Command::Turn) {
    readTurn(fields);
  } else if (command == Command::FinalHand) {
    EXPECT_TRUE(isPlaying) << "a hand after the result is never shown";
    Seat& seat = seatIn(fields);
    // A hand may be revealed once a round; beginRound resets the mark.
    EXPECT_FALSE(std::exchange(seat.isRevealed, true));
    seat.hand = readCards(fields);
  } else if (command == Command::Result) {
    readResult(fields);
  } else {
    return false;
  }
  return true;
}

void TableView::beginRound() {
  for (auto& [nick, seat] : seats) {
    // The new value is built from the old seat before it is assigned, so money, stake and
    // readiness can still be read. Whatever is not named falls back to its default, including
    // isReady, so players must get ready again. The master counts as dealt in without having been
    // ready.
    seat = {.money = seat.money,
            .moneyAtDeal = seat.money,
            .stake = seat.stake,
            .isDealtIn = seat.isReady || nick == master};
  }
  isPlaying = true;
  mayDeclare = false;
  turn.clear();
  lastThrower_.clear();
  onTable.clear();
  pot = raisedTotal_ = 0;
}

void TableView::readTurn(Reader& fields) {
  EXPECT_TRUE(isPlaying);
  const std::string next = fields.text();
  EXPECT_TRUE(seats.at(next).isDealtIn);
  // Compared before `turn` is overwritten. beginRound clears `turn`, so the first turn of a round
  // does not count as a repeat.
  mayLayDown = next == turn;
  // An eat offer arrives ahead of the turn that it belongs to and is used up by it.
  mayEat = std::exchange(isEatOffered_, false);
  turn = next;
  // When the turn returns to whoever threw last, nobody has beaten the throw, and he leads on an
  // empty table.
  if (turn == lastThrower_) onTable.clear();
  if (isBetting()) mayRaise = fields.flag();
}

void TableView::readResult(Reader& fields) {
  int winners = 0;
  const int count = fields.i8();
  EXPECT_EQ(count, std::ranges::count_if(seats, [](const auto& entry) { return entry.second.isDealtIn; }));
  for (int entry = 0; entry < count; ++entry) {
    if (isThreeCard()) fields.i8();
    Seat& seat = seatIn(fields);
    // These result codes count as a win, and exactly one entry must have one of them.
    const bool hasWon = holds({1, 5, 6, 8, 9}, fields.i8());
    const Chips change = fields.i64();
    if (isThreeCard()) {
      EXPECT_EQ(fields.i8(), 0);
    }
    // The change covers the whole round, so it is added to the money at the deal. Someone who had
    // 1000, put in 200 and lost it has 800 already; adding -200 to that would take it twice.
    seat.money = seat.moneyAtDeal + change;
    winners += hasWon ? 1 : 0;
  }
  EXPECT_EQ(winners, 1);
  isPlaying = false;
  turn.clear();
  pot = 0;
}

bool TableView::readDiscard(Command command, Reader& fields) {
  if (command == Command::Throw) {
    const std::string thrower = fields.text();
    // A refused throw has "f" in place of a name and no cards after it. Returning true still has
    // the end of the frame checked.
    if (thrower == "f") return true;
    lastThrower_ = thrower;
    onTable = readCards(fields);
    own().hand = without(own().hand, onTable);
  } else if (command == Command::DeclareSam) {
    fields.text();
    mayDeclare = true;
  } else if (command == Command::SamAnswer) {
    seatIn(fields);
    fields.flag();
  } else {
    return false;
  }
  return true;
}

bool TableView::readPhom(Command command, Reader& fields) {
  if (command == Command::Throw || command == Command::Draw || command == Command::Eat) {
    const int card = fields.i8();
    // A refusal consists of the -1 alone, without a name.
    if (card == -1) return true;
    Seat& seat = seatIn(fields);
    if (command == Command::Throw) {
      seat.hand = without(seat.hand, {card});
      seat.thrown.push_back(card);
    } else if (command == Command::Eat) {
      Seat& victim = seatIn(fields);
      victim.thrown = without(victim.thrown, {card});
      seat.hand.push_back(card);
    }
  } else if (command == Command::ArrangeHand) {
    // Replaces the whole hand, and so brings in a drawn card, which the Draw branch above does not
    // add.
    own().hand = readCards(fields);
  } else if (command == Command::EatOffer) {
    const Bytes partners = fields.raw(fields.i32());
    // The offered partners must all be in the player's hand; the result waits for the next turn.
    isEatOffered_ = holdsAll(own().hand, {partners.begin(), partners.end()});
  } else if (command == Command::EatPayment) {
    Seat& eater = seatIn(fields);
    Seat& payer = seatIn(fields);
    const Chips amount = fields.i64();
    // Moves the chips at once. The result later starts again from moneyAtDeal, so they are not
    // counted twice.
    eater.money += amount;
    payer.money -= amount;
  } else if (command == Command::MeldSuggestion) {
    EXPECT_FALSE(fields.flag());
    EXPECT_TRUE(holdsAll(own().hand, readMelds(fields)));
  } else if (command == Command::LayDown) {
    if (!fields.flag()) return true;
    Seat& seat = seatIn(fields);
    seat.melded = readMelds(fields);
    seat.hand = without(seat.hand, seat.melded);
  } else if (command == Command::SendCards) {
    Seat& sender = seatIn(fields);
    Seat& receiver = seatIn(fields);
    const Cards cards = readCards(fields);
    sender.hand = without(sender.hand, cards);
    append(receiver.melded, cards);
  } else if (command == Command::FullHand || command == Command::NoMeld) {
    // FullHand has one more byte in front of the name than NoMeld.
    if (command == Command::FullHand) fields.i8();
    seatIn(fields);
  } else {
    return false;
  }
  return true;
}

bool TableView::readThreeCard(Command command, Reader& fields) {
  if (command == Command::Stake) {
    Seat& seat = seatIn(fields);
    seat.stake = fields.i64();
  } else if (command == Command::FaceDownHand) {
    Seat& seat = seatIn(fields);
    seat.hand = sorted(readCards(fields));
  } else if (command == Command::ShowCard) {
    const Seat& seat = seatIn(fields);
    // The position must lie within the hand. This also fails if a card is shown before
    // FaceDownHand has filled it.
    EXPECT_LT(fields.i8(), std::ssize(seat.hand));
  } else {
    return false;
  }
  return true;
}

void TableView::putIn(Seat& seat, Chips amount) {
  seat.money -= amount;
  pot += amount;
}

bool TableView::readBetting(Command command, Reader& fields) {
  if (command == Command::Bet || command == Command::Follow) {
    const Chips amount = fields.i64();
    // The amount comes before the name in this frame, so it has to be read first.
    putIn(seatIn(fields), amount);
  } else if (command == Command::Raise || command == Command::RaiseLieng) {
    Seat& seat = seatIn(fields);
    const Chips level = fields.i64();
    const Chips total = fields.i64();
    // The frame gives levels reached, not chips added. A seat that goes from level 100 to 300 pays
    // 200, and a total that goes from 500 to 700 adds 200 to the pot.
    seat.money -= level - std::exchange(seat.level, level);
    pot += total - std::exchange(raisedTotal_, total);
  } else if (command == Command::Draw) {
    const int card = fields.i8();
    seatIn(fields).hand.push_back(card);
  } else if (command == Command::Pass) {
    seatIn(fields);
  } else {
    return false;
  }
  return true;
}

}  // namespace standin

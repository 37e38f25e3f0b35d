/*
 * Deals three cards to each seat, lets the players turn them up singly or all at once, and settles
 * once no hand has a card left to turn. Requests become moves for play(), which fills the shown
 * list that waitsFor() measures against the hand.
 */
#include "standin/tables/rounds/ThreeCardRound.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int HandSize = 3;
constexpr int EveryCard = -1;

}  // namespace

void ThreeCardRound::start() {
  // The hands stay sorted, since the client counts a card's position in the sorted hand.
  dealHands(fullDeck(variant_.indexes), HandSize);
  announceDeal({});
  for (const int seat : seats()) {
    session_.send(Command::FaceDownHand, writeCards(Writer().text(nick(seat)), player(seat).hand));
  }
}

void ThreeCardRound::receive(Command command, Reader& request) {
  if (command == Command::ShowAllCards) playOwn({Move::ShowAllCards});
  if (command != Command::ShowCard) return;

  const Cards& hand = player(ownSeat()).hand;
  const int position = request.i8();
  // The position comes from the client, so it is checked before it indexes the hand.
  if (position >= 0 && position < std::ssize(hand)) playOwn({Move::ShowCard, {hand[position]}});
}

Move ThreeCardRound::computerMove(int seat) {
  // The first move turns one random card, and a later one turns the rest.
  if (!player(seat).shown.empty()) return suggest(seat);
  return {Move::ShowCard, {session_.random().pick(player(seat).hand)}};
}

bool ThreeCardRound::play(int seat, const Move& move) {
  Player& turner = at(seat);
  int position = EveryCard;
  if (move.kind == Move::ShowAllCards) {
    turner.shown = turner.hand;
  } else {
    const int card = move.cards.at(0);
    // A card listed twice would bring shown up to the size of the hand with another card still
    // face down.
    if (holds(turner.shown, card)) return false;
    turner.shown.push_back(card);
    position = static_cast<int>(std::ranges::find(turner.hand, card) - turner.hand.begin());
  }
  session_.send(Command::ShowCard, Writer().text(nick(seat)).i8(position));

  if (std::ranges::none_of(seats(), [this](int each) { return waitsFor(each); })) settle();
  return true;
}

void ThreeCardRound::settle() {
  std::vector<int> ranking = seats();
  std::ranges::sort(ranking, std::greater(), [this](int seat) { return variant_.ranking(player(seat).hand); });
  award(ranking);

  const int winner = ranking.front();
  for (const int seat : seats()) {
    // A loser pays no more than the winner staked: 500 against a winner's 200 costs 200.
    if (seat != winner) payIntoPot(seat, std::min(player(seat).stake, player(winner).stake));
    revealHand(seat);
  }
  finish(winner);
}

Writer ThreeCardRound::describeResult() const {
  Writer result;
  result.i8(std::ssize(seats()));
  for (const int seat : seats()) {
    constexpr int TextCount = 0;
    result.i8(seat).text(nick(seat)).i8(static_cast<int>(player(seat).place)).i64(player(seat).change).i8(TextCount);
  }
  return result;
}

}  // namespace standin

/*
 * Plays turns of taking and throwing a card and, in a player's last turn, of laying down melds and
 * sending loose cards to melds on the table. step_ decides which move play() accepts, and
 * turnsTaken_, which counts throws, marks the last turns and the end. Drawing and eating both lead
 * to afterTaking(), where nine melded cards end the round at once; otherwise settle() ranks the
 * players.
 */
#include "standin/tables/rounds/PhomRound.h"

#include <algorithm>

namespace standin {
namespace {

constexpr int HandSize = 9;
// With four players the 52 cards just last: 36 are dealt, the first player gets one more, and the
// 15 later turns draw at most one each.
constexpr int TurnsEach = 4;
constexpr int Refused = -1;
/// Stands for another player's drawn card.
constexpr int HiddenCard = 52;
constexpr int NoMeldBets = 4;
constexpr int FullHandBets = 5;

Writer& writeMelds(Writer& fields, const Melds& melds) {
  fields.i8(std::ssize(melds));
  for (const Cards& meld : melds) writeCards(fields, meld);
  return fields;
}

// Both counts come before the first meld, and the cards to send come after the last one.
Move readLayDown(Reader& request) {
  Move move{Move::LayDown};
  const int meldCount = request.i8();
  const int sendCount = request.i8();
  for (int meld = 0; meld < meldCount; ++meld) move.melds.push_back(readCards(request));
  for (int card = 0; card < sendCount; ++card) move.cards.push_back(request.i8());
  return move;
}

}  // namespace

void PhomRound::start() {
  dealHands(fullDeck(), HandSize);
  const int first = seats().front();
  at(first).hand.push_back(drawCard());
  for (const int seat : seats()) arrange(seat);

  Writer deal;
  announceDeal(writeCards(deal, player(ownSeat()).hand));
  // The first player already has his tenth card, so his turn does not go through beginTurn() with
  // its take and its eat offer.
  if (!winsWithFullHand(first)) giveTurn(first);
}

void PhomRound::receive(Command command, Reader& request) {
  const auto playOrRefuse = [&](const Move& move) {
    if (!playOwn(move)) session_.send(command, Writer().i8(Refused));
  };
  if (command == Command::Throw) playOrRefuse({Move::Throw, {request.i8()}});
  if (command == Command::Draw) playOrRefuse({Move::Draw});
  if (command == Command::Eat) playOrRefuse({Move::Eat});
  if (command == Command::LayDown) layDownOwn(simplestMove(ownSeat()));
  if (command == Command::LayDownChosen) layDownOwn(readLayDown(request));
  if (command == Command::CheckMelds) checkMelds(readCards(request));
}

void PhomRound::layDownOwn(const Move& move) {
  if (move.kind != Move::LayDown || !playOwn(move)) session_.send(Command::LayDown, Writer().flag(false));
}

void PhomRound::checkMelds(const Cards& cards) {
  const Player& own = player(ownSeat());
  const bool mayCheck = isAwaited(ownSeat()) && step_ == Step::LayDown && !cards.empty() && holdsAll(own.hand, cards);
  const Melds melds = mayCheck ? bestMelds(cards, own.shown).value_or(Melds{}) : Melds{};
  // The melds have to use up the chosen cards: if only six of seven fit into melds, the check
  // fails.
  if (melds.empty() || flatten(melds).size() != cards.size()) {
    return session_.send(Command::CheckMelds, Writer().flag(false));
  }
  // suggest() prefers these to the best melds until layDown() clears them.
  checkedMelds_ = melds;
  session_.send(Command::CheckMelds,
                writeCards(writeMelds(Writer().flag(true), melds), layDownMove(ownSeat(), melds).cards));
}

Move PhomRound::suggest(int seat) const {
  if (step_ == Step::Take) return {meldToEatWith(seat).empty() ? Move::Draw : Move::Eat};
  if (step_ == Step::LayDown) return layDownMove(seat, checkedMelds_.empty() ? meldsOf(seat) : checkedMelds_);
  // There is a loose card for back() to give: the hand holds ten cards at this step, and with nine
  // of them in melds the round would be over.
  return {Move::Throw, {sorted(without(player(seat).hand, flatten(meldsOf(seat)))).back()}};
}

bool PhomRound::play(int seat, const Move& move) {
  if (step_ == Step::Throw) return move.kind == Move::Throw && throwCard(seat, move.cards.at(0));
  if (step_ == Step::LayDown) return move.kind == Move::LayDown && layDown(seat, move);
  if (move.kind != Move::Draw) return move.kind == Move::Eat && eat(seat);
  draw(seat);
  return true;
}

Melds PhomRound::meldsOf(int seat) const { return bestMelds(player(seat).hand, player(seat).shown).value_or(Melds{}); }

// Arranges the hand as if the card on the table were already eaten, and returns the meld with that
// card in it; empty means that it cannot be eaten. It relies on a card being on the table, which
// holds in the take step because each such turn follows a throw.
Cards PhomRound::meldToEatWith(int seat) const {
  const Melds melds =
      bestMelds(flatten({player(seat).hand, onTable_}), flatten({player(seat).shown, onTable_})).value_or(Melds{});
  const auto meld = std::ranges::find_if(melds, [this](const Cards& cards) { return holds(cards, onTable_.at(0)); });
  return meld == melds.end() ? Cards{} : *meld;
}

// Gives a card to the first meld that takes it, then searches again, because the longer meld may
// take more: a run 4-5-6 takes the 7 and then the 8, even if the 8 comes first in the list. It
// works on copies, so nothing moves before sendCards().
std::vector<PhomRound::Sent> PhomRound::findSends(Cards cards) const {
  std::vector<Sent> sends;
  for (const int seat : seats()) {
    for (std::size_t position = 0; position < player(seat).melds.size(); ++position) {
      Cards meld = player(seat).melds[position];
      const auto fits = [&](int card) { return isMeld(flatten({meld, {card}})); };
      for (auto card = std::ranges::find_if(cards, fits); card != cards.end();
           card = std::ranges::find_if(cards, fits)) {
        sends.push_back({*card, seat, position});
        meld.push_back(*card);
        cards.erase(card);
      }
    }
  }
  return sends;
}

Move PhomRound::layDownMove(int seat, const Melds& melds) const {
  Move move{.kind = Move::LayDown, .melds = melds};
  for (const Sent& sent : findSends(without(player(seat).hand, flatten(melds)))) move.cards.push_back(sent.card);
  return move;
}

void PhomRound::beginTurn(int seat) {
  step_ = Step::Take;
  const Cards partners = without(meldToEatWith(seat), onTable_);
  if (seat == ownSeat() && !partners.empty()) {
    Writer offer;
    offer.i32(std::ssize(partners));
    for (const int card : partners) offer.i8(card);
    session_.send(Command::EatOffer, offer);
  }
  giveTurn(seat);
}

void PhomRound::draw(int seat) {
  const int card = drawCard();
  at(seat).hand.push_back(card);
  session_.send(Command::Draw, Writer().i8(seat == ownSeat() ? card : HiddenCard).text(nick(seat)));
  afterTaking(seat);
}

bool PhomRound::eat(int seat) {
  if (meldToEatWith(seat).empty()) return false;
  const int card = onTable_.at(0);
  // The card leaves the thrower's discards for the eater's hand. It also goes into shown, which
  // bestMelds() is given from then on.
  at(lastThrower_).thrown.pop_back();
  at(seat).hand.push_back(card);
  at(seat).shown.push_back(card);
  session_.send(Command::Eat, Writer().i8(card).text(nick(seat)).text(nick(lastThrower_)));
  session_.send(Command::EatPayment,
                Writer().text(nick(seat)).text(nick(lastThrower_)).i64(pay(lastThrower_, seat, bet())));
  afterTaking(seat);
  return true;
}

void PhomRound::afterTaking(int seat) {
  step_ = Step::Throw;
  onTable_.clear();
  arrange(seat);
  // The client shows a drawn card only when it lays out the hand.
  Writer hand;
  if (seat == ownSeat()) session_.send(Command::ArrangeHand, writeCards(hand, player(seat).hand));
  // The result is not needed here: the turn is already with this seat, and a full hand has ended
  // the round inside the call.
  winsWithFullHand(seat);
}

void PhomRound::arrange(int seat) {
  const Cards melded = flatten(meldsOf(seat));
  at(seat).hand = flatten({melded, sorted(without(player(seat).hand, melded))});
}

bool PhomRound::throwCard(int seat, int card) {
  Player& thrower = at(seat);
  const Cards rest = without(thrower.hand, {card});
  // The throw is also refused when bestMelds() finds no arrangement for the remaining hand
  // together with the shown cards.
  if (!holds(thrower.hand, card) || !bestMelds(rest, thrower.shown)) return false;

  thrower.hand = rest;
  thrower.thrown.push_back(card);
  onTable_ = {card};
  lastThrower_ = seat;
  session_.send(Command::Throw, Writer().i8(card).text(nick(seat)));

  // With four players, throws 13 to 16 belong to the last turns, and each leads to the offer to
  // lay down.
  if (++turnsTaken_ > (TurnsEach - 1) * std::ssize(seats())) {
    offerLayDown(seat);
  } else {
    endTurn(seat);
  }
  return true;
}

void PhomRound::offerLayDown(int seat) {
  const Melds melds = meldsOf(seat);
  // A player without a meld cannot send cards either. His melds stay empty, for which settle()
  // charges him more.
  if (melds.empty()) {
    session_.send(Command::NoMeld, Writer().text(nick(seat)));
    return endTurn(seat);
  }
  step_ = Step::LayDown;
  if (seat == ownSeat()) session_.send(Command::MeldSuggestion, writeMelds(Writer().flag(false), melds));
  // A second turn in a row is how the client learns that it may lay down.
  giveTurn(seat);
}

bool PhomRound::layDown(int seat, const Move& move) {
  const Player& layer = player(seat);
  if (move.melds.empty() || !holdsAll(layer.hand, flatten({flatten(move.melds), move.cards})) ||
      !areValidMelds(move.melds, layer.shown)) {
    return false;
  }
  // A card that fits nowhere just stays in the hand: the client has no way to take its melds back.
  const std::vector<Sent> sends = findSends(move.cards);
  checkedMelds_.clear();
  // The places for the sent cards were looked up before this step, so none of them is in the
  // player's own new melds.
  putDown(seat, move.melds);
  sendCards(seat, sends);
  endTurn(seat);
  return true;
}

void PhomRound::putDown(int seat, const Melds& melds) {
  Player& layer = at(seat);
  layer.hand = without(layer.hand, flatten(melds));
  layer.shown.clear();
  layer.melds = melds;
  session_.send(Command::LayDown, writeMelds(Writer().flag(true).text(nick(seat)), melds));
}

void PhomRound::sendCards(int seat, const std::vector<Sent>& sends) {
  // Grouping by receiver makes one message for each, however many cards he gets.
  std::map<int, Cards> byReceiver;
  for (const Sent& sent : sends) {
    at(sent.seat).melds[sent.meld].push_back(sent.card);
    byReceiver[sent.seat].push_back(sent.card);
  }
  for (const auto& [receiver, cards] : byReceiver) {
    at(seat).hand = without(player(seat).hand, cards);
    session_.send(Command::SendCards, writeCards(Writer().text(nick(seat)).text(nick(receiver)), cards));
  }
}

void PhomRound::endTurn(int seat) {
  if (turnsTaken_ == TurnsEach * std::ssize(seats())) return settle();
  beginTurn(seatAfter(seat));
}

// Nine of the ten cards are enough, so one may be loose. At the deal only the first player is
// checked, the others after they take a card. With a bet of 100, each loser pays 500.
bool PhomRound::winsWithFullHand(int seat) {
  const Melds melds = meldsOf(seat);
  if (std::ssize(flatten(melds)) < HandSize) return false;

  putDown(seat, melds);
  session_.send(Command::FullHand, Writer().i8(0).text(nick(seat)));
  at(seat).place = Place::FullHand;
  for (const int loser : seats()) {
    if (loser != seat) payIntoPot(loser, bet() * FullHandBets);
  }
  revealOtherHands();
  finish(seat);
  return true;
}

// Players with a meld rank before those without, then fewer points are better, and ties stay in
// seat order. With a bet of 100 the second pays 100, the third 200 and the fourth 300, but a loser
// without a meld pays 400 at whatever rank. If nobody has a meld, the one with the fewest points
// still wins and pays nothing.
void PhomRound::settle() {
  std::vector<int> ranking = seats();
  std::ranges::stable_sort(
      ranking, {}, [this](int seat) { return std::pair(player(seat).melds.empty(), pointsOf(player(seat).hand)); });
  award(ranking);

  for (int rank = 1; rank < std::ssize(ranking); ++rank) {
    Player& loser = at(ranking[rank]);
    if (loser.melds.empty()) loser.place = Place::NoMeld;
    payIntoPot(ranking[rank], bet() * (loser.melds.empty() ? NoMeldBets : rank));
  }
  revealOtherHands();
  finish(ranking.front());
}

}  // namespace standin

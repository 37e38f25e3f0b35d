// Laying melds down, and sending cards onto the melds of others.
//
// With no card selected, "Hạ bài" lets the server choose the melds. With a selection the server first checks it, and
// the table then confirms those melds together with the cards to send. Either way the server announces the lay-down.

#include <algorithm>

#include "controller/GameController.h"
#include "games/phom/PhomLayer.h"
#include "games/phom/PhomRows.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"

namespace {

// The number of melds comes first as a byte, then each meld as a card list of its own.
std::vector<CardBytes> readUncheckedMelds(Message& message) {
  return readList(message, MyIO::readByte(&message), readCardBytes);
}

}  // namespace

// Each meld is replaced in its place and none is removed, so the melds keep their number and
// order, on which the marks depend.
PhomLayer::Melds PhomLayer::readMelds(Message& message) const {
  Melds melds = readUncheckedMelds(message);
  for (CardBytes& meld : melds) meld = cardPool.validBytes(std::move(meld));
  return melds;
}

// The server only wants its own proposal back.
void PhomLayer::onCheckPhom(Message& message) {
  const Melds melds = readUncheckedMelds(message);
  SendData::onSendArrayPhom(tableId, melds, static_cast<int>(melds.size()));
}

// The cards to send are in the message only if its first flag is true, so they must not be read
// otherwise. Both values wait in progress_ for offerOwnTurn. The suggested melds are marked from 1
// and raised: melds of three and four cards give three cards mark 1 and four cards mark 2. Being
// raised they are also the selection, so pressing "Hạ bài" at once submits them for checking.
void PhomLayer::onExtraHaPhom(Message& message) {
  const bool canSend = MyIO::readBoolean(&message);
  const Melds suggested = readMelds(message);
  progress_.sendCardBytes = canSend ? readCardBytes(message) : CardBytes{};
  progress_.canSend = canSend;

  lowerCards(ownSeat()->handCards);
  for (int mark = 1; const CardBytes& meld : suggested) {
    for (Cards* card : cardPool.findAll(meld)) {
      card->setPhom(mark);
      card->setSelected(true);
    }
    ++mark;
  }
}

void PhomLayer::onHaPhomClicked() {
  // The flag goes up with the first press, so a second one sends nothing while it is set.
  if (std::exchange(controller().isRequestServer, true)) return;
  progress_.confirmedMelds.clear();
  const CardBytes selected = cardPool.bytesOf(selectedCards(ownSeat()->handCards));
  selected.empty() ? SendData::onHaPhom(tableId) : SendData::onCheckPhomTay(selected);
  showBtWait();
}

void PhomLayer::onCheckPhomTay(Message& message) {
  if (!MyIO::readBoolean(&message)) {
    onDropPhomFail();
    return controller().addDialog("Không thể hạ");
  }
  Melds melds = readMelds(message);
  progress_.sendCardBytes = readCardBytes(message);
  progress_.confirmedMelds = std::move(melds);
  // The flag must be down before the button is offered, or onXepBaiClicked would ignore the press.
  controller().isRequestServer = false;
  if (gameEnded) return;

  // The melds leave the hand first, so that sendHaTay, which takes the raised cards of the hand as
  // those to send, does not count them twice.
  moveToMelds(*ownSeat(), progress_.confirmedMelds);
  if (progress_.sendCardBytes.empty()) return sendHaTay();
  showMelds(*ownSeat());
  showBtGui();
}

void PhomLayer::showBtGui() {
  offer({btSend_});
  raiseOnly(progress_.sendCardBytes);
}

void PhomLayer::onXepBaiClicked() {
  if (!controller().isRequestServer) sendHaTay();
}

void PhomLayer::sendHaTay() {
  // The melds travel as one flat list with their sizes: three and four cards become the sizes 3
  // and 4 and seven bytes. Without confirmed melds both lists are empty.
  std::vector<int> sizes;
  CardBytes cards;
  for (const CardBytes& meld : progress_.confirmedMelds) {
    sizes.push_back(static_cast<int>(meld.size()));
    cards.insert(cards.end(), meld.begin(), meld.end());
  }
  // What the player has left raised replaces the server's suggestion.
  progress_.sendCardBytes = cardPool.bytesOf(selectedCards(ownSeat()->handCards));
  controller().isRequestServer = true;
  SendData::onSendHaPhomTayNew(sizes, cards, progress_.sendCardBytes);
  showBtWait();
}

void PhomLayer::onDropPhomSuccess(Message& message) {
  UserChart* seat = seatOf(MyIO::readString(&message));
  const Melds melds = readMelds(message);
  if (!seat) return;

  seat->stopTimeCount();
  moveToMelds(*seat, melds);
  if (seat->isOwn()) {
    // Counting happens here and not at the confirmation, so confirmed melds that pass through
    // moveToMelds twice are still counted once.
    for (const CardBytes& meld : melds) progress_.laidDownCount += static_cast<int>(meld.size());
    progress_.confirmedMelds.clear();
  }
  showMelds(*seat);
}

void PhomLayer::onDropPhomFail() { offer({btLayDown_}); }

/// A card that lies among the melds already, because its meld was checked before it was announced, stays as it is.
void PhomLayer::moveToMelds(UserChart& seat, const Melds& melds) const {
  for (int mark = seat.eatenCards.empty() ? 1 : 2; const CardBytes& meld : melds) {
    for (Cards* card : cardPool.findAll(meld)) {
      // The card is taken from the hand even if it lies among the melds already, since
      // onArrangeCardPhom may have put it back in between.
      std::erase(seat.handCards, card);
      if (std::ranges::count(seat.eatenCards, card) > 0) continue;
      card->setSelected(false);
      card->setPhom(mark);
      seat.eatenCards.push_back(card);
    }
    ++mark;
  }
}

void PhomLayer::showMelds(const UserChart& seat) const {
  playSoundEffect(sound::LayDownMelds);
  if (seat.isOwn()) phom::updateArray(seat);
  phom::updateEatenCard(seat);
}

void PhomLayer::onAttachCard(Message& message) {
  UserChart* sender = seatOf(MyIO::readString(&message));
  UserChart* receiver = seatOf(MyIO::readString(&message));
  const CardList cards = cardPool.findAll(readCardBytes(message));
  if (!sender || !receiver) return;

  // Sent cards join the receiver's melds but count for the sender. After seven laid down and two
  // sent, a single card in hand already makes ten, and the player may throw.
  receiver->eatenCards.insert(receiver->eatenCards.end(), cards.begin(), cards.end());
  if (sender->isOwn()) {
    for (Cards* card : cards) std::erase(sender->handCards, card);
    progress_.laidDownCount += static_cast<int>(cards.size());
    phom::updateArray(*sender);
  }
  phom::updateEatenCard(*receiver);
}

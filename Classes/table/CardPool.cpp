/*
 * Keeps one picture per card for the life of a table and translates between pictures and card
 * bytes. The order given at construction selects the encoding in both directions, so the bytes
 * must come from a game of that same order.
 */
#include "table/CardPool.h"

#include "network/wire/MyIO.h"

CardPool::CardPool(Node& table, CardOrder order) : order_(order) {
  // The cards are made by ascending pool index, which lets find() use poolIndex() as the position
  // in this list.
  for (int index = 0; index < Card::DeckSize; ++index) {
    cards_.push_back(table.add(make<Cards>(Card::atPoolIndex(index))).at(RestingPlace).hidden());
  }
}

Cards* CardPool::find(int byte) const {
  const auto card = Util::findCard(byte, order_);
  return card ? cards_.at(card->poolIndex()) : nullptr;
}

CardList CardPool::findAll(const CardBytes& bytes) const {
  CardList cards;
  for (const int byte : bytes) {
    if (Cards* card = find(byte)) cards.push_back(card);
  }
  return cards;
}

CardBytes CardPool::validBytes(CardBytes bytes) const {
  std::erase_if(bytes, [this](int byte) { return !find(byte); });
  return bytes;
}

int CardPool::byteOf(const Cards* card) const {
  return order_ == CardOrder::TienLen ? Util::getByteValueOfCardTLToFire(card->card)
                                      : Util::getByteValueOfCardToFire(card->card);
}

CardBytes CardPool::bytesOf(const CardList& cards) const {
  CardBytes bytes;
  for (const Cards* card : cards) bytes.push_back(byteOf(card));
  return bytes;
}

void CardPool::reset() {
  for (Cards* card : cards_) {
    // Stops a running move first, which could otherwise carry the card away from the resting place
    // again.
    card->reset();
    card->setVisible(false);
    card->setPosition(RestingPlace);
  }
}

CardBytes readCardBytes(Message& message) {
  const auto bytes = readList(message, MyIO::readShort(&message), MyIO::readByte);
  return {bytes.begin(), bytes.end()};
}

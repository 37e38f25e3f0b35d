/*
 * Draws a playing card from layered sprites and animates it. Moves run on the card itself, while
 * turning and raising act on the inner `sides_` node, so a move and a turn can overlap without
 * stopping each other. The back and the face layer hang in that node, and showSide() makes one of
 * them visible at a time. The free functions at the end work on lists of cards that they do not
 * own.
 */
#include "table/Cards.h"

#include <algorithm>

#include "controller/CardPictures.h"

namespace {

constexpr float RaisedBy = 20;
constexpr float HalfTurnSeconds = 0.3F;
constexpr float TurnDegrees = 45;
constexpr float SymbolScale = 0.66F;
constexpr Point MeldMarkPlace{35, 75};

bool isRed(Card card) { return card.suit == Card::Diamonds || card.suit == Card::Hearts; }

/// The index in a face's corner: the rank over a small suit.
class CardsNumber : public Node {
 public:
  explicit CardsNumber(Card card) {
    const auto rank = add(sprite(isRed(card) ? cardPictures::RedRanks : cardPictures::BlackRanks)).scaled(0.6F);
    // The sheet is a strip of RankCount equal cells: with cells 20 wide, rank index 3 starts at x
    // = 60.
    const int cellWidth = static_cast<int>(rank->width()) / Card::RankCount;
    rank->setRect({card.rank * cellWidth, 0, cellWidth, rank->height()});
    add(sprite(cardPictures::SmallSuits.at(card.suit))).at({0, -19}).scaled(SymbolScale);
  }
};

}  // namespace

// The initialisers run in the members' declaration order, where `sides_` comes before the two
// nodes that are added to it.
Cards::Cards(Card value)
    : card(value),
      sides_(add(make<Node>()).sized(Box).anchored(anchor::Bottom).at({Box.width / 2, 0})),
      backSprite_(sides_->add(sprite(cardPictures::Back)).at(Box.center())),
      faceLayer_(sides_->add(make<Node>()).hidden()) {
  Node::setSize(Box);
  faceLayer_->add(sprite(cardPictures::Face)).anchored(anchor::BottomLeft);
  eatenOverlay_ = faceLayer_->add(sprite(cardPictures::EatenMark)).anchored(anchor::BottomLeft).hidden();
  phomMark1_ = faceLayer_->add(sprite(picture::FirstMeldMark)).at(MeldMarkPlace).hidden();
  phomMark2_ = faceLayer_->add(sprite(picture::SecondMeldMark)).at(MeldMarkPlace).hidden();
  faceLayer_->add(make<CardsNumber>(card)).at({15.5, 72.5});
  drawFaceUP();
}

void Cards::drawFaceUP() {
  if (card.rank < Card::Jack) {
    faceLayer_->add(sprite(cardPictures::BigSuits.at(card.suit))).at({35.5, 29.5}).scaled(SymbolScale);
    return;
  }
  const auto& figures = isRed(card) ? cardPictures::RedFigures : cardPictures::BlackFigures;
  // The figures start with the jack, which takes picture 0.
  faceLayer_->add(sprite(figures.at(card.rank - Card::Jack))).at({37, 39.5}).scaled(SymbolScale);
}

void Cards::flip() {
  if (!flipping_) turnTo(!faceUp_);
}

// Records the wanted side even during a turn. Say a card is turning face up and turnFaceDown()
// comes after 0.1 seconds: the half-way step reads the new wish and keeps the back showing. If it
// comes after 0.4 seconds, the face is already out, and onFinishMove() starts a second turn.
void Cards::turnTo(bool faceUp) {
  endsFaceUp_ = faceUp;
  if (flipping_ || faceUp_ == faceUp) return;
  flipping_ = true;
  const Action away = action::turn(HalfTurnSeconds, 0, TurnDegrees);
  sides_->run(action::sequence({away, action::call([this] { showSide(endsFaceUp_); }), away.reversed(),
                                action::call([this] { onFinishMove(); })}));
}

void Cards::showSide(bool faceUp) {
  faceUp_ = faceUp;
  faceLayer_->setVisible(faceUp);
  backSprite_->setVisible(!faceUp);
}

void Cards::onFinishMove() {
  // Cleared first, or turnTo() would return without starting the turn that is still owed.
  flipping_ = false;
  turnTo(endsFaceUp_);
}

void Cards::setSelected(bool selected) {
  selected_ = selected;
  sides_->setY(selected ? RaisedBy : 0);
}

void Cards::moveTo(Point place, float seconds, float delay) {
  stopActions();
  const Action move = action::moveTo(seconds, place);
  run(delay > 0 ? action::sequence({action::delay(delay), move}) : move);
}

void Cards::placeAt(Point place) {
  stopActions();
  setPosition(place);
}

void Cards::layAt(Point place, int z, float seconds, float delay) {
  setVisible(true);
  setZ(z);
  moveTo(place, seconds, delay);
}

void Cards::setPhom(int mark) {
  phomMark1_->setVisible(mark == 1);
  phomMark2_->setVisible(mark == 2);
}

// A stopped turn never reaches onFinishMove(), so the angle and `flipping_` are put back by hand;
// a leftover `flipping_` would block every later turn.
void Cards::reset() {
  stopActions();
  sides_->stopActions();
  sides_->setTurn(0);
  flipping_ = endsFaceUp_ = false;
  showSide(false);
  setSelected(false);
  setPhom(0);
  setEaten(false);
}

void hideCards(const CardList& cards) {
  for (Cards* card : cards) card->setVisible(false);
}

void clearCards(CardList& cards) { hideCards(std::exchange(cards, {})); }

void lowerCards(const CardList& cards) {
  for (Cards* card : cards) card->setSelected(false);
}

CardList selectedCards(const CardList& cards) {
  CardList selected;
  std::ranges::copy_if(cards, std::back_inserter(selected), &Cards::selected);
  return selected;
}

// Searches from the last card, which lies on top. With cards 67 wide at 0 and 55, x = 60 is over
// both and gives the second. A point exactly on an edge does not count.
Cards* cardUnder(const CardList& row, float x) {
  const auto found = std::find_if(row.rbegin(), row.rend(),
                                  [x](const Cards* card) { return card->x() < x && x < card->x() + card->width(); });
  return found == row.rend() ? nullptr : *found;
}

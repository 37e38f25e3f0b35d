#pragma once

#include <vector>

#include "Base/Elements.h"
#include "games/logic/Card.h"

/// The picture of one playing card, placed by its lower-left corner. It starts face down. Raising and turning happen
/// inside it, so its position and its box stay where the table put them.
class Cards : public Node {
 public:
  static constexpr Size Box{67, 87};
  /// Its middle, in whole points from its position.
  static constexpr Point Grip{33, 43};

  explicit Cards(Card value);

  const Card card;

  // Turning takes 0.6 seconds, and `faceUp` changes half-way.

  bool faceUp() const { return faceUp_; }
  bool flipping() const { return flipping_; }
  /// Does nothing during a turn.
  void flip();
  /// Whatever turn the card is in, it ends on that side.
  void turnFaceUp() { turnTo(true); }
  void turnFaceDown() { turnTo(false); }

  // A selected card is drawn raised.

  bool selected() const { return selected_; }
  void setSelected(bool selected);
  void onTouch() { setSelected(!selected_); }

  // Each of these replaces the move that the card is in or waits for, and leaves a turn running.

  void moveTo(Point place, float seconds, float delay = 0);
  void placeAt(Point place);
  /// `moveTo`, shown and at that z.
  void layAt(Point place, int z, float seconds, float delay = 0);

  // The marks of Phỏm.

  /// 1 and 2 show a meld mark, any other number none.
  void setPhom(int mark);
  bool eaten() const { return eatenOverlay_->visible(); }
  void setEaten(bool eaten) { eatenOverlay_->setVisible(eaten); }

  /// At once: still, face down, lowered and without marks.
  void reset();

 private:
  void drawFaceUP();
  void turnTo(bool faceUp);
  void showSide(bool faceUp);
  void onFinishMove();

  Handle<Node> sides_;
  Handle<Sprite> backSprite_;
  Handle<Node> faceLayer_;
  Handle<Sprite> eatenOverlay_;
  Handle<Sprite> phomMark1_;
  Handle<Sprite> phomMark2_;
  bool faceUp_ = false;
  bool endsFaceUp_ = false;
  bool flipping_ = false;
  bool selected_ = false;
};

/// How overlapping cards lie: a row runs to the right, and a column downwards.
namespace cardrow {

inline constexpr int Step = 55;
inline constexpr int ColumnStep = 43;

constexpr int width(int count) { return (count - 1) * Step + static_cast<int>(Cards::Box.width); }
constexpr int columnHeight(int count) { return (count - 1) * ColumnStep + static_cast<int>(Cards::Box.height); }
/// The x of the first card of a row in the middle of the canvas.
constexpr int centredLeft(int count) { return (static_cast<int>(Canvas.width) - width(count)) / 2; }
/// The y of the first card of a column beside a side seat.
constexpr int centredTop(int count) { return columnHeight(count) / 2 + 179; }

}  // namespace cardrow

/// How the cards of a hand reach their places: as at a deal, or as when the hand closes up.
enum class Arrival { OneByOne, Together };

/// Cards of a table's pool, which outlives every such list.
using CardList = std::vector<Cards*>;

void hideCards(const CardList& cards);
/// Hides the cards and empties the list.
void clearCards(CardList& cards);
void lowerCards(const CardList& cards);
/// In the list's order.
CardList selectedCards(const CardList& cards);
/// Of a row in which each card covers the one before: the topmost card strictly over `x`, or null.
Cards* cardUnder(const CardList& row, float x);

#pragma once

#include "Base/Elements.h"

/// A card of the stand-alone game, placed by its lower-left corner. It starts face down.
class CardReview : public Node {
 public:
  static constexpr Size CardSize{67, 87};
  static constexpr int Ranks = 10;
  static constexpr int Suits = 4;

  /// Ranks count from the ace; suits count diamonds, hearts, spades, clubs.
  CardReview(int rank, int suit);

  int points() const { return rank_ + 1; }
  bool faceUp() const { return face_->visible(); }
  /// Turns the card face up, unless it is so already or on its way there.
  void flip();
  /// Face down at once, and at rest.
  void reset();

 private:
  void setFaceUp(bool up);

  int rank_;
  Handle<Node> sides_;  // turns about the card's middle while the card itself may be moving
  Handle<Sprite> back_;
  Handle<Sprite> face_;
};

/*
 * Builds a playing card from a back and a face on one inner node, and turns it over by swapping
 * which of them is visible. Turning acts on the inner node and moving on the card, so the two can
 * run at once.
 */
#include "controller/review/CardReview.h"

#include <array>
#include <cmath>

#include "controller/CardPictures.h"

namespace {

constexpr std::array BigSuits{picture::ReviewBigDiamond, picture::ReviewBigHeart, picture::ReviewBigSpade,
                              picture::ReviewBigClub};
constexpr std::array SmallSuits{picture::ReviewSmallDiamond, picture::ReviewSmallHeart, picture::ReviewSmallSpade,
                                picture::ReviewSmallClub};
// Suits 0 and 1, diamonds and hearts, take the red glyphs.
constexpr int RedSuits = 2;
constexpr int GlyphsInSheet = 13;
constexpr float SuitScale = 0.66F;
constexpr float HalfTurnSeconds = 0.3F;
constexpr float HalfTurnDegrees = 45;

Handle<Sprite> rankGlyph(int rank, int suit) {
  auto glyph = sprite(suit < RedSuits ? cardPictures::RedRanks : cardPictures::BlackRanks);
  // Rounded down to whole pixels: a sheet 200 wide gives cells of 15, and rank 2 starts at 30.
  const float cellWidth = std::floor(glyph->width() / GlyphsInSheet);
  glyph->setRect({static_cast<float>(rank) * cellWidth, 0, cellWidth, glyph->height()});
  return glyph;
}

}  // namespace

CardReview::CardReview(int rank, int suit) : rank_(rank) {
  setSize(CardSize);
  sides_ = add(make<Node>()).at(CardSize.center());
  back_ = sides_->add(sprite(picture::ReviewCardBack));
  face_ = sides_->add(sprite(picture::ReviewCardFace)).hidden();
  face_->add(rankGlyph(rank, suit)).at({15.5, 72.5}).scaled(0.6F);
  face_->add(sprite(SmallSuits.at(suit))).at({15.5, 53.5}).scaled(SuitScale);
  face_->add(sprite(BigSuits.at(suit))).at({35.5, 29.5}).scaled(SuitScale);
}

void CardReview::flip() {
  // A second call during the turn would otherwise start another.
  if (faceUp() || sides_->hasActions()) return;
  const auto halfTurn = action::turn(HalfTurnSeconds, 0, HalfTurnDegrees);
  // The sides swap after 0.3 seconds, between the turn out and the turn back.
  sides_->run(action::sequence({halfTurn, action::call([this] { setFaceUp(true); }), halfTurn.reversed()}));
}

void CardReview::reset() {
  // Stopped first, or a turn under way could still show the face after the reset.
  stopActions();
  sides_->stopActions();
  sides_->setTurn(0);
  setFaceUp(false);
}

void CardReview::setFaceUp(bool up) {
  face_->setVisible(up);
  back_->setVisible(!up);
}

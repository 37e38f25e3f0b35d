// The money figures at the end of a game, and the chips that fly when Phỏm pays during one.

#include <algorithm>

#include "Base/NumberUtil.h"
#include "network/wire/MyIO.h"
#include "table/PlayLayer.h"
#include "table/widgets/ContinueLayer.h"
#include "table/widgets/MoneyFinishLayer.h"

namespace {

constexpr float RiseHeight = 100;
constexpr float RiseSeconds = 1;
// One second of rising and two at rest, 3 in all.
constexpr float PaymentSeconds = RiseSeconds + 2;

constexpr int ChipCount = 6;
constexpr float ChipGapSeconds = 0.2F;
constexpr float ChipFlightSeconds = 0.3F;
constexpr float ChipFadeSeconds = 0.8F;

/// The lower-left corner of a figure that is centred on its seat as far as the screen allows.
Point setPositionG2(int viewSeat, int width) {
  constexpr int ScreenWidth = Canvas.width;
  const int centred = static_cast<int>(seat::Anchors.at(viewSeat).x) - width / 2;
  switch (viewSeat) {
    // The side figures are pushed back inside the screen: if it were 800 wide, a figure of 200
    // would start at x = 600 at most on the right and at 0 at least on the left. The top and own
    // figures ignore their anchors and are centred on the screen, here at x = 300.
    case seat::Right: return {std::min(centred, ScreenWidth - width), 292};
    case seat::Left: return {std::max(centred, 0), 292};
    default: return {(ScreenWidth - width) / 2, viewSeat == seat::Top ? 434 : 110};
  }
}

}  // namespace

void PlayLayer::addResultCover() {
  resultDim_ = add(colorBox(color::Black.withAlpha(150), Canvas), z::ResultDim).hidden();
  continueLayer = add(make<ContinueLayer>(), z::ContinueLabel).hidden();
  chipSprites_ = add(make<Node>(), z::FlyingChip);
}

// Puts a figure on a seat in place of the one it had, so there is at most one for a seat. The
// figure starts 100 below its place and rises to it in a second. It stays until removeMoneyFigure
// takes it away.
Handle<MoneyFinishLayer> PlayLayer::initMoneyFinishLayer(int viewSeat, bool win, std::int64_t amount) {
  removeMoneyFigure(viewSeat);
  const auto figure = add(make<MoneyFinishLayer>(win, amount), z::Result);
  const Point place = setPositionG2(viewSeat, figure->figureWidth());
  figure.at(place - Point{0, RiseHeight})->run(action::moveTo(RiseSeconds, place));
  return moneyFigures_.at(viewSeat) = figure;
}

// The slot is emptied in the same step, so it doesn't go on holding a removed figure. It may
// already be null, as when emptySeat clears a seat that shows no figure.
void PlayLayer::removeMoneyFigure(int viewSeat) { remove(std::exchange(moneyFigures_.at(viewSeat), nullptr)); }

void PlayLayer::runActionMoneyFinishLayer() {
  resultDim_->setVisible(true);
  continueLayer->setVisible(true);
  for (UserChart* seat : seated()) {
    // Someone who waited through this game gets neither rank nor figure. The exchange also clears
    // his mark, so he counts from the next result on.
    if (std::exchange(seat->waiting, false)) continue;
    // Winning is decided by the seat, not by the sign of the amount.
    const bool won = seat->viewSeat == winnerSeat;
    seat->showRank(won);
    initMoneyFinishLayer(seat->viewSeat, won, seat->finishChange);
  }
}

void PlayLayer::clearMoneyFinishLayer() {
  resultDim_->setVisible(false);
  continueLayer->setVisible(false);
  for (UserChart* seat : seated()) {
    // Those skipped by runActionMoneyFinishLayer have no figure, and so no rank to take down.
    if (!moneyFigures_.at(seat->viewSeat)) continue;
    removeMoneyFigure(seat->viewSeat);
    seat->inVisibleRank();
  }
}

void PlayLayer::onExtraEatMoney(Message& message) {
  // The names are read in statements of their own because C++ leaves the order of evaluating
  // function arguments open, while the message must be read in sequence.
  const auto eater = MyIO::readString(&message);
  const auto payer = MyIO::readString(&message);
  showAnimationExtraEatCard(eater, payer, MyIO::readLong(&message));
}

void PlayLayer::showAnimationExtraEatCard(std::string_view eater, std::string_view payer, std::int64_t amount) {
  // Shows one side of the payment and returns its seat, or seat::None if that player is absent or
  // waiting.
  const auto pay = [this](std::string_view nick, bool win, std::int64_t change) {
    UserChart* seat = seatOf(nick);
    if (!seat || seat->waiting) return seat::None;
    seat->showMoney(change);
    initMoneyFinishLayer(seat->viewSeat, win, change);
    return seat->viewSeat;
  };
  // Saturating, because negating the smallest 64-bit number would overflow.
  const int payerSeat = pay(payer, false, Util::saturatingSubtract(0, amount));
  const int eaterSeat = pay(eater, true, amount);
  if (eaterSeat == seat::None) return;

  // It runs on the figure, so that a later payment or the result, which replaces the figure, is not cut short.
  moneyFigures_.at(eaterSeat)->after("end", PaymentSeconds,
                                     handler(this, &PlayLayer::endAnimationExtraCard, eaterSeat, payerSeat));
  // Without a payer's seat there is nowhere for the chips to start, but the eater still gets his
  // figure.
  if (payerSeat != seat::None) flyChips(seat::Anchors.at(payerSeat), seat::Anchors.at(eaterSeat));
}

void PlayLayer::flyChips(Point from, Point to) {
  playSoundEffect(sound::ChipsClink);
  // Chips of an earlier payment are dropped, so two flights don't mix.
  chipSprites_->removeChildren();
  for (int chip = 0; chip < ChipCount; ++chip) {
    const auto flying = chipSprites_->add(sprite(chip % 2 == 0 ? picture::RedChip : picture::BlueChip)).at(from);
    // The chips leave 0.2 seconds apart. The sixth starts after 1.0 second, lands at 1.3 and has
    // faded at 2.1, before endAnimationExtraCard clears them at 3.
    flying->run(action::sequence({action::delay(ChipGapSeconds * static_cast<float>(chip)),
                                  action::moveTo(ChipFlightSeconds, to), action::fadeOut(ChipFadeSeconds)}));
  }
}

void PlayLayer::endAnimationExtraCard(int eaterSeat, int payerSeat) {
  removeMoneyFigure(eaterSeat);
  if (payerSeat != seat::None) removeMoneyFigure(payerSeat);
  chipSprites_->removeChildren();
}

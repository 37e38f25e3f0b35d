/*
 * Draws one occupied seat and keeps the picture in step with the player's numbers. Name, level,
 * money and marks hang on `rootLayer_` and move with it, while the timer, the avatar button and
 * the result pictures hang on the table itself. Callers set fields such as `cardCount` or
 * `turnSeconds` first and then call the method that shows them. Changes of money run through
 * `countMoney`, whose repeating action steps the label until `setMoney` ends it with the exact
 * amount.
 */
#include "table/UserChart.h"

#include <algorithm>

#include "Base/Ui.h"
#include "controller/FrameLists.h"
#include "controller/GameController.h"
#include "table/PlayLayer.h"
#include "table/widgets/ChatDialog.h"
#include "table/widgets/TurnTimer.h"

namespace {

constexpr float AvatarRadius = 44;
// Shared by the level star and both ready pictures, so a ready mark covers the star and its
// number.
constexpr Point StarPlace{35, -31};
constexpr float ReadyFrameSeconds = 0.1F;
// A change is split into this many steps of 0.08 seconds, so a count takes about 0.8 seconds.
constexpr int CountingSteps = 10;
constexpr float CountingStepSeconds = 0.08F;
/// The ring closes a little before the server's clock runs out.
constexpr float TurnMarginSeconds = 0.4F;

}  // namespace

// The `SeatRecord` base is built before the members, so `position()` can already read `viewSeat`
// here. That seat must lie in 0 to 3, since `at` throws otherwise. The key and ready marks start
// hidden whatever the record says, until `setRoomKey` and `setReady` are called.
UserChart::UserChart(const SeatRecord& record, PlayLayer& owner)
    : SeatRecord(record),
      owner_(owner),
      rootLayer_(owner.add(make<Node>(), z::Seat).at(position())),
      timer_(owner.add(make<TurnTimer>(), z::TurnTimer).at(position())) {
  Node& root = *rootLayer_;
  addAvatar();
  root.add(sprite(picture::SeatFrame)).unstretched();
  keyMark_ = root.add(sprite(picture::MasterKey)).at({-35, -31}).unstretched().z(1).hidden();
  nameLabel_ = root.add(label(displayName, 15)).at({0, 60});
  nameLabel_.boxed({120, nameLabel_->font().lineHeight()}).aligned(Align::Center);
  root.add(sprite(picture::SeatLevelStar)).at(StarPlace).unstretched();
  levelLabel_ = root.add(label(std::to_string(level), 14)).at(StarPlace + Point{-1, 1});
  moneyLabel_ = root.add(label(Util::convertMoneyToString(money), 15, color::BrightGold)).at({0, -61});
  readyGlow_ = root.add(sprite(picture::Transparent)).at(StarPlace).scaled(0.55F).unstretched().z(1).hidden();
  readyMark_ = root.add(sprite(picture::ReadyMark)).at(StarPlace).unstretched().z(2).hidden();
  addCardCount();
}

// The result pictures, the event badge, the avatar button and the timer are not children of
// `rootLayer_`, so each has to be taken off the table separately. The badge and the money label
// can carry actions that call back into this object, so neither may outlive it.
UserChart::~UserChart() {
  inVisibleRank();
  clearSam();
  owner_.buttons->removeByObject(avatarButton_);
  owner_.remove(timer_);
  owner_.remove(rootLayer_);
}

void UserChart::addAvatar() {
  // The avatar keeps its proportions by itself, so it is not the look that the button would correct once more.
  const auto touchArea = make<Node>().sized({2 * AvatarRadius, 2 * AvatarRadius});
  avatarButton_ =
      owner_.buttons->addCircle(position(), touchArea, handler(&owner_, &PlayLayer::onClickAvatar, viewSeat));
  // The own hand lies over the own avatar, so the game decides which of them a touch is for.
  avatarButton_->setEnableTouch(!isOwn());
  // For the own seat the session knows the kind of login; for the others the record tells it.
  const bool social = isOwn() ? controller().socialLogin : socialLogin;
  avatarButton_->add(make<Avatar>(AvatarRadius))->load(Util::getUrlPlayer(avatarId, social, nick));
}

void UserChart::addCardCount() {
  // Offsets from the seat's centre, by view seat. Those at the sides point inwards: the right icon
  // lands at 735 - 78 = 657 and the left one at 65 + 78 = 143.
  constexpr BySeat<float> IconX{0, -78, -78, 78};
  const float x = IconX.at(viewSeat);
  cardCountIcon_ = rootLayer_->add(sprite(picture::CardBack)).at({x, 0}).scaled(0.75F).hidden();
  cardCountLabel_ = rootLayer_->add(label("0", 22, {247, 243, 222})).at({x, 2}).hidden();
}

// A folded hand shows the icon even with a count of 0, but the number needs both cards and a
// player who is not waiting.
void UserChart::update() {
  const bool holdsCards = !waiting && cardCount > 0;
  levelLabel_->setText(std::to_string(level));
  cardCountIcon_->setVisible(holdsCards || folded);
  cardCountLabel_.shown(holdsCards)->setText(std::to_string(cardCount));
}

void UserChart::setReady(bool on) {
  ready = on;
  readyMark_->setVisible(on);
  // The old animation is stopped in either case, so calling this twice with true does not run two
  // loops on one sprite.
  readyGlow_.shown(on)->stopActions();
  if (on) readyGlow_->run(action::forever(action::animate(frameList(FrameList::Ready), ReadyFrameSeconds)));
}

void UserChart::setRoomKey(bool on) {
  master = on;
  keyMark_->setVisible(on);
}

void UserChart::chat(const std::string& text) const {
  using Tail = chatDialog::Tail;
  // Indexed by view seat: own, right, top, left. The places are on the canvas, not relative to the
  // seat.
  constexpr BySeat<std::pair<Tail, Point>> Bubbles{
      {{Tail::Middle, {400, 88}}, {Tail::Right, {690, 300}}, {Tail::Middle, {400, 450}}, {Tail::Left, {110, 300}}}};
  const auto [tail, place] = Bubbles.at(viewSeat);
  // The tag is unique to the seat, for example 323 for the top one, so a new line replaces only
  // that player's last bubble.
  controller().removeByTag(FirstBubbleTag + viewSeat);
  controller().add(make<chatDialog>(text, tail), z::ChatBubble, FirstBubbleTag + viewSeat).at(place);
}

void UserChart::throwCard(Cards* card) {
  thrownCards.push_back(card);
  if (isOwn()) {
    card->setSelected(false);
    std::erase(handCards, card);
  } else {
    card->placeAt(cardIconPosition());
  }
}

void UserChart::setMoney() {
  moneyLabel_->stopActions();
  moneyLabel_->setText(Util::convertMoneyToString(money));
}

// `money` takes its final value at once and only the label lags behind. The count uses the full
// `delta` even if the floor cuts it: 500 with -800 gives `money` 0 and steps of -80, and the
// seventh step passes 0 and ends the count.
void UserChart::showMoney(std::int64_t delta) {
  const auto before = std::exchange(money, std::max<std::int64_t>(Util::saturatingAdd(money, delta), 0));
  countMoney(before, delta);
}

// `money` must already hold the final amount, because the change is worked out from it.
void UserChart::showFinishMoney(std::int64_t start) { countMoney(start, Util::saturatingSubtract(money, start)); }

void UserChart::countMoney(std::int64_t from, std::int64_t change) {
  // Ends a count that is still running and shows the final amount, which is all that a change of
  // less than 10 either way needs.
  setMoney();
  // The division drops the remainder, so the count may need more than ten steps: a change of 19
  // moves by 1 and takes 19.
  moneyStep_ = change / CountingSteps;
  if (moneyStep_ == 0) return;
  shownMoney_ = from;
  moneyLabel_->setText(Util::convertMoneyToString(from));
  moneyLabel_->run(action::forever(
      action::sequence({action::delay(CountingStepSeconds), action::call([this] { moneyAnimation(); })})));
}

void UserChart::moneyAnimation() {
  shownMoney_ = Util::saturatingAdd(shownMoney_, moneyStep_);
  // The direction of the step decides which side counts as arrived. From 1000 to 1255 the step is
  // 25; the tenth gives 1250, and the eleventh would give 1275, so `setMoney` shows 1255 and stops
  // the action.
  if (moneyStep_ > 0 ? shownMoney_ >= money : shownMoney_ <= money) return setMoney();
  moneyLabel_->setText(Util::convertMoneyToString(shownMoney_));
}

void UserChart::startTimeCount() { timer_->start(turnSeconds - TurnMarginSeconds); }

void UserChart::stopTimeCount() { timer_->stop(); }

bool UserChart::isTimerShown() const { return timer_->visible(); }

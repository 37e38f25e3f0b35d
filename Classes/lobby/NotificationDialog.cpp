/*
 * Moves a picture between a point above the screen and the top edge in an endless loop, and turns
 * a tap on it into a call on the owner. startLoadImg stores what a tap opens and asks for the
 * picture; the slides begin only in its callback. The touch handlers share pressed_, and a tap
 * counts only while isShowBetting is set and the owner exists.
 */
#include "lobby/NotificationDialog.h"

#include "controller/GameController.h"
#include "lobby/MainLayer.h"
#include "network/ImageLoader.h"

namespace {
constexpr Size Box{230, 92};
constexpr Point AboveScreen{400, 485};
constexpr int PictureTag = 1;
constexpr float SlideSeconds = 0.5F;
constexpr float TapSlack = 20;
}  // namespace

NotificationDialog::NotificationDialog(MainLayer* owner) : owner_(owner) {
  setPlacedByCorner(false);
  setSize(Box);
  setAnchor(anchor::Bottom);
  setPosition(AboveScreen);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  add(make<Node>()).anchored(anchor::Bottom).at({Box.width / 2, 0}).tagged(PictureTag);
}

void NotificationDialog::startLoadImg(const std::string& url, int showSeconds, int hideSeconds, Type type) {
  type_ = type;
  const auto onDone = [this, showSeconds, hideSeconds](Node* image) {
    onLoadImgComplete(*image, showSeconds, hideSeconds);
  };
  ImageLoader::loadRectImage(this, url, PictureTag, Box.width, Box.height, ImageLoader::AnyTag, {.onDone = onDone});
}

void NotificationDialog::onLoadImgComplete(const Node& image, int showSeconds, int hideSeconds) {
  // An earlier loop is stopped first, or two loops would move the node at once.
  stopActions();
  setPosition(AboveScreen);
  // The node hangs from its bottom edge, so it comes down by the picture's own height: one 90 high
  // stops 90 below the top edge, just fully in view.
  run(action::forever(action::sequence({
      action::moveTo(SlideSeconds, {AboveScreen.x, Canvas.height - image.scaledSize().height}),
      action::delay(static_cast<float>(showSeconds)),
      action::moveTo(SlideSeconds, AboveScreen),
      action::delay(static_cast<float>(hideSeconds)),
  })));
}

bool NotificationDialog::isOnPicture(Point onCanvas) const {
  return showing() && childByTag(PictureTag)->covers(onCanvas);
}

bool NotificationDialog::onTouchBegan(const Touch& touch) { return pressed_ = isOnPicture(touch.location); }

void NotificationDialog::onTouchMoved(const Touch& touch) {
  // Once the finger has been more than 20 units from its start, the tap is lost, even if it comes
  // back.
  if ((touch.location - touch.start).length() > TapSlack) pressed_ = false;
}

void NotificationDialog::onTouchEnded(const Touch& touch) {
  if (pressed_ && isOnPicture(touch.location) && controller().isShowBetting && owner_) openFeature();
}

void NotificationDialog::openFeature() {
  switch (type_) {
    case Type::TopUp: return owner_->onPurchaseClicked();
    case Type::News: return owner_->onClickNotice();
    case Type::Lottery: return owner_->goToXSOrFootball(SideGame::Lottery);
    case Type::Football: return owner_->goToXSOrFootball(SideGame::Football);
    case Type::FreeChips: return owner_->onClickEarn();
    case Type::None: return;
  }
}

#include "controller/RunTextLayer.h"

#include <cmath>

#include "Base/Elements.h"
#include "controller/GameController.h"

namespace {

constexpr float PointsPerSecond = 150;
constexpr float TopY = 444;
constexpr float LobbyY = 358;

}  // namespace

RunTextLayer::RunTextLayer() {
  setY(TopY);
  setVisible(false);
  strip_ = add(sprite(picture::NoticeStrip)).anchored(anchor::BottomLeft);
  label_ = add(label("", 22, {255, 240, 0})).anchored(anchor::BottomLeft).at({0, 5});
}

void RunTextLayer::onEnter() { wake(); }

void RunTextLayer::wake() {
  every("loop", 0, [this](float seconds) { loop(seconds); });
}

void RunTextLayer::setLabelText(std::string text) {
  label_->setText(std::move(text));
  label_->setX(Canvas.width);
}

void RunTextLayer::loop(float seconds) {
  auto& notices = controller().noticeQueue;
  if (isRunning && label_->x() > -std::trunc(label_->width())) {
    label_->setX(label_->x() - PointsPerSecond * seconds);
  } else {
    isRunning = !notices.empty();
    setVisible(isRunning);
    if (!isRunning) return cancelTimer("loop");
    setLabelText(std::move(notices.front()));
    notices.pop_front();
  }
  place();
}

void RunTextLayer::place() {
  // Without its strip the line could not be read over the news page.
  const bool onLobby = controller().isLobbyCurrent() && !controller().isShowNews;
  strip_->setVisible(!onLobby);
  setY(onLobby ? LobbyY : TopY);
}

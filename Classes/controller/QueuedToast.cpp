#include "controller/QueuedToast.h"

#include "Base/Elements.h"
#include "Base/PicturePacks.h"

namespace Controller {
namespace {

constexpr float FadeSeconds = 0.3F;
/// For a text that had to wait, whatever its caller asked for.
constexpr float QueuedSeconds = 1.5F;
constexpr float Margin = 8;
constexpr float Height = 30;

}  // namespace

QueuedToast::QueuedToast(const std::string& text, float seconds)
    : NineSlice(Util::getTexture(picture::ChatBubble), {7, 7, 90, 25}, {0, 0, 104, 39}) {
  setAnchor(anchor::Bottom);
  setPosition({400, 65});
  setFadesChildren(true);
  label_ = add(label("", 18)).anchored(anchor::Left).at({Margin, Height / 2});
  show(text, seconds);
}

void QueuedToast::show(const std::string& text, float seconds) {
  label_->setText(text);
  setSize({label_->width() + 2 * Margin, Height});
  setOpacity(1);
  run(action::sequence({action::fadeIn(FadeSeconds), action::delay(seconds), action::fadeOut(FadeSeconds),
                        action::call([this] { enToast(); })}));
}

void QueuedToast::enToast() {
  if (waiting_.empty()) return removeFromParent();
  show(waiting_.front(), QueuedSeconds);
  waiting_.pop_front();
}

}  // namespace Controller

/*
 * Shows one toast at a time and lets later texts wait in the queue of the one on screen. A toast
 * runs its fades and delay as one sequence, then removes itself and passes its queue on.
 */
#include "Base/ToastCustom.h"

#include "engine/Stage.h"

namespace {
constexpr float WidestText = 740;
constexpr Size Padding{40, 16};
constexpr float FadeSeconds = 0.3F;
}  // namespace

void ToastCustom::show(std::string text, float seconds) { show(engine::stage().scene(), std::move(text), seconds); }

void ToastCustom::show(Node* scene, std::string text, float seconds) {
  if (isShowing()) {
    // The scene asked for is not kept: a waiting text appears on the scene of the toast before it.
    showing_->waiting_.push_back({std::move(text), seconds});
  } else if (scene) {
    showing_ = scene->add(make<ToastCustom>(std::move(text), seconds), z::Top, tag::Toast);
  }
}

ToastCustom::ToastCustom(std::string text, float seconds) {
  const auto message = label(std::move(text), 18).unstretched().aligned(Align::Center);
  if (message->width() > WidestText) message.wrapped(WidestText);
  const Size box{message->scaledSize().width + Padding.width, message->scaledSize().height + Padding.height};
  add(nineSlice(picture::ToastBox, box)).at(box.center());
  add(message).at(box.center());

  setSize(box);
  setAnchor(anchor::Center);
  setPosition({400, 80});
  setFadesChildren(true);
  setOpacity(1);
  run(action::sequence({action::fadeIn(FadeSeconds), action::delay(seconds), action::fadeOut(FadeSeconds),
                        action::call([this] { endShow(); })}));
}

void ToastCustom::onExit() {
  // Another toast may have taken the place by now, and its entry must stay.
  if (showing_ == this) showing_ = nullptr;
}

void ToastCustom::endShow() {
  Node* scene = parent();
  removeFromParent();
  // The removal above must come first, so that the first text finds no toast showing and becomes
  // the next one; the others then queue behind it in order.
  for (auto& [text, seconds] : std::exchange(waiting_, {})) show(scene, std::move(text), seconds);
}

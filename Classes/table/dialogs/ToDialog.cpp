/*
 * Keeps a slider, a gauge and the amount field in step. Plus and minus take a choice from the
 * ladder, and `choose` passes its level to the slider and its amount to the field. A drag comes in
 * through `valueChanged`, which leaves the thumb under the finger. The timer's `loop` settles the
 * thumb once it is let go.
 */
#include "table/dialogs/ToDialog.h"

#include <algorithm>

#include "engine/Stage.h"

namespace {

constexpr int FieldDigits = 12;
constexpr std::int64_t LargestAmount = 999'999'999'999;  // a longer one would lose its last digits in the field

constexpr Size ButtonSize{100, 35};
constexpr float GaugeX = 693;
constexpr float GaugeBottom = 173;
constexpr int GaugeHeight = 228;
constexpr int BrightestHeight = 112;
constexpr int MarkerFade = 155;
constexpr std::int64_t FirstLevel = 120;
constexpr float SnapSeconds = 0.1F;

}  // namespace

// `maximum_` has to stay declared before `ladder_`, which is built from the clamped value. A
// negative maximum becomes 0.
ToDialog::ToDialog(std::int64_t maximum, int tableMinimum, AmountHandler onOk)
    : AmountDialog({502, 480}, {298, 480}, std::move(onOk)),
      maximum_(std::clamp<std::int64_t>(maximum, 0, LargestAmount)),
      ladder_(maximum_, tableMinimum) {
  add(sprite(picture::AmountPanel)).anchored(anchor::BottomLeft).at({502, 0});
  addAmountField({575, 60}, {.size = {215, 35}, .background = picture::AmountField, .maxLength = FieldDigits});
  if (tableMinimum > 0) showAmount(tableMinimum);
  addGauge();
  addUprightSlider();

  const auto buttons = addStepButtons({733, 120}, {733, 448});
  add(sprite(picture::RaiseScale)).at({764, 272});
  buttons->addConfirm({740, 32.5F}, "Đồng ý", accepting(), ButtonSize);
  buttons->addCancel({625, 32.5F}, "Huỷ", closing(), ButtonSize);
}

void ToDialog::addGauge() {
  floatingAmount_ = add(label("", 16)).anchored(anchor::Right).at({688, 153}).hidden();
  upperColumn_ = add(sprite(picture::RaiseGauge)).anchored(anchor::TopLeft).at({GaugeX, 420});
  lowerColumn_ = add(sprite(picture::RaiseGauge)).anchored(anchor::BottomLeft).at({GaugeX, 150});
  marker_ = add(sprite(picture::RaiseGaugeArrow)).anchored(anchor::Left).at({GaugeX, 285});
  // Comes last, because `drawPoint` writes to the label, both columns and the marker made above.
  drawPoint(FirstLevel);
}

void ToDialog::addUprightSlider() {
  add(sprite(picture::RaiseSliderTrack, {0, 0, 20, 4})).anchored(anchor::Left).at({732, 155}).rotated(270);
  add(sprite(picture::RaiseSliderTrack, {246, 0, 20, 4})).anchored(anchor::Right).at({732, 415}).rotated(270);
  slider_ = addSlider(picture::RaiseSliderTrack, {20, 0, GaugeHeight, 4}).at({732, 285}).rotated(-90);
  slider_->setRange(0, static_cast<float>(maximum_));

  // The thumb lies on its side, so each of its axes meets the other one's stretch.
  const auto [across, up] = engine::stage().stretch();
  // The lower limit of 1 lets the correction enlarge the thumb along one axis but never shrink it
  // along the other.
  slider_->thumb()->setScale(std::max(across / up, 1.0F), std::max(up / across, 1.0F));
}

void ToDialog::onEnter() {
  AmountDialog::onEnter();
  every("loop", SnapSeconds, [this] { loop(); });
}

void ToDialog::onSub() { choose(ladder_.down(level())); }

void ToDialog::onPlus() { choose(ladder_.up(level())); }

// Level and amount are set apart because they are not proportional: two minimum bets show at 21
// percent of the slider, whatever they are worth.
void ToDialog::choose(RaiseLadder::Choice choice) {
  setLevel(choice.level);
  showAmount(choice.amount);
}

void ToDialog::valueChanged(std::int64_t value) {
  const std::int64_t amount = ladder_.drag(value);
  drawPoint(value);
  // Showing this label also tells `loop` that a drag is waiting to be settled.
  floatingAmount_.shown(true)->setText(std::to_string(amount));
  showAmount(amount);
}

// `setLevel` hides the label, so a finished drag snaps once. The amount field keeps what the drag
// put there.
void ToDialog::loop() {
  if (floatingAmount_->visible() && !slider_->held()) setLevel(ladder_.snap(level()));
}

void ToDialog::setLevel(std::int64_t level) {
  floatingAmount_->setVisible(false);
  slider_->setValue(static_cast<float>(level));
  drawPoint(level);
}

// With a maximum of 10000, level 5000 gives a height of 5000 * 228 / 10000 = 114. The clamp
// matters for `FirstLevel`, which can lie above a small maximum.
void ToDialog::drawPoint(std::int64_t level) {
  const float scaled = maximum_ > 0 ? static_cast<float>(level * GaugeHeight) / static_cast<float>(maximum_) : 0;
  const int wholeHeight = static_cast<int>(std::clamp<float>(scaled, 0, GaugeHeight));
  const auto height = static_cast<float>(wholeHeight);
  // The columns leave a gap of 10 around the marker. At height 114 the upper one reaches from 420
  // down to 292, the lower one from 150 up to 282, and the marker sits at 287.
  upperColumn_->setRect({0, 0, 1, 242 - height});
  lowerColumn_->setRect({0, 251 - height, 1, height + 18});
  marker_->setY(GaugeBottom + height);
  // Brightest at height 112, and fainter by the distance from it: height 0 takes off the full 155.
  marker_->setOpacity(Opaque - std::abs(BrightestHeight - wholeHeight) * MarkerFade / BrightestHeight);
  floatingAmount_->setY(GaugeBottom + height);
}

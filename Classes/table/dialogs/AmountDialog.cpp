/*
 * Supplies the shared parts of a dialog for an amount: field, slider, step buttons and OK. The
 * field is the one source of the result, so a derived dialog passes each new amount to
 * `showAmount`.
 */
#include "table/dialogs/AmountDialog.h"

#include "Base/TextUtil.h"

AmountDialog::AmountDialog(Point topLeft, Size size, AmountHandler onOk)
    : BaseDialog(topLeft, size), onOk_(std::move(onOk)) {}

std::int64_t AmountDialog::getValue() const { return Util::convertString2Long(field_->getText()); }

// Has to run before `getValue` or `showAmount`, which both use `field_`.
void AmountDialog::addAmountField(Point corner, FieldSpec spec) {
  spec.fontSize = 22;
  spec.hint = "0";
  spec.digits = true;
  spec.returnType = ReturnType::Done;
  field_ = addField(corner, spec);
}

void AmountDialog::showAmount(std::int64_t amount) { field_->setText(std::to_string(amount)); }

Handle<engine::Slider> AmountDialog::addSlider(Picture track, Rect trackPart) {
  auto slider = make<engine::Slider>(sprite(track, trackPart), sprite(track, trackPart), sprite(picture::SliderThumb));
  slider->onValueChanged = [this, source = slider.get()] {
    // Only a finger's movement is reported. When code sets the slider after a step, passing that
    // on would let the dialog snap the amount to another one. `source` is a plain pointer because
    // the slider itself stores this function.
    if (source->held()) valueChanged(static_cast<std::int64_t>(source->value()));
  };
  return addControl(slider);
}

Handle<ButtonManager> AmountDialog::addStepButtons(Point minus, Point plus) {
  auto buttons = addButtons();
  buttons->addCircle(minus, picture::MinusButton, picture::MinusButtonPressed, handler(this, &AmountDialog::onSub));
  buttons->addCircle(plus, picture::PlusButton, picture::PlusButtonPressed, handler(this, &AmountDialog::onPlus));
  return buttons;
}

Callback AmountDialog::accepting() {
  // The field is read when the callback runs, not when the button is made.
  return closing([this] { onOk_(getValue()); });
}

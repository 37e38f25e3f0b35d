#pragma once

#include <cstdint>
#include <functional>

#include "Base/BaseDialog.h"
#include "engine/Slider.h"

/// A dialog that asks for an amount of chips. A slider, minus and plus all write into a field, which can be typed into
/// as well, and OK hands over what the field shows. It refuses nothing.
class AmountDialog : public BaseDialog {
 public:
  /// Runs when the table has its controls back, so it may open another dialog.
  using AmountHandler = std::function<void(std::int64_t amount)>;

  /// The number that the field's digits form; 0 without any.
  std::int64_t getValue() const;

 protected:
  AmountDialog(Point topLeft, Size size, AmountHandler onOk);

  /// The font, the hint and the keyboard are the same in every amount dialog, and are filled in here.
  void addAmountField(Point corner, FieldSpec spec);
  void showAmount(std::int64_t amount);

  /// `trackPart` is the part of the picture that the thumb runs along.
  Handle<engine::Slider> addSlider(Picture track, Rect trackPart);
  /// Minus and plus. The dialog adds its other buttons to the same manager.
  Handle<ButtonManager> addStepButtons(Point minus, Point plus);
  /// The OK button's callback.
  Callback accepting();

  virtual void onSub() = 0;
  virtual void onPlus() = 0;
  /// The finger has moved the slider to this value.
  virtual void valueChanged(std::int64_t value) = 0;

 private:
  AmountHandler onOk_;
  Handle<EditText> field_;
};

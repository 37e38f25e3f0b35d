#pragma once

#include <string>

#include "Base/BaseLayer.h"

/// A modal dialog: a canvas-sized layer with a rectangle of its own. A tap outside the rectangle and Back dismiss it,
/// and its controls work only while it is the top of the controller's dialog stack. Its tag is `tag::Popup` at first.
/// `disableControl` turns only its Back key off. An override of `onEnter` or `onExit` calls up.
class BaseDialog : public VelkaLayer::BaseLayer {
 public:
  /// The usual frame: the top of its panel, its rectangle's size, and the row of its buttons.
  static constexpr float StandardTop = 353;
  static constexpr Size StandardSize{600, 225};
  static constexpr float ButtonRowY = 170.5F;

  /// When off, a tap outside counts only while this is the top dialog.
  bool useBaseTouch = true;

  /// For the dialog stack: switches the controls. It does nothing outside the scene.
  virtual void setTouch(bool enabled);
  bool takesTouches() const { return takesTouches_; }
  virtual bool isContainPoint(Point point) const { return area_.contains(point); }

  /// Leaves the stack, undoes what opening did to the opener, runs `then` and leaves the scene. It does nothing when
  /// the dialog is closed already.
  void close(const Callback& then = nullptr);

  /// The panel of a dialog of this size, which hangs from `top` at the canvas' middle with a shadow below.
  static Handle<NineSlice> createBgPop(Size size, float top);

 protected:
  explicit BaseDialog(Point topLeft = {100, StandardTop}, Size size = StandardSize);

  void setArea(Point topLeft, Size size);

  // The parts of the usual frame.

  /// As high as the rectangle.
  Handle<NineSlice> addPanel(float width = 750);
  Handle<Label> addTitle(std::string text);
  /// Centred in a box that hangs from the rectangle's top.
  Handle<Label> addMessage(std::string text, float fontSize = 18, float boxHeight = 165);
  /// The one wide field under a title.
  Handle<EditText> addLineField(std::string hint, int maxLength);
  /// "Đồng ý" and "Huỷ". Give them `closing(...)` unless the dialog is to stay.
  Handle<ButtonManager> addChoice(Callback onOk, Callback onCancel, float y = ButtonRowY, float cancelX = 475);

  /// A button's callback: the click, then `close(then)`.
  Callback closing(Callback then = nullptr);

  /// What a tap outside and Back both come to, unless they are overridden one by one.
  virtual void dismiss() { close(); }
  virtual void onTouchOutOfSize() { dismiss(); }
  void onBack() override { dismiss(); }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  bool controlsOn() const override { return takesTouches_ || !inScene(); }

 private:
  friend class VelkaLayer::BaseLayer;

  void undoOpening();

  Rect area_;
  bool takesTouches_ = false;
  bool dimsOpener_ = false;
  bool holdsSideModal_ = false;
};

/// Puts a dialog on the controller and on its stack. The current screen stays current, and the tick covers and disables
/// it for as long as a dialog with a modal tag shows.
void showDialog(BaseDialog* dialog, int tag = tag::Question, int z = z::Dialog);

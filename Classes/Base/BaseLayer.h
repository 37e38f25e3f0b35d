#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Base/Buttons.h"
#include "Base/EditText.h"

class BaseDialog;

namespace VelkaLayer {

/// The base of every screen and dialog: what the controller asks of whichever one is current, and the ways in which one
/// opens another. Back is on from the start; override `onBack`.
class BaseLayer : public Layer {
 public:
  static constexpr int NoRequest = -1;

  /// The screen stayed alive under another, so it keeps its content when it is set up or entered again.
  bool returned = false;
  bool controlDisabled = false;
  bool pending = false;
  int pendingCode = NoRequest;

  BaseLayer();

  /// Leaves a request for the screen's own loop; a later one replaces it.
  virtual void changeScreen(int code);

  /// Turns Back and the screen's controls off.
  virtual void disableControl();
  /// Turns them on again, shows the screen and takes the controller's cover away. The tick calls it all the time.
  virtual void enableControl();
  /// Dims the screen with a cover of its own, and undoes that.
  virtual void addTransparent();
  virtual void removeTransparent();

  // Each of these disables this screen and makes the other one current, until that one closes.

  /// The dialog is this screen's child, over this screen's own cover.
  void openDialog(BaseDialog* dialog, int z = z::ScreenDialog);
  /// The dialog is the controller's child, over the controller's cover.
  void openPopup(BaseDialog* dialog, int z = z::Popup);
  /// The screen is the controller's child, and this one hides meanwhile.
  void openScreen(BaseLayer* screen, int z = 0);
  /// The screen is this one's child.
  void openChildScreen(BaseLayer* screen, int z);

  /// Gives control back to the screen that opened this one, and removes this one.
  void closeScreen();
  /// Null unless one of the four above opened this screen.
  BaseLayer* opener() const { return opener_; }

  /// A dialog that is this screen's child while this screen stays current: the controller's `isSideModal` keeps the
  /// screen disabled until the dialog leaves the scene.
  void openSideDialog(BaseDialog* dialog, int z = z::ScreenDialog);

 protected:
  /// Has a list, menu, slider, field or button manager, wherever it is in the tree, switched off and on with the
  /// screen.
  void registerControl(Layer* control);
  /// `add` and `registerControl` in one.
  template <class Control>
  Handle<Control> addControl(Handle<Control> control) {
    registerControl(control);
    return add(control);
  }
  Handle<ButtonManager> addButtons(int z = 0);
  /// `corner` is the field's lower-left one.
  Handle<EditText> addField(Point corner, const FieldSpec& spec);

  /// The code of the request that waits, which is thereby cleared.
  std::optional<int> takePending();
  /// Looks for a request at each interval. Removal ends the timer, so a screen that is kept calls this in `onEnter`.
  void servePending(float seconds, std::function<void(int code)> carryOut);

  virtual bool controlsOn() const { return !controlDisabled; }
  void updateControls();

  /// Makes the opener current and enables it, unless some third screen has taken over since.
  void handBack();

 private:
  void handOverTo(BaseLayer* other);

  std::vector<Weak<Layer>> controls_;
  Weak<BaseLayer> opener_;
};

}  // namespace VelkaLayer

using VelkaLayer::BaseLayer;

#pragma once

#include <string>

#include "Base/BaseDialog.h"
#include "engine/WebView.h"

/// The portal's news page, over the whole lobby. It opens empty; the server names the page.
class NewDialog : public BaseDialog {
 public:
  /// `owner` has its controls back when the dialog closes.
  explicit NewDialog(BaseLayer* owner);

  /// Anything but a web address is dropped.
  void reload(const std::string& address);

 private:
  void onEnter() override;
  void onExit() override;
  void dismiss() override;

  Weak<BaseLayer> owner_;
  Handle<engine::WebView> page_;
};

#pragma once

#include <string>

#include "Base/Elements.h"

class MainLayer;

/// The lobby's banner: a picture from the server that slides down from the top edge and back, for ever. A tap on it
/// opens one of the lobby's features.
class NotificationDialog : public Layer {
 public:
  /// What a tap opens, as the server numbers it. Any other number opens nothing.
  enum class Type { None = -1, TopUp = 0, News, Lottery, Football, FreeChips };

  explicit NotificationDialog(MainLayer* owner);

  /// The slides start, or start again, when the picture has come.
  void startLoadImg(const std::string& url, int showSeconds, int hideSeconds, Type type);

 private:
  void onLoadImgComplete(const Node& image, int showSeconds, int hideSeconds);
  bool isOnPicture(Point onCanvas) const;
  void openFeature();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  Weak<MainLayer> owner_;
  Type type_ = Type::None;
  bool pressed_ = false;
};

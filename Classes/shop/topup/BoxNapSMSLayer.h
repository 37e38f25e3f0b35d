#pragma once

#include "shop/topup/TopUpElements.h"

/// The top-up panel whose buttons have the phone send a ready-made SMS; the game server is not asked.
class BoxNapSMSLayer : public BaseLayer {
 public:
  BoxNapSMSLayer();

 private:
  void addActivationRow(float y);
  void createItem(float y, const topup::Rate& rate, Picture picture, Callback send);

  Handle<ButtonManager> buttons_;
};

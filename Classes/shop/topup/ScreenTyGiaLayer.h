#pragma once

#include "Base/BaseLayer.h"

/// The exchange rates: how many chips each SMS and each card value buys, bonus included.
class ScreenTyGiaLayer : public BaseLayer {
 public:
  ScreenTyGiaLayer();

 private:
  void drawText();
  void onBack() override;
};

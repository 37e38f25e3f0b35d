#pragma once

#include <vector>

#include "Base/BaseLayer.h"
#include "shop/topup/ChargeModel.h"

class BoxNapTheLayer;

/// The top-up screen: a strip of channels, and above it the panel of the chosen one. It is a child of the screen that
/// it covers, and is opened by the controller's `showChargeMoneyScreen`.
class NapXuLayer : public BaseLayer {
 public:
  /// Over everything of the screen under it but that screen's dialogs.
  static constexpr int Z = 2000;

  NapXuLayer();

  void disableControl() override;
  void enableControl() override;

 private:
  void addStrip();
  void onChannelTouched(int row);
  /// Shows the title and the panel of a channel.
  void setgameid(int row);
  BaseLayer* panelFor(ChargeChannel channel);
  void onClickedTygia();

  void onBack() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }

  std::vector<ChargeModel> channels_;
  int selectedRow_ = 0;
  Handle<Label> title_;
  Handle<TableView> strip_;
  Handle<BaseLayer> storePanel_;
  Handle<BaseLayer> smsPanel_;
  Handle<BoxNapTheLayer> cardPanel_;
  Weak<BaseLayer> shownPanel_;
  Weak<BaseLayer> ratesScreen_;
};

#pragma once

#include "Base/BaseLayer.h"
#include "controller/SessionValue.h"

/// Offers chips for installing the controller's `otherGames` and for watching an ad. No screen of this build leads to
/// it; one that does opens it with `openScreen`, and asks for the list while that is empty.
class OtherGameLayer : public BaseLayer {
 public:
  static constexpr int AdOffered = 1;

  // Both come with the list.
  static inline SessionValue<int> stateBtAd{AdOffered};
  static inline SessionValue<int> moneyAd;

  OtherGameLayer();

  /// Shows the list and the ad offer as they now are.
  void onGetData();

 private:
  void onDownload(int row);

  void onBack() override;
  void onEnter() override;
  void onExit() override;

  Handle<TableView> tableView_;
  Handle<RectButton> adButton_;
  Handle<Label> adAmountLabel_;
  Handle<Label> captionLabel_;
};

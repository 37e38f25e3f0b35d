#pragma once

#include <vector>

#include "Base/Ui.h"
#include "controller/Entities.h"

/// The avatar shop: a grid in which a first tap selects an avatar and a second asks whether to buy it.
class ShopLayer : public BaseLayer {
 public:
  ShopLayer();

  /// Shows the avatars that the controller has just received.
  void onUpdate();

 private:
  void addHeader();
  void addGrid();
  void onItemTouched(int index);
  void onBack() override;
  void onExit() override;

  std::vector<Entity::ItemInfo> items_;
  Handle<TableView> grid_;
  int selected_ = 0;
};

namespace Util {

/// Opens the shop over `parent`, under the loading overlay. The caller asks for the avatar list.
void addShopScreen(BaseLayer* parent);

}  // namespace Util

/*
 * Builds the shop's header, grid and buttons once, with the grid still empty. When onUpdate runs,
 * it copies one group of avatars from the controller and reloads the grid, whose cells read that
 * copy and the selected index. A tap either moves the selection or, on the avatar already
 * selected, opens the question that sends the purchase. The controller holds a pointer to the
 * screen from the moment it is opened until onExit clears it.
 */
#include "shop/ShopLayer.h"

#include "Base/ListElements.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"

namespace {

constexpr int Columns = 5;
constexpr int ShownGroup = 0;

Handle<Sprite> chipIcon(float width) {
  const auto icon = sprite(picture::SmallChip);
  // The scale is the wanted width over the picture's own, so it is worked out only when there is a
  // texture to measure.
  return icon->texture() ? icon.scaled(width / icon->width()).unstretched() : icon;
}

/// An avatar with its price and how long it lasts.
class ItemCell : public MarkableRow {
 public:
  ItemCell()
      : MarkableRow(sprite(picture::AvatarSelection).at({76, 100}).unstretched()),
        divider_(add(sprite(picture::FormDivider)).anchored(anchor::Bottom).at({380, 0}).scaled(1, 1.5F)),
        avatar_(add(make<Avatar>(AvatarRadius, AvatarRadius)).at({76, 100})),
        period_(add(label("", 16)).at({76, 23})),
        price_(add(label("", 18, color::Yellow)).anchored(anchor::Left).at({70, 45})) {
    add(sprite(picture::PriceTag)).anchored(anchor::BottomRight).at({111, 65});
    add(chipIcon(20)).at({50, 45});
  }

  void show(const Entity::ItemInfo& item, bool startsRow, bool selected) {
    // The divider is centred at 380, half of five cells of 152, so the one in a row's first cell
    // spans the whole row and the other four hide theirs.
    divider_->setVisible(startsRow);
    setMarked(selected);
    avatar_->load(Util::getUrlAvatar(item.itemId));
    period_->setText("(" + item.periodText + ")");
    price_->setText(Util::convertMoneyToString(item.price));
  }

 private:
  static constexpr float AvatarRadius = 45;

  Handle<Sprite> divider_;
  Handle<Avatar> avatar_;
  Handle<Label> period_;
  Handle<Label> price_;
};

// The question holds the avatar itself, because the list may be replaced while it is open.
void askToBuy(const Entity::ItemInfo& item) {
  const auto buy = [id = item.itemId, group = item.groupIndex] { SendData::onBuyAvatar(id, group); };
  showDialog(make<YesNoDialog>("Bạn có muốn mua avatar này không?", "Có", "Không", buy));
  controller().addTrans();
}

}  // namespace

ShopLayer::ShopLayer() {
  constexpr Point TopUpPlace{765, 445};
  add(backdrop());
  addHeader();
  addGrid();

  const auto buttons = addButtons();
  buttons->addBack({35, 445}, handler(this, &ShopLayer::onBack));
  buttons->addCircle(TopUpPlace, picture::TopUpButton, picture::TopUpButtonPressed,
                     withClick([] { controller().showChargeMoneyScreen(); }));
  if (controller().showChargeAlert) controller().addAlertCharge(this, TopUpPlace, 1.05F);
}

void ShopLayer::addHeader() {
  const auto& me = controller().ownInfo();
  add(label("CỬA HÀNG", 22)).at({400, 455});
  add(make<Avatar>(40)).at({398, 394})->load(me);
  add(sprite(picture::ShopHeaderPlate)).anchored(anchor::Top).at({400, 395}).unstretched();
  add(label("Level: " + std::to_string(me.level), 18)).anchored(anchor::Right).at({350, 379});
  const auto chip = add(chipIcon(26)).at({463, 379});
  add(label(Util::convertMoneyToString(me.money), 18)).anchored(anchor::Left).at({455 + chip->width(), 379});
}

void ShopLayer::addGrid() {
  const auto cells = TableSource::of<ItemCell>(
      {152, 150}, [this] { return items_.size(); },
      [this](ItemCell& cell, int index) { cell.show(items_[index], index % Columns == 0, index == selected_); });
  const auto grid = addControl(make<MultiColumnTableView>(Size{760, 340}, cells)).at({20, 0});
  grid->setColCount(Columns);
  grid->cellTouched = [this](TableCell& cell) { onItemTouched(cell.index()); };
  grid_ = grid;
}

void ShopLayer::onUpdate() {
  // The list must be in place before the reload, because the cells are filled from it.
  items_ = controller().itemGroups[ShownGroup];
  grid_->reload();
}

void ShopLayer::onItemTouched(int index) {
  playClick();
  // The exchange stores the new index and returns the old one. With 0 selected, a tap on 3 returns
  // 0 and only moves the mark; a second tap on 3 returns 3 and asks. Avatar 0 is selected from the
  // start, so its first tap asks at once.
  if (std::exchange(selected_, index) == index) return askToBuy(items_[index]);
  MarkableRow::markOnly(*grid_, index);
}

void ShopLayer::onBack() {
  playClick();
  // Without an opener there is no flag to set, but the screen closes all the same.
  if (opener()) opener()->returned = true;
  closeScreen();
}

void ShopLayer::onExit() {
  // The controller may already be gone when the screen is torn down, so its existence is checked
  // before its pointer is cleared.
  if (Controller::GameController::exists()) controller().shopScreen = nullptr;
}

void Util::addShopScreen(BaseLayer* parent) {
  const auto shop = make<ShopLayer>();
  controller().shopScreen = shop;
  controller().addLoading();
  parent->openScreen(shop);
}

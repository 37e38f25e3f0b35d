/*
 * Shows a player's header with two strips of items: the avatars from info_, and the funds that the
 * controller holds. Both strips read their data when they are filled, so reloadData can refresh
 * them without building anything anew. It also works out which avatar is in use and places the
 * strips. Taps are handled only on the own account, where the first one chooses an avatar and the
 * second puts it in use.
 */
#include "social/profile/AssetsLayer.h"

#include <algorithm>

#include "Base/ListElements.h"
#include "Base/PictureUtil.h"
#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "social/SocialElements.h"

namespace {

constexpr Size ItemSize{150, 120};
constexpr float UpperStripY = 237;
constexpr float LowerStripY = 91;
constexpr float OnlyStripY = 190;

/// An item's picture, with the day on which it expires.
class ItemCell : public MarkableRow {
 public:
  // The mark is added before the picture, so it needs the higher z to be drawn over it.
  ItemCell()
      : MarkableRow(sprite(picture::ChosenMark).anchored(anchor::BottomRight).at({118, 32}).unstretched().z(1)) {}

  void show(std::string pictureAddress, const Entity::ItemInfo& item) {
    picture_->load(std::move(pictureAddress));
    caption_->setText(item.periodText);
  }

 private:
  Handle<Avatar> picture_ = add(make<Avatar>(45, 45)).at({75, 73});
  Handle<Label> caption_ = add(label("", 14)).anchored(anchor::Bottom).at({75, 5});
};

}  // namespace

/// A row of items that scrolls sideways, with its heading under it.
class AssetsLayer::Strip : public Node {
 public:
  Strip(std::string heading, TableSource items)
      : list(add(make<TableView>(Size{600, 120}, std::move(items), engine::Direction::Horizontal)).at({100, 0})) {
    list->setGravity(engine::Gravity::Center);
    // Half the heading's width and a gap of 10: a heading 120 wide gives 70, which puts the
    // flourishes at 470 and 330. The left one is turned round to mirror the other.
    const float reach = add(label(std::move(heading), 22)).at({400, -13})->width() / 2 + 10;
    add(sprite(picture::HeadingFlourish)).anchored(anchor::Left).at({400 + reach, -13});
    add(sprite(picture::HeadingFlourish)).anchored(anchor::Left).at({400 - reach, -13}).rotated(180);
  }

  const Handle<TableView> list;
};

AssetsLayer::AssetsLayer(const Entity::MainInfo& info, bool own) : info_(info) {
  addHeader(own);
  avatarStrip_ = add(make<Strip>("AVATAR", avatarRows()));
  fundsStrip_ = add(make<Strip>("TÀI SẢN", fundsRows()));
  // For another player's account the strips still show the items and the mark, but no touch
  // handler is set.
  if (!own) return;
  registerControl(avatarStrip_->list);
  avatarStrip_->list->cellTouched = [this](const TableCell& cell) { onAvatarTouched(cell.index()); };
}

void AssetsLayer::addHeader(bool own) {
  constexpr float ChipWidth = 22;
  add(label(own ? info_.shownName() : info_.nick, 20)).at({400, 460});
  avatar_ = add(make<Avatar>(40)).at({400, 404});
  add(avatarCradle(4.0F / 7)).at({400, 404});
  add(label("Level: " + std::to_string(info_.level), 16)).anchored(anchor::Right).at({350, 390});
  const auto chip = add(sprite(picture::SmallChip)).anchored(anchor::Left).at({450, 390});
  // Scales the chip to a fixed width whatever the size of its picture: one 44 wide gets the scale
  // 0.5.
  chip.scaled(ChipWidth / chip->width()).unstretched();
  add(label(Util::convertMoneyToString(info_.money), 16)).anchored(anchor::Left).at({452 + chip->width(), 390});
}

TableSource AssetsLayer::avatarRows() {
  const auto fill = [this](ItemCell& cell, int i) {
    cell.show(Util::getUrlAvatar(info_.items[i].itemId), info_.items[i]);
    cell.setMarked(i == inUse_);
  };
  const auto count = [this] { return info_.items.size(); };
  return TableSource::of<ItemCell>(ItemSize, count, fill);
}

TableSource AssetsLayer::fundsRows() const {
  const auto fill = [](ItemCell& cell, int i) {
    const auto& item = controller().funds[i];
    cell.show(Util::getUrlFunds(item.itemId), item);
  };
  // The controller keeps one set of funds, together with the nick it belongs to. Under another
  // nick the count is 0, so nobody is shown with somebody else's assets.
  const auto count = [this] { return controller().fundsNick == info_.nick ? controller().funds.size() : 0; };
  return TableSource::of<ItemCell>(ItemSize, count, fill);
}

void AssetsLayer::onEnter() {
  avatar_->load(info_);
  reloadData();
}

void AssetsLayer::reloadData() {
  const auto worn = std::ranges::find(info_.items, info_.avatarId, &Entity::ItemInfo::itemId);
  // An avatar that is not among the items gives None, and then no cell is marked.
  inUse_ = worn == info_.items.end() ? None : static_cast<int>(worn - info_.items.begin());
  // The avatar in use counts as chosen already, so one tap on it sends the request. Without one in
  // use, an earlier choice stays.
  if (inUse_ != None) selected_ = inUse_;

  const bool hasAvatars = !info_.items.empty();
  const bool hasFunds = !controller().funds.empty();
  // Two filled strips stand one above the other, at 237 and 91; a strip that is alone moves to
  // 190.
  avatarStrip_.shown(hasAvatars).at({0, hasFunds ? UpperStripY : OnlyStripY})->list->reload();
  fundsStrip_.shown(hasFunds).at({0, hasAvatars ? LowerStripY : OnlyStripY})->list->reload();
}

void AssetsLayer::onAvatarTouched(int index) {
  playClick();
  // With avatar 0 in use, a first tap on 3 only stores 3 and returns. A second tap finds 3 already
  // stored and goes on to the request.
  if (std::exchange(selected_, index) != index) return;
  const auto& item = info_.items[index];
  controller().pendingItemId = item.itemId;
  SendData::onUseItem(item.itemId, item.groupIndex);
  // The mark moves without waiting for the answer. The next reloadData sets it again from
  // info_.avatarId.
  inUse_ = index;
  MarkableRow::markOnly(*avatarStrip_->list, inUse_);
}

/*
 * Builds the menu once, out of view, and from then on slides it and switches its input. `show` and
 * `hide` both go through `slide`, which sets the touch flag that `isOpen` reads, so the menu
 * counts as closed as soon as it begins to slide away. A tapped row runs its callback and then
 * hides the menu.
 */
#include "table/widgets/SubMenuDialog.h"

#include "Base/PicturePacks.h"

namespace {

// Moves the panel's left edge from 582 to 882, beyond the canvas width of 800.
constexpr Point ClosedPlace{300, 0};
constexpr Rect Box{625, 0, 175, 417};
constexpr Size RowSize{125, 50};
constexpr float FirstRowTop = 405;
constexpr float SlideSeconds = 0.3F;

}  // namespace

SubMenuDialog::SubMenuDialog(Callback onBet, Callback onPassword, Callback onSound) {
  setPosition(ClosedPlace);
  add(sprite(picture::MenuPanel)).anchored(anchor::BottomLeft).at({582, 0});
  rows_ = add(make<Menu>());
  rows_->setTouchEnabled(false);
  addRow(0, "Đặt cược", picture::MenuBet, std::move(onBet));
  soundIcon_ = addRow(1, "Âm thanh", picture::MenuSoundOn, std::move(onSound));
  addRow(2, "Mật khẩu", picture::MenuPassword, std::move(onPassword));
  // Its callback is empty, because the hiding that `addRow` attaches to every row is all it needs.
  addRow(3, "Exit", picture::MenuClose, [] {});
}

// Row 2 has its top at 405 - 2 * 50 = 305 and its icon at 280. The icon is returned so that the
// sound row's can be changed later.
Handle<Sprite> SubMenuDialog::addRow(int row, std::string text, Picture icon, Callback onTap) {
  const float top = FirstRowTop - RowSize.height * static_cast<float>(row);
  const auto look = make<Node>().sized(RowSize);
  look->add(label(std::move(text), 16)).anchored(anchor::Left).at({0, RowSize.height / 2});
  const auto item = rows_->addItem(look, withClick([this, onTap = std::move(onTap)] {
                                     onTap();
                                     hide();
                                   }));
  item.anchored(anchor::TopLeft).at({655, top});
  if (row > 0) add(sprite(picture::MenuDivider)).anchored(anchor::Top).at({712, top});
  return add(sprite(icon)).at({770, top - RowSize.height / 2});
}

void SubMenuDialog::show() {
  // Chosen again at each opening, since `SoundEffect` may have changed in between.
  soundIcon_->setTexture(Util::getTexture(SoundEffect ? picture::MenuSoundOff : picture::MenuSoundOn));
  slide(true);
}

void SubMenuDialog::hide() { slide(false); }

void SubMenuDialog::slide(bool open) {
  // Ends a slide still under way, which would otherwise pull against the new one.
  stopActions();
  run(action::moveTo(SlideSeconds, open ? Point{} : ClosedPlace));
  setTouchEnabled(open);
  setKeysEnabled(open);
  rows_->setTouchEnabled(open);
}

bool SubMenuDialog::onTouchBegan(const Touch& touch) {
  if (!Box.contains(touch.location)) {
    playClick();
    hide();
  }
  // The touch is not claimed, whether it fell inside the box or outside.
  return false;
}

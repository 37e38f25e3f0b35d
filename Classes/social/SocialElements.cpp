#include "social/SocialElements.h"

#include "Base/TextUtil.h"

std::string shortened(const std::string& text, std::size_t longestWhole, std::size_t kept) {
  return text.size() <= longestWhole ? text : Util::cutUtf8(text, kept) + "...";
}

Handle<Node> tabBand() {
  auto band = make<Node>();
  band->add(colorBox({41, 2, 3, 97}, {800, 63}));
  band->add(sprite(picture::TabBarLine)).at({400, 64}).scaled(1.1F);
  return band;
}

Handle<Sprite> avatarCradle(float scale) {
  return sprite(picture::AvatarCradle).anchored(anchor::Top).scaled(scale).unstretched();
}

Picture presenceDot(bool online) { return online ? picture::OnlineDot : picture::OfflineDot; }

void MarkableRow::markOnly(const TableView& list, int index) {
  for (auto* cell : list.shownCells()) static_cast<MarkableRow*>(cell)->setMarked(cell->index() == index);
}

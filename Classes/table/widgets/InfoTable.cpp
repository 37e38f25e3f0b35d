/*
 * Lays a chip and one line of text out from the left end, and rebuilds that line from the stored
 * name whenever the money or the solo mark changes.
 */
#include "table/widgets/InfoTable.h"

#include "Base/TextUtil.h"

InfoTable::InfoTable(std::string name, std::int64_t money) : name_(std::move(name)) {
  const auto icon = add(sprite(picture::SmallChip)).unstretched();
  icon->setX(icon->width() / 2);
  text_ = add(label("", 20, {254, 254, 254})).anchored(anchor::Left).at({icon->width() + 5, 0});
  updateMoney(money, false);
}

void InfoTable::updateMoney(std::int64_t money, bool solo) {
  text_->setText(Util::convertMoneyToString(money) + " - " + name_ + (solo ? " - SOLO" : ""));
}

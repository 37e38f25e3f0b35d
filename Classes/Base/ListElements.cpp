#include "Base/ListElements.h"

Handle<Node> tabBand(float height) {
  auto band = make<Node>();
  band->add(colorBox({41, 2, 3, 97}, {Canvas.width, height}));
  band->add(sprite(picture::TabBarLine)).at({Canvas.width / 2, height + 1}).scaled(1.1F, 1);
  return band;
}

void MarkableRow::markOnly(const TableView& list, int index) {
  for (auto* cell : list.shownCells()) static_cast<MarkableRow*>(cell)->setMarked(cell->index() == index);
}

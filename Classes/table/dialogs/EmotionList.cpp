/*
 * Lays the emoticons out in a scrolling grid; touching one closes the dialog and reports its id.
 */
#include "table/dialogs/EmotionList.h"

#include "Base/MultiColumnTableView.h"
#include "table/Emoticons.h"

namespace {

constexpr float CellSide = 75;

void showEmoticon(TableCell& cell, int id) {
  // A cell may be filled more than once, and without this the pictures would pile up in it.
  cell.removeChildren();
  const auto still = cell.add(emoticon::still(id)).at({42, 42});
  // Fits the picture to the cell's width: one 100 wide is scaled by 0.75.
  still.scaled(CellSide / still->width()).unstretched();
}

}  // namespace

EmotionList::EmotionList(std::function<void(int)> onPick) : BaseDialog({150, 347}, {500, 174}) {
  add(nineSlice(picture::EmoticonPanel, {602, 174})).anchored(anchor::Top).at({400, 347});

  const auto cells = TableSource::of<TableCell>(
      {CellSide, CellSide}, [] { return emoticon::Count; }, showEmoticon);
  const auto grid = addControl(make<MultiColumnTableView>(Size{450, 150}, cells)).at({175, 185});
  grid->cellTouched = [this, onPick = std::move(onPick)](const TableCell& cell) {
    // The cell's index serves as the id, just as `showEmoticon` used it.
    close([&] { onPick(cell.index()); });
  };
  grid->reload();
}

/*
 * Shows a long list with only as many cells as the view needs. layOut recycles all cells and works
 * out row starts and content size, and offsetChanged then turns the offset into a range of
 * entries, recycles cells outside it and shows those missing. Distances run from entry 0 along the
 * scroll direction, whichever way the table fills. Cells pass between shown_ and spare_, where an
 * index of -1 marks a spare one. The refresh table adds a label and an icon beyond the content's
 * end and turns a long pull into a flag.
 */
#include "engine/TableView.h"

#include <algorithm>
#include <cmath>

namespace engine {

TableView::TableView(Size viewSize, TableSource source, Direction direction)
    : ScrollView(viewSize, direction), source_(std::move(source)) {}

// Takes effect at the next layout. At least 1, because placeOf and tapped divide by the column
// count.
void TableView::setColumns(int columns) { wantedColumns_ = std::max(1, columns); }

void TableView::reload() {
  layOut();
  scrollToStart();
}

void TableView::reloadInPlace() {
  const float lengthBefore = contentSize().height;
  layOut();
  // If a vertical table grows from 500 to 600, the offset drops by 100, so top-down entries stay
  // where they were on screen.
  const float growth = direction() == Direction::Vertical ? contentSize().height - lengthBefore : 0;
  setOffset(clampOffset(offset() - Point{0, growth}));
}

void TableView::refill() {
  for (TableCell* cell : shownCells()) {
    if (cell->index() >= 0 && cell->index() < source_.count()) source_.fill(*cell, cell->index());
  }
}

// Recycles from the highest index down, so the lowest ends up last in spare_ and show, which takes
// from the back, hands it out first.
void TableView::layOut() {
  while (!shown_.empty()) recycle(*shown_.rbegin()->second);
  const bool vertical = direction() == Direction::Vertical;
  count_ = std::max(0, source_.count());
  // Entries with sizes of their own get one column, so that a row number is also an entry number
  // in rowStarts_.
  columns_ = vertical && !source_.sizeOf ? wantedColumns_ : 1;

  rowStarts_.clear();
  if (source_.sizeOf) {
    // Holds one more value than there are entries: the last is the end of the content.
    rowStarts_.push_back(0);
    for (int i = 0; i < count_; ++i) {
      const Size size = source_.sizeOf(i);
      rowStarts_.push_back(rowStarts_.back() + (vertical ? size.height : size.width));
    }
  }
  const float length = rowStart(rowCount());
  setContentSize(vertical ? Size{width(), length} : Size{length, height()});
  // Comes after setContentSize, because the refresh table places its label by the new height.
  laidOut();
}

float TableView::rowStart(int row) const {
  if (!rowStarts_.empty()) return rowStarts_[row];
  return static_cast<float>(row) *
         (direction() == Direction::Vertical ? source_.cellSize.height : source_.cellSize.width);
}

/// The row at a distance from entry 0: -1 before the first, `rowCount()` after the last.
int TableView::rowAt(float distance) const {
  if (distance < 0) return -1;
  // Also catches rows of zero length, before the division below.
  if (!(distance < rowStart(rowCount()))) return rowCount();
  if (rowStarts_.empty()) return static_cast<int>(distance / rowStart(1));
  // With starts 0, 40, 100, 130, a distance of 100 finds 130 at position 3, hence row 2.
  return static_cast<int>(std::ranges::upper_bound(rowStarts_, distance) - rowStarts_.begin()) - 1;
}

float TableView::distanceOf(Point inContent) const {
  if (direction() == Direction::Horizontal) return inContent.x;
  return fillOrder_ == FillOrder::TopDown ? contentSize().height - inContent.y : inContent.y;
}

Rect TableView::placeOf(int index) const {
  const Size size = source_.sizeOf ? source_.sizeOf(index) : source_.cellSize;
  const float start = rowStart(index / columns_);
  if (direction() == Direction::Horizontal) return {start, 0, size.width, size.height};

  const float columnWidth = width() / static_cast<float>(columns_);
  // Centres the cell in its column: in a width of 300 with 3 columns, entry 4 of width 80 gets x =
  // 1.5 * 100 - 40 = 110.
  const float x = columns_ == 1 ? 0 : (static_cast<float>(index % columns_) + 0.5F) * columnWidth - size.width / 2;
  const float y = fillOrder_ == FillOrder::TopDown ? contentSize().height - start - size.height : start;
  return {x, y, size.width, size.height};
}

void TableView::offsetChanged() {
  // A row that only touches the view's edge does not show.
  constexpr Point Inset{0.25, 0.25};
  // Which of the two opposite corners is nearer to entry 0 depends on the fill order, hence min
  // and max below.
  const float one = distanceOf(Inset - offset());
  const float other = distanceOf(Point{width(), height()} - Inset - offset());
  const int first = std::max(0, rowAt(std::min(one, other))) * columns_;
  // With 3 columns, rows 2 to 4 give entries 6 to 14. The source is asked again, as it may have
  // shrunk since the layout.
  const int end = std::min({(rowAt(std::max(one, other)) + 1) * columns_, count_, source_.count()});

  // shownCells is a copy, so recycle may erase from shown_ during the loop. Recycling first lets
  // show reuse these cells.
  for (TableCell* cell : shownCells()) {
    if (cell->index() < first || cell->index() >= end) recycle(*cell);
  }
  for (int index = first; index < end; ++index) {
    if (!shown_.contains(index)) show(index);
  }
}

void TableView::recycle(TableCell& cell) {
  spare_.emplace_back(&cell);
  shown_.erase(std::exchange(cell.index_, -1));
  // Its children's timers and animations go on when it shows again.
  cell.removeFromParent(Cleanup::No);
}

void TableView::show(int index) {
  if (spare_.empty()) spare_.push_back(source_.makeCell());
  const Handle<TableCell> cell = std::move(spare_.back());
  spare_.pop_back();

  const Rect place = placeOf(index);
  cell->index_ = index;
  shown_[index] = content().add(cell).at(place.origin()).sized(place.size());
  source_.fill(*cell, index);
}

TableCell* TableView::cellAt(int index) const {
  const auto found = shown_.find(index);
  return found == shown_.end() ? nullptr : found->second.get();
}

std::vector<TableCell*> TableView::shownCells() const {
  std::vector<TableCell*> cells;
  cells.reserve(shown_.size());
  for (const auto& [index, cell] : shown_) cells.push_back(cell);
  return cells;
}

void TableView::tapped(Point onCanvas) {
  const Point point = content().fromCanvas(onCanvas);
  const float columnWidth = width() / static_cast<float>(columns_);
  const float margin = (columnWidth - source_.cellSize.width) / 2;
  // A column reaches from its cell's left edge to the next one's: with columns of 100 and a margin
  // of 10, x = 215 gives column 2.
  const int column = columns_ == 1 ? 0 : std::min(static_cast<int>((point.x - margin) / columnWidth), columns_ - 1);
  TableCell* cell = cellAt(rowAt(distanceOf(point)) * columns_ + column);
  if (cell && cell->index() < source_.count() && cellTouched) cellTouched(*cell);
}

RefreshTableView::RefreshTableView(Size viewSize, TableSource source, Hint hint)
    : TableView(viewSize, std::move(source)), hint_(std::move(hint)) {
  refreshLabel_ = content().add(make<Label>("", hint_.font)).colored(hint_.color).unstretched();
  content().add(hint_.icon);
  // The label must exist before laidOut can place it.
  RefreshTableView::laidOut();
}

void RefreshTableView::laidOut() {
  const float y = contentSize().height + 45;
  refreshLabel_->setPosition({width() / 2, y});
  hint_.icon->setPosition({80, y});
}

void RefreshTableView::onTouchMoved(const Touch& touch) {
  constexpr float ReleaseTextPull = 90;
  constexpr float HalfTurnPull = 120;
  TableView::onTouchMoved(touch);
  if (pull() <= 0) return;
  refreshLabel_->setText(pull() > ReleaseTextPull ? hint_.releaseText : hint_.pullText);
  hint_.icon->setRotation(pull() * 180 / HalfTurnPull);
}

void RefreshTableView::onTouchEnded(const Touch& touch) {
  constexpr float ReloadPull = 140;
  TableView::onTouchEnded(touch);
  // Set anew at the end of each touch: a pull of exactly 140 gives false.
  refreshRequested = pull() > ReloadPull;
}

}  // namespace engine

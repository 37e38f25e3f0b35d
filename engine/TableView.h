#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace engine {

/// One entry of a TableView, anchored at (0, 0). A list's own cell class derives from it, builds its children in its
/// constructor and is then reused, children and all, for whichever entry scrolls into view.
class TableCell : public Node {
 public:
  /// The entry that it shows, or -1 while it waits to be reused.
  int index() const { return index_; }

 private:
  friend class TableView;
  int index_ = -1;
};

/// What a TableView shows.
///
///     add(make<TableView>(Size{600, 342}, TableSource::of<MailRow>(
///         {600, 60}, [this] { return mails_.size(); }, [this](MailRow& row, int i) { row.show(mails_[i]); })));
struct TableSource {
  Size cellSize;
  std::function<int()> count;
  std::function<Handle<TableCell>()> makeCell;
  /// Never called with an index that `count` no longer covers.
  std::function<void(TableCell&, int)> fill;
  /// Optional, for a list of one column whose entries differ in size.
  std::function<Size(int)> sizeOf;

  /// For cells of class Cell, which are constructed from `arguments`.
  template <class Cell, class... Arguments>
  static TableSource of(Size cellSize, std::function<int()> count, std::function<void(Cell&, int)> fill,
                        Arguments... arguments) {
    return {cellSize, std::move(count), [=]() -> Handle<TableCell> { return make<Cell>(arguments...); },
            [fill = std::move(fill)](TableCell& cell, int index) { fill(static_cast<Cell&>(cell), index); }, nullptr};
  }
};

/// Where entry 0 of a vertical list lies.
enum class FillOrder { TopDown, BottomUp };

/// A scrolling list or grid whose cells exist only while they show. It is empty until the first `reload`.
class TableView : public ScrollView {
 public:
  TableView(Size viewSize, TableSource source, Direction direction = Direction::Vertical);

  /// A tap without a drag, on an entry that `count` still covers.
  std::function<void(TableCell&)> cellTouched;

  /// Both take effect at the next reload. Each cell is centred in its column; a horizontal list has one.
  void setColumns(int columns);
  void setFillOrder(FillOrder order) { fillOrder_ = order; }

  /// Counts the entries again, fills the cells in index order and shows the top, or the left end.
  void reload();
  /// The same, but keeps the distance from the top or left end, as far as the new length allows.
  void reloadInPlace();
  /// Fills the cells that show again, without moving.
  void refill();

  /// Null unless that entry shows.
  TableCell* cellAt(int index) const;
  template <class Cell>
  Cell* cellAt(int index) const {
    return static_cast<Cell*>(cellAt(index));
  }
  /// In index order.
  std::vector<TableCell*> shownCells() const;

 protected:
  void offsetChanged() override;
  void tapped(Point onCanvas) override;
  /// Runs in each reload, once the content has its new size.
  virtual void laidOut() {}

 private:
  void layOut();
  void recycle(TableCell& cell);
  void show(int index);
  int rowCount() const { return (count_ + columns_ - 1) / columns_; }
  float rowStart(int row) const;
  int rowAt(float distance) const;
  float distanceOf(Point inContent) const;
  Rect placeOf(int index) const;

  TableSource source_;
  FillOrder fillOrder_ = FillOrder::TopDown;
  int wantedColumns_ = 1;
  int columns_ = 1;
  int count_ = 0;
  std::vector<float> rowStarts_;  // only for entries that differ in size
  std::map<int, Handle<TableCell>> shown_;
  std::vector<Handle<TableCell>> spare_;
};

/// A top-down list that asks for a reload when it is pulled far below its top. The owner reads and clears
/// `refreshRequested` in `endedScroll`, when the list has bounced back.
class RefreshTableView : public TableView {
 public:
  struct Hint {
    std::string pullText;
    std::string releaseText;
    Handle<Sprite> icon;
    Font font;
    Color color;
  };

  RefreshTableView(Size viewSize, TableSource source, Hint hint);

  bool refreshRequested = false;

 protected:
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void laidOut() override;

 private:
  float pull() const { return height() - (offset().y + contentSize().height); }

  Hint hint_;
  Handle<Label> refreshLabel_;
};

}  // namespace engine

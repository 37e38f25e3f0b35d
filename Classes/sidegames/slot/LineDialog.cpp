/*
 * Fills a table with the numbers of lines from 1 to `LineCount`, slides it up into place and
 * passes the chosen number to `onChosen_`. Row indexes start at 0, so the number is the index plus
 * 1 both when a row is shown and when it is touched.
 */
#include "sidegames/slot/LineDialog.h"

#include "sidegames/slot/SlotRules.h"

namespace {

constexpr Rect Box{97, 62, 76, 200};
constexpr Size RowSize{80, 40};
constexpr float SlideSeconds = 0.2F;
constexpr float CloseDelaySeconds = 0.1F;
constexpr std::string_view CloseTimer = "close";

class LineRow : public TableCell {
 public:
  LineRow() : number_(add(label("", 20)).at(RowSize.center()).unstretched()) {
    add(colorBox({128, 128, 128}, {RowSize.width, 1.5F}));
  }

  void show(int lines, bool isCurrent) {
    number_->setText(std::to_string(lines));
    number_->setColor(isCurrent ? color::Red : color::White);
  }

 private:
  Handle<Label> number_;
};

}  // namespace

LineDialog::LineDialog(int currentLines, std::function<void(int)> onChosen)
    : BaseDialog({Box.x, Box.top()}, Box.size()), onChosen_(std::move(onChosen)) {
  add(colorBox({67, 1, 10}, Box.size())).at(Box.origin());

  const auto rows = TableSource::of<LineRow>(
      RowSize, [] { return slot::LineCount; }, [=](LineRow& row, int i) { row.show(i + 1, i + 1 == currentLines); });
  const auto list = addControl(make<TableView>(Box.size(), rows)).at(Box.origin());
  list->cellTouched = [this](TableCell& row) { choose(row.index() + 1); };
  list->reload();
  add(make<Drawing>())->outlineRect(Box, {247, 218, 65});

  setY(-Box.height);
  run(action::moveTo(SlideSeconds, {0, 0}));
}

void LineDialog::choose(int lines) {
  // The timer runs from the first choice until the dialog closes, so a second touch in that time
  // does not call `onChosen_` again.
  if (hasTimer(CloseTimer)) return;
  playClick();
  onChosen_(lines);
  after(CloseTimer, CloseDelaySeconds, [this] { close(); });
}

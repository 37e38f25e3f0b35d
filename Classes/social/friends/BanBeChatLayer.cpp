/*
 * Feeds a table from `lines_`, giving each line a row as high as its wrapped text.
 */
#include "social/friends/BanBeChatLayer.h"

namespace {

constexpr Size PanelSize{500, 270};
constexpr float LineGap = 10;

Handle<Label> lineLabel(std::string text) { return label(std::move(text), 18).wrapped(PanelSize.width); }

/// One line, as high as its wrapped text.
struct ChatRow : TableCell {
  Handle<Label> text = add(lineLabel("")).anchored(anchor::BottomLeft);
};

}  // namespace

// `lines_` is constructed after the base class, so `linesOf` may only store the pointer, not read
// through it.
BanBeChatLayer::BanBeChatLayer() : TableView(PanelSize, linesOf(this)) {}

TableSource BanBeChatLayer::linesOf(const BanBeChatLayer* panel) {
  auto source = TableSource::of<ChatRow>(
      {PanelSize.width, LineGap}, [panel] { return panel->lines_.size(); },
      [panel](ChatRow& row, int i) { row.text->setText(panel->lines_[i]); });
  // Measured on a throwaway label with the row's own font and wrapping; a height of 44 gives a row
  // of 54.
  source.sizeOf = [panel](int i) { return Size{PanelSize.width, lineLabel(panel->lines_[i])->height() + LineGap}; };
  return source;
}

void BanBeChatLayer::update(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  reload();
  // Follows the reload, as the furthest offset depends on the new rows.
  setOffset(maxOffset());
}

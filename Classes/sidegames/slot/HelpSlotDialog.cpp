/*
 * Lays out the pay table in two rows of symbols, each symbol with its paying runs listed below it
 * from the longest to the shortest. The upper row is built first, because the longest list there
 * decides how far the separator, the lower row and the button move up.
 */
#include "sidegames/slot/HelpSlotDialog.h"

#include <algorithm>

#include "Base/FormElements.h"
#include "Base/Ui.h"
#include "sidegames/slot/CircleLayer.h"

namespace {

constexpr std::array UpperSymbols{6, 5, 4};
constexpr std::array LowerSymbols{3, 2, 1, 0};
constexpr int ColumnWidth = 164;
constexpr int RunLengths = slot::ReelCount - slot::ShortestRun + 1;
constexpr float RunFontSize = 24;

float lineSteps(int lines) { return static_cast<float>(lines) * 0.9F * font::bold(RunFontSize).lineHeight(); }

}  // namespace

HelpSlotDialog::HelpSlotDialog(const slot::PayTable& payTable) {
  add(dimLayer(), -1);
  const Rect board = add(sprite(picture::PaytableBoard)).at(Canvas.center())->bounds();
  const float top = board.top();
  setArea({board.x, top}, board.size());

  int mostRuns = 0;
  for (Point shift; const int symbol : UpperSymbols) {
    addSymbol(symbol, shift + Point{236, top - 35});
    mostRuns = std::max(mostRuns, addRuns(payTable[symbol], shift + Point{board.x + 146, top - 75}));
    shift.x += ColumnWidth;
  }

  // Closes the gap left by lines that no upper symbol uses: if four run lengths are possible and
  // at most three are shown, the lower part rises by one line. This counts on the unpaid runs
  // being the shortest.
  const float lift = mostRuns == 0 ? 0 : lineSteps(RunLengths - mostRuns);
  add(sprite(picture::GoldSeparator)).at({400, top - 173 + lift}).scaled(0.75F).unstretched();
  for (Point shift{0, lift}; const int symbol : LowerSymbols) {
    addSymbol(symbol, shift + Point{154, top - 203});
    addRuns(payTable[symbol], shift + Point{board.x + 64, top - 240});
    shift.x += ColumnWidth;
  }

  addButtons()->addRect({400, top - 360 + lift / 3}, plate(picture::AmberPlate, "Đóng", color::Black, {124, 42}),
                        closing());
}

void HelpSlotDialog::addSymbol(int symbol, Point position) {
  add(sprite(slot::SymbolPictures[symbol])).at(position).scaled(0.5F).unstretched();
}

int HelpSlotDialog::addRuns(const slot::PayTable::value_type& multipliers, Point firstRun) {
  int shown = 0;
  for (int run = slot::ReelCount; run >= slot::ShortestRun; --run) {
    const int multiplier = multipliers[run - slot::ShortestRun];
    if (multiplier == 0) continue;
    // The place follows from the run, not from `shown`, so a run stands at the same height for all
    // symbols of a row, and one that pays nothing leaves its line empty.
    const Point place = firstRun - Point{0, lineSteps(slot::ReelCount - run)};
    add(boldLabel(std::to_string(run), RunFontSize)).anchored(anchor::Right).at(place).unstretched();
    const auto pay = label("x" + std::to_string(multiplier), 20, {255, 250, 43});
    add(pay).anchored(anchor::Left).at(place + Point{24, 0}).unstretched();
    ++shown;
  }
  return shown;
}

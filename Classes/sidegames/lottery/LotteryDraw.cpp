/*
 * Reads a draw from the wire and lays it out as a table. `DrawTable` grows upwards: its current
 * height is where the next row starts, so the prizes are added from the last to the special one
 * and the header comes on top. A row's height follows from its tallest cell, which depends on how
 * `convertNumberAward` breaks the numbers into lines.
 */
#include "sidegames/lottery/LotteryDraw.h"

#include <algorithm>
#include <cmath>

#include "network/wire/MyIO.h"
#include "sidegames/SideElements.h"

using namespace sidegames;

namespace {

constexpr std::array PrizeTitles{"Giải ĐB", "Giải 1", "Giải 2", "Giải 3", "Giải 4",
                                 "Giải 5",  "Giải 6", "Giải 7", "Giải 8"};
constexpr std::size_t SpecialPrize = 0;
constexpr float TitleWidth = 100;
constexpr float LowestRow = 45;
constexpr Color HeaderColor{255, 198, 64};

// Columns narrow as provinces are added, from 610 wide for one to 152 for four, so fewer numbers
// fit on a line.
std::size_t numbersPerLine(std::size_t provinces) {
  switch (provinces) {
    case 0:
    case 1: return 100;
    case 2: return 4;
    case 3: return 3;
    case 4: return 2;
    default: return 1;
  }
}

}  // namespace

LotteryDraw readLotteryDraw(Message& message) {
  LotteryDraw draw;
  draw.provinceNames = readList(message, MyIO::readInt(&message), MyIO::readString);
  const auto provinces = std::ssize(draw.provinceNames);
  const int rows = MyIO::readInt(&message);
  // Rows without cells take no bytes, so the payload's end would not stop a false count.
  if (provinces > 0) {
    draw.prizeRows = readList(message, rows, [=](Message& row) { return readList(row, provinces, MyIO::readString); });
    // Surplus rows are read first and dropped afterwards, so that the dates behind them are read
    // from the right place and each remaining row has a title.
    draw.prizeRows.resize(std::min(draw.prizeRows.size(), PrizeTitles.size()));
  }
  draw.date = MyIO::readString(&message);
  draw.leftDate = MyIO::readString(&message);
  draw.rightDate = MyIO::readString(&message);
  return draw;
}

std::string convertNumberAward(std::string_view cell, std::size_t provinces) {
  const auto numbers = Util::split(cell, "-");
  std::string text = numbers.front();
  for (std::size_t written = 1; written < numbers.size(); ++written) {
    // With three provinces "1-2-3-4" becomes "1 - 2 - 3", then "4" on a new line.
    text += written > 1 && written % numbersPerLine(provinces) == 0 ? "\n" : " - ";
    text += numbers[written];
  }
  return text;
}

DrawTable::DrawTable(const LotteryDraw& draw)
    : columnWidth_(std::floor((Width - TitleWidth) / static_cast<float>(draw.provinceNames.size()))) {
  // The test comes before the decrement, so the last index used is 0 and a draw without rows skips
  // the loop.
  for (auto prize = draw.prizeRows.size(); prize-- > 0;) addPrize(prize, draw.prizeRows[prize]);
  addHeader(draw.provinceNames);
}

float DrawTable::columnLeft(std::size_t column) const { return TitleWidth + columnWidth_ * static_cast<float>(column); }

void DrawTable::addPrize(std::size_t prize, const std::vector<std::string>& cells) {
  const Color numberColor = prize == SpecialPrize ? Color{255, 195, 72} : color::White;
  std::vector row{add(label(PrizeTitles[prize], 20, {255, 249, 137})).at({TitleWidth / 2, 0})};
  float rowHeight = LowestRow;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    const auto numbers = label(convertNumberAward(cells[column], cells.size()), 20, numberColor);
    row.push_back(add(numbers).aligned(Align::Center).at({columnLeft(column) + columnWidth_ / 2, 0}));
    rowHeight = std::max(rowHeight, numbers->height() + 10);
  }
  // Only now is the tallest cell known, so the texts move up from 0. On a height of 45, a row of
  // 80 puts them at 85; `grow` must wait until this is done.
  for (const auto& text : row) text.unstretched()->setY(height() + rowHeight / 2);
  grow(rowHeight);
  add(horizontalRule({2, height()}, Width - 4));
}

void DrawTable::addHeader(const std::vector<std::string>& provinces) {
  const float y = height() + 22;
  // `y` is taken before this, and the vertical rules come after it so that they reach through the
  // header too.
  grow(LowestRow);
  add(label("Giải", 20, HeaderColor)).at({TitleWidth / 2, y}).unstretched();
  for (std::size_t column = 0; column < provinces.size(); ++column) {
    const auto name = oneLine(label(provinces[column], 20, HeaderColor), columnWidth_ - 10);
    add(name).aligned(Align::Center).at({columnLeft(column) + columnWidth_ / 2, y}).unstretched();
    add(verticalRule({columnLeft(column), 0}, height()));
  }
}

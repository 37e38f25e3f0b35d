#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/Elements.h"

class Message;

/// The numbers that one region drew on one day. Dates are the server's own texts, and go back to it unchanged.
struct LotteryDraw {
  std::vector<std::string> provinceNames;
  /// From the special prize to the eighth at most, each with one cell for each province: its numbers, joined by "-".
  std::vector<std::vector<std::string>> prizeRows;
  std::string date;
  std::string leftDate;  ///< This and the next are empty when there is no such day.
  std::string rightDate;
};

LotteryDraw readLotteryDraw(Message& message);

/// A cell's numbers, broken into lines that fit a table of that many provinces.
std::string convertNumberAward(std::string_view cell, std::size_t provinces);

/// The table of a draw that has at least one province. Its size is that of its rows.
class DrawTable : public Node {
 public:
  static constexpr float Width = 710;

  explicit DrawTable(const LotteryDraw& draw);

 private:
  /// Each goes on top of the rows so far.
  void addPrize(std::size_t prize, const std::vector<std::string>& cells);
  void addHeader(const std::vector<std::string>& provinces);
  void grow(float rowHeight) { setSize({Width, height() + rowHeight}); }
  float columnLeft(std::size_t column) const;

  float columnWidth_;
};

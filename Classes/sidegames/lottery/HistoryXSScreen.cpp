/*
 * Asks the server for the player's bets on entry and turns the reply into a table. The bets are
 * read in wire order, folded by `summarise` into at most one block of text for each kind, and
 * drawn by `drawType` from the bottom up. What a reply draws hangs under `table_`, so the next
 * reply can clear it in one step, while `emptyLabel_` stays outside and is only shown or hidden.
 */
#include "sidegames/lottery/HistoryXSScreen.h"

#include <algorithm>

#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "network/wire/Status.h"
#include "sidegames/SideElements.h"
#include "sidegames/lottery/LotteryBetKind.h"

using namespace sidegames;

/// The bets of one kind, in words.
struct HistoryXSScreen::Block {
  LotteryBetKind kind;
  std::string bets{};
  std::string result{};
};

namespace {

using Block = HistoryXSScreen::Block;

constexpr Rect Board{70, 20, 660, 380};

/// Any other code means lost.
enum class BetResult { Waiting = 0, Won = 1 };

struct LotteryBet {
  int number;
  LotteryBetKind kind;
  int amount;  // in chips, or for lô tô in points
  BetResult result;
  int hits;
};

// Braces evaluate their items from left to right, so the five reads follow the wire; a call with
// parentheses would not promise that order.
LotteryBet readBet(Message& message) {
  return {MyIO::readInt(&message), MyIO::readInt(&message) == 0 ? LotteryBetKind::Special : LotteryBetKind::Loto,
          MyIO::readInt(&message), BetResult{MyIO::readInt(&message)}, MyIO::readInt(&message)};
}

void append(std::string& list, const std::string& item) { list += (list.empty() ? "" : "  ") + item; }

void note(const LotteryBet& bet, Block& block) {
  const bool isLoto = bet.kind == LotteryBetKind::Loto;
  const auto digits = std::to_string(bet.number);
  // Pads to two digits: number 7 with an amount shown as 10 becomes "07(10đ)" for lô tô, and
  // "07(10đ)x2" among the results if it hit twice.
  const auto item =
      (digits.size() < 2 ? "0" : "") + digits + "(" + Util::convertMoney(bet.amount) + (isLoto ? "đ)" : ")");
  append(block.bets, item);
  if (bet.result == BetResult::Won) append(block.result, isLoto ? item + "x" + std::to_string(bet.hits) : item);
}

std::vector<Block> summarise(const std::vector<LotteryBet>& bets) {
  // One waiting bet is enough to make both blocks show as waiting, in place of wins already noted.
  const bool isWaiting = std::ranges::count(bets, BetResult::Waiting, &LotteryBet::result) > 0;
  std::vector<Block> blocks;
  // Lô tô comes first and so ends up below the special prize on the screen.
  for (const auto kind : {LotteryBetKind::Loto, LotteryBetKind::Special}) {
    Block block{kind};
    for (const auto& bet : bets) {
      if (bet.kind == kind) note(bet, block);
    }
    if (isWaiting) block.result = "Đang chờ";
    if (block.result.empty()) block.result = "Không trúng";
    if (!block.bets.empty()) blocks.push_back(std::move(block));
  }
  return blocks;
}

/// Gives the height of the block's top.
float drawType(const Block& block, Node& content, float bottom) {
  constexpr float Margin = 5;
  constexpr float LowestBlock = 50;
  const auto addText = [&](const std::string& text, float width) {
    return content.add(label(text, 20, {76, 255, 131})).wrapped(width).aligned(Align::Center).unstretched();
  };
  // The x positions are relative to the view, which starts at 70: 300 falls under the heading at
  // 370, and 570 under the one at 640.
  const auto bets = addText(block.bets, 350);
  const auto result = addText(block.result, 170);
  // The wrapped texts must exist before the row can be placed. Texts 80 and 30 high on a bottom of
  // 0 give a middle of 45 and a top of 90.
  const float height = std::max({bets->scaledSize().height, result->scaledSize().height, LowestBlock});

  const float middle = bottom + Margin + height / 2;
  content.add(boldLabel(nameOf(block.kind), 24, color::Title)).at({60, middle}).unstretched();
  bets.at({300, middle});
  result.at({570, middle});
  return bottom + height + 2 * Margin;
}

}  // namespace

HistoryXSScreen::HistoryXSScreen() : SideScreen(ScreenId::LotteryHistory) {
  addTitle("Lịch sử cược");
  addButtonsWithBack();
  addBoard(Board);
  table_ = add(make<Node>());
  emptyLabel_ = add(label("Hiện tại không có dữ liệu.", 20)).at(Board.center()).unstretched().hidden();
}

void HistoryXSScreen::onEnter() {
  SideScreen::onEnter();
  SendData::sendGetHistoryXS();
}

void HistoryXSScreen::onReceiverGetHistoryXs(Message& message) {
  if (MyIO::readInt(&message) == StatusRefused) return refuse(MyIO::readString(&message));
  const auto bets = readList(message, MyIO::readInt(&message), readBet);
  // Only a list with bets is followed by a heading.
  const auto heading = bets.empty() ? "" : MyIO::readString(&message);

  table_->removeChildren();
  emptyLabel_->setVisible(bets.empty());
  if (bets.empty()) return;
  addHeadings(heading);
  createScrollView(summarise(bets));
}

void HistoryXSScreen::addHeadings(const std::string& heading) {
  table_->add(boldLabel("Thống kê", 24, color::Title)).at({130, 380}).unstretched();
  table_->add(boldLabel(heading, 24, color::Title)).at({370, 380}).unstretched();
  table_->add(boldLabel("Kết quả", 24, color::Title)).at({640, 380}).unstretched();
  table_->add(horizontalRule({71, 360}, 658));
  table_->add(verticalRule({190, 21}, 378));
  table_->add(verticalRule({550, 21}, 378));
}

void HistoryXSScreen::createScrollView(const std::vector<Block>& blocks) {
  const auto view = table_->add(make<ScrollView>(Size{Board.width, 338})).at({Board.x, 21});
  registerControl(view);
  float top = 0;
  for (const auto& block : blocks) {
    view->content().add(horizontalRule({1, top}, 658));
    // `top` is 0 only for the first block; a later one starts above the rule just drawn on the
    // block below it.
    top = drawType(block, view->content(), top == 0 ? 0 : top + RuleWidth);
  }
  view->setContentSize({Board.width, top});
  view->scrollToStart();
}

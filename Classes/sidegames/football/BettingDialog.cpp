/*
 * Asks for the stake on one football match and hands the typed text to the caller's `onBet`. The
 * board picture is placed first, and the match, the facts and the buttons take their places from
 * its edges, so another picture size moves them along. The balance is read once on opening. The
 * dialog neither checks the amount nor closes itself after a bet; both are left to the callback.
 */
#include "sidegames/football/BettingDialog.h"

#include "controller/GameController.h"
#include "sidegames/SideElements.h"
#include "sidegames/football/MatchBand.h"

namespace {

constexpr float MiddleX = Canvas.width / 2;
// Nine digits reach 999,999,999, below the signed 32-bit limit of 2,147,483,647, which ten digits
// could pass.
constexpr int AmountDigits = 9;  // the wire has 32 bits for it
constexpr Color AmountColor{255, 164, 30};

Handle<Node> choicePlate(Picture picture, std::string caption) {
  return captioned(picture, {124, 42}, boldLabel(std::move(caption), 24).unstretched());
}

std::string onTwoLines(std::string time) {
  // Breaks at the first blank alone, so "20:00 next week" keeps "next week" together on the second
  // line.
  if (const auto blank = time.find(' '); blank != std::string::npos) time[blank] = '\n';
  return time;
}

void addFact(Node& dialog, std::string title, std::string value, float y) {
  addSideBySide(dialog, y, label(std::move(title), 20), boldLabel(std::move(value), 24, {253, 158, 30}));
}

}  // namespace

BettingDialog::BettingDialog(const MatchModel& match, std::string oddsText,
                             std::function<void(const std::string&)> onBet) {
  add(dimLayer(), -1);
  const Rect board = add(sprite(picture::BettingBoard)).at(Canvas.center())->bounds();
  setArea({board.x, board.top()}, board.size());
  addMatch(match, board);

  const float lineHeight = font::regular(20).lineHeight();
  const float oddsY = board.top() - 100;
  addFact(*this, "Tỉ lệ: ", std::move(oddsText), oddsY);
  addFact(*this, "Tài khoản: ", Util::convertMoney(controller().ownInfo().money), oddsY - lineHeight);

  const auto amountField = addField({280, oddsY - 2 * lineHeight - 40},
                                    numberField("Nhập số tiền đặt cược", AmountDigits, picture::OrangeField));
  amountField->setTextColor(AmountColor);
  amountField->setHintColor(AmountColor);

  const auto buttons = addButtons();
  const float buttonsY = board.top() - 240;
  buttons->addRect({board.x + 152, buttonsY}, choicePlate(picture::GreenPlate, "Đặt cược"),
                   withClick([amountField, onBet = std::move(onBet)] { onBet(amountField->getText()); }));
  buttons->addRect({board.right() - 152, buttonsY}, choicePlate(picture::AmberPlate, "Huỷ bỏ"), closing());
}

void BettingDialog::addMatch(const MatchModel& match, Rect board) {
  const auto time = add(label(onTwoLines(match.timeText), 20, {255, 210, 119})).aligned(Align::Center);
  time.at({MiddleX, board.top() - 50}).unstretched();

  // What the time leaves free is halved, less 10 for gaps. With a board of 500 and a time of 100,
  // a name gets 190 and its centre lies 50 + 5 + 95 = 150 from the middle. It then spans 55 to
  // 245, which leaves 5 towards the time and 5 towards the board's edge.
  const float nameWidth = (board.width - time->width()) / 2 - 10;
  const float fromMiddle = time->width() / 2 + 5 + nameWidth / 2;
  // Side 0 stands on the left and side 1 on the right; the same number picks the crest and the
  // name.
  for (const int side : {0, 1}) {
    const Point crest{side == 0 ? MiddleX - fromMiddle : MiddleX + fromMiddle, board.top() - 38};
    add(make<TeamCrest>(TeamCrest::Look{0.525F, 42})).at(crest)->show(match.teams.logoUrls[side]);
    const auto name = sidegames::oneLine(boldLabel(match.teams.teamNames[side], 24), nameWidth);
    add(name).aligned(Align::Center).at(crest - Point{0, 36}).unstretched();
  }
}

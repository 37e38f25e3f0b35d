/*
 * Draws the betting board of one match and carries a stake from the tap to the booking. The market
 * table drives the layout, the codes sent to the server and the slot numbers, so one entry decides
 * both where an option is drawn and where its stake is kept. A tap opens the amount dialog, whose
 * text comes back to be checked and sent. The server's list of stakes overwrites the slots, while
 * the answer to a bet adds to a single slot, and only while a bet is pending.
 */
#include "sidegames/football/BettingScreen.h"

#include <algorithm>

#include "Base/Texts.h"
#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "sidegames/SideElements.h"
#include "sidegames/football/BettingDialog.h"
#include "sidegames/football/HelpFootballScreen.h"
#include "sidegames/football/MatchBand.h"

using namespace sidegames;

namespace {
constexpr int Columns = 3;
}  // namespace

/// One band of the board. A market with a line shows it in the middle column, between its two options.
struct BettingScreen::Market {
  // Bounds the option codes from the server as well as the layout: 2 for a market with a line, 3
  // for one without.
  int optionCount() const { return formatLine ? Columns - 1 : Columns; }

  FootballMarket code;
  const char* title;
  std::array<const char*, Columns> headers;
  std::string MatchModel::*odds;
  std::string (*formatLine)(std::string_view);
  int firstSlot;  // in the server's list of the player's stakes
};

namespace {

constexpr Rect Board{100, 20, MatchBand::Width, 392};
constexpr float OptionsLeft = 241;
constexpr float ColumnWidth = 153;
constexpr float RowHeight = 38;
constexpr float BandHeight = 3 * RowHeight;
/// The plate under an option's odds, and an ink that stands out on it.
struct OddsPlate {
  Picture picture;
  Color ink;
};
constexpr std::array<OddsPlate, Columns> ColumnPlates{{
    {picture::AmberPlate, color::Black},
    {picture::GreenPlate, color::Black},
    {picture::BluePlate, color::White},
}};
constexpr const char* NoStakeText = "Đặt cược";
constexpr std::int64_t MinimumStake = 500;

// Gives exactly `count` pieces: missing ones become empty strings and extra ones are dropped.
// Callers can therefore index the result whatever the server has sent.
std::vector<std::string> pieces(std::string_view text, std::string_view separator, int count) {
  auto pieces = Util::split(text, separator);
  pieces.resize(count);
  return pieces;
}

std::string formatGoals(std::string_view line) { return Util::convertFloat2Hs(line, true); }

std::string formatHandicap(std::string_view line) {
  const auto sides = pieces(line, ":", 2);
  return formatGoals(sides[0]) + ":" + formatGoals(sides[1]);
}

// From the bottom of the board up.
constexpr std::array<BettingScreen::Market, 3> Markets{{
    {FootballMarket::TotalGoals,
     "Tổng số\nbàn thắng",
     {"Tài", "Tỉ lệ", "Xỉu"},
     &MatchModel::oddsOverUnder,
     formatGoals,
     5},
    {FootballMarket::Handicap,
     "Tỉ lệ\nChâu Á",
     {"Cửa dưới", "Tỉ lệ", "Cửa trên"},
     &MatchModel::oddsHandicap,
     formatHandicap,
     3},
    {FootballMarket::European, "Tỉ lệ\nChâu Âu", {"1", "X", "2"}, &MatchModel::odds1X2, nullptr, 0},
}};

float columnLeft(int column) { return OptionsLeft + ColumnWidth * static_cast<float>(column); }
float columnX(int column) { return columnLeft(column) + ColumnWidth / 2; }

// Turns the server's codes into an index for the stake arrays, or nothing if they fit no market.
// Market 0 with option 1 is the handicap's second option, slot 3 + 1 = 4. Option 2 must be turned
// away there, because slot 5 already belongs to the total of goals.
std::optional<int> stakeSlotOf(const BookedBet& bet) {
  const auto market = std::ranges::find(Markets, FootballMarket{bet.market}, &BettingScreen::Market::code);
  if (market == Markets.end() || bet.option < 0 || bet.option >= market->optionCount()) return std::nullopt;
  return market->firstSlot + bet.option;
}

}  // namespace

BettingScreen::BettingScreen(MatchModel match) : SideScreen(ScreenId::FootballBetting), match_(std::move(match)) {
  addTitle("Đặt cược");
  const auto buttons = addButtonsWithBack();
  buttons->addCircle({755, 445}, picture::HelpButton, picture::HelpButtonPressed,
                     withClick([this] { openScreen(make<HelpFootballScreen>()); }));
  createBetLayer(*buttons);
}

void BettingScreen::createBetLayer(ButtonManager& buttons) {
  addBoard(Board);
  // The band gets the measured width of this time text instead of the default for a full date,
  // which leaves the rest to the names. The font size must match the one that the band draws with.
  const auto band = make<MatchBand>(TeamCrest::Look{0.6F, 42}, font::regular(20).widthOf(match_.timeText));
  add(band).at({Board.x, 387})->show(match_.teams, match_.timeText);

  // The bands start at 20, 134 and 248 and end at 362, which leaves the top 50 of the board to the
  // match itself, centred at 387.
  for (float bottom = Board.y; const Market& market : Markets) {
    addMarket(market, bottom, buttons);
    bottom += BandHeight;
  }
  for (int column = 0; column < Columns; ++column) add(verticalRule({columnLeft(column), 22}, 340));
}

// Lays out three rows from the bottom up: stakes, odds, headers. It also fills the stake labels of
// this market's slots, which setStake relies on later.
void BettingScreen::addMarket(const Market& market, float bottom, ButtonManager& buttons) {
  const float stakeY = bottom + RowHeight / 2;
  const float oddsY = stakeY + RowHeight;
  const float headerBottom = bottom + 2 * RowHeight;

  add(colorBox(color::Black.withAlpha(80), {Columns * ColumnWidth, RowHeight})).at({OptionsLeft, headerBottom});
  for (int column = 0; column < Columns; ++column) {
    addGridText(market.headers[column], {columnX(column), oddsY + RowHeight});
  }
  addGridText(market.title, {170.5F, oddsY}).aligned(Align::Center);
  add(horizontalRule({OptionsLeft, bottom + RowHeight}, 457));
  add(horizontalRule({OptionsLeft, headerBottom}, 457));
  add(horizontalRule({102, bottom + BandHeight}, 596));

  // A market with a line sends it first, so "0:1|1.95|2.07" gives the line and then the odds of
  // options 0 and 1. Without a line, the piece and the option have the same index.
  const auto texts = pieces(match_.*market.odds, "|", Columns);
  if (market.formatLine) addGridText(market.formatLine(texts.front()), {columnX(1), oddsY});
  for (int option = 0; option < market.optionCount(); ++option) {
    // Two options go to the outer columns 0 and 2, since the line fills column 1.
    const int column = market.formatLine ? 2 * option : option;
    const auto& odds = texts[market.formatLine ? option + 1 : option];
    const float x = columnX(column);
    const auto& [plate, ink] = ColumnPlates[column];
    add(nineSlice(plate, {120, 30})).at({x, oddsY});
    addGridText(odds, {x, oddsY}, 23)->setColor(ink);
    stakeLabels_[market.firstSlot + option] = addGridText(NoStakeText, {x, stakeY});
    // Centred on the rule between stake and odds, two rows high, so that a tap on either of them
    // counts.
    buttons.addRect({x, bottom + RowHeight}, touchArea({ColumnWidth, 2 * RowHeight}),
                    withClick(this, &BettingScreen::onBetClick, market.code, option, odds));
  }
}

Handle<Label> BettingScreen::addGridText(std::string text, Point position, float fontSize) {
  return add(boldLabel(std::move(text), fontSize, {254, 235, 133})).at(position).unstretched();
}

void BettingScreen::onEnter() {
  SideScreen::onEnter();
  // Registered before the request goes out, so that the controller knows this screen when the
  // answer comes.
  controller().bettingScreen = this;
  SendData::sendGetMoneyUsrOfMatch(match_.id);
}

// Binds the market and the option into the dialog's callback, so that the dialog has only the
// amount to pass on.
void BettingScreen::onBetClick(FootballMarket market, int option, const std::string& odds) {
  if (!match_.isOpen) return controller().addDialog("Trận đấu đã kết thúc.");
  amountDialog_ = make<BettingDialog>(match_, odds, handler(this, &BettingScreen::placeBet, market, option));
  openSideDialog(amountDialog_);
}

// Each refusal returns before anything is sent and leaves the dialog open. The digits are checked
// before the text is read as a number, and the balance before the minimum, so a player with 300
// chips who types 400 is told that he cannot afford it.
void BettingScreen::placeBet(FootballMarket market, int option, const std::string& amountText) {
  if (isBetPending_) return refuse(BetPendingText);
  if (amountText.empty()) return refuse("Vui lòng nhập số tiền đặt cược.");
  if (!isAllDigits(amountText)) return refuse(texts::DigitsOnly);
  const auto amount = Util::leadingInteger(amountText);
  if (controller().ownInfo().money < amount) return refuse(CannotAffordBetText);
  if (amount < MinimumStake) return refuse("Bạn phải đặt cược ít nhất 500 Chip.");

  SendData::sendBetFootBall(match_.id, static_cast<int>(market), option, Util::narrowToInt(amount),
                            match_.teams.matchText());
  // Blocks a second bet until onReceiverBetMatch clears it.
  isBetPending_ = true;
}

void BettingScreen::onGetMoneyUsrBet(Message& message) {
  const auto stakes = pieces(MyIO::readString(&message), "|", StakeSlots);
  for (int slot = 0; slot < StakeSlots; ++slot) setStake(slot, Util::leadingInteger(stakes[slot]));
}

// Clears the pending flag even when the bet was refused, since otherwise the player could not try
// again from the dialog that is still open.
void BettingScreen::onReceiverBetMatch(const std::optional<BookedBet>& bet) {
  // The answer does not name its match: without a bet of this board's, it is for one that the player has left.
  if (!std::exchange(isBetPending_, false) || !bet) return;
  const auto slot = stakeSlotOf(*bet);
  if (!slot) return;
  // The answer carries the amount of this one bet, so it is added to what was staked before: 500
  // on top of 1000 shows 1500.
  setStake(*slot, Util::saturatingAdd(stakes_[*slot], bet->amount));
  // The weak handle is empty if the player has closed the dialog in the meantime.
  if (amountDialog_) amountDialog_->close();
}

// Keeps the number and its label in step. Zero and below are stored as 0 and show the invitation
// to bet.
void BettingScreen::setStake(int slot, std::int64_t stake) {
  stakes_[slot] = std::max<std::int64_t>(stake, 0);
  stakeLabels_[slot]->setText(stake > 0 ? Util::convertMoney(stake) : NoStakeText);
}

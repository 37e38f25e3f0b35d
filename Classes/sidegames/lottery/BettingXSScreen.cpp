/*
 * Takes a number and an amount for a lottery bet, checks them and sends the bet. The chosen kind
 * decides whether the amount means chips or points. One bet may be under way at a time, and the
 * answer frees the form and refreshes the balance.
 */
#include "sidegames/lottery/BettingXSScreen.h"

#include "Base/Texts.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "sidegames/SideElements.h"

using namespace sidegames;

namespace {

constexpr std::int64_t ChipsPerPoint = 23'000;
constexpr int NumberDigits = 2;
constexpr int AmountDigits = 9;
constexpr float KindRowY = 190;
constexpr Color NoteColor{244, 229, 134};
constexpr std::string_view NoAmountText = "Vui lòng nhập tiền đặt cược.";

}  // namespace

BettingXSScreen::BettingXSScreen() : SideScreen(ScreenId::LotteryBetting) {
  addTitle("Thử tài dự đoán XSMB", 410);
  addBoard({165, 80, 470, 280});
  numberField_ = addField({280, 280}, numberField("Nhập số", NumberDigits));
  amountField_ = addField({280, 220}, numberField("", AmountDigits));

  const auto buttons = addButtonsWithBack({44, 445});
  buttons->addRect({320, 42}, plate(picture::AmberPlate, "Cược vui", color::Black),
                   withClick(this, &BettingXSScreen::processBettingSx));
  buttons->addRect({480, 42}, plate(picture::GreyPlate, "Huỷ", color::Black),
                   withClick(this, &BettingXSScreen::finish));

  // Needs the amount field, whose hint is set at the end of the row's construction.
  addKindRow(*buttons);
  add(label("1 Điểm Lô = 23.000 Chip", 20, NoteColor)).at({400, 156}).unstretched();
  addBalanceRow();
}

void BettingXSScreen::addKindRow(ButtonManager& buttons) {
  constexpr float Gap = 10;
  const auto addRadio = [this](Picture look) { return add(sprite(look)).scaled(0.7F).unstretched(); };
  const auto addKind = [&](LotteryBetKind kind, float x) {
    buttons.addRect({x, KindRowY}, touchArea({100, 42}), withClick(this, &BettingXSScreen::chooseKind, kind));
    return add(label(nameOf(kind), 20, NoteColor)).unstretched();
  };

  // The two kinds are built from opposite ends: the left ring is placed first and its label
  // follows it, while the right label is placed first and its ring goes before it. Each second
  // part needs the bounds of the first.
  specialRadio_ = addRadio(picture::RadioRing).anchored(anchor::Left).at({280, KindRowY});
  addKind(LotteryBetKind::Special, 330).anchored(anchor::Left).at({specialRadio_->bounds().right() + Gap, KindRowY});
  const auto loto = addKind(LotteryBetKind::Loto, 470).anchored(anchor::Right).at({520, KindRowY});
  lotoRadio_ = addRadio(picture::RadioRing).anchored(anchor::Right).at({loto->bounds().x - Gap, KindRowY});
  kindMark_ = addRadio(picture::RadioDot);
  // Only now do both rings and the mark exist, which chooseKind needs to place the mark.
  chooseKind(betKind_);
}

void BettingXSScreen::addBalanceRow() {
  add(horizontalRule({167, 130}, 466));
  add(label("Số chip đang có:", 20)).anchored(anchor::Left).at({185, 105}).unstretched();
  moneyLabel_ = add(label("", 20, {255, 214, 74})).anchored(anchor::Right).at({577, 105}).unstretched();
  add(sprite(picture::Chip)).anchored(anchor::Right).at({620, 107}).unstretched();
  showBalance();
}

// Leaves a typed amount as it is, so 5 turns from 5 chips into 5 points when the player switches
// to Loto.
void BettingXSScreen::chooseKind(LotteryBetKind kind) {
  betKind_ = kind;
  const bool isLoto = kind == LotteryBetKind::Loto;
  kindMark_->setPosition((isLoto ? lotoRadio_ : specialRadio_)->bounds().center());
  amountField_->setHint(isLoto ? "Nhập điểm" : "Nhập tiền");
}

void BettingXSScreen::showBalance() { moneyLabel_->setText(Util::convertMoney(controller().ownInfo().money)); }

void BettingXSScreen::processBettingSx() {
  const auto& number = numberField_->getText();
  const auto& amount = amountField_->getText();
  if (isWaitingBet_) return refuse(BetPendingText);
  if (number.empty()) return refuse(texts::EnterNumber);
  if (amount.empty()) return refuse(NoAmountText);
  if (!isAllDigits(number) || !isAllDigits(amount)) return refuse("Bạn chỉ được nhập kí tự số.");

  // For Loto, 3 points cost 3 * 23,000 = 69,000 chips. Nine digits of points come to about 23 *
  // 10^12, which needs the 64-bit type.
  const auto chips = Util::leadingInteger(amount) * (betKind_ == LotteryBetKind::Loto ? ChipsPerPoint : 1);
  // Catches an amount such as "000", which is neither empty nor free of digits.
  if (chips == 0) return refuse(NoAmountText);
  if (controller().ownInfo().money < chips) return refuse(CannotAffordBetText);

  isWaitingBet_ = true;
  // The number travels as an integer, so "07" and "7" are the same bet.
  SendData::sendBetXSMB(chips, static_cast<int>(betKind_), Util::narrowToInt(Util::leadingInteger(number)));
}

// Frees the form whatever the answer was, and reads the balance again from the controller.
void BettingXSScreen::onReceiverBetXSMB() {
  isWaitingBet_ = false;
  showBalance();
}

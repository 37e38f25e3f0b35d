/*
 * Shows the state of the daily event and sends the player's entry. Entering the screen requests
 * the state, and until a successful reply comes only the title, a waiting text and the close
 * button are there. Each such reply stores the fee and rebuilds the information panel from
 * nothing, while the entry form is added just once. A tap on the join button runs through a chain
 * of checks and then sends the number, and a flag blocks further entries until the answer has
 * come.
 */
#include "shop/free/EventBestScreen.h"

#include "Base/FormElements.h"
#include "Base/Texts.h"
#include "Base/Ui.h"
#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "network/wire/Status.h"
#include "shop/AmberButton.h"

/// How the event stands, in the order of the reply.
struct EventBestScreen::Info {
  std::string resultTag;
  std::string result;
  int participants;
  int fee;
  int lastWinners;
  int lastParticipants;
  std::string closingText;

  // The fee is widened before the multiplication: 10,000 chips from 300,000 players make
  // 3,000,000,000, which no longer fits in 32 bits.
  std::string feesOf(int players) const { return Util::convertMoney(std::int64_t{fee} * players) + " Chip"; }
};

namespace {

constexpr Color Green{61, 255, 150};
constexpr int NumberDigits = 2;
constexpr float MiddleX = Canvas.width / 2;

void addSeparator(Node& parent, float y) { parent.add(sprite(picture::GoldSeparator)).at({MiddleX, y}).scaled(0.7F); }

std::string rulesText(int fee) {
  return "- Gửi về chương trình số tham dự (2 chữ số). Giải nhất trùng với kết quả XSMB cùng ngày. (Trường hợp không "
         "có số trùng, sẽ lấy số gần nhất lệch không quá 10 đơn vị so với giải đặc biệt.)\n"
         "- Giải thưởng: Tổng số Chip của người cùng chơi ngày hôm đó. (Trường hợp nhiều người tham gia cùng trúng, "
         "giải thưởng sẽ được chia đều.)\n"
         "- Phí tham gia: " +
         Util::convertMoney(fee) + " Chip. Tối đa: 1 lần / 1 ngày.";
}

}  // namespace

EventBestScreen::EventBestScreen()
    : SideScreen(ScreenId::FreeChips, picture::FestiveBackground), buttons_(addButtonsWithClose()) {
  add(boldLabel("Sự kiện \"Nhất ăn tất\"", 35, color::Title)).at({MiddleX, 445}).unstretched();
  waitLabel_ = add(label("Vui lòng chờ ...", 20)).at(Canvas.center());
  infoPanel_ = add(make<Node>());
}

void EventBestScreen::onEnter() {
  SideScreen::onEnter();
  SendData::sendGetInfoBestEvent();
}

void EventBestScreen::onReceiverGetInfoBestEvent(Message& message) {
  // A refusal returns before the screen changes, so on a first reply the waiting text stays and no
  // form appears.
  if (MyIO::readInt(&message) == StatusRefused) return ToastCustom::show(MyIO::readString(&message));
  // Braces fix the evaluation from left to right, which parentheses would not. The reads therefore
  // follow the reply, and the members of Info must keep that same order.
  const Info info{MyIO::readString(&message), MyIO::readString(&message), MyIO::readInt(&message),
                  MyIO::readInt(&message),    MyIO::readInt(&message),    MyIO::readInt(&message),
                  MyIO::readString(&message)};

  fee_ = info.fee;
  waitLabel_->setVisible(false);
  createLayerInfo(info);
  // The field's handle tells whether the form exists. A later reply leaves the form alone, along
  // with what the player has typed.
  if (!numberField_) addEntryForm();
}

void EventBestScreen::createLayerInfo(const Info& info) {
  constexpr float BoxHeight = 42;
  const float halfLine = font::bold(24).lineHeight() / 2;
  Node& panel = *infoPanel_;
  panel.removeChildren();

  // The layout runs downward from here: y drops by half a line or half a box plus a gap before
  // each new element, so a change to one step shifts all that follows, including the top of the
  // rules.
  float y = 410;
  addSideBySide(panel, y, label("Kết quả (" + info.resultTag + "): ", 20), boldLabel(info.result, 24, Green));
  y -= 5 + halfLine;
  addSeparator(panel, y);
  y -= 35;
  const float width = addSideBySide(panel, y, label("Số người tham gia: ", 20),
                                    boldLabel(Util::convertMoney(info.participants), 24, color::Title));
  // The box is added after its texts because its width is theirs plus 40.
  panel.add(nineSlice(picture::GoldRimBox, {width + 40, BoxHeight}), -1).at({MiddleX, y});
  y -= BoxHeight / 2 + halfLine;
  addSideBySide(panel, y, boldLabel("Giải thưởng: ", 24), boldLabel(info.feesOf(info.participants), 24, Green));
  addRules(info, y - 5 - halfLine);
}

void EventBestScreen::addRules(const Info& info, float top) {
  constexpr Point Corner{120, 135};
  constexpr float Width = 560;
  // The view's lower edge is fixed at 135 and its height takes what the lines above leave: a top
  // of 255 gives 120.
  const auto view = infoPanel_->add(make<ScrollView>(Size{Width, top - Corner.y})).at(Corner);
  registerControl(view);

  const auto lastResult = "Kết quả (" + info.resultTag + "): (" + std::to_string(info.lastWinners) + " người trúng)";
  // Listed from the last line to the first, because the loop stacks upward from zero. Texts 30, 25
  // and 100 high would stand at 0, 30 and 55, with a content height of 155.
  const Handle<Label> fromTheBottom[] = {
      boldLabel(info.closingText, 24, color::Title).wrapped(Width).aligned(Align::Center),
      boldLabel("Giải thưởng: " + info.feesOf(info.lastParticipants), 24),
      boldLabel(lastResult, 24, Green),
      label(rulesText(info.fee), 20).wrapped(Width),
      boldLabel("Cách thức tham gia:", 24, Green),
  };
  float height = 0;
  for (const auto& text : fromTheBottom) {
    view->content().add(text).anchored(anchor::Bottom).at({Width / 2, height}).unstretched();
    height += text->scaledSize().height;
  }
  view->setContentSize({Width, height});
  view->scrollToStart();
}

void EventBestScreen::addEntryForm() {
  addSeparator(*this, 130);
  numberField_ = addField({280, 78}, numberField("Nhập số tham dự", NumberDigits));
  buttons_->addRect({MiddleX, 41}, amberFace("Tham gia"), withClick(this, &EventBestScreen::onJoinClicked));
}

void EventBestScreen::onJoinClicked() {
  const auto& number = numberField_->getText();
  // The first check that fails shows its toast and ends the attempt. The fee is known by now,
  // since the button is created only after a reply has stored it.
  if (joinPending_) return ToastCustom::show(texts::AwaitServer);
  if (controller().ownInfo().money < fee_) return ToastCustom::show("Tài khoản của bạn không đủ để tham gia.");
  if (number.empty()) return ToastCustom::show(texts::EnterNumber);
  if (!isAllDigits(number)) return ToastCustom::show(texts::DigitsOnly);
  // Set just before sending and cleared by onReceiverBestEvent, so one entry at most awaits its
  // answer.
  joinPending_ = true;
  SendData::sendBestEvent(Util::narrowToInt(Util::leadingInteger(number)));
}

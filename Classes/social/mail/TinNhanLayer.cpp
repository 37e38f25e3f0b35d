/*
 * Runs the mail box: a list of mails on the right, the chosen mail's text on the left, and three
 * tabs above. The inbox and the sent box share mails_, the list and selected_; the tab only
 * decides which request is sent, whether unread mails stand out and whether the recipient can be
 * edited. Replies arrive in onUpdateMessage, which replaces the whole list. Whatever changes the
 * mails or the selection must then go through showMail and refresh the list, or the text and the
 * rows no longer agree.
 */
#include "social/mail/TinNhanLayer.h"

#include <algorithm>
#include <cmath>

#include "Base/ListElements.h"
#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "social/SocialElements.h"
#include "social/dialogs/TransMoneyDialog.h"

namespace {

/// The dates, and the previews of unread mails. A darker red would be lost on the dark red rows.
constexpr Color MailRed{255, 112, 104};
constexpr std::size_t LongestSender = 15;
constexpr std::size_t PreviewBytes = 20;

/// One mail of the list.
class MailRow : public MarkableRow {
 public:
  MailRow() : MarkableRow(sprite(picture::FriendRowGlow).anchored(anchor::Bottom).at({131, 0})) {
    add(sprite(picture::FriendRowDivider)).at({131, 0});
  }

  void show(const Entity::InboxMessage& mail, bool isNew) {
    // The same number serves as the limit and as the length kept.
    sender_->setText(shortened(mail.sender, LongestSender, LongestSender));
    date_->setText(mail.date);
    auto start = Util::cutUtf8(mail.content, PreviewBytes);
    // Line breaks become spaces, so that the preview stays on its one line.
    std::ranges::replace(start, '\n', ' ');
    // The dots are added whatever the length: a mail "Hi" is previewed as "Hi..." in quotes.
    preview_->setText("\"" + start + "...\"");
    preview_->setColor(isNew ? MailRed : color::White);
  }

 private:
  Handle<Label> sender_ = add(label("", 18)).anchored(anchor::Left).at({33, 70});
  Handle<Label> date_ = add(label("", 16, MailRed)).anchored(anchor::Left).at({33, 45});
  Handle<Label> preview_ = add(label("", 16)).anchored(anchor::Left).at({33, 20});
};

}  // namespace

// Opening on the inbox leaves the list empty until somebody calls requestInbox, which is static
// and so can be called apart from this.
void TinNhanLayer::open(BaseLayer& opener, bool compose, const std::string& recipient) {
  const auto screen = make<TinNhanLayer>(compose, recipient);
  opener.openChildScreen(screen, z::SocialScreen);
  controller().mailScreen = screen;
}

void TinNhanLayer::requestInbox() {
  SendData::onGetInboxMessage();
  controller().addLoading();
}

TinNhanLayer::TinNhanLayer(bool compose, const std::string& recipient)
    : MessageScreen("HỘP THƯ", 23, {.left = 17, .panelWidth = 521, .fieldWidth = 430, .sendX = 500}) {
  buttons_->addCircle({700, 445}, picture::DeleteButton, picture::DeleteButtonPressed,
                      withClick(this, &TinNhanLayer::onDeleteClicked));
  buttons_->addCircle({762, 445}, picture::TransferButton, picture::TransferButtonPressed,
                      withClick(this, &TinNhanLayer::onTransMoney));

  content_ = add(label("", 20)).anchored(anchor::TopLeft).at({25, 320});
  // A long mail is clipped between two lines.
  const float lineHeight = content_->font().lineHeight();
  // The height is rounded down to whole lines: at a line height of 25, 240 / 25 gives 9 lines and
  // a box of 225.
  content_->setBox({480, std::floor(240 / lineHeight) * lineHeight});
  content_->setWrap(engine::Wrap::Anywhere);
  // Not one of the screen's controls: the tab alone decides whether it can be edited.
  const FieldSpec recipientField{.size = {228, 37},
                                 .background = picture::RecipientField,
                                 .hint = "Nhâp tên người nhận",
                                 .centred = true,
                                 .returnType = ReturnType::Done};
  recipient_ = add(make<EditText>(this, recipientField)).at({186, 362});
  addTabs();

  const auto fill = [this](MailRow& row, int i) {
    // Sent mails are never coloured as unread, whatever their flag says.
    row.show(mails_[i], !mails_[i].isRead && tab_ != Tab::Sent);
    row.setMarked(i == selected_);
  };
  const auto count = [this] { return mails_.size(); };
  // The rows' red texts need a darker ground than the backdrop.
  add(nineSlice(picture::FormField, {250, 337})).anchored(anchor::BottomLeft).at({544, 61});
  list_ = addList({538, 61, 262, 334}, TableSource::of<MailRow>({262, 95}, count, fill));

  // setTab writes to recipient_ and tabMarker_, so both must exist by now. The recipient's text is
  // filled in after it.
  setTab(compose ? Tab::Compose : Tab::Inbox);
  if (compose) recipient_->setText(recipient);
}

void TinNhanLayer::addTabs() {
  add(sprite(picture::TabStrip)).at({300, 445});
  tabMarker_ = add(sprite(picture::TabHighlight)).at({160, 446});
  const auto menu = addControl(make<Menu>());
  const auto addTab = [&](const char* text, float x, Tab tab) {
    constexpr Size Box{130, 43};
    const auto caption = label(text, 18).boxed(Box).aligned(Align::Center, VerticalAlign::Middle);
    menu->addItem(caption, withClick(this, &TinNhanLayer::onTabInbox, tab)).at({x, 445});
  };
  addTab("HỘP THƯ ĐẾN", 170, Tab::Inbox);
  addTab("HỘP THƯ ĐI", 300, Tab::Sent);
  addTab("TẠO MỚI", 430, Tab::Compose);
}

// The tab is changed before the request, so that onUpdateMessage already sees the new one when the
// reply comes. A tap on the current tab does nothing, which also keeps a half written recipient.
void TinNhanLayer::onTabInbox(Tab tab) {
  if (tab == tab_) return;
  setTab(tab);
  switch (tab) {
    case Tab::Inbox: return requestInbox();
    case Tab::Sent: SendData::getMailSender(); return controller().addLoading();
    case Tab::Compose: return showMail(nullptr);
  }
}

void TinNhanLayer::setTab(Tab tab) {
  tab_ = tab;
  recipient_->setEnabled(tab == Tab::Compose);
  // Relies on the order of the enum: Inbox puts the marker at 160, Sent at 300 and Compose at 440.
  tabMarker_->setX(160 + 140 * static_cast<float>(tab));
}

void TinNhanLayer::onUpdateMessage(std::vector<Entity::InboxMessage> mails) {
  mails_ = std::move(mails);
  list_->reload();
  controller().removeLoading();
  // A list that arrives while a new mail is being written must not overwrite the recipient already
  // typed.
  if (tab_ != Tab::Compose) showMail(selectedMail());
}

void TinNhanLayer::onRowTouched(int index) {
  auto& mail = mails_[index];
  // The flag is set here at once, so the server is told only on the first tap on an unread mail.
  if (!std::exchange(mail.isRead, true)) SendData::onReadMessage(mail.id);
  if (std::exchange(selected_, index) != index) showMail(&mail);
  // Filled again even if the selection is the same, since the preview may have lost its unread
  // colour.
  list_->refill();
}

void TinNhanLayer::onDeleteClicked() {
  if (!selectedMail()) return controller().addDialog("Chưa có mail nào được chọn!");
  // The id is sent before the erase, which invalidates the pointer that selectedMail returns.
  SendData::onDelMessage(selectedMail()->id);
  mails_.erase(mails_.begin() + selected_);
  // The mail that moves up takes the selection. Deleting index 2 of three mails leaves two, and
  // min(2, 1) selects the new last one; deleting the only mail gives NoneLeft.
  selected_ = mails_.empty() ? NoneLeft : std::min(selected_, static_cast<int>(mails_.size()) - 1);
  showMail(selectedMail());
  list_->reloadInPlace();
}

void TinNhanLayer::onTransMoney() { TransMoneyDialog::open(*this, selectedMail() ? selectedMail()->sender : ""); }

bool TinNhanLayer::hasRecipient() const { return !recipient_->getText().empty() || selected_ != NoneLeft; }

void TinNhanLayer::send(const std::string& text) {
  // The mail goes to the name in the recipient field, which showMail fills with the sender of the
  // selected mail.
  SendData::onSendMessageToUser(controller().player.getNick(), recipient_->getText(), text);
}

void TinNhanLayer::onBack() {
  controller().mailScreen = nullptr;
  MessageScreen::onBack();
}

// Checks both ends, because selected_ can be NoneLeft or can come from a longer list: index 7 is
// outside a new list of five. The pointer is good only until mails_ changes.
const Entity::InboxMessage* TinNhanLayer::selectedMail() const {
  return selected_ >= 0 && selected_ < std::ssize(mails_) ? &mails_[selected_] : nullptr;
}

void TinNhanLayer::showMail(const Entity::InboxMessage* mail) {
  content_->setText(mail ? mail->content : "");
  recipient_->setText(mail ? mail->sender : "");
}

/*
 * Keeps the friends with their chat lines in `friends_` and the chosen one as the index
 * `selected_`, on which the header, the chat panel and the actions on a friend depend. `open` asks
 * the server for the list, and `addFriendList` fills it in. Whatever changes the list or the
 * selection must leave `selected_` in range, or at 0 for an empty list, and then call
 * `updateSelect`.
 */
#include "social/friends/BanBelayer.h"

#include <algorithm>

#include "Base/ListElements.h"
#include "Base/Ui.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "social/SocialElements.h"
#include "social/dialogs/AddFriend.h"
#include "social/dialogs/TransMoneyDialog.h"
#include "social/friends/BanBeChatLayer.h"
#include "social/mail/TinNhanLayer.h"
#include "social/profile/UserInfo.h"

namespace {

constexpr const char* Title = "BẠN BÈ";

// Names of up to 12 bytes stay whole; longer ones are cut to 12 and get three dots.
std::string shortName(const Entity::MainInfo& info) {
  constexpr std::size_t LongestName = 12;
  return shortened(info.shownName(), LongestName, LongestName);
}

/// One friend of the list.
class FriendRow : public MarkableRow {
 public:
  FriendRow() : MarkableRow(sprite(picture::FriendRowGlow).anchored(anchor::Bottom).at({134, 0})) {
    add(sprite(picture::FriendRowDivider)).at({134, 0}).scaled(1.2F, 1);
    add(sprite(picture::SmallChip)).anchored(anchor::Left).at({100, 18}).scaled(0.68F).unstretched();
  }

  // Sets every part that depends on the friend, so a row filled again keeps nothing of the one it
  // showed before.
  void show(const Entity::MainInfo& info) {
    avatar_->load(info);
    presence_->setTexture(Util::getTexture(presenceDot(info.statusFlag)));
    name_->setText(shortName(info));
    money_->setText(Util::convertMoneyToString(info.money));
  }

 private:
  Handle<Avatar> avatar_ = add(make<Avatar>(28)).at({64, 35});
  Handle<Sprite> presence_ = add(make<Sprite>()).at({105, 46}).unstretched();
  Handle<Label> name_ = add(label("", 20)).anchored(anchor::Left).at({115, 48});
  Handle<Label> money_ = add(label("", 16, color::Yellow)).anchored(anchor::Left).at({120, 18});
};

}  // namespace

void BanBelayer::open(BaseLayer& opener) {
  const auto screen = make<BanBelayer>();
  opener.openChildScreen(screen, z::SocialScreen);
  // Registered before the list is requested, so the controller already knows the screen when the
  // answer comes. The loading sign added below is taken away by `addFriendList`.
  controller().friendScreen = screen;
  SendData::onGetFriendList(controller().player.getNick());
  controller().addLoading();
}

BanBelayer::BanBelayer() : MessageScreen(Title, 22, {.left = 14, .panelWidth = 520, .fieldWidth = 432, .sendX = 498}) {
  buttons_->addCircle({570, 445}, picture::TransferButton, picture::TransferButtonPressed,
                      withClick(this, &BanBelayer::onChuyenTienClick));
  buttons_->addCircle({635, 445}, picture::DeleteButton, picture::DeleteButtonPressed,
                      withClick(this, &BanBelayer::onDeleteClicked));
  buttons_->addCircle({700, 445}, picture::AddFriendButton, picture::AddFriendButtonPressed,
                      withClick(this, &BanBelayer::onThemBanClicked));
  buttons_->addCircle({765, 445}, picture::MailButton, picture::MailButtonPressed,
                      withClick(this, &BanBelayer::onChatClicked));
  mailBadge_ = add(sprite(picture::UnreadDot)).at({772, 453}).scaled(1.3F).unstretched();
  mailBadge_->setVisible(controller().hasUnreadMail);

  name_ = add(label(Title, 18)).at({264, 459});
  avatar_ = add(make<Avatar>(38)).at({264, 405});
  add(avatarCradle(0.557F)).at({263, 406});
  chat_ = addControl(make<BanBeChatLayer>()).at({24, 78});

  const auto fill = [this](FriendRow& row, int i) {
    row.show(friends_[i].player.getInfo());
    // Marked on each fill, so the glow follows the index and not the row object.
    row.setMarked(i == selected_);
  };
  const auto count = [this] { return friends_.size(); };
  list_ = addList({532, 62, 268, 325}, TableSource::of<FriendRow>({268, 70}, count, fill));
}

// Replaces the whole list, and each friend starts with no chat lines. The selection is kept by
// position, not by nick: index 2 stays 2 in a list of four, while index 5 falls back to 0.
void BanBelayer::addFriendList(std::vector<Entity::Player> players) {
  friends_.clear();
  for (auto& player : players) friends_.push_back({std::move(player), {}});
  if (selected_ >= std::ssize(friends_)) selected_ = 0;
  list_->reload();
  updateSelect();
  controller().removeLoading();
}

void BanBelayer::onDetailUser(Entity::Player player) { UserInfo::openRequested(std::move(player), *this, 0); }

// Lines from a nick that is not in the list are dropped. Those from a friend who is not selected
// are stored and appear once that friend is chosen.
void BanBelayer::onChatMessageReceived(std::string text, const std::string& nick) {
  const auto sender = findFriend(nick);
  if (sender == friends_.end()) return;
  sender->chatLines.push_back(std::move(text));
  if (sender - friends_.begin() == selected_) chat_->update(sender->chatLines);
}

// Needs a selected friend, which `onSendClicked` makes sure of through `hasRecipient`. The line is
// shown at once, without waiting for the server.
void BanBelayer::send(const std::string& text) {
  auto& lines = friends_[selected_].chatLines;
  lines.push_back(text);
  chat_->update(lines);
  SendData::onSendMessageToUser(controller().player.getNick(), selectedNick(), text);
}

// The first touch selects a friend; touching the selected one again asks for the profile.
void BanBelayer::onRowTouched(int index) {
  if (index == selected_) return UserInfo::request(selectedNick());
  selected_ = index;
  MarkableRow::markOnly(*list_, selected_);
  updateSelect();
}

// The pending profile request and the controller's handle are dropped before the base class closes
// the screen, so that neither leads back to it.
void BanBelayer::onBack() {
  UserInfo::forgetRequest();
  controller().friendScreen = nullptr;
  MessageScreen::onBack();
}

// With no friends the nick is empty, and the dialog opens with a blank receiver to fill in.
void BanBelayer::onChuyenTienClick() { TransMoneyDialog::open(*this, selectedNick()); }

void BanBelayer::onDeleteClicked() {
  if (friends_.empty()) return;
  // The nick is taken now, because a new list may come while the question is open.
  const auto onYes = handler(this, &BanBelayer::onOKDelete, selectedNick());
  showDialog(make<YesNoDialog>("Bạn có muốn xóa không?", "Có", "Không", onYes));
  controller().addTrans();
  disableControl();
}

// The friend is looked up again by nick, and if a newer list no longer has it, nothing is sent.
void BanBelayer::onOKDelete(const std::string& nick) {
  const auto leaving = findFriend(nick);
  if (leaving == friends_.end()) return;
  SendData::onDelFriend(nick);
  friends_.erase(leaving);
  // Removing the last of four leaves three, so index 3 becomes 2. When the only friend goes,
  // min(0, -1) gives -1 and the outer max lifts it to 0. The cast keeps the subtraction signed.
  selected_ = std::max(0, std::min(selected_, static_cast<int>(friends_.size()) - 1));
  list_->reloadInPlace();
  updateSelect();
}

void BanBelayer::onThemBanClicked() { openPopup(make<AddFriend>(&SendData::onSendAddFriend)); }

// The badge goes out as soon as the mail box is opened, without waiting for the inbox to arrive.
void BanBelayer::onChatClicked() {
  TinNhanLayer::open(*this, hasRecipient(), selectedNick());
  TinNhanLayer::requestInbox();
  mailBadge_->setVisible(false);
}

// Gives `friends_.end()` for an unknown nick, which callers must check before use. The iterator
// holds only until the list next changes.
std::vector<BanBeItem>::iterator BanBelayer::findFriend(const std::string& nick) {
  return std::ranges::find_if(friends_, [&](const BanBeItem& item) { return item.player.getNick() == nick; });
}

std::string BanBelayer::selectedNick() const { return friends_.empty() ? "" : friends_[selected_].player.getNick(); }

// Brings name, avatar and chat in line with `selected_`. An empty list puts the screen's title
// back and clears the other two, and returning there keeps `friends_[selected_]` from being read.
void BanBelayer::updateSelect() {
  if (friends_.empty()) {
    name_->setText(Title);
    avatar_->clear();
    chat_->update({});
    return;
  }
  const auto& [player, chatLines] = friends_[selected_];
  name_->setText(shortName(player.getInfo()));
  avatar_->load(player.getInfo());
  chat_->update(chatLines);
}

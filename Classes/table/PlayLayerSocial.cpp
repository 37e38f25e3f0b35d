// What players do with each other besides playing: chat, buzz, emoticons and invitations.

#include <algorithm>

#include "Base/Keyboard.h"
#include "Base/NumberUtil.h"
#include "controller/GameController.h"
#include "network/wire/MyIO.h"
#include "network/wire/SendData.h"
#include "table/Emoticons.h"
#include "table/PlayLayer.h"

namespace {

constexpr float AvatarReach = 45;
constexpr std::int64_t EmoticonPauseMs = 10'000;
constexpr std::int64_t InvitationPauseMs = 8'000;
constexpr float PauseToastSeconds = 1.5F;

constexpr float FlightSeconds = 0.5F;
constexpr float LandingSoundSeconds = 0.6F;
constexpr float EmoticonFrameSeconds = 0.23F;
constexpr float EmoticonFadeSeconds = 0.8F;

/// Whether the pause is over. Until then the player is told how long it lasts, in a text that ends with `ending`.
bool hasWaited(std::int64_t since, std::int64_t pauseMs, const std::string& ending) {
  // If 3,700 ms of a 10,000 ms pause have gone, 6,300 are left and the toast says 6. The division
  // rounds down, so the last fraction of a second is raised to 1 rather than announced as 0.
  const std::int64_t leftMs = since + pauseMs - Util::systemCurrentMilisecond();
  if (leftMs <= 0) return true;
  const auto seconds = std::max<std::int64_t>(leftMs / Util::MillisecondsPerSecond, 1);
  controller().showToast("Còn " + std::to_string(seconds) + ending, PauseToastSeconds);
  return false;
}

}  // namespace

// Chat

void PlayLayer::addChatField() {
  // Placed at the keyboard's height, so that the line sits just above it. The field is made once
  // and hidden between uses.
  chatField_ = addField({150, input::Keyboard::getRealContentSize().height}, {.size = {500, 45},
                                                                              .background = picture::ChatField,
                                                                              .fontSize = 22,
                                                                              .maxLength = 50,
                                                                              .centred = true,
                                                                              .returnType = ReturnType::Send,
                                                                              .watcher = this});
  chatField_.z(z::ChatField).hidden();
}

void PlayLayer::onClickChat() { chatField_.shown(true)->showKeyboard(); }

void PlayLayer::onReturn(EditText* field, ReturnType code) {
  const UserChart* own = ownSeat();
  // An empty line, another return code or a lost seat sends nothing and leaves the text as it is.
  if (code != ReturnType::Send || !own || field->getText().empty()) return;
  own->chat(field->getText());
  SendData::onSendMsgChat(field->getText());
  field->setText("");
}

// The field is hidden but not emptied, so an unsent line is there again when onClickChat shows it.
void PlayLayer::editTextEditingDidEnd(EditText* field) { field->setVisible(false); }

void PlayLayer::disableControl() {
  BaseLayer::disableControl();
  // What takes the controls lies over the table, where the keyboard would hide its buttons. The line stays typed.
  chatField_->hideKeyboard();
}

void PlayLayer::onChat(std::string_view nick, std::string text) {
  // A line from a nick without a seat is dropped. The others wait in the queue until
  // showChatLines, which looks the seat up again because it may have been emptied by then.
  if (const UserChart* seat = seatOf(nick)) chatQueue_.push_back({seat->viewSeat, std::move(text)});
  defer(PendingAction::ShowChat);
}

void PlayLayer::showChatLines() {
  // The queue is emptied as it is taken, so no line is shown twice.
  for (const auto& line : std::exchange(chatQueue_, {})) {
    if (const UserChart* seat = seatAt(line.viewSeat)) seat->chat(line.text);
  }
}

void PlayLayer::onBuzzClicked() {
  if (!ownSeat() || childByTag(tag::OkDialog)) return;
  playClick();
  SendData::onSendBuzz();
}

// Avatars

bool PlayLayer::onClickMyNick(Point point) {
  const Point offset = point - seat::Anchors[seat::Own];
  // The tap must lie within a square around the own avatar: 44 to the side counts, 45 doesn't. The
  // result tells the caller whether the tap was used here.
  if (!ownSeat() || std::abs(offset.x) >= AvatarReach || std::abs(offset.y) >= AvatarReach) return false;
  onClickAvatar(seat::Own);
  return true;
}

void PlayLayer::onClickAvatar(int viewSeat) {
  const UserChart* seat = seatAt(viewSeat);
  if (!seat || !ownSeat()) return;
  // The menu and the emoticon list act on this seat later, so it has to be set before either
  // opens. A tap on oneself skips the menu and goes straight to the emoticons.
  selectedSeat_ = viewSeat;
  seat->isOwn() ? onClickEm() : showSeatMenu(*seat);
}

void PlayLayer::onInviClicked() {
  if (!ownSeat() || !hasWaited(controller().lastInviteTime, InvitationPauseMs, " giây nữa mới được mời.")) return;
  // The old lists are cleared before the request, so the dialog doesn't open with entries from
  // last time. onListInvite brings about its refresh.
  controller().inviteRoomList.clear();
  controller().inviteFriendList.clear();
  SendData::onGetListInviteWaitRoom(tableId);
  openInviteDialog();
}

// Emoticons

void PlayLayer::onClickEm() {
  // The pause is checked on opening, but its clock restarts in onClickEmItem, so opening the list
  // without choosing costs nothing.
  if (hasWaited(lastEmotionTime_, EmoticonPauseMs, " giây nữa mới được sử dụng lại.")) openEmotionList();
}

void PlayLayer::onClickEmItem(int id) {
  const UserChart* receiver = seatAt(selectedSeat_);
  // Either player may have left while the list was open.
  if (!ownSeat() || !receiver) return;
  showEmotion(ownSeat()->nick, receiver->nick, id);
  SendData::onSendEmotion(receiver->nick, id);
  lastEmotionTime_ = Util::systemCurrentMilisecond();
}

void PlayLayer::onShowEmotion(Message& message) {
  // The message carries the id, the receiver and then the sender, while showEmotion takes the
  // sender first.
  const int id = MyIO::readInt(&message);
  const auto receiver = MyIO::readString(&message);
  const auto sender = MyIO::readString(&message);
  showEmotion(sender, receiver, id);
}

void PlayLayer::showEmotion(std::string_view from, std::string_view to, int id) {
  const UserChart* sender = seatOf(from);
  const UserChart* receiver = seatOf(to);
  // One emoticon at a time plays for a receiver; another that arrives meanwhile is dropped, not
  // queued.
  if (!emoticon::isValid(id) || !sender || !receiver || emotionSprites_.at(receiver->viewSeat)) return;

  const auto shown = add(emoticon::still(id), z::Emoticon).at(sender->position());
  // Filed under the receiver even while it still flies from the sender, so emptying the receiver's
  // seat stops it.
  emotionSprites_.at(receiver->viewSeat) = shown;
  // The last step calls stopEmotion, which frees the slot for the next emoticon.
  const Action play = action::sequence({action::animate(emoticon::frames(id), EmoticonFrameSeconds),
                                        action::fadeOut(EmoticonFadeSeconds),
                                        action::call(handler(this, &PlayLayer::stopEmotion, receiver->viewSeat))});
  const auto playSoundEmo = [id] { playSoundBg(emoticon::soundOf(id)); };
  if (sender == receiver) {
    shown->run(play);
    playSoundEmo();
  } else {
    shown->run(action::sequence({action::moveTo(FlightSeconds, receiver->position()), play}));
    // The sound runs beside the flight as an action of its own. It comes at 0.6 seconds, just
    // after the landing at 0.5, without holding up the animation.
    shown->run(action::sequence({action::delay(LandingSoundSeconds), action::call(playSoundEmo)}));
  }
}

// Also called for seats where nothing plays, in which case the slot is already null.
void PlayLayer::stopEmotion(int viewSeat) { remove(std::exchange(emotionSprites_.at(viewSeat), nullptr)); }

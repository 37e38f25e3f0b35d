/*
 * Keeps track of who sits where and passes news about the players on to their seats. The seats_
 * array owns a UserChart for each occupied place and holds null for a free one, so the lookups by
 * number or nick may return null and their pointers last only until the seat is emptied. Players
 * come in through addUser, and emptySeat clears what hangs on a seat before it destroys the chart.
 * Changes of master and readiness update the charts in place, with some of the redrawing deferred.
 */
#include <algorithm>

#include "network/wire/MyIO.h"
#include "table/PlayLayer.h"

namespace {

struct Readiness {
  std::string nick;
  bool ready;
};

// Braces evaluate their values from left to right, so the nick is read before the byte, as the
// message needs.
Readiness readReadiness(Message& message) { return {MyIO::readString(&message), MyIO::readByte(&message) != 0}; }

}  // namespace

UserChart* PlayLayer::seatAt(int viewSeat) const {
  // A number that is no seat, such as seat::None, gives null instead of the exception at() would
  // throw.
  return seat::isValid(viewSeat) ? seats_.at(viewSeat).get() : nullptr;
}

UserChart* PlayLayer::seatOf(std::string_view nick) const {
  const auto found = std::ranges::find_if(seats_, [nick](const auto& seat) { return seat && seat->nick == nick; });
  return found == seats_.end() ? nullptr : found->get();
}

std::vector<UserChart*> PlayLayer::seated() const {
  std::vector<UserChart*> occupied;
  for (const auto& seat : seats_) {
    if (seat) occupied.push_back(seat.get());
  }
  return occupied;
}

std::int64_t PlayLayer::smallestBalance() const {
  const auto players = seated();
  // The minimum of an empty range is undefined, hence the test for an empty table.
  return players.empty() ? 0 : std::ranges::min(players, {}, &UserChart::money)->money;
}

std::optional<Point> PlayLayer::getposUser(std::string_view nick) const {
  const UserChart* seat = seatOf(nick);
  if (!seat || seat->isOwn()) return std::nullopt;
  return seat->position() - Point{0, 65};
}

void PlayLayer::addInviteButtons() {
  // The own seat gets no invite button. Its entry stays null, which is why addUser and
  // removePlayer test the button first.
  for (const int viewSeat : {seat::Right, seat::Top, seat::Left}) {
    inviteButtons_.at(viewSeat) =
        buttons->addCircle(seat::Anchors.at(viewSeat), picture::InviteSeatButton, picture::InviteSeatButtonPressed,
                           withClick(this, &PlayLayer::onInviClicked));
  }
}

void PlayLayer::addUser(const SeatRecord& record) {
  // The nick is cleared from its old seat, then the new seat from its old occupant. A player thus
  // never holds two seats, and the clean-up runs for whoever was there.
  removePlayer(record.nick);
  emptySeat(record.viewSeat);
  seats_.at(record.viewSeat) = std::make_unique<UserChart>(record, *this);
  if (const auto& invite = inviteButtons_.at(record.viewSeat)) invite->setVisible(false);
  if (const UserChart* own = ownSeat()) setPosittionBt(own->master);
}

void PlayLayer::removePlayer(std::string_view nick) {
  const UserChart* seat = seatOf(nick);
  if (!seat) return;
  // This has to come before emptySeat, which destroys the chart that seat points to.
  if (const auto& invite = inviteButtons_.at(seat->viewSeat)) invite->setVisible(true);
  emptySeat(seat->viewSeat);
}

void PlayLayer::removeAllArray() {
  for (int viewSeat = 0; viewSeat < seat::Count; ++viewSeat) emptySeat(viewSeat);
}

void PlayLayer::emptySeat(int viewSeat) {
  auto& seat = seats_.at(viewSeat);
  if (!seat) return;
  // The chart is still whole for this call and is destroyed last. Figure, emoticon and menu go in
  // between, so the next occupant doesn't inherit them.
  onSeatLeaving(*seat);
  stopEmotion(viewSeat);
  removeMoneyFigure(viewSeat);
  if (viewSeat == selectedSeat_) closeSeatMenu();
  seat.reset();
}

void PlayLayer::onChangeMaster(const std::string& nick) {
  masterNick = nick;
  // Every flag is set anew, so the old master loses his. If the nick has no seat, nobody is master
  // and the buttons keep their layout.
  for (UserChart* seat : seated()) seat->master = seat->nick == nick;
  if (const UserChart* master = seatOf(nick)) setPosittionBt(master->isOwn());
  updateSoloMark();
  defer(PendingAction::MarkMaster);
}

void PlayLayer::markMaster() const {
  for (UserChart* seat : seated()) {
    seat->setRoomKey(seat->master);
    // A master isn't shown as ready, so a mark from before he took over is removed.
    if (seat->master) seat->setReady(false);
    seat->update();
  }
}

void PlayLayer::onReady(Message& message) {
  MyIO::readShort(&message);  // the table id
  for (const auto& [nick, ready] : readList(message, MyIO::readByte(&message), readReadiness)) {
    UserChart* seat = seatOf(nick);
    if (!seat) continue;
    if (seat->ready != ready) seat->setReady(ready);
    // Runs even when the readiness is unchanged, so an entry for the own seat clears startPending
    // either way.
    processReadyClient(seat->viewSeat);
  }
}

void PlayLayer::processReadyClient(int viewSeat) {
  if (viewSeat == seat::Own) startPending = false;
}

void PlayLayer::onResetAllReady() { defer(PendingAction::ClearReady); }

void PlayLayer::onExtraGamePlay(SeatEvent event, std::string_view nick) const {
  UserChart* seat = seatOf(nick);
  if (!seat) return;
  if (event == SeatEvent::BaoSam || event == SeatEvent::HuyBao) {
    seat->showSam(event);
  } else {
    seat->showExtra(event);
  }
}

void PlayLayer::showOwnMoney(std::int64_t money) const {
  if (UserChart* own = ownSeat()) {
    own->money = money;
    own->setMoney();
  }
}

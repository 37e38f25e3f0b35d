/*
 * Runs one table from the player's arrival until he leaves or is evicted. Seats hold pointers to
 * accounts, and round_ holds the game in progress. During a round advance hands the time to it;
 * between rounds it watches how long the player stays unready and, after each pause, lets
 * keepHouse take one step: replace poor players, ready the computers or deal. The client's
 * requests go to the on... handlers, most of which check who is master and whether a round is
 * running before they change the seats, the bet or the stakes.
 */
#include "standin/tables/Table.h"

#include <algorithm>

namespace standin {
namespace {

constexpr Duration ShortPause{1'200};
constexpr Duration PauseAfterResult{3'500};
constexpr int SoloSeats = 2;
constexpr int BetAccepted = 0;
constexpr int BetRefused = -1;

/// The head of a seat record, which the join reply and an arrival share.
Writer& writeSeat(Writer& fields, const Account& account, int number) {
  return fields.text(account.nick)
      .i8(number)
      .i64(account.money)
      .i16(account.avatarId)
      .i8(AvatarGroup)
      .i32(account.level);
}

}  // namespace

Table::Table(Session& session, Game game, const Room& room, const TableListing& listing,
             const std::vector<Account*>& hosts)
    : session_(session),
      game_(game),
      id_(listing.id),
      minimumBet_(room.minimumBet),
      bet_(listing.bet),
      isLocked_(!listing.password.empty()),
      ownSeat_(static_cast<int>(hosts.size())),
      pause_(ShortPause) {
  // Hosts fill the seats from 0 and the player takes the next one: with three hosts he gets seat
  // 3. There can be no more than three, or no seat would be left for him.
  for (int number = 0; number < ownSeat_; ++number) seats_.at(number).account = hosts[number];
  seats_.at(ownSeat_).account = &session.account();

  // Without the player, a running game needs at least two hosts.
  const bool isWatching = listing.isPlaying && hosts.size() > 1;
  sendJoinReply(room, isWatching);
  if (isWatching) deal(true);
}

void Table::sendJoinReply(const Room& room, bool isWatching) {
  Writer reply;
  reply.flag(true).i32(minimumBet_).i32(bet_).text(room.name() + " - Bàn " + std::to_string(id_));
  reply.text(nick(masterSeat_)).i8(std::ssize(takenSeats()));
  for (const int number : takenSeats()) {
    const Account& account = *seat(number).account;
    // The watcher mark is set on the player's own record alone, as the hosts are the ones playing.
    writeSeat(reply, account, number).flag(isWatching && number == ownSeat_).text(account.displayName).i32(NotSocial);
  }
  session_.send(Command::JoinTable, reply.flag(isSolo_));
}

std::vector<int> Table::takenSeats() const {
  std::vector<int> numbers;
  for (int number = 0; number < SeatsPerTable; ++number) {
    if (seat(number).account) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> Table::computerSeats() const {
  std::vector<int> numbers = takenSeats();
  std::erase(numbers, ownSeat_);
  return numbers;
}

int Table::seatOf(const std::string& wanted) const {
  for (const int number : takenSeats()) {
    if (nick(number) == wanted) return number;
  }
  return NoSeat;
}

// The poorest at the table, the player included. It bounds stakes and bets, so that nobody has to
// cover more than he owns.
Chips Table::smallestBalance() const {
  Chips smallest = session_.account().money;
  for (const int number : computerSeats()) smallest = std::min(smallest, seat(number).account->money);
  return smallest;
}

bool Table::welcomes(const Account& account) const {
  // A solo table counts as full with two seats taken. The account must also be new to the table
  // and able to afford the bet.
  return !isPlaying() && std::ssize(takenSeats()) < (isSolo_ ? SoloSeats : SeatsPerTable) &&
         seatOf(account.nick) == NoSeat && canAfford(account, bet_);
}

void Table::admit(Account& account) {
  // The result is used without a check, so callers make sure through welcomes that a seat is free.
  const auto free = std::ranges::find(seats_, nullptr, &Seat::account);
  *free = {&account};
  pause_ = ShortPause;

  Writer arrival;
  writeSeat(arrival.i16(id_), account, static_cast<int>(free - seats_.begin()));
  session_.send(Command::PlayerJoined, arrival.text(account.displayName).i32(NotSocial));
}

void Table::dismiss(int number) {
  // A copy taken before the seat is emptied, because nick reads the account through the seat.
  const std::string leaver = nick(number);
  seats_.at(number) = {};
  if (number == masterSeat_ && !takenSeats().empty()) {
    // The lowest taken seat becomes master: when 0 leaves 1 and 3 behind, it is 1. Its ready mark
    // goes, since a master does not use one.
    masterSeat_ = takenSeats().front();
    seats_.at(masterSeat_).isReady = false;
    for (Seat& each : seats_) each.stake = 0;  // the client wipes its plates at a change of master
  }
  // When the last one leaves there is no master to name, so the leaver stands in.
  const std::string master = seat(masterSeat_).account ? nick(masterSeat_) : leaver;
  session_.send(Command::ExitTable, Writer().i16(id_).text(master).text(leaver));
}

void Table::evict(KickCode code) {
  // Closes first, so that a running round is forfeited before the client hears of the kick and
  // gets the table list.
  close();
  session_.send(Command::Kick, Writer().i8(static_cast<int>(code)));
  session_.feature<Rooms>().sendTables();
}

void Table::close() {
  // abandon settles the chips and must run while the round still exists. The table itself is only
  // marked as closed here.
  if (isPlaying()) round_->abandon();
  round_.reset();
  isClosed_ = true;
}

void Table::advance(Duration elapsed) {
  // Nobody's time runs while the client still has messages to show.
  if (!session_.isIdle()) return;
  if (isPlaying()) return round_->advance(elapsed);

  const Duration before = unreadyFor_;
  // The count runs only while someone else is master and the player is not ready. Getting ready or
  // becoming master sets it back to zero.
  unreadyFor_ = isOwnTable() || seat(ownSeat_).isReady ? Duration{} : unreadyFor_ + elapsed;
  if (unreadyFor_ >= KickAfter) return evict(KickCode::ByMaster);
  // Comparing the time before and after this step sends the buzz once, in the step that crosses
  // BuzzAfter, and not again on later calls.
  if (before < BuzzAfter && unreadyFor_ >= BuzzAfter) session_.send(Command::Buzz, Writer().text(nick(masterSeat_)));

  pause_ -= elapsed;
  if (pause_ > Duration{}) return;
  // Set before keepHouse, because a deal made there replaces it with the longer pause.
  pause_ = ShortPause;
  keepHouse();
}

/// Does the next thing that stands between two rounds.
void Table::keepHouse() {
  if (!canAfford(session_.account(), bet_)) return evict(KickCode::NoChips);
  // Either call returns true when it has taken this step, and the rest then waits for the next
  // pause. The deal thus comes only after all seats have been looked after. At his own table the
  // player starts the round himself through onStart.
  if (replacePoorPlayers() || readyComputers()) return;
  if (!isOwnTable() && seat(ownSeat_).isReady) deal(false);
}

bool Table::replacePoorPlayers() {
  for (const int number : computerSeats()) {
    // One poor player leaves per call, so that the departures reach the client one pause apart.
    if (canAfford(*seat(number).account, bet_)) continue;
    dismiss(number);
    return true;
  }
  // New guests come only to an open table where no computer player is left. The player has to
  // invite the others.
  if (isLocked_ || !computerSeats().empty()) return false;

  std::vector<Account*> guests = session_.portal().residents();
  std::erase_if(guests, [this](const Account* guest) { return !welcomes(*guest); });
  if (!guests.empty()) admit(*session_.random().pick(guests));
  // True even if no guest could be found, which keeps keepHouse from going on with the player
  // alone.
  return true;
}

bool Table::readyComputers() {
  std::vector<int> numbers = computerSeats();
  // The master is passed over because he starts the round and carries no mark.
  std::erase_if(numbers, [this](int number) { return number == masterSeat_ || seat(number).isReady; });
  if (numbers.empty()) return false;

  for (const int number : numbers) {
    if (hasStakes()) setStake(number, bet_ * session_.random().between(1, 3));
    seats_.at(number).isReady = true;
  }
  announceReady(numbers);
  return true;
}

void Table::announceReady(const std::vector<int>& numbers) {
  Writer marks;
  marks.i16(id_).i8(std::ssize(numbers));
  for (const int number : numbers) marks.text(nick(number)).flag(seat(number).isReady);
  session_.send(Command::Ready, marks);
}

void Table::setStake(int number, Chips stake) {
  // exchange stores the new stake and returns the old one, so an unchanged stake sends no message.
  if (std::exchange(seats_.at(number).stake, stake) == stake) return;
  session_.send(Command::Stake, Writer().text(nick(number)).i64(stake));
}

void Table::deal(bool isWatching) {
  // The client takes whoever has no ready mark for a watcher.
  readyComputers();

  // The last winner leads, and in the first round the master does. If that seat has emptied since,
  // Round begins with the next one that is dealt in.
  Deal deal{.game = game_, .bet = bet_, .ownSeat = ownSeat_, .firstSeat = round_ ? round_->winner() : masterSeat_};
  for (const int number : isWatching ? computerSeats() : takenSeats()) {
    if (hasStakes() && number != masterSeat_) {
      // Raises a stake to the bet, then cuts it to the smallest balance. With a bet of 500 and a
      // smallest balance of 8,000, a stake of 0 becomes 500 and one of 9,000 becomes 8,000.
      setStake(number, std::min(std::max(seat(number).stake, bet_), smallestBalance()));
    }
    deal.players.at(number) = {.account = seat(number).account, .stake = seat(number).stake};
    // Marks count for one round, so everybody has to get ready again before the next.
    seats_.at(number).isReady = false;
  }
  // The master has no plate: he covers the highest stake.
  deal.players.at(masterSeat_).stake = std::ranges::max(seats_, {}, &Seat::stake).stake;

  round_ = Round::begin(session_, deal);
  // This pause does not run during the round, as advance returns earlier then. It starts to count
  // down after the result.
  pause_ = PauseAfterResult;
}

void Table::onLeave() {
  // Read before close, which drops the round. The balance is sent only if leaving could have cost
  // chips.
  const bool forfeits = isPlaying();
  close();
  dismiss(ownSeat_);
  session_.feature<Rooms>().sendTables();
  if (forfeits) session_.sendBalance();
}

void Table::onReady(Reader& request) {
  // During a round a mark for the own seat would bring the ready buttons back.
  if (isPlaying()) return;
  // At his own table the player's mark stays off, whatever the client asks for.
  seats_.at(ownSeat_).isReady = request.flag() && !isOwnTable();
  announceReady({ownSeat_});
}

void Table::onStart(Reader& /*request*/) {
  if (isPlaying()) return;
  if (!canAfford(session_.account(), bet_)) return evict(KickCode::NoChips);
  const auto refuse = [this](std::string_view why) { session_.send(Command::Start, Writer().flag(false).text(why)); };
  // A player who cannot afford the bet was evicted above. The refusals from here on leave him
  // seated and give a reason.
  if (!isOwnTable()) return refuse("Chỉ chủ bàn mới được bắt đầu.");
  if (computerSeats().empty() || smallestBalance() < bet_ * BetsToSit) return refuse("Chưa đủ người chơi.");
  deal(false);
}

void Table::onKick(Reader& request) {
  // An unknown nick gives NoSeat and ends in the refusal below, as does the player's own.
  const int number = seatOf(request.text());
  if (isOwnTable() && !isPlaying() && number != NoSeat && number != ownSeat_) return dismiss(number);
  session_.send(Command::Kick, Writer().i8(static_cast<int>(KickCode::Refused)));
}

void Table::onSetBet(Reader& request) {
  const Chips bet = request.i32();
  if (isPlaying()) return session_.tell("Không thể đổi mức cược khi đang chơi.");
  // Rounds down, so an accepted bet times BetsToSit never exceeds the smallest balance, which is
  // the condition onStart tests.
  const Chips highest = smallestBalance() / BetsToSit;
  if (!isOwnTable() || bet < minimumBet_ || bet > highest) {
    const std::string why =
        isOwnTable() ? "Mức cược phải từ " + std::to_string(minimumBet_) + " đến " + std::to_string(highest) + " chip."
                     : "Chỉ chủ bàn mới được đổi mức cược.";
    return session_.send(Command::SetTableBet, Writer().i8(BetRefused).text(why));
  }
  bet_ = bet;
  // Earlier marks were given for the old bet. Clearing them makes readyComputers run again, with
  // stakes drawn from the new one.
  for (Seat& each : seats_) each.isReady = false;
  session_.send(Command::SetTableBet,
                Writer().i8(BetAccepted).i32(bet).text("Mức cược mới là " + std::to_string(bet) + " chip."));
}

void Table::onSetPassword(Reader& request) {
  // Skips a number that precedes the password; without this read the text would start at the wrong
  // place.
  request.i16();
  const std::string password = request.text();
  if (!isOwnTable()) return session_.tell("Chỉ chủ bàn mới được đặt mật khẩu.");
  // An empty password opens the table again. While it is locked, replacePoorPlayers brings in no
  // guests.
  isLocked_ = !password.empty();
  session_.tell(isLocked_ ? "Đã đặt mật khẩu cho bàn." : "Đã bỏ mật khẩu của bàn.");
}

void Table::onSolo(Reader& /*request*/) {
  const bool isAllowed = isOwnTable() && !isPlaying();
  // Turning solo on sends computer players away, highest seat first, until two seats are taken.
  // With the player on seat 0 and computers on 1, 2 and 3, seats 3 and 2 are emptied.
  if (isAllowed) isSolo_ = !isSolo_;
  while (isSolo_ && std::ssize(takenSeats()) > SoloSeats) dismiss(computerSeats().back());
  session_.send(Command::Solo, Writer().flag(isAllowed).flag(isSolo_));
  if (!isAllowed) session_.tell("Không thể đổi chế độ SOLO lúc này.");
}

void Table::onStake(Reader& request) {
  const Chips stake = request.i64();
  if (!hasStakes() || isPlaying() || isOwnTable()) return session_.tell("Không thể đặt cược lúc này.");
  // The same limits that deal applies, but here a stake outside them is turned down instead of
  // adjusted.
  if (stake < bet_ || stake > smallestBalance()) {
    return session_.tell("Tiền cược phải từ " + std::to_string(bet_) + " đến " + std::to_string(smallestBalance()) +
                         " chip.");
  }
  setStake(ownSeat_, stake);
}

void Table::onMove(Command command, Reader& request) {
  // A move that arrives between rounds is dropped without an answer.
  if (isPlaying()) round_->receive(command, request);
}

}  // namespace standin

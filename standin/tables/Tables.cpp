/*
 * Takes the player to a table and away from it, and routes his requests there. Joining and quick
 * play both go through obstacle() and sit(), which closes the old table before it builds the new
 * one. Requests for a table pass through on() or onAddressed(), so their handlers run only while a
 * table is open.
 */
#include "standin/tables/Tables.h"

namespace standin {

Tables::Tables(Session& session) : session_(session), rooms_(session.feature<Rooms>()) {
  session.on(Command::JoinTable, this, &Tables::onJoin);
  session.on(Command::PlayNow, this, &Tables::onPlayNow);
  session.on(Command::ExitTable, this, &Tables::onLeave);
  // A client that asks for these is back in the lobby, however it got there.
  for (const Command command : {Command::ChooseGame, Command::JoinRoom}) {
    session.on(command, [this](Reader&) { standUp(); });
  }

  onAddressed(Command::Ready, &Table::onReady);
  onAddressed(Command::Start, &Table::onStart);
  onAddressed(Command::Stake, &Table::onStake);
  on(Command::Kick, &Table::onKick);
  on(Command::SetTableBet, &Table::onSetBet);
  on(Command::SetTablePassword, &Table::onSetPassword);
  on(Command::Solo, &Table::onSolo);

  const auto move = [](Command command) {
    return [command](Table& table, Reader& request) { table.onMove(command, request); };
  };
  for (const Command command :
       {Command::Throw, Command::Draw, Command::Eat, Command::LayDown, Command::Pass, Command::DeclareSam,
        Command::ShowCard, Command::ShowAllCards, Command::Bet, Command::Follow, Command::Raise, Command::RaiseLieng}) {
    onAddressed(command, move(command));
  }
  // These two have no table id in front, so they go through on(); onAddressed() would take their
  // first data for an id.
  for (const Command command : {Command::CheckMelds, Command::LayDownChosen}) on(command, move(command));
}

void Tables::on(Command command, Handler handler) {
  session_.on(command, [this, handler = std::move(handler)](Reader& request) {
    if (table()) handler(*table(), request);
  });
}

void Tables::onAddressed(Command command, Handler handler) {
  on(command, [handler = std::move(handler)](Table& table, Reader& request) {
    // Reading the id also moves the request past it, so the handler starts at the field behind it.
    if (request.i16() == table.id()) handler(table, request);
  });
}

void Tables::advance(Duration elapsed) {
  if (table()) table()->advance(elapsed);
}

// Goes round the residents from a fixed start, skipping the player himself and whoever cannot
// afford the bet. Starts lie three apart: if game, room and table add up to 4, the search begins
// at 12, and for the next table at 15. So with up to three hosts each, the two share one only
// where the list wraps or somebody is skipped. The result can be shorter than listing.players.
std::vector<Account*> Tables::hostsOf(const Room& room, const TableListing& listing) {
  const std::vector<Account*>& residents = session_.portal().residents();
  const std::size_t first = (static_cast<int>(rooms_.game()) + room.id + listing.id) * (SeatsPerTable - 1);

  std::vector<Account*> hosts;
  for (std::size_t step = 0; step < residents.size() && std::ssize(hosts) < listing.players; ++step) {
    Account* resident = residents[(first + step) % residents.size()];
    if (resident != &session_.account() && canAfford(*resident, listing.bet)) hosts.push_back(resident);
  }
  return hosts;
}

// The null check has to come first, since the others read the listing. The reasons are literals,
// so the views stay valid.
std::string_view Tables::obstacle(const TableListing* listing, const std::string& password) {
  if (!listing) return "Bàn không tồn tại.";
  if (listing->players >= SeatsPerTable) return "Bàn đã đủ người.";
  if (!listing->password.empty() && listing->password != password) return "Mật khẩu không đúng.";
  if (!canAfford(session_.account(), listing->bet)) return "Bạn không đủ chip để vào bàn này.";
  return {};
}

void Tables::onJoin(Reader& request) {
  Room* room = rooms_.find(request.i16());
  const int tableId = request.i16();
  const TableListing* listing = room ? room->findTable(tableId) : nullptr;

  const std::string_view why = obstacle(listing, request.text());
  // An empty reason means that there is a listing, and a listing is only looked up in a room that
  // was found, so both pointers can be followed.
  if (why.empty()) return sit(*room, *listing);
  session_.send(Command::JoinTable, Writer().flag(false).text(why));
  session_.tell(why);  // the client does not show the refusal's own text
}

void Tables::onPlayNow(Reader& /*request*/) {
  for (const Room* room : {&rooms_.current(), &rooms_.all().front()}) {
    for (const TableListing& listing : room->tables) {
      // The empty password rules out tables that have one.
      if (!obstacle(&listing, {}).empty()) continue;
      session_.send(Command::PlayNow, Writer().flag(true).i32(room->id).i32(listing.id).i64(listing.bet));
      return sit(*room, listing);
    }
  }
  session_.send(Command::PlayNow, Writer().flag(false));
  session_.tell("Không có bàn nào phù hợp với số chip của bạn.");
}

void Tables::onLeave(Reader& /*request*/) {
  // The table id goes unread: a client that no longer wants the table that it was given sends -1.
  if (table()) return table()->onLeave();
  rooms_.sendTables();
}

void Tables::sit(const Room& room, const TableListing& listing) {
  standUp();
  rooms_.enter(room);
  table_.emplace(session_, rooms_.game(), room, listing, hostsOf(room, listing));
}

void Tables::standUp() {
  if (!table()) return;
  table()->close();
  session_.sendBalance();
}

}  // namespace standin

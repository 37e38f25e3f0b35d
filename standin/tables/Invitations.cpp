/*
 * Handles invitations in both directions. The constructor registers the table commands through
 * Tables and the lobby commands on the session; the latter start and stop the lingered_ clock.
 * advance runs that clock and, once it reaches InviteAfter, invites the player to the first table
 * of the current room. In the other direction the player asks who is free and then invites by
 * nick, and a guest who accepts is seated through the table's own admit.
 */
#include "standin/tables/Invitations.h"

#include <algorithm>

namespace standin {
namespace {

/// In place of the inviter: the invited player cannot come.
constexpr std::string_view Unavailable = "0";

}  // namespace

Invitations::Invitations(Session& session) : session_(session), tables_(session.feature<Tables>()) {
  tables_.onAddressed(Command::WaitingPlayers, std::bind_front(&Invitations::onListPlayers, this));
  tables_.on(Command::Invite, std::bind_front(&Invitations::onInvite, this));

  // Nothing in this class clears the flag, so it holds for as long as the object lives.
  session.on(Command::RefuseAllInvites, [this](Reader&) { refusesAll_ = true; });
  // Entering a room starts the clock from zero, also when it was already running. The three
  // commands below stop it.
  session.on(Command::JoinRoom, [this](Reader&) { lingered_ = Duration{}; });
  for (const Command command : {Command::ExitRoom, Command::JoinTable, Command::PlayNow}) {
    session.on(command, [this](Reader&) { lingered_.reset(); });
  }
}

void Invitations::advance(Duration elapsed) {
  if (!lingered_ || refusesAll_) return;
  *lingered_ += elapsed;
  if (*lingered_ < InviteAfter) return;
  // Cleared before the invitation, so one stay in a room brings at most one, even if invitePlayer
  // finds no host or too few chips and sends nothing.
  lingered_.reset();
  invitePlayer();
}

void Invitations::invitePlayer() {
  const Room& room = session_.feature<Rooms>().current();
  const TableListing& listing = room.tables.front();
  const std::vector<Account*> hosts = tables_.hostsOf(room, listing);
  // The check for an empty list also guards hosts.front() below.
  if (hosts.empty() || !canAfford(session_.account(), listing.bet)) return;

  Writer invitation;
  invitation.text(hosts.front()->nick).i16(room.id).i16(listing.id);
  invitation.text(std::to_string(room.id) + " - Bàn " + std::to_string(listing.id)).i64(listing.bet);
  session_.send(Command::Invite, invitation);
}

void Invitations::onListPlayers(const Table& table, Reader& /*request*/) {
  // A copy, because the next line removes those who are offline and the portal's list must keep
  // them.
  std::vector<Account*> waiting = session_.portal().residents();
  std::erase_if(waiting, [](const Account* account) { return !account->isOnline; });
  sendPlayers(Command::WaitingPlayers, table, waiting);

  std::vector<Account*> friends;
  for (const std::string& nick : session_.account().friends) {
    // A friend's nick without an account in the portal is skipped.
    if (Account* account = session_.portal().find(nick)) friends.push_back(account);
  }
  sendPlayers(Command::InvitableFriends, table, friends);
}

void Invitations::sendPlayers(Command command, const Table& table, std::vector<Account*> accounts) {
  // Those already at the table are dropped before the count is written, as the count has to match
  // the records that follow. The vector is taken by value, so the caller's list stays whole.
  std::erase_if(accounts, [&](const Account* account) { return table.seatOf(account->nick) != NoSeat; });
  Writer list;
  list.i16(std::ssize(accounts));
  for (const Account* account : accounts) {
    list.text(account->nick).i64(account->money).i32(account->level).i16(account->avatarId).i8(AvatarGroup);
    list.text(account->displayName).i32(NotSocial);
  }
  session_.send(command, list);
}

void Invitations::onInvite(Table& table, Reader& request) {
  const std::string nick = request.text();
  const std::vector<Account*>& residents = session_.portal().residents();
  const auto guest = std::ranges::find(residents, nick, &Account::nick);

  // The comparison with end must stay first, since the other two tests dereference guest.
  if (guest == residents.end() || !(*guest)->isOnline || !table.welcomes(**guest)) {
    session_.send(Command::Invite, Writer().text(Unavailable).text(nick));
  } else if (++invitationsSent_ % RefuseEvery == 0) {
    session_.send(Command::InviteRefused, Writer().i32(0).text(nick));
  } else {
    // admit needs a free seat, which welcomes has just confirmed.
    table.admit(**guest);
  }
}

}  // namespace standin

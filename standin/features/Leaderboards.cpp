/*
 * Ranks the portal's accounts by a score and sends the best of them. The three commands share
 * sendTop and differ in the score they pass and in the width of the value sent. Rankings are
 * rebuilt from the accounts on each request, so nothing here needs updating when chips or levels
 * change.
 */
#include "standin/features/Leaderboards.h"

namespace standin {
namespace {

constexpr std::size_t Places = 10;
constexpr int PointsPerWin = 10;

}  // namespace

Leaderboards::Leaderboards(Session& session) : session_(session) {
  session.on(Command::TopRich, [this](Reader&) { sendTop(Command::TopRich, &Account::money); });
  session.on(Command::TopLevel, [this](Reader&) { sendTop(Command::TopLevel, &Account::level); });
  session.on(Command::TopOfGame, [this](Reader& request) {
    // The game is read once, when the lambda is built. 12 wins and 3 draws score 12 * 10 + 3 =
    // 123; a player without a record scores 0.
    sendTop(Command::TopOfGame, [game = static_cast<Game>(request.i8())](const Account& player) {
      const auto record = player.records.find(game);
      return record == player.records.end() ? 0 : record->second.wins * PointsPerWin + record->second.draws;
    });
  });
}

void Leaderboards::sendTop(Command command, const std::function<std::int64_t(const Account&)>& score) {
  // Sorted from highest to lowest. A multimap keeps players with equal scores, in the order they
  // were added, and trimming from the end drops the lowest.
  std::multimap<std::int64_t, const Account*, std::greater<>> ranking;
  for (const auto& [nick, player] : session_.portal().accounts()) ranking.emplace(score(player), &player);
  while (ranking.size() > Places) ranking.erase(std::prev(ranking.end()));

  Writer reply;
  reply.i8(std::ssize(ranking));
  for (const auto& [value, player] : ranking) {
    reply.text(player->nick);
    if (command == Command::TopLevel) {
      reply.i32(value);
    } else {
      reply.i64(value);
    }
    reply.text(player->status).i16(player->avatarId).i8(AvatarGroup).flag(player->isOnline);
    reply.text(player->displayName).i32(NotSocial);
  }
  session_.send(command, reply);
}

}  // namespace standin

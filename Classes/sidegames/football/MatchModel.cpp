/*
 * Reads matches and their teams from a message, field by field in the order of the wire, so no
 * read may be moved or left out.
 */
#include "sidegames/football/MatchModel.h"

#include "Base/TextUtil.h"
#include "network/wire/MyIO.h"

namespace {
constexpr const char* Versus = " vs ";
constexpr int StatusOpen = 1;
}  // namespace

std::string Teams::matchText() const { return teamNames[0] + Versus + teamNames[1]; }

Teams readTeams(Message& message) {
  Teams teams;
  const auto names = Util::split(MyIO::readString(&message), Versus);
  // Without the separator both names stay empty, but the two logo addresses are still read, so the
  // fields after them keep their places.
  if (names.size() >= 2) teams.teamNames = {names[0], names[1]};
  for (auto& address : teams.logoUrls) address = MyIO::readString(&message);
  return teams;
}

MatchModel readMatch(Message& message) {
  MatchModel match;
  match.id = MyIO::readInt(&message);
  match.teams = readTeams(message);
  match.oddsHandicap = MyIO::readString(&message);
  match.odds1X2 = MyIO::readString(&message);
  match.oddsOverUnder = MyIO::readString(&message);
  match.isOpen = MyIO::readInt(&message) == StatusOpen;
  match.timeText = MyIO::readString(&message);
  return match;
}

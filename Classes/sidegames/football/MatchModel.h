#pragma once

#include <array>
#include <string>

class Message;

/// The two sides of a match, the home team first.
struct Teams {
  /// "Home vs Away".
  std::string matchText() const;

  std::array<std::string, 2> teamNames;
  std::array<std::string, 2> logoUrls;  ///< Empty for a team without a logo.
};

/// The ways to bet on a match, by their codes on the wire.
enum class FootballMarket { Handicap = 0, European = 1, TotalGoals = 2 };

/// A match that the server lists. The pieces of each market's text are separated by "|".
struct MatchModel {
  int id = -1;
  Teams teams;
  std::string oddsHandicap;   ///< The line as "a:b", then the odds of the lower and the upper side.
  std::string odds1X2;        ///< The odds of a home win, a draw and an away win.
  std::string oddsOverUnder;  ///< The line, then the odds of over and under.
  bool isOpen = false;
  std::string timeText;
};

Teams readTeams(Message& message);
MatchModel readMatch(Message& message);

#pragma once

#include <array>
#include <string>

#include "Base/Elements.h"
#include "sidegames/football/MatchModel.h"

/// A team's logo, centred on its position. The default crest shows until it has come, and if it never does.
class TeamCrest : public Node {
 public:
  struct Look {
    float defaultScale;
    float logoSide;
  };

  explicit TeamCrest(Look look) : look_(look) {}

  void show(const std::string& logoUrl);

 private:
  Look look_;
};

/// A match on one line: a crest and a name at each end and a text between them. It is placed by its left end.
class MatchBand : public Node {
 public:
  static constexpr float Width = 600;

  /// The room that a date and time need between the names.
  static float timeWidth();

  explicit MatchBand(TeamCrest::Look crests, float middleWidth = timeWidth());

  void show(const Teams& teams, std::string middleText);

 private:
  Handle<Label> middle_;
  std::array<Handle<TeamCrest>, 2> crests_;
  std::array<Handle<Label>, 2> names_;
};

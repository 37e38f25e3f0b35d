#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "Assets.h"
#include "controller/GameId.h"

/// The entries of the lobby's list that are not card games.
enum class SideGame { Lottery, Football };

/// One entry of the lobby's game list.
struct GameModel {
  std::variant<GameId, SideGame> id;
  std::string_view title;
  Picture image;
};

/// The entries in the lobby's order.
std::vector<GameModel> listGames(bool withSideGames);

/// The emblem of a card game; none for an id that the client does not know.
Picture gameIcon(GameId game);

#pragma once

#include "controller/GameId.h"
#include "table/PlayLayer.h"

/// The table of that game, with no player yet; null for an id that is no card game.
Handle<PlayLayer> makeTable(GameId game, const TableSetup& setup);

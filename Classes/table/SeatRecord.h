#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Geometry.h"

/// Seats as the player sees them: the server's seats, turned so that the own one is at the bottom.
namespace seat {

inline constexpr int Own = 0;
inline constexpr int Right = 1;
inline constexpr int Top = 2;
inline constexpr int Left = 3;
inline constexpr int Count = 4;
inline constexpr int None = -1;

inline constexpr std::array<engine::Point, Count> Anchors{{{400, 83}, {735, 265}, {400, 407}, {65, 265}}};

constexpr bool isValid(int number) { return number >= 0 && number < Count; }
constexpr bool isAtSide(int viewSeat) { return viewSeat == Right || viewSeat == Left; }
constexpr int viewSeatOf(int serverSeat, int ownServerSeat) { return (serverSeat - ownServerSeat + Count) % Count; }

}  // namespace seat

/// One T for each view seat.
template <class T>
using BySeat = std::array<T, seat::Count>;

/// A player at a table, as the server introduces him.
struct SeatRecord {
  std::string nick;
  std::string displayName;
  std::int64_t money = 0;
  int serverSeat = 0;
  int viewSeat = seat::Own;
  int avatarId = -1;
  int level = 0;
  bool waiting = false;  ///< Sits out the running game.
  bool master = false;
  bool socialLogin = false;
};

#pragma once

/// Where the player is. Whoever shows a screen sets it; replies meant for another screen are dropped by it.
enum class ScreenId {
  Login = 0,
  Lobby = 1,
  RoomList = 3,
  TableList = 5,
  Table = 7,
  FreeChips = 15,
  SlotMachine = 16,
  FootballList = 17,
  FootballBetting = 18,
  FootballHistory = 19,
  LotteryResults = 20,
  LotteryBetting = 21,
  LotteryHistory = 23,
  FootballRules = 24,
};

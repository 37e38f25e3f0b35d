#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One row of a room's table list.
struct Table {
  int tableId = 0;
  int playerCount = 0;
  bool locked = false;  ///< It asks for a password.
  int bet = 0;
  std::string numberText;  ///< The label: the row's position from 1, or the id of a table reached without the list.
  bool markFlag = false;   ///< The list shows a badge.
  std::string owner;       ///< The inviter, for a table reached by an invitation.

  // Kept as the server sent them.
  int valueA = 0;
  int number = 0;
};

/// A room of one game, with its tables. The room list and the controller share the one that the player has entered.
struct Room {
  /// Keeps at most 199 bytes, and whole characters.
  void setName(std::string_view text);
  /// The first table with that id, or null.
  const Table* getTableById(int id) const;

  int roomId = 0;
  std::string name;
  std::vector<Table> tables;
  std::optional<Table> currentTable;  ///< Picked by play-now or an invitation.

  // Kept as the server sent them.
  int count1 = 0;
  int rowByte1 = 0;
  int rowInt = 0;
  int count2 = 0;
  int rowByte2 = 0;
  int updateByte = 0;
};

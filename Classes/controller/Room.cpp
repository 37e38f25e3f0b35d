#include "controller/Room.h"

#include <algorithm>

#include "Base/TextUtil.h"

void Room::setName(std::string_view text) {
  constexpr std::size_t MaxNameBytes = 199;
  name = Util::cutUtf8(text, MaxNameBytes);
}

const Table* Room::getTableById(int id) const {
  const auto found = std::ranges::find(tables, id, &Table::tableId);
  return found == tables.end() ? nullptr : &*found;
}

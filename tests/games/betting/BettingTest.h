#pragma once

#include "Base/EditText.h"
#include "tests/support/TableTest.h"

namespace support {

/// Types an amount into the open raise dialog, in place of the one that it offers, and confirms it.
inline void confirmAmount(Player& player, const std::string& digits) {
  EditText* field = player.find<EditText>();
  ASSERT_NE(field, nullptr);
  field->setText("");
  player.tap(field->canvasBounds().center());
  player.type(digits);
  player.pressEnter();
  player.tap("Đồng ý");
}

}  // namespace support

#pragma once

#include <functional>
#include <string>

#include "Base/BaseDialog.h"

/// Asks for the nick of a new friend, and passes on whatever was typed.
class AddFriend : public BaseDialog {
 public:
  explicit AddFriend(std::function<void(const std::string& nick)> onOk);
};

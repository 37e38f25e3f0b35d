#pragma once

#include <string>
#include <vector>

#include "Base/Elements.h"

/// The lines exchanged with one friend, oldest first.
class BanBeChatLayer : public TableView {
 public:
  BanBeChatLayer();

  /// Shows these lines, with the newest in view.
  void update(std::vector<std::string> lines);

 private:
  static TableSource linesOf(const BanBeChatLayer* panel);

  std::vector<std::string> lines_;
};

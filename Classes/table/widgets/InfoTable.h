#pragma once

#include <cstdint>

#include "Base/Elements.h"

/// The information strip: a chip, the table bet and the table's name. It is placed by the middle of its left end.
class InfoTable : public Node {
 public:
  InfoTable(std::string name, std::int64_t money);

  /// The table slides it, and notes here whether it is out.
  bool isOpen = false;

  void updateMoney(std::int64_t money, bool solo);
  float stripWidth() const { return text_->x() + text_->width(); }

 private:
  std::string name_;
  Handle<Label> text_;
};

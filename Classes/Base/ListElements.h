#pragma once

#include "Base/Elements.h"

/// The dark band along the bottom of a screen, on which its tabs lie.
Handle<Node> tabBand(float height = 63);

/// A list entry that can be marked as the chosen one.
class MarkableRow : public TableCell {
 public:
  /// Marks the entry at `index` and no other, in a list whose cells are all of this class.
  static void markOnly(const TableView& list, int index);

  virtual void setMarked(bool marked) { mark_->setVisible(marked); }

 protected:
  explicit MarkableRow(const Handle<Sprite>& mark) : mark_(add(mark).hidden()) {}

 private:
  Handle<Sprite> mark_;
};

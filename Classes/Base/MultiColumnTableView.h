#pragma once

#include "Base/Elements.h"

/// A vertical grid, filled row by row from the top. At first it has as many columns as whole cells fit across.
class MultiColumnTableView : public TableView {
 public:
  MultiColumnTableView(Size viewSize, const TableSource& source) : TableView(viewSize, source) {
    setColCount(source.cellSize.width > 0 ? static_cast<int>(viewSize.width / source.cellSize.width) : 1);
  }

  /// Takes effect at the next reload.
  void setColCount(int columns) { setColumns(columns < 1 ? 1 : columns); }
};

#pragma once

/// A panel that stays among the children of its screen, open or closed: a drop-down or a side menu. While it is open
/// the controller keeps that screen disabled, and lays no cover over it.
class ScreenPanel {
 public:
  virtual ~ScreenPanel() = default;

  virtual bool isOpen() const = 0;
};

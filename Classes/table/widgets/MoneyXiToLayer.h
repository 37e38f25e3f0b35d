#pragma once

#include <cstdint>

#include "Base/Elements.h"

/// A bet plate: a chip and an amount, centred together on its position. It starts empty.
class MoneyXiToLayer : public Node {
 public:
  /// The three chips of the sheet, and the pot.
  enum class Icon { FirstChip, SecondChip, ThirdChip, Pot };

  MoneyXiToLayer();

  /// Shows the plate. A rise of 10 or more is counted up from the last amount.
  void setTextMoney(std::int64_t amount, Icon icon);
  /// The next amount is counted up from 0.
  void resetTmpMoney() { targetAmount_ = 0; }
  /// Empties the text, which also ends a count.
  void clearText();
  /// Hidden, empty and counting from 0.
  void clear();
  void setVisibleLayer(bool shown) { setVisible(shown); }
  /// Hides the plate after four seconds, unless a new amount comes first.
  void startFadeoutLayer();

  const std::string& text() const { return amountLabel_->text(); }
  /// Of the icon and the whole amount together.
  float groupWidth() const { return groupWidth_; }
  /// In the parent's coordinates.
  Point iconPosition() const { return position() + icon_->position(); }

 private:
  void updatePosition();
  void showMoney(std::int64_t target);

  Handle<Sprite> icon_;
  Handle<Label> amountLabel_;
  float groupWidth_ = 0;
  std::int64_t shownAmount_ = 0;
  std::int64_t targetAmount_ = 0;
  std::int64_t stepAmount_ = 0;
};

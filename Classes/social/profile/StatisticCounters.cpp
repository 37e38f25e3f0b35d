/*
 * Lays out four labels in a grid that stays blank until show() fills it, which can be repeated for
 * another record.
 */
#include "social/profile/StatisticCounters.h"

// A spacing of {100, 30} puts the wins at {0, 30} and the quits at {100, 0}.
StatisticCounters::StatisticCounters(float fontSize, Point spacing) {
  const auto addCounter = [&](Point corner) {
    return add(label("", fontSize)).anchored(anchor::BottomLeft).at(corner);
  };
  win_ = addCounter({0, spacing.y});
  lose_ = addCounter({0, 0});
  draw_ = addCounter(spacing);
  quit_ = addCounter({spacing.x, 0});
}

void StatisticCounters::show(const Entity::StatisticInfo& record) {
  win_->setText("Thắng: " + std::to_string(record.win));
  lose_->setText("Thua: " + std::to_string(record.lose));
  draw_->setText("Hòa: " + std::to_string(record.draw));
  quit_->setText("Bỏ cuộc: " + std::to_string(record.quit));
}

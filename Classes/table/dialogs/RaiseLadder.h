#pragma once

#include <cstdint>

/// The amounts that the raise dialog offers: a ladder of multiples of the table's minimum bet, and free amounts at the
/// top of the slider. Its rungs are spread over the slider whatever they are worth.
class RaiseLadder {
 public:
  /// An amount to offer, and the slider's value at which to show it.
  struct Choice {
    std::int64_t amount;
    std::int64_t level;
  };

  /// It starts on the rung of one minimum bet. With a minimum of 0 or less, minus and plus step in thousands instead.
  RaiseLadder(std::int64_t maximum, std::int64_t tableMinimum) : maximum_(maximum), minimum_(tableMinimum) {}

  // Each takes the slider's value.

  Choice down(std::int64_t level);
  Choice up(std::int64_t level);
  /// The amount for the place that the finger holds the thumb at.
  std::int64_t drag(std::int64_t level);
  /// Where the thumb comes to rest when it is let go.
  std::int64_t snap(std::int64_t level) const;

 private:
  Choice climb(std::int64_t level, int rungs);
  std::int64_t thousandsStep() const;
  int rungAt(std::int64_t level) const;
  std::int64_t freeAmountAt(std::int64_t level) const;
  std::int64_t shareOfMaximum(float share) const;

  std::int64_t maximum_;
  std::int64_t minimum_;
  int rung_ = 1;
};

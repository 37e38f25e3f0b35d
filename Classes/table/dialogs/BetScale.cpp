/*
 * Turns a balance into bets. `maximumFor` sets the slider's end, `amountAt` maps a slider value to
 * a preset or a share of that end, and the two step functions move by a size that grows with the
 * balance. Nothing is stored, so callers pass money and maximum each time.
 */
#include "table/dialogs/BetScale.h"

#include <algorithm>
#include <array>

namespace betscale {
namespace {

constexpr std::int64_t LargestMaximum = 5'000'000;
constexpr int BetsPerBalance = 20;

constexpr int Tenths = 10;
using ByTenth = std::array<int, Tenths>;

struct Presets {
  std::int64_t fromMoney;
  ByTenth amounts;
};

// Rows go from the richest down, because the first one that the balance reaches is taken.
constexpr std::array<Presets, 6> PresetsByMoney{{
    {20'000'000, {10'000, 20'000, 30'000, 50'000, 100'000, 200'000, 300'000, 400'000, 500'000, 1'000'000}},
    {10'000'000, {2000, 5000, 10'000, 20'000, 30'000, 50'000, 100'000, 200'000, 300'000, 500'000}},
    {5'000'000, {1000, 2000, 3000, 5000, 10'000, 20'000, 30'000, 50'000, 100'000, 200'000}},
    {1'000'000, {500, 1000, 2000, 3000, 4000, 5000, 10'000, 15'000, 20'000, 30'000}},
    {500'000, {100, 200, 300, 500, 1000, 2000, 3000, 5000, 10'000, 20'000}},
    {100'000, {100, 200, 300, 400, 500, 600, 800, 1000, 1500, 2000}},
}};
/// Of the maximum, for a player with less money than any of those rows.
constexpr ByTenth Percents{1, 2, 3, 5, 10, 20, 30, 50, 80, 100};
/// Such a share is raised to the next multiple of this.
constexpr std::int64_t ShareUnit = 100;

struct Step {
  std::int64_t fromMoney;
  int size;
  int unit;

  // Rounds down for amounts from 0 up: with unit 100, 750 becomes 700.
  std::int64_t rounded(std::int64_t amount) const { return amount / unit * unit; }
};

constexpr std::array<Step, 7> Steps{{{20'000'000, 50'000, 10'000},
                                     {10'000'000, 10'000, 10'000},
                                     {5'000'000, 5000, 1000},
                                     {1'000'000, 1000, 1000},
                                     {100'000, 500, 100},
                                     {5000, 100, 100},
                                     {0, 50, 10}}};

const Step& stepFor(std::int64_t money) {
  // The search stops short of the last row, which is therefore the answer when no other fits.
  return *std::find_if(Steps.begin(), Steps.end() - 1, [money](const Step& step) { return money >= step.fromMoney; });
}

std::int64_t presetFor(int tenth, std::int64_t money, std::int64_t maximum) {
  for (const Presets& presets : PresetsByMoney) {
    if (money >= presets.fromMoney) return presets.amounts.at(tenth);
  }
  // Without this, the rounding below would lift a maximum of 4000 to 4100.
  if (tenth == Tenths - 1) return maximum;
  const std::int64_t share = maximum * Percents.at(tenth) / 100;
  // An exact multiple moves up as well: 10 percent of 4000 is 400 and becomes 500.
  return (share / ShareUnit + 1) * ShareUnit;
}

}  // namespace

// A twentieth of the balance, so 3,000,000 gives 150,000. The cap is reached at 100,000,000, and a
// negative balance gives 0.
std::int64_t maximumFor(std::int64_t money) {
  return std::clamp<std::int64_t>(money / BetsPerBalance, 0, LargestMaximum);
}

std::int64_t amountAt(std::int64_t sliderValue, std::int64_t money, std::int64_t maximum) {
  // The first thousandth counts as 0. Together with the next line this also keeps a maximum of 0
  // away from the division.
  if (sliderValue * 1000 <= maximum) return 0;
  if (sliderValue * 100 >= maximum * 99) return maximum;
  // The last hundredth has been dealt with, so the tenth is at most 9. A share is at least 100,
  // which a player with 60 chips does not have, hence the limit to `money`.
  return std::min(presetFor(static_cast<int>(sliderValue * Tenths / maximum), money, maximum), money);
}

// With 600,000 chips the step is 500 in units of 100, so 1250 goes to 750 and then to 700.
std::int64_t stepDown(std::int64_t amount, std::int64_t money) {
  const Step& step = stepFor(money);
  return step.rounded(std::max<std::int64_t>(amount - step.size, 0));
}

std::int64_t stepUp(std::int64_t amount, std::int64_t money, std::int64_t maximum) {
  const Step& step = stepFor(money);
  return amount + step.size > maximum ? maximum : step.rounded(amount + step.size);
}

}  // namespace betscale

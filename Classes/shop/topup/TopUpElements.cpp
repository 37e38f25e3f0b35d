/*
 * Turns the server's rate and SMS lists into checked values, and adds the row elements that the
 * top-up screens share. The lists are read from the controller afresh at each call, so a result
 * reflects the list of that moment. Lookups from the end are converted to an index from the start
 * and end in `choiceAt`.
 */
#include "shop/topup/TopUpElements.h"

#include <algorithm>

#include "controller/GameController.h"

namespace topup {

std::int64_t Rate::chipsTimes(int factor) const {
  return std::max<std::int64_t>(0, Util::saturatingMultiply(chips, factor));
}

std::vector<Rate> rates() {
  const auto& texts = controller().exchangeRates;
  std::vector<Rate> pairs;
  // Texts alternate between price and chips. Five texts give two pairs and the fifth is dropped;
  // adding to `i` rather than subtracting from the size keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
    pairs.push_back({texts[i], Util::convertString2Long(texts[i + 1])});
  }
  return pairs;
}

std::size_t choiceCount() {
  const auto& list = controller().chargeMoney;
  return list ? list->syntaxes.size() : 0;
}

std::optional<Choice> choiceAt(std::size_t index) {
  const auto& list = controller().chargeMoney;
  if (!list || index >= list->syntaxes.size()) return std::nullopt;
  // The check above covers `syntaxes` alone, so `numbers` must be at least as long.
  return Choice{list->syntaxes[index], Util::narrowToInt(Util::leadingInteger(list->numbers[index]))};
}

std::optional<Choice> choiceFromEnd(std::size_t place) {
  const auto count = choiceCount();
  // The numbers are unsigned, so a place beyond the count would wrap round. In a list of 8, place
  // 6 gives index 2.
  if (place == 0 || place > count) return std::nullopt;
  return choiceAt(count - place);
}

float addBonusBadge(Node& parent, Point position, int factor) {
  if (factor <= 1) return 0;
  parent.add(sprite(picture::BonusBadge)).at(position).scaled(0.85F).unstretched();
  return parent.add(boldLabel("x" + std::to_string(factor), 24)).at(position).unstretched()->height();
}

float addChipAmount(Node& parent, Point right, std::int64_t amount, int opacity) {
  constexpr float Gap = 10;
  const auto chip = parent.add(sprite(picture::Chip)).scaled(0.9F).unstretched().faded(opacity);
  chip.anchored(anchor::Right).at(right + Point{0, 2});
  const auto text = parent.add(boldLabel(Util::convertMoney(amount), 24)).unstretched().faded(opacity);
  // The chip is placed first because its width decides where the text ends.
  text.anchored(anchor::Right).at(right - Point{chip->scaledSize().width + Gap, 0});
  return chip->scaledSize().width + Gap + text->scaledSize().width;
}

Handle<Sprite> addOfferPicture(Node& parent, float y, Picture picture) {
  return parent.add(sprite(picture)).at({360, y}).scaled(0.8F).unstretched();
}

}  // namespace topup

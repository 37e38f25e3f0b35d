#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Base/Ui.h"

/// What the top-up panels and the exchange-rate screen have in common.
namespace topup {

/// What a price buys, before any bonus.
struct Rate {
  std::string price;
  std::int64_t chips = 0;

  /// It saturates, and is never negative.
  std::int64_t chipsTimes(int factor) const;
};

/// The first rates are those of the SMS; the rest are the cards'.
inline constexpr std::size_t SmsRateCount = 2;

/// The whole pairs of the server's rate list.
std::vector<Rate> rates();

/// An entry of the server's SMS list. For a card provider, the text is its name in a request.
struct Choice {
  std::string text;
  int number = 0;
};

std::size_t choiceCount();
/// Nothing when the list is too short.
std::optional<Choice> choiceAt(std::size_t index);
/// The server's list is counted from its end, where the last entry is 1. Nothing when the list is too short.
std::optional<Choice> choiceFromEnd(std::size_t place);

/// Adds the "x2" badge when the factor is a bonus. Gives the height of its text, or 0.
float addBonusBadge(Node& parent, Point position, int factor);
/// Adds an amount with a chip after it that ends at `right`. Gives the width of the two.
float addChipAmount(Node& parent, Point right, std::int64_t amount, int opacity = Opaque);
/// Adds the picture of an offer to its row.
Handle<Sprite> addOfferPicture(Node& parent, float y, Picture picture);

}  // namespace topup

#pragma once

#include <array>
#include <optional>

#include "standin/Session.h"

namespace standin {

/// The chips of the four store packages, cheapest first.
inline constexpr std::array StorePackages{120'000, 400'000, 1'500'000, 4'000'000};
constexpr int CardBonusFactor = 2;
constexpr int SmsBonusFactor = 1;
/// Too short for any network to deliver to.
constexpr int SmsNumber = 10;

/// Exchange rates, SMS choices, scratch cards and store purchases. Chips are simply given: nothing is ever paid.
class TopUp : public Feature {
 public:
  explicit TopUp(Session& session);

 private:
  void onRates(Reader& request);
  void onSmsList(Reader& request);
  void onScratchCard(Reader& request);
  void onBeginPurchase(Reader& request);
  void onFinishPurchase(Reader& request);
  void credit(Chips chips);

  Session& session_;
  /// The chips of the store purchase that is under way.
  std::optional<Chips> purchase_;
  int transactions_ = 0;
};

}  // namespace standin

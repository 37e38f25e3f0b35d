/*
 * Shows the exchange rates in two boxes, SMS on the left and cards on the right. The rates are
 * read once, when the screen is built, and split by position: the leading ones go to the SMS box
 * and the rest to the card box. Each box applies its own bonus factor to its badge and its amounts
 * alike.
 */
#include "shop/topup/ScreenTyGiaLayer.h"

#include <algorithm>
#include <span>

#include "controller/GameController.h"
#include "shop/topup/TopUpElements.h"

namespace {

/// Where one list of rates stands.
struct RateBox {
  const char* heading;
  Rect outline;
  float headingY;
  float firstRowY;
};

constexpr RateBox SmsBox{"Tin nhắn SMS", {77, 172, 262, 129}, 275, 235};
constexpr RateBox CardBox{"Nạp thẻ", {424, 47, 290, 344}, 366, 327};

void addRateBox(Node& screen, const RateBox& box, std::span<const topup::Rate> rates, int factor) {
  constexpr Color Outline{221, 28, 31, 166};
  constexpr Color Heading{255, 216, 0};
  constexpr float RowHeight = 36;
  const float x = box.outline.center().x;

  // The red outline alone is lost on the red backdrop.
  screen.add(colorBox(color::Black.withAlpha(90), box.outline.size())).at(box.outline.origin());
  screen.add(make<Drawing>())->outlineRect(box.outline, Outline);
  topup::addBonusBadge(screen, {box.outline.right() - 10, box.outline.top() - 10}, factor);
  screen.add(label(box.heading, 22, Heading)).at({x, box.headingY});

  // Rows go down from the first without a limit. The card box ends at 47, so eight rows fit: the
  // eighth stands at 327 - 7 * 36 = 75, a ninth would stand at 39.
  float y = box.firstRowY;
  for (const auto& rate : rates) {
    screen.add(label(rate.price + " = " + Util::convertMoney(rate.chipsTimes(factor)) + " Chip", 16)).at({x, y});
    // Compares addresses, not values, so that two equal rates still get a divider between them.
    if (&rate != &rates.back()) screen.add(sprite(picture::RateRowDivider)).at({x, y - 17});
    y -= RowHeight;
  }
}

}  // namespace

ScreenTyGiaLayer::ScreenTyGiaLayer() {
  add(backdrop());
  add(label("TỶ GIÁ", 26, color::Title)).at({400, 436});
  addButtons()->addCircle({759, 444}, picture::RatesCloseButton, picture::RatesCloseButtonPressed,
                          handler(this, &ScreenTyGiaLayer::onBack));
  drawText();
}

void ScreenTyGiaLayer::drawText() {
  const auto rates = topup::rates();
  // `first` must not ask for more than there is. With a single rate the SMS box gets that one and
  // the card box an empty span.
  const auto smsCount = std::min(rates.size(), topup::SmsRateCount);
  addRateBox(*this, SmsBox, std::span(rates).first(smsCount), controller().smsBonusFactor);
  addRateBox(*this, CardBox, std::span(rates).subspan(smsCount), controller().cardBonusFactor);
}

void ScreenTyGiaLayer::onBack() {
  playClick();
  closeScreen();
}

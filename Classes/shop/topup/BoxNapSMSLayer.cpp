#include "shop/topup/BoxNapSMSLayer.h"

#include "controller/GameController.h"
#include "controller/host/Host.h"
#include "shop/AmberButton.h"

namespace {

// Places in the SMS list, from its end. The list has the two top-ups in the opposite order to the rates.
constexpr std::size_t FirstRowChoice = 6;
constexpr std::size_t SecondRowChoice = 7;
/// The activation is the list's first entry, also in a list that replaces it while the panel is open. Only a list of
/// exactly this length offers it.
constexpr std::size_t ActivationChoice = 0;
constexpr std::size_t ListWithActivation = 8;

constexpr float ButtonX = 624;
constexpr float AmountRight = 544;

void sendSms(const std::optional<topup::Choice>& choice) {
  if (choice) host()->sendIntentMsg(choice->text, choice->number);
}

void addStruckAmount(Node& parent, float y, std::int64_t amount) {
  constexpr int Opacity = 150;
  constexpr float Overhang = 10;
  const float length = topup::addChipAmount(parent, {AmountRight, y}, amount, Opacity) + Overhang;
  parent.add(colorBox(color::White.withAlpha(Opacity), {length, 1.5F})).at({AmountRight + 2 - length, y - 0.5F});
}

}  // namespace

BoxNapSMSLayer::BoxNapSMSLayer() : buttons_(addButtons(1)) {
  const bool activation = topup::choiceCount() == ListWithActivation;
  if (activation) addActivationRow(322);

  const auto rates = topup::rates();
  if (rates.size() < topup::SmsRateCount) return;
  createItem(activation ? 250 : 291, rates[0], picture::PackageStacks,
             [] { sendSms(topup::choiceFromEnd(FirstRowChoice)); });
  createItem(activation ? 178 : 209, rates[1], picture::PackageSack,
             [] { sendSms(topup::choiceFromEnd(SecondRowChoice)); });
}

void BoxNapSMSLayer::addActivationRow(float y) {
  buttons_->addRect({ButtonX, y}, amberFace("Kích hoạt"),
                    withClick([] { sendSms(topup::choiceAt(ActivationChoice)); }));
  topup::addOfferPicture(*this, y, picture::PackageSack);
  const auto text = add(boldLabel("Kích hoạt\ntài khoản", 24)).aligned(Align::Center).unstretched();
  text.anchored(anchor::Right).at({AmountRight - 32.4F * text->scaleX(), y});
}

void BoxNapSMSLayer::createItem(float y, const topup::Rate& rate, Picture picture, Callback send) {
  const int factor = controller().smsBonusFactor;
  buttons_->addRect({ButtonX, y}, amberFace(rate.price), withClick(std::move(send)));
  const auto offer = topup::addOfferPicture(*this, y, picture);
  const float shift = topup::addBonusBadge(*this, offer->position() + Point{-35, 18}, factor) / 2;
  topup::addChipAmount(*this, {AmountRight, y - shift}, rate.chipsTimes(factor));
  if (factor > 1) addStruckAmount(*this, y + shift, rate.chips);
}

/*
 * Lists the four store packages as rows of picture, chip amount and price button. The position in
 * the table ties a row together: it picks the chip amount after `FirstPackage` and is the number
 * sent to the server, so the table's order must match both.
 */
#include "shop/topup/BoxNapGoogleLayer.h"

#include "controller/ChipAmounts.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "shop/AmberButton.h"
#include "shop/topup/TopUpElements.h"

namespace {

struct Package {
  const char* price;
  Picture picture;
  float y;
};

constexpr Package Packages[] = {
    {"$ 0.99", picture::PackageFewChips, 353},
    {"$ 2.99", picture::PackageStacks, 281},
    {"$ 9.99", picture::PackageSack, 209},
    {"$ 24.99", picture::PackageChest, 137},
};

}  // namespace

BoxNapGoogleLayer::BoxNapGoogleLayer() {
  const auto buttons = addButtons();
  for (int index = 0; const auto& [price, picture, y] : Packages) {
    topup::addOfferPicture(*this, y, picture);
    topup::addChipAmount(*this, {574, y}, controller().chipAmounts[amount::FirstPackage + index]);
    // The index is captured by value, because the loop goes on counting after the button is made.
    buttons->addRect({654, y}, amberFace(price), withClick([index] { SendData::sendGetTranId(index); }));
    ++index;
  }
}

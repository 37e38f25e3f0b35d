/*
 * Cuts glyphs out of digit sheets, scales round pictures and builds the addresses of remote ones.
 * The addresses are only put together here, from the controller's base or the host in the
 * settings; nothing is fetched. Opening a link and showing an ad are handed to the host.
 */
#include "Base/PictureUtil.h"

#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "controller/Settings.h"
#include "controller/host/Host.h"

namespace {

Handle<Sprite> glyph(Picture sheet, int cell) {
  constexpr int LastCell = 10;
  constexpr Size Cell{15, 24};
  // Cell 3 is the strip from x = 45 to 60. A cell outside the sheet falls back to column 0.
  const int column = cell >= 0 && cell <= LastCell ? cell : 0;
  return sprite(sheet, {Cell.width * static_cast<float>(column), 0, Cell.width, Cell.height});
}

std::string portalPicture(const std::string& folder, int id) {
  // No separator is added, so the base must bring its own closing slash.
  return controller().imageUrlBase + folder + std::to_string(id) + ".png";
}

}  // namespace

namespace Util {

Handle<Sprite> createRealCicleImage(Picture picture, float radius) {
  const auto image = sprite(picture);
  if (image->texture()) image->setScale(2 * radius / image->width());
  return image.unstretched();
}

Handle<Sprite> getNumberByPosWin(int cell) { return glyph(picture::WinDigitsSheet, cell); }

Handle<Sprite> getNumberByPosDefeat(int cell) { return glyph(picture::LoseDigitsSheet, cell); }

std::string getUrlAvatar(int avatarId) { return portalPicture("avatar/", avatarId); }

std::string getUrlFunds(int itemId) { return portalPicture("assets/", itemId); }

std::string getFacebookUrlImg(std::string_view userId) {
  return "https://" + settings().socialPictureHost + "/" + percentEncode(userId) +
         "/picture?type=large&width=200&height=200";
}

std::string getUrlPlayer(int avatarId, bool socialAccount, std::string_view nick) {
  // A negative id leads to the profile picture only for a social account, whose nick then serves
  // as the user id.
  return avatarId >= 0 || !socialAccount ? getUrlAvatar(avatarId) : getFacebookUrlImg(nick);
}

void openUrl(const std::string& address) { host()->openLinkWeb(address); }

}  // namespace Util

void UtilAd::showAd() { host()->showAd(); }

#pragma once

#include <string>
#include <string_view>

#include "Base/Elements.h"

/// Pictures cut from others, and the addresses of remote ones.
namespace Util {

/// The picture, which is round already, at this radius and in proportion.
Handle<Sprite> createRealCicleImage(Picture picture, float radius);

/// A glyph of an amount won or lost: cells 0 to 9 are the digits and 10 the full stop. Any other gives the 0.
Handle<Sprite> getNumberByPosWin(int cell);
Handle<Sprite> getNumberByPosDefeat(int cell);

std::string getUrlAvatar(int avatarId);
std::string getUrlFunds(int itemId);
std::string getFacebookUrlImg(std::string_view userId);
/// A player's picture: the avatar, or for a social-network account without one, the profile picture there.
std::string getUrlPlayer(int avatarId, bool socialAccount, std::string_view nick);

void openUrl(const std::string& address);

}  // namespace Util

namespace UtilAd {
void showAd();
}  // namespace UtilAd

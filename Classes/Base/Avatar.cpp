/*
 * Shows a round placeholder under a fixed tag at once and gives the image loader that same tag, so
 * each new load begins by putting the placeholder back.
 */
#include "Base/Avatar.h"

#include "Base/PictureUtil.h"
#include "controller/Entities.h"
#include "network/ImageLoader.h"

namespace {
constexpr int PictureTag = 100;
}  // namespace

Avatar::Avatar(float radius, float cut) : radius_(radius), cut_(cut) { clear(); }

void Avatar::clear() {
  removeByTag(PictureTag);
  add(Util::createRealCicleImage(picture::DefaultAvatar, radius_)).tagged(PictureTag);
}

void Avatar::load(std::string address) {
  clear();
  ImageLoader::loadCircleImage(this, std::move(address), PictureTag, cut_);
}

void Avatar::load(const Entity::MainInfo& player) {
  load(Util::getUrlPlayer(player.avatarId, player.socialAccount, player.nick));
}

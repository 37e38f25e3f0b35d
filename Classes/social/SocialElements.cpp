/*
 * Small helpers for social screens; text limits count bytes, and an accented Vietnamese letter
 * takes two or three of them.
 */
#include "social/SocialElements.h"

#include "Base/TextUtil.h"

std::string shortened(const std::string& text, std::size_t longestWhole, std::size_t kept) {
  return text.size() <= longestWhole ? text : Util::cutUtf8(text, kept) + "...";
}

Handle<Sprite> avatarCradle(float scale) {
  return sprite(picture::AvatarCradle).anchored(anchor::Top).scaled(scale).unstretched();
}

Picture presenceDot(bool online) { return online ? picture::OnlineDot : picture::OfflineDot; }

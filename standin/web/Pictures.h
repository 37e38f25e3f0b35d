#pragma once

#include "standin/web/Svg.h"

namespace standin {

constexpr int TreasureCount = 5;
constexpr int CrestCount = 14;
constexpr int AppIconCount = 3;

/// A face of its own for every number from 0; the odd ones are women.
Svg avatarPicture(int number);
/// Something that a player owns, from 0 to below TreasureCount.
Svg treasurePicture(int number);
/// The crest of an invented football club, for every number from 0.
Svg crestPicture(int number);
/// The icon of an invented app, from 0 to below AppIconCount.
Svg appIconPicture(int number);
Svg bannerPicture();

}  // namespace standin

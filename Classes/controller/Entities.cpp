/*
 * Works out two values for display: the level progress and a short name.
 */
#include "controller/Entities.h"

#include <algorithm>

#include "Base/NumberUtil.h"
#include "Base/TextUtil.h"

int Entity::MainInfo::levelPercent() const {
  if (levelProgressMax <= 0) return 0;
  // Progress 30 of 40 gives 3000 / 40 = 75. The product saturates, so a huge progress can't
  // overflow.
  const auto percent = Util::saturatingMultiply(levelProgress, 100) / levelProgressMax;
  return static_cast<int>(std::clamp<std::int64_t>(percent, 0, 100));
}

std::string InviteUser::shortName() const {
  constexpr std::size_t LongestWhole = 9;
  constexpr std::size_t KeptBytes = 8;
  return displayName.size() <= LongestWhole ? displayName : Util::cutUtf8(displayName, KeptBytes) + "...";
}

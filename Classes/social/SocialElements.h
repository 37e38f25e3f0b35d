#pragma once

#include <cstddef>
#include <string>

#include "Base/Elements.h"

namespace z {
/// The friends screen, the mail box and the leaderboard, over all that their opener holds.
inline constexpr int SocialScreen = 100;
}  // namespace z

/// The text itself while it has at most `longestWhole` bytes; otherwise its first `kept` bytes and "...".
std::string shortened(const std::string& text, std::size_t longestWhole, std::size_t kept);

/// The cup in which a round avatar lies, to be placed at the avatar's middle.
Handle<Sprite> avatarCradle(float scale);
/// The dot that tells whether a player is online.
Picture presenceDot(bool online);

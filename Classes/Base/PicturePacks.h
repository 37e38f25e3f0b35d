#pragma once

#include <string_view>

#include "Assets.h"
#include "engine/Texture.h"

namespace Util {

/// The texture of a slot of the picture packs ("data_1_16"), decoded on first use and cached under that name. A bad
/// name, a missing or short pack, or bytes that do not decode give null and one line in the log. Main thread only.
engine::TexturePtr getTexture(std::string_view name);

/// The same for any picture of the manifest, in a pack or a file of its own. No picture gives null, silently.
engine::TexturePtr getTexture(Picture picture);

}  // namespace Util

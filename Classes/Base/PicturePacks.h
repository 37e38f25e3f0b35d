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

/// From this stretch on, in pixels a point along the more stretched axis, the doubled pictures look the sharper.
inline constexpr float DoubledPicturesFrom = 1.1F;

/// The set that looks best on a screen stretched so far across and up.
PictureSet pictureSetFor(engine::Point stretch);

/// Where later textures come from: the small set until this is called. The textures made already stay as they are.
/// Where the doubled drawing of a picture is missing or damaged, its small one is used, with a line in the log.
void usePictureSet(PictureSet set);
PictureSet pictureSet();

}  // namespace Util

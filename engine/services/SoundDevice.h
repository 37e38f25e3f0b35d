#pragma once

#include <memory>

#include "engine/Audio.h"

namespace engine::audio {

/// The real output, through SDL_mixer. Only one may exist at a time.
std::shared_ptr<Output> makeSoundDevice();

}  // namespace engine::audio

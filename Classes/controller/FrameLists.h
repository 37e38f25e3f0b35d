#pragma once

#include "engine/Texture.h"

/// The animations that several screens share.
enum class FrameList {
  Ready,  ///< Sparkles round a ready seat, and the top-up mark.
  Win,
  Lose,
  PlayNow,
  Select,  ///< The burst over a tapped game.
  Ripple,  ///< Under a pressed round button.
  WinnerGlow,
  Lucky,
};

/// The frames in playing order; none when the sheet is missing. The sheets are cached, so this is cheap.
engine::Frames frameList(FrameList list);

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Clip.h"

namespace synth {

/// How one sound file is made.
struct Recipe {
  std::string file;
  std::function<Clip()> make;
  /// Decibels off the common loudness; what is heard all the time stays a little under it.
  double trim = 0;
};

std::vector<Recipe> recipes();

}  // namespace synth

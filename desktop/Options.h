#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "controller/Settings.h"

namespace desktop {

/// What the command line and the settings file ask for. An empty path or text stands for the default.
struct Options {
  Settings settings;
  std::filesystem::path dataFolder;
  std::filesystem::path assetsFolder;
  std::string deviceId;
  int width = 800;
  int height = 480;
};

/// The answer to --help or --version, which is printed in place of a launch.
struct Information {
  std::string text;
};

/// Reads the arguments that follow the program's name. They win over the settings file, and a later one over an
/// earlier. Throws std::runtime_error with one line for the user.
std::variant<Options, Information> parseOptions(const std::vector<std::string>& arguments);

}  // namespace desktop

#pragma once

#include <filesystem>

// The launcher's two folders. Each function takes the folder that the user chose, or an empty path for the default, and
// gives the folder to use or throws std::runtime_error with one line for the user.
namespace desktop {

/// Makes the folder if need be, for its owner only. The default is "pelvano" in the XDG data folder.
std::filesystem::path prepareDataFolder(const std::filesystem::path& chosen);

/// Checks that no asset is missing. The default is "assets" beside the program.
std::filesystem::path findAssets(const std::filesystem::path& chosen);

}  // namespace desktop

#pragma once

#include <filesystem>

// The launcher's two folders. Each function takes the folder that the user chose, or an empty path for the default, and
// gives the folder to use. What prevents a launch throws std::runtime_error with one line for the user; what only costs
// a part is one line in the log.
namespace desktop {

/// Makes the folder if need be, for its owner only. The default is "pelvano" in the XDG data folder. A folder that
/// cannot be written is logged and used all the same.
std::filesystem::path prepareDataFolder(const std::filesystem::path& chosen);

/// Logs each missing asset, and throws when all are. The default is "assets" beside the program.
std::filesystem::path findAssets(const std::filesystem::path& chosen);

}  // namespace desktop

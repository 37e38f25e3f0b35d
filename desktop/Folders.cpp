#include "desktop/Folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "Assets.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace desktop {
namespace {

using std::filesystem::path;

path pathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

path defaultDataFolder() {
  if (const path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "pelvano";
  if (const path home = pathFromEnvironment("HOME"); home.is_absolute()) return home / ".local/share/pelvano";
  throw std::runtime_error("There is no home folder to keep data in; name a folder with --data-dir");
}

}  // namespace

path prepareDataFolder(const path& chosen) {
  path folder = chosen.empty() ? defaultDataFolder() : std::filesystem::absolute(chosen);
  // What is kept there already is still read, and the play goes on without keeping anything new.
  if (!engine::files::makeFolder(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
    engine::log("Cannot write to the data folder ", folder.string(),
                ", so nothing new is kept; name another with --data-dir");
  }
  return folder;
}

path findAssets(const path& chosen) {
  path folder = chosen.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"
                               : std::filesystem::absolute(chosen);
  // A folder without a single asset is the wrong one. Without some, the client does without their pictures or sounds.
  std::vector<path> missing;
  for (const std::string_view file : AssetFiles) {
    if (!engine::files::exists(folder / file)) missing.push_back(folder / file);
  }
  if (missing.size() == std::size(AssetFiles)) {
    throw std::runtime_error("The asset " + missing.front().string() + " is missing; name the folder with --assets");
  }
  for (const path& file : missing)
    engine::log("The asset ", file.string(), " is missing, so the client goes on without it");
  return folder;
}

}  // namespace desktop

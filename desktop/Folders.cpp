#include "desktop/Folders.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "Assets.h"
#include "engine/Files.h"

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
  if (!engine::files::makeFolder(folder) || ::access(folder.c_str(), W_OK | X_OK) != 0) {
    throw std::runtime_error("Cannot write to the data folder " + folder.string() + "; name another with --data-dir");
  }
  return folder;
}

path findAssets(const path& chosen) {
  path folder = chosen.empty() ? std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets"
                               : std::filesystem::absolute(chosen);
  for (const std::string_view file : AssetFiles) {
    if (!engine::files::exists(folder / file)) {
      throw std::runtime_error("The asset " + (folder / file).string() + " is missing; name the folder with --assets");
    }
  }
  return folder;
}

}  // namespace desktop

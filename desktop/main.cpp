/*
 * Runs the program: main prints the requested information or launches the portal in a window, and
 * any standard exception on the way becomes a log line and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "controller/PortalApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/Options.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Window.h"

namespace {

void launch(const desktop::Options& options) {
  // Comes first, so that a launch without any assets throws before a data folder is made.
  engine::files::setAssetsPath(desktop::findAssets(options.assetsFolder));
  engine::files::setWritablePath(desktop::prepareDataFolder(options.dataFolder));
  settings() = options.settings;
  // Must follow setWritablePath, because without a device identifier the host takes the one kept
  // in that folder.
  setHost(std::make_shared<desktop::DesktopHost>(options.deviceId));
  std::signal(SIGPIPE, SIG_IGN);  // a peer that hangs up is an error to handle, not the end of the program

  engine::Window window(PortalApplication::Title, options.width, options.height);
  PortalApplication application;
  window.run(application);
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    const auto request = desktop::parseOptions({arguments + 1, arguments + argumentCount});
    if (const auto* information = std::get_if<desktop::Information>(&request)) {
      std::fputs(information->text.c_str(), stdout);
    } else {
      launch(std::get<desktop::Options>(request));
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    engine::log("pelvano: ", error.what());
    return EXIT_FAILURE;
  }
}

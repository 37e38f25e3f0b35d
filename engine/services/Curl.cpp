/*
 * Loads libcurl into a static that is initialised once, even if threads call together, so a failed
 * load is remembered and not tried again.
 */
#include "engine/services/Curl.h"

#include <memory>

#include "engine/Log.h"

namespace engine::http {

const Curl* curl() {
  static const std::unique_ptr<const Curl> loaded = []() -> std::unique_ptr<const Curl> {
    auto functions = std::make_unique<Curl>();
    if (!functions->library.error().empty()) {
      log("No HTTP: ", functions->library.error());
      return nullptr;
    }
    functions->globalInit(CURL_GLOBAL_DEFAULT);
    return functions;
  }();
  return loaded.get();
}

}  // namespace engine::http

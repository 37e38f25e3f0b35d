/*
 * Turns one HTTP GET into three callbacks, moving the two that run later into the request's own
 * closure so that they outlive the call.
 */
#include "network/DataLoader.h"

#include <utility>

#include "engine/Http.h"

void DataLoader::loadData(std::string url, const std::function<void()>& onStart, std::function<void()> onFail,
                          std::function<void(const char*)> onData) {
  if (onStart) onStart();
  engine::http::get(std::move(url), [onFail = std::move(onFail), onData = std::move(onData)](const auto& response) {
    if (!response.ok() || response.body.empty()) {
      if (onFail) onFail();
    } else if (onData) {
      onData(response.body.c_str());
    }
  });
}

#pragma once

#include <functional>
#include <string>

/// Fetches one web resource as text.
namespace DataLoader {

/// `onStart` runs before this returns. Later, on the main thread, either `onData` gets the body of a 200 answer up to
/// its first zero byte, or `onFail` runs; an empty body is a failure. Any of the three may be empty.
void loadData(std::string url, const std::function<void()>& onStart, std::function<void()> onFail,
              std::function<void(const char*)> onData);

}  // namespace DataLoader

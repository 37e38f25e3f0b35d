#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Small values kept between runs, by key, for any thread. Every change is written at once, so there is nothing to
/// flush. A key that is missing, or does not hold the type asked for, gives the fallback. A damaged store starts empty.
///
/// The store is the file "store.json" in the writable path and follows that path when it changes. Without a writable
/// path it lives in memory.
namespace engine::store {

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setBool(std::string_view key, bool value);
void setInt(std::string_view key, std::int64_t value);
void setString(std::string_view key, std::string_view value);

/// Forgets what is held in memory, as the end of a run does.
void unload();

}  // namespace engine::store

/*
 * Keeps settings as typed key and value pairs and mirrors them to one JSON file in the writable
 * folder. The free functions at the end go through a single shared Store, whose mutex covers both
 * the map and the file access. Reads and writes first compare the current writable path with the
 * loaded folder, so a changed path swaps in that folder's values before the key is looked up.
 */
#include "engine/Store.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine::store {
namespace {

constexpr const char* FileName = "store.json";

using Value = std::variant<bool, std::int64_t, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::string textOf(const rapidjson::Value& text) { return {text.GetString(), text.GetStringLength()}; }

Values load(const files::Path& file) {
  const auto content = files::read(file);
  if (!content) {
    if (files::exists(file)) log("The store ", file.string(), " is damaged and starts empty");
    return {};
  }

  rapidjson::Document document;
  // The iterative parser does not recurse, so deeply nested content cannot exhaust the call stack.
  document.Parse<rapidjson::kParseIterativeFlag>(content->c_str());
  if (document.HasParseError() || !document.IsObject()) {
    log("The store ", file.string(), " is damaged and starts empty");
    return {};
  }

  Values values;
  // By count, because comparing RapidJSON's iterators is ambiguous in C++20.
  for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
    const auto& [name, value] = document.MemberBegin()[i];
    // Nulls, arrays, objects, fractions and integers beyond signed 64 bits match none of the three
    // types and are dropped, so the next save leaves them out of the file. For a repeated name
    // emplace keeps the first value.
    if (value.IsBool()) values.emplace(textOf(name), value.GetBool());
    if (value.IsInt64()) values.emplace(textOf(name), value.GetInt64());
    if (value.IsString()) values.emplace(textOf(name), textOf(value));
  }
  return values;
}

void save(const files::Path& file, const Values& values) {
  rapidjson::StringBuffer json;
  rapidjson::PrettyWriter writer(json);
  writer.StartObject();
  for (const auto& [key, value] : values) {
    writer.Key(key.data(), key.size());
    if (const auto* flag = std::get_if<bool>(&value)) writer.Bool(*flag);
    if (const auto* number = std::get_if<std::int64_t>(&value)) writer.Int64(*number);
    if (const auto* text = std::get_if<std::string>(&value)) writer.String(text->data(), text->size());
  }
  writer.EndObject();
  files::write(file, {json.GetString(), json.GetSize()});
}

/// The values of the current writable path, read when they are first needed.
class Store {
 public:
  template <class Type>
  Type get(std::string_view key, Type fallback) {
    const std::lock_guard lock(mutex_);
    followWritablePath();
    const auto found = values_.find(key);
    // A value stored under another type counts as absent: asking for an integer where a string is
    // stored gives the fallback.
    const Type* value = found == values_.end() ? nullptr : std::get_if<Type>(&found->second);
    return value ? *value : fallback;
  }

  void set(std::string_view key, const Value& value) {
    const std::lock_guard lock(mutex_);
    followWritablePath();
    const auto [entry, added] = values_.try_emplace(std::string(key), value);
    // An unchanged value skips the rewrite of the whole file. Variants also compare by type, so
    // replacing true with the integer 1 is a change.
    if (!added && entry->second == value) return;
    entry->second = value;
    if (!folder_->empty()) save(*folder_ / FileName, values_);
  }

  void unload() {
    const std::lock_guard lock(mutex_);
    // Only the folder is forgotten; the next access finds no match and reads the file again, even
    // for the same path.
    folder_.reset();
  }

 private:
  // Runs with mutex_ held. Under an empty path the values live only in memory, and they are
  // discarded once a real path appears, since its file replaces the map.
  void followWritablePath() {
    const files::Path folder = files::writablePath();
    if (folder_ == folder) return;
    folder_ = folder;
    values_ = folder.empty() ? Values() : load(folder / FileName);
  }

  std::mutex mutex_;
  std::optional<files::Path> folder_;
  Values values_;
};

Store theStore;

}  // namespace

bool getBool(std::string_view key, bool fallback) { return theStore.get(key, fallback); }

int getInt(std::string_view key, int fallback) {
  const std::int64_t value = getInt64(key, fallback);
  // With a 32-bit int, a stored 3000000000 does not fit, so the caller gets the fallback instead
  // of a wrapped number.
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t getInt64(std::string_view key, std::int64_t fallback) { return theStore.get(key, fallback); }

std::string getString(std::string_view key, std::string_view fallback) {
  return theStore.get(key, std::string(fallback));
}

void setBool(std::string_view key, bool value) { theStore.set(key, value); }

void setInt(std::string_view key, std::int64_t value) { theStore.set(key, value); }

void setString(std::string_view key, std::string_view value) { theStore.set(key, std::string(value)); }

void unload() { theStore.unload(); }

}  // namespace engine::store

/*
 * Keeps the waiting purchases as one string in the engine's store, with semicolons between entries
 * and commas between fields. An answer removes its entry by key and rewrites the string; then the
 * first entry left under the current player's nick is sent with the same status.
 */
#include "shop/PendingPurchases.h"

#include <algorithm>

#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "engine/Store.h"
#include "network/wire/SendData.h"

namespace {

constexpr std::string_view StoreKey = "mylistiapvalidate";
constexpr char EntrySeparator = ';';

/// An entry reads "1,-1,nick,key,second,third".
enum Field { Nick = 2, Key, SecondText, ThirdText, FieldCount };

std::vector<std::string> fieldsOf(std::string_view entry) { return Util::split(entry, ","); }

auto findEntry(const std::vector<std::string>& entries, Field field, std::string_view value) {
  return std::ranges::find_if(entries, [&](const std::string& entry) {
    const auto fields = fieldsOf(entry);
    // An entry with another number of fields matches nothing: it stays in the list unsent, and the
    // caller can index a found entry by any Field.
    return fields.size() == FieldCount && fields[field] == value;
  });
}

void save(const std::vector<std::string>& entries) {
  std::string text;
  for (const auto& entry : entries) text += entry + EntrySeparator;
  // Drops the separator after the last entry; an empty list has none to drop.
  if (!text.empty()) text.pop_back();
  engine::store::setString(StoreKey, text);
}

}  // namespace

void Util::checkListPurchaseValidate(int status, std::string_view key) {
  auto entries = splitString(engine::store::getString(StoreKey), EntrySeparator);
  if (const auto answered = findEntry(entries, Key, key); answered != entries.end()) {
    entries.erase(answered);
    save(entries);
  }
  if (const auto next = findEntry(entries, Nick, controller().player.getNick()); next != entries.end()) {
    const auto fields = fieldsOf(*next);
    SendData::sendValidateIAP(status, fields[Key], fields[SecondText], fields[ThirdText]);
  }
}

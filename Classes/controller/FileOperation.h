#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A phone notification that has been scheduled.
struct ItemNotifyModel {
  bool operator==(const ItemNotifyModel&) const = default;

  std::int64_t time = 0;  ///< By the server's clock.
  std::string text;
};

/// The small files in the writable folder. A failure is one line in the log; no content is ever logged.
namespace FileOperation {

inline constexpr std::size_t MaxLineBytes = 199;

/// Makes the text the whole content of the file.
void saveFile(std::string_view name, std::string_view text);
/// The first line with its line end, up to MaxLineBytes; empty when the file cannot be read.
std::string readFile(std::string_view name);

void saveNotify(const std::vector<ItemNotifyModel>& notifications);
/// The whole records of the notification file, in order.
std::vector<ItemNotifyModel> readNotify();

}  // namespace FileOperation

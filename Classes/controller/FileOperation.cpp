/*
 * Reads and writes small files in the writable folder: single lines of text, and a binary list of
 * notifications. Each save replaces the whole file. Reading the list checks every length against
 * the bytes that are left, and stops at the first record that doesn't fit.
 */
#include "controller/FileOperation.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace {

// A record of this file is the time, the length of the text and the text. Both numbers are signed and little-endian.
constexpr std::string_view NotifyFile = "notifyData.dat";
constexpr std::size_t TimeBytes = 8;
constexpr std::size_t LengthBytes = 4;

engine::files::Path pathOf(std::string_view name) { return engine::files::writablePath() / name; }

void logCannotOpen(std::string_view name) { engine::log("can not open file ", pathOf(name).string()); }

// An unreadable file gives an empty text, so callers can't tell it from an empty one.
std::string readWhole(std::string_view name) {
  auto content = engine::files::read(pathOf(name));
  if (!content) logCannotOpen(name);
  return std::move(content).value_or("");
}

// Lowest byte first: 258 in four bytes becomes 2, 1, 0, 0.
void appendNumber(std::string& bytes, std::uint64_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Takes the bytes off the front of the view. The caller must have checked that enough are left.
// Going through an unsigned byte keeps values above 127 from spreading their sign.
std::uint64_t takeNumber(std::string_view& bytes, std::size_t width) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
  bytes.remove_prefix(width);
  return value;
}

}  // namespace

void FileOperation::saveFile(std::string_view name, std::string_view text) {
  if (!engine::files::write(pathOf(name), text)) engine::log("can not create file ", pathOf(name).string());
}

std::string FileOperation::readFile(std::string_view name) {
  auto line = readWhole(name).substr(0, MaxLineBytes);
  // Cut after the line end, which stays in the result; a line longer than the limit comes without
  // one.
  if (const auto end = line.find('\n'); end != std::string::npos) line.resize(end + 1);
  return line;
}

void FileOperation::saveNotify(const std::vector<ItemNotifyModel>& notifications) {
  std::string bytes;
  for (const auto& [time, text] : notifications) {
    appendNumber(bytes, static_cast<std::uint64_t>(time), TimeBytes);
    appendNumber(bytes, text.size(), LengthBytes);
    bytes += text;
  }
  if (!engine::files::write(pathOf(NotifyFile), bytes)) logCannotOpen(NotifyFile);
}

std::vector<ItemNotifyModel> FileOperation::readNotify() {
  const auto content = readWhole(NotifyFile);
  std::string_view rest = content;
  std::vector<ItemNotifyModel> notifications;
  bool isWhole = true;
  // A record needs at least 12 bytes for its two numbers; a text of length zero is allowed.
  while (rest.size() >= TimeBytes + LengthBytes) {
    const auto time = static_cast<std::int64_t>(takeNumber(rest, TimeBytes));
    // Read as unsigned, a negative length is as impossible as one beyond the end of the file.
    const auto length = takeNumber(rest, LengthBytes);
    isWhole = length <= rest.size();
    if (!isWhole) break;
    const auto text = rest.substr(0, length);
    rest.remove_prefix(length);
    // A record without a positive time is skipped, but its bytes are already consumed, so the next
    // one is still found. The text ends at its first zero byte.
    if (time > 0) notifications.push_back({time, std::string(text.substr(0, text.find('\0')))});
  }
  // Both checks are needed: a last record with numbers but no text leaves nothing over, and a few
  // stray bytes leave isWhole true.
  if (!isWhole || !rest.empty()) engine::log(pathOf(NotifyFile).string(), " is damaged; its whole records are kept");
  return notifications;
}

#include "Base/PicturePacks.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>

#include "PackTable.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Util {
namespace {

constexpr std::string_view SlotPrefix = "data_";
constexpr std::size_t LastShiftedByte = 3;

/// Where a picture is stored: its pack, and its number counted across all packs.
struct Slot {
  std::size_t pack;
  std::size_t picture;
};

/// Takes the number up to the next "_" off the front of `text`.
std::optional<std::size_t> takeNumber(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find('_'));
  text.remove_prefix(std::min(digits.size() + 1, text.size()));
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

std::optional<Slot> findSlot(std::string_view name) {
  if (!name.starts_with(SlotPrefix)) return std::nullopt;
  name.remove_prefix(SlotPrefix.size());
  const auto pack = takeNumber(name);
  const auto index = takeNumber(name);
  if (!pack || !index || *pack >= packs::FirstPicture.size()) return std::nullopt;

  const bool isLastPack = *pack + 1 == packs::FirstPicture.size();
  const std::size_t first = packs::FirstPicture.at(*pack);
  const std::size_t end = isLastPack ? packs::Lengths.size() : packs::FirstPicture.at(*pack + 1);
  if (*index >= end - first) return std::nullopt;
  return Slot{*pack, first + *index};
}

engine::TexturePtr refuse(std::string_view name, std::string_view reason) {
  engine::log("No picture ", name, ": ", reason);
  return nullptr;
}

engine::TexturePtr decode(std::string_view name, std::string_view bytes) {
  auto texture = engine::Texture::decode(bytes, std::string(name));
  return texture ? texture : refuse(name, "it does not decode");
}

engine::TexturePtr loadFromPack(std::string_view name) {
  const auto slot = findSlot(name);
  if (!slot) return refuse(name, "the packs have no such slot");

  const auto file = engine::files::assetsPath() / "data" / ("data" + std::to_string(slot->pack) + ".txt");
  auto bytes = engine::files::readPart(file, packs::Offsets.at(slot->picture), packs::Lengths.at(slot->picture));
  if (!bytes) return refuse(name, "its pack is missing or short");

  for (std::size_t i = 1; i <= LastShiftedByte; ++i) {
    bytes->at(i) = static_cast<char>(bytes->at(i) - packs::SignatureShift);
  }
  return decode(name, *bytes);
}

engine::TexturePtr loadFromFile(std::string_view name) {
  const auto bytes = engine::files::read(engine::files::assetsPath() / name);
  return bytes ? decode(name, *bytes) : refuse(name, "its file is missing");
}

}  // namespace

engine::TexturePtr getTexture(std::string_view name) {
  return engine::Texture::cached(name, [name] { return loadFromPack(name); });
}

engine::TexturePtr getTexture(Picture picture) {
  if (!picture) return nullptr;
  if (picture.name.starts_with(SlotPrefix)) return getTexture(picture.name);
  return engine::Texture::cached(picture.name, [picture] { return loadFromFile(picture.name); });
}

}  // namespace Util

#include "Base/PicturePacks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "PackTable.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace Util {
namespace {

constexpr std::string_view SlotPrefix = "data_";
constexpr std::size_t LastShiftedByte = 3;
constexpr int DoubledPixelsPerPoint = 2;
constexpr std::string_view DoubledFolder = "2x";

using Table = std::array<std::int32_t, packs::Lengths.size()>;

/// One drawing of the packs: where its files are, and where each picture lies in them.
struct PackSet {
  std::string_view folder;
  const Table& lengths;
  const Table& offsets;
};

const PackSet SmallPacks{"data", packs::Lengths, packs::Offsets};
const PackSet DoubledPacks{"2x/data", packs::DoubledLengths, packs::DoubledOffsets};

PictureSet chosenSet = PictureSet::Small;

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

/// The global numbers of the pictures of a pack, from the first to one past the last.
std::pair<std::size_t, std::size_t> picturesOf(std::size_t pack) {
  const bool isLastPack = pack + 1 == packs::FirstPicture.size();
  return {packs::FirstPicture.at(pack), isLastPack ? packs::Lengths.size() : packs::FirstPicture.at(pack + 1)};
}

std::optional<Slot> findSlot(std::string_view name) {
  if (!name.starts_with(SlotPrefix)) return std::nullopt;
  name.remove_prefix(SlotPrefix.size());
  const auto pack = takeNumber(name);
  const auto index = takeNumber(name);
  if (!pack || !index || *pack >= packs::FirstPicture.size()) return std::nullopt;

  const auto [first, end] = picturesOf(*pack);
  if (*index >= end - first) return std::nullopt;
  return Slot{*pack, first + *index};
}

engine::TexturePtr refuse(std::string_view name, std::string_view reason) {
  engine::log("No picture ", name, ": ", reason);
  return nullptr;
}

engine::TexturePtr decode(std::string_view name, std::string_view bytes) {
  auto texture = engine::Texture::decodeInBackground(bytes, std::string(name));
  return texture ? texture : refuse(name, "it does not decode");
}

/// The doubled drawing, when it decodes at twice the size of the small one.
engine::TexturePtr decodeDoubled(std::string_view name, std::string_view bytes, engine::Size size) {
  auto texture = engine::Texture::decodeInBackground(bytes, std::string(name), DoubledPixelsPerPoint);
  return texture && texture->size() == size ? texture : nullptr;
}

engine::files::Path packFile(const PackSet& set, std::size_t pack) {
  return engine::files::assetsPath() / set.folder / ("data" + std::to_string(pack) + ".txt");
}

std::optional<std::string> storedPicture(const PackSet& set, Slot slot) {
  auto bytes =
      engine::files::readPart(packFile(set, slot.pack), set.offsets.at(slot.picture), set.lengths.at(slot.picture));
  if (!bytes) return std::nullopt;
  for (std::size_t i = 1; i <= LastShiftedByte; ++i) {
    bytes->at(i) = static_cast<char>(bytes->at(i) - packs::SignatureShift);
  }
  return bytes;
}

std::uint64_t doubledPackLength(std::size_t pack) {
  const auto [first, end] = picturesOf(pack);
  const auto lengths = std::span(packs::DoubledLengths).subspan(first, end - first);
  return std::accumulate(lengths.begin(), lengths.end(), std::uint64_t{0});
}

/// Whether the doubled drawings of each pack, by its file, may be used. A pack that is missing, of the wrong length or
/// with a picture that is not what it should be is given up, with one line in the log.
std::map<engine::files::Path, bool>& doubledPackVerdicts() {
  static std::map<engine::files::Path, bool> verdicts;
  return verdicts;
}

void giveUpDoubledPack(std::size_t pack) {
  const auto [verdict, isNew] = doubledPackVerdicts().try_emplace(packFile(DoubledPacks, pack), false);
  if (!isNew && !std::exchange(verdict->second, false)) return;
  engine::log("The pack ", DoubledPacks.folder, "/data", pack, ".txt is missing or damaged, so its pictures are drawn ",
              "at the small size");
}

bool isDoubledPackUsable(std::size_t pack) {
  const auto file = packFile(DoubledPacks, pack);
  if (const auto known = doubledPackVerdicts().find(file); known != doubledPackVerdicts().end()) return known->second;
  if (engine::files::size(file) == doubledPackLength(pack)) return doubledPackVerdicts()[file] = true;
  giveUpDoubledPack(pack);
  return false;
}

engine::TexturePtr loadFromPack(std::string_view name) {
  const auto slot = findSlot(name);
  if (!slot) return refuse(name, "the packs have no such slot");

  if (chosenSet == PictureSet::Doubled && isDoubledPackUsable(slot->pack)) {
    const engine::Size size{packs::Widths.at(slot->picture), packs::Heights.at(slot->picture)};
    const auto bytes = storedPicture(DoubledPacks, *slot);
    if (auto texture = bytes ? decodeDoubled(name, *bytes, size) : nullptr) return texture;
    giveUpDoubledPack(slot->pack);
  }

  const auto bytes = storedPicture(SmallPacks, *slot);
  return bytes ? decode(name, *bytes) : refuse(name, "its pack is missing or short");
}

engine::TexturePtr loadFromFile(std::string_view name) {
  const auto listed = std::ranges::find(packs::Files, name, &packs::File::name);
  if (chosenSet == PictureSet::Doubled && listed != packs::Files.end()) {
    const auto bytes = engine::files::read(engine::files::assetsPath() / DoubledFolder / name);
    if (auto texture = bytes ? decodeDoubled(name, *bytes, {listed->width, listed->height}) : nullptr) return texture;
    engine::log("The picture ", DoubledFolder, "/", name, " is missing or damaged, so it is drawn at the small size");
  }
  const auto bytes = engine::files::read(engine::files::assetsPath() / name);
  return bytes ? decode(name, *bytes) : refuse(name, "its file is missing");
}

/// Textures of the two sets are kept apart, so that a change of set takes none of the other.
std::string cacheKey(std::string_view name) {
  return chosenSet == PictureSet::Doubled ? std::string(DoubledFolder) + "/" + std::string(name) : std::string(name);
}

}  // namespace

engine::TexturePtr getTexture(std::string_view name) {
  return engine::Texture::cached(cacheKey(name), [name] { return loadFromPack(name); });
}

engine::TexturePtr getTexture(Picture picture) {
  if (!picture) return nullptr;
  if (picture.name.starts_with(SlotPrefix)) return getTexture(picture.name);
  return engine::Texture::cached(cacheKey(picture.name), [picture] { return loadFromFile(picture.name); });
}

PictureSet pictureSetFor(engine::Point stretch) {
  return std::max(stretch.x, stretch.y) >= DoubledPicturesFrom ? PictureSet::Doubled : PictureSet::Small;
}

void usePictureSet(PictureSet set) { chosenSet = set; }

PictureSet pictureSet() { return chosenSet; }

}  // namespace Util

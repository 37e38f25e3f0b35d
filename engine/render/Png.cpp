#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <libdeflate.h>

#include "engine/render/TextureData.h"

namespace engine {
namespace {

constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};
/// Eight bits of each of red, green, blue and alpha, compressed the only way there is, with the only filters there
/// are, and not interlaced.
constexpr std::array<std::uint8_t, 5> PlainColours{8, 6, 0, 0, 0};
constexpr int BytesPerPixel = 4;
/// As the longest side of any texture.
constexpr std::uint32_t LongestPlainSide = 4096;
/// The asset build's own chunk, which other decoders pass over: the first row and the offset in the compressed rows of
/// each band of rows that was compressed by itself.
constexpr std::string_view BandsChunk = "bnDs";
constexpr std::size_t ZlibHeaderBytes = 2;
constexpr std::size_t AdlerBytes = 4;
/// A final block of fixed codes that holds nothing.
constexpr std::string_view FinalEmptyBlock{"\x03\x00", 2};
constexpr std::uint8_t NoFilter = 0;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

struct FreeDecompressor {
  void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

}  // namespace

std::optional<PlainPng> readPlainPng(std::string_view bytes) {
  if (!bytes.starts_with(Signature)) return std::nullopt;
  PlainPng png;
  std::string_view bands;
  for (std::size_t at = Signature.size();;) {
    if (bytes.size() - at < 12) return std::nullopt;
    const std::uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return std::nullopt;
    const std::string_view typeAndBody = bytes.substr(at + 4, 4 + length);
    if (libdeflate_crc32(0, typeAndBody.data(), typeAndBody.size()) != bigEndian(bytes, at + 8 + length))
      return std::nullopt;
    const std::string_view type = typeAndBody.substr(0, 4);
    const std::string_view body = typeAndBody.substr(4);
    at += 12 + length;
    if (type == "IHDR") {
      if (body.size() != 13 || std::memcmp(body.data() + 8, PlainColours.data(), PlainColours.size()) != 0)
        return std::nullopt;
      png.width = static_cast<int>(std::min(bigEndian(body, 0), LongestPlainSide + 1));
      png.height = static_cast<int>(std::min(bigEndian(body, 4), LongestPlainSide + 1));
    } else if (type == BandsChunk) {
      bands = body;
    } else if (type == "IDAT") {
      png.compressed += body;
    } else if (type == "IEND") {
      break;
    } else if ((type[0] & 0x20) == 0) {
      return std::nullopt;  // a critical chunk, such as a palette, that this decoder does not know
    }
  }
  const auto fits = [](int side) { return side > 0 && static_cast<std::uint32_t>(side) <= LongestPlainSide; };
  if (!fits(png.width) || !fits(png.height)) return std::nullopt;

  // The first band starts after the zlib header, and each later one further on, but before the checksum at the end.
  std::pair<int, std::size_t> previous{-1, 1};
  for (std::size_t at = 0; at + 8 <= bands.size(); at += 8) {
    const std::pair<int, std::size_t> band{static_cast<int>(std::min(bigEndian(bands, at), LongestPlainSide + 1)),
                                           bigEndian(bands, at + 4)};
    const bool follows = band.first > previous.first && band.first < png.height && band.second > previous.second &&
                         band.second + AdlerBytes < png.compressed.size();
    if (!follows || (at == 0 && band != std::pair<int, std::size_t>{0, ZlibHeaderBytes})) return std::nullopt;
    png.bands.push_back(previous = band);
  }
  if (bands.size() % 8 != 0) return std::nullopt;
  return png;
}

PlainPixels inflate(const PlainPng& png) {
  // Each row starts with the number of its filter. The rows are inflated where the surface's pixels will be, and moved
  // up over those numbers: fresh memory costs about as much to touch as inflating into it.
  const std::size_t rowBytes = static_cast<std::size_t>(png.width) * BytesPerPixel;
  const std::size_t rowsSize = (rowBytes + 1) * png.height;
  PlainPixels pixels{{static_cast<std::uint8_t*>(SDL_malloc(rowsSize)), SDL_free}, png.width, png.height};
  const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
  if (!pixels.bytes || !decompressor ||
      libdeflate_zlib_decompress(decompressor.get(), png.compressed.data(), png.compressed.size(), pixels.bytes.get(),
                                 rowsSize, nullptr) != LIBDEFLATE_SUCCESS) {
    return {};
  }
  for (std::size_t y = 0; y < static_cast<std::size_t>(png.height); ++y) {
    const std::uint8_t* row = pixels.bytes.get() + y * (rowBytes + 1);
    if (*row != NoFilter) return {};
    std::memmove(pixels.bytes.get() + y * rowBytes, row + 1, rowBytes);
  }
  return pixels;
}

bool inflateBand(const PlainPng& png, std::size_t band, std::uint8_t* pixels) {
  const bool isLast = band + 1 == png.bands.size();
  const auto [firstRow, start] = png.bands.at(band);
  const int endRow = isLast ? png.height : png.bands[band + 1].first;
  const std::size_t end = isLast ? png.compressed.size() - AdlerBytes : png.bands[band + 1].second;
  // A band but the last ends where the writer flushed, on a whole byte; an empty final block closes it for libdeflate.
  std::string deflated = png.compressed.substr(start, end - start);
  if (!isLast) deflated += FinalEmptyBlock;

  const std::size_t rowBytes = static_cast<std::size_t>(png.width) * BytesPerPixel;
  const auto rows = static_cast<std::size_t>(endRow - firstRow);
  std::vector<std::uint8_t> filteredRows((rowBytes + 1) * rows);
  const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor ||
      libdeflate_deflate_decompress(decompressor.get(), deflated.data(), deflated.size(), filteredRows.data(),
                                    filteredRows.size(), nullptr) != LIBDEFLATE_SUCCESS) {
    return false;
  }
  for (std::size_t row = 0; row < rows; ++row) {
    const std::uint8_t* from = filteredRows.data() + row * (rowBytes + 1);
    if (*from != NoFilter) return false;
    std::memcpy(pixels + (firstRow + row) * rowBytes, from + 1, rowBytes);
  }
  return true;
}

SurfacePtr surfaceOf(PlainPixels pixels) {
  if (!pixels.bytes) return nullptr;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.bytes.get(), pixels.width, pixels.height, 32, pixels.width * BytesPerPixel,
      pixels.blueFirst ? SDL_PIXELFORMAT_BGRA32 : SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  // A surface without this flag frees its pixels with SDL_free.
  surface->flags &= ~SDL_PREALLOC;
  pixels.bytes.release();
  return surface;
}

SurfacePtr decodeUnfilteredPng(std::string_view bytes) {
  const auto png = readPlainPng(bytes);
  return png ? surfaceOf(inflate(*png)) : nullptr;
}

}  // namespace engine

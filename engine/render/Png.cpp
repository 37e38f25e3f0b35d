#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include <libdeflate.h>

#include "engine/render/TextureData.h"

namespace engine {
namespace {

constexpr std::string_view Signature{"\x89PNG\r\n\x1a\n", 8};
/// Eight bits of each of red, green, blue and alpha, compressed the only way there is, with the only filters there
/// are, and not interlaced.
constexpr std::array<std::uint8_t, 5> PlainColours{8, 6, 0, 0, 0};
constexpr int BytesPerPixel = 4;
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

SurfacePtr decodeUnfilteredPng(std::string_view bytes) {
  if (!bytes.starts_with(Signature)) return nullptr;
  int width = 0;
  int height = 0;
  std::string compressed;
  for (std::size_t at = Signature.size();;) {
    if (bytes.size() - at < 12) return nullptr;
    const std::uint32_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) return nullptr;
    const std::string_view typeAndBody = bytes.substr(at + 4, 4 + length);
    if (libdeflate_crc32(0, typeAndBody.data(), typeAndBody.size()) != bigEndian(bytes, at + 8 + length))
      return nullptr;
    const std::string_view type = typeAndBody.substr(0, 4);
    const std::string_view body = typeAndBody.substr(4);
    at += 12 + length;
    if (type == "IHDR") {
      if (body.size() != 13 || std::memcmp(body.data() + 8, PlainColours.data(), PlainColours.size()) != 0)
        return nullptr;
      width = static_cast<int>(bigEndian(body, 0));
      height = static_cast<int>(bigEndian(body, 4));
    } else if (type == "IDAT") {
      compressed += body;
    } else if (type == "IEND") {
      break;
    } else if ((type[0] & 0x20) == 0) {
      return nullptr;  // a critical chunk, such as a palette, that this decoder does not know
    }
  }
  if (width <= 0 || height <= 0) return nullptr;

  // Each row starts with the number of its filter. The rows are inflated where the surface's pixels will be, and moved
  // up over those numbers: fresh memory costs about as much to touch as inflating into it.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel;
  const std::size_t rowsSize = (rowBytes + 1) * height;
  std::unique_ptr<std::uint8_t, decltype(&SDL_free)> pixels(static_cast<std::uint8_t*>(SDL_malloc(rowsSize)), SDL_free);
  const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
  if (!pixels || !decompressor ||
      libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), pixels.get(), rowsSize,
                                 nullptr) != LIBDEFLATE_SUCCESS) {
    return nullptr;
  }
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    const std::uint8_t* row = pixels.get() + y * (rowBytes + 1);
    if (*row != NoFilter) return nullptr;
    std::memmove(pixels.get() + y * rowBytes, row + 1, rowBytes);
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, static_cast<int>(rowBytes),
                                                        SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  // A surface without this flag frees its pixels with SDL_free.
  surface->flags &= ~SDL_PREALLOC;
  pixels.release();
  return surface;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>

#include <libdeflate.h>
#include <zlib.h>

#include "engine/Texture.h"

namespace support {

inline std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

/// The type and body of a PNG chunk between its length and its checksum.
inline std::string pngChunk(const std::string& typeAndBody) {
  return bigEndian(static_cast<std::uint32_t>(typeAndBody.size() - 4)) + typeAndBody +
         bigEndian(libdeflate_crc32(0, typeAndBody.data(), typeAndBody.size()));
}

/// The header of a PNG of eight-bit RGBA.
inline std::string pngHeader(int width, int height) {
  return bigEndian(width) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
}

/// A PNG as the asset build writes it, eight-bit RGBA with no filter on any row, with its header and rows as given.
inline std::string unfilteredPng(const std::string& header, const std::string& compressedRows) {
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR" + header) + pngChunk("IDAT" + compressedRows) + pngChunk("IEND");
}

/// The rows of the image as such a PNG holds them, compressed.
inline std::string compressedRows(const engine::Image& image) {
  std::string rows;
  for (int y = 0; y < image.height; ++y) {
    rows += '\0';
    for (int x = 0; x < image.width; ++x) {
      const auto [r, g, b, a] = image.at(x, y);
      rows += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(a)};
    }
  }
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(9);
  std::string compressed(libdeflate_zlib_compress_bound(compressor, rows.size()), '\0');
  compressed.resize(
      libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
  libdeflate_free_compressor(compressor);
  return compressed;
}

inline std::string unfilteredPng(const engine::Image& image) {
  return unfilteredPng(pngHeader(image.width, image.height), compressedRows(image));
}

/// The same, compressed in bands of `bandRows` rows that each start afresh, with the private chunk that says where.
inline std::string bandedPng(const engine::Image& image, int bandRows) {
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::string compressed(compressBound(static_cast<uLong>(image.pixels.size() * 4 + image.height)) + 64, '\0');
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  std::string bands;
  for (int y = 0; y < image.height; ++y) {
    if (y % bandRows == 0) {
      if (y > 0) deflate(&stream, Z_FULL_FLUSH);
      bands += bigEndian(y) + bigEndian(y == 0 ? 2 : static_cast<std::uint32_t>(stream.total_out));
    }
    std::string row(1, '\0');
    for (int x = 0; x < image.width; ++x) {
      const auto [r, g, b, a] = image.at(x, y);
      row += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b), static_cast<char>(a)};
    }
    stream.next_in = reinterpret_cast<Bytef*>(row.data());
    stream.avail_in = static_cast<uInt>(row.size());
    deflate(&stream, Z_NO_FLUSH);
  }
  deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR" + pngHeader(image.width, image.height)) + pngChunk("bnDs" + bands) +
         pngChunk("IDAT" + compressed) + pngChunk("IEND");
}

}  // namespace support

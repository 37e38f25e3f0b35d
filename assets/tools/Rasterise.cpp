// rasterise [--banded] SVG IMAGE [[--banded] SVG IMAGE]...: renders each SVG file at its own size as a PNG or, by the
// name, a JPEG. A PNG after --banded is compressed in bands of rows that a decoder can inflate side by side.

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <librsvg/rsvg.h>
#include <png.h>
#include <zlib.h>

namespace {

template <class T>
using Object = std::unique_ptr<T, decltype([](T* object) { g_object_unref(object); })>;

struct Pixel {
  guchar red, green, blue, alpha;
};

/// Gives each transparent pixel beside a visible one the colour of its neighbours. Scaling mixes the two, and would
/// otherwise draw a dark fringe.
void bleedColour(std::span<Pixel> pixels, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Pixel& pixel = pixels[y * width + x];
      if (pixel.alpha != 0) continue;
      int red = 0, green = 0, blue = 0, weight = 0;
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
          const Pixel& neighbour = pixels[row * width + column];
          red += neighbour.red * neighbour.alpha;
          green += neighbour.green * neighbour.alpha;
          blue += neighbour.blue * neighbour.alpha;
          weight += neighbour.alpha;
        }
      }
      if (weight == 0) continue;
      const auto mean = [weight](int sum) { return static_cast<guchar>(sum / weight); };
      pixel = {mean(red), mean(green), mean(blue), 0};
    }
  }
}

/// Writes the rows as they are, with none of PNG's filters, at zlib's best compression. For these drawings that packs
/// smaller than libpng's own choice of filters, and decodes in little more than half the time, which the client would
/// otherwise spend on opening each screen.
bool savePng(GdkPixbuf* image, const char* target) {
  FILE* file = std::fopen(target, "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool written = false;
  // libpng reports an error, after printing it, by a jump back to here.
  if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
    const int height = gdk_pixbuf_get_height(image);
    const int rowBytes = gdk_pixbuf_get_rowstride(image);
    guchar* pixels = gdk_pixbuf_get_pixels(image);
    png_init_io(png, file);
    png_set_IHDR(png, info, gdk_pixbuf_get_width(image), height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_write_info(png, info);
    for (int row = 0; row < height; ++row) png_write_row(png, pixels + static_cast<std::ptrdiff_t>(row) * rowBytes);
    png_write_end(png, info);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && written;
}

/// Rows that are compressed by themselves: each band starts afresh, so that it can be inflated without those before.
constexpr int BandRows = 128;
/// A private chunk, which other decoders pass over, of the first row and the offset in the compressed rows of each
/// band.
constexpr std::string_view BandsChunk = "bnDs";
constexpr std::size_t MostBytesInAChunk = 1 << 20;

void appendBigEndian(std::string& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
}

void writeChunk(std::FILE* file, std::string_view type, std::string_view body) {
  std::string chunk;
  appendBigEndian(chunk, static_cast<std::uint32_t>(body.size()));
  chunk.append(type).append(body);
  const auto* typeAndBody = reinterpret_cast<const Bytef*>(chunk.data() + 4);
  appendBigEndian(chunk, static_cast<std::uint32_t>(crc32(0, typeAndBody, static_cast<uInt>(chunk.size() - 4))));
  std::fwrite(chunk.data(), 1, chunk.size(), file);
}

/// Compresses what is given, and with Z_FULL_FLUSH or Z_FINISH all that is pending, onto the end of `out`.
bool compress(z_stream& stream, std::string_view input, int flush, std::string& out) {
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  int result = Z_OK;
  do {
    char buffer[1 << 16];
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    result = deflate(&stream, flush);
    if (result == Z_STREAM_ERROR) return false;
    out.append(buffer, sizeof buffer - stream.avail_out);
  } while (stream.avail_out == 0 || stream.avail_in > 0);
  return flush != Z_FINISH || result == Z_STREAM_END;
}

/// The same rows as savePng writes, in bands.
bool saveBandedPng(GdkPixbuf* image, const char* target) {
  const int width = gdk_pixbuf_get_width(image);
  const int height = gdk_pixbuf_get_height(image);
  const auto* pixels = reinterpret_cast<const char*>(gdk_pixbuf_get_pixels(image));
  const auto rowstride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(image));

  z_stream stream{};
  if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) return false;
  std::string compressed;
  std::string bands;
  std::string row(1 + static_cast<std::size_t>(width) * 4, '\0');
  bool written = true;
  for (int y = 0; y < height && written; ++y) {
    if (y % BandRows == 0) {
      written = y == 0 || compress(stream, {}, Z_FULL_FLUSH, compressed);
      appendBigEndian(bands, static_cast<std::uint32_t>(y));
      appendBigEndian(bands, static_cast<std::uint32_t>(y == 0 ? 2 : compressed.size()));  // after the zlib header
    }
    row.replace(1, row.size() - 1, pixels + static_cast<std::size_t>(y) * rowstride, row.size() - 1);
    written = written && compress(stream, row, Z_NO_FLUSH, compressed);
  }
  written = written && compress(stream, {}, Z_FINISH, compressed);
  deflateEnd(&stream);
  if (!written) return false;

  std::FILE* file = std::fopen(target, "wb");
  if (file == nullptr) return false;
  std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, file);
  std::string header;
  appendBigEndian(header, static_cast<std::uint32_t>(width));
  appendBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string{8, 6, 0, 0, 0};  // eight bits of red, green, blue and alpha; not interlaced
  writeChunk(file, "IHDR", header);
  if (height > BandRows) writeChunk(file, BandsChunk, bands);
  for (std::size_t at = 0; at < compressed.size(); at += MostBytesInAChunk) {
    writeChunk(file, "IDAT", std::string_view(compressed).substr(at, MostBytesInAChunk));
  }
  writeChunk(file, "IEND", {});
  return std::ferror(file) == 0 && std::fclose(file) == 0;
}

bool rasterise(const char* source, const std::string& target, bool banded, GError** error) {
  const Object<RsvgHandle> document(rsvg_handle_new_from_file(source, error));
  if (!document) return false;
  const Object<GdkPixbuf> image(rsvg_handle_get_pixbuf(document.get()));
  if (!image) return false;

  const int width = gdk_pixbuf_get_width(image.get());
  const int height = gdk_pixbuf_get_height(image.get());
  auto* pixels = reinterpret_cast<Pixel*>(gdk_pixbuf_get_pixels(image.get()));
  bleedColour({pixels, static_cast<std::size_t>(width * height)}, width, height);

  // An interrupted build must not leave half a picture under the final name.
  const std::string partial = target + ".part";
  const bool saved = target.ends_with(".jpg")
                         ? gdk_pixbuf_save(image.get(), partial.c_str(), "jpeg", error, "quality", "92", nullptr)
                         : (banded ? saveBandedPng : savePng)(image.get(), partial.c_str());
  return saved && std::rename(partial.c_str(), target.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  struct Job {
    const char* source;
    const char* target;
    bool banded;
  };
  std::vector<Job> jobs;
  for (int at = 1; at < argc;) {
    const bool banded = std::string_view(argv[at]) == "--banded";
    at += banded ? 1 : 0;
    if (at + 1 >= argc) break;
    jobs.push_back({argv[at], argv[at + 1], banded});
    at += 2;
  }
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    for (std::size_t job = next++; job < jobs.size(); job = next++) {
      GError* error = nullptr;
      const auto [source, target, banded] = jobs[job];
      if (rasterise(source, target, banded, &error)) continue;
      std::fprintf(stderr, "%s: %s\n", source, error != nullptr ? error->message : "cannot be rendered");
      g_clear_error(&error);
      failed = true;
    }
  };
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& worker : workers) worker = std::jthread(work);
  workers.clear();
  return failed ? 1 : 0;
}

// rasterise SVG IMAGE [SVG IMAGE]...: renders each SVG file at its own size as a PNG or, by the name, a JPEG.

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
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

bool rasterise(const char* source, const std::string& target, GError** error) {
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
                         : savePng(image.get(), partial.c_str());
  return saved && std::rename(partial.c_str(), target.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::atomic<int> next = 1;
  std::atomic<bool> failed = false;
  const auto work = [&] {
    for (int job = next.fetch_add(2); job + 1 < argc; job = next.fetch_add(2)) {
      GError* error = nullptr;
      if (rasterise(argv[job], argv[job + 1], &error)) continue;
      std::fprintf(stderr, "%s: %s\n", argv[job], error != nullptr ? error->message : "cannot be rendered");
      g_clear_error(&error);
      failed = true;
    }
  };
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& worker : workers) worker = std::jthread(work);
  workers.clear();
  return failed ? 1 : 0;
}

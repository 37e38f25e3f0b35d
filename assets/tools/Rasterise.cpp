// rasterise SVG IMAGE [SVG IMAGE]...: renders each SVG file at its own size as a PNG or, by the name, a JPEG.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <librsvg/rsvg.h>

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
                         : gdk_pixbuf_save(image.get(), partial.c_str(), "png", error, "compression", "4", nullptr);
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

/*
 * Turns encoded pictures and images into textures, and hands their pixels over when they are
 * needed. A picture is decoded either at once on the calling thread or, if it is a plain PNG, as
 * jobs in a queue that worker threads empty; the texture then holds a future, which takePixels()
 * waits for. The workers touch a shared Work record and no texture, so the list of live textures
 * and the cache go without a lock and must stay on one thread. Pixels of a texture that keeps its
 * encoded bytes are moved out on use and decoded again later, which is also what lets
 * releaseUndrawn() drop them.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <stop_token>
#include <thread>

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

/// Every renderer takes a texture of this size, and a download cannot claim much more memory.
constexpr int LongestSide = 4096;

// A list through the textures themselves, which needs no destructor: textures in static caches outlive any other.
std::size_t liveTextures = 0;
// The constructor of Texture pushes its data at this end and the destructor unlinks it, so the
// list holds just the textures that exist.
Texture::Data* firstLive = nullptr;

// The transparent comparison lets a string_view be looked up without making a string of it.
std::map<std::string, TexturePtr, std::less<>>& cache() {
  static std::map<std::string, TexturePtr, std::less<>> textures;
  return textures;
}

// Bytes past the end are left out instead of read, so a cut-off header gives a small number or
// zero. The cap keeps a huge value positive as an int and still over the limit: 00 00 20 00 is
// 8192 and comes back as 4097.
int bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length))
    value = value << 8 | static_cast<std::uint8_t>(byte);
  return static_cast<int>(std::min<std::uint32_t>(value, LongestSide + 1));
}

/// The longer side that a PNG or JPEG header declares, so that a huge picture is refused before it is decoded.
std::optional<int> declaredSide(std::string_view bytes) {
  // The signature takes eight bytes and the first chunk's length and type eight more, so the width
  // is at 16 and the height at 20.
  if (bytes.starts_with("\x89PNG")) return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
  if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
  const auto byteAt = [&](std::size_t at) { return bigEndian(bytes, at, 1); };
  // Starts after the two-byte start marker. A frame header needs nine bytes up to the end of its
  // width: marker 2, length 2, precision 1, height 2, width 2.
  for (std::size_t at = 2; at + 9 <= bytes.size() && byteAt(at) == 0xFF;) {
    const int marker = byteAt(at + 1);
    // These three lie within the range of frame markers but stand for Huffman tables, a reserved
    // extension and arithmetic coding conditions.
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startsFrame) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    // A second FF is padding, so the scan moves by one byte. Otherwise the length counts its own
    // two bytes but not the marker: 00 10 moves on by 18. Even a length of zero advances by two,
    // so the loop ends.
    at += marker == 0xFF ? 1 : 2 + (byteAt(at + 2) << 8 | byteAt(at + 3));
  }
  return std::nullopt;
}

SurfacePtr copyOf(SDL_Surface* surface) {
  return SurfacePtr(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

SurfacePtr decodePixels(std::string_view bytes) {
  // A format without a declared side counts as too large, so nothing but PNG and JPEG gets through
  // to the decoders.
  if (declaredSide(bytes).value_or(LongestSide + 1) > LongestSide) return nullptr;
  if (SurfacePtr plain = decodeUnfilteredPng(bytes)) return plain;
  SurfacePtr surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  return surface && surface->format->format == SDL_PIXELFORMAT_RGBA32 ? std::move(surface) : copyOf(surface.get());
}

TexturePtr textureOf(SurfacePtr pixels, std::string name, std::string_view encoded, int pixelsPerPoint = 1) {
  // The size in points must be whole: 90 pixels at 2 a point make 45 points, while 91 are refused.
  // Testing for less than 1 first also keeps the remainder from dividing by zero.
  if (!pixels || pixelsPerPoint < 1 || pixels->w % pixelsPerPoint != 0 || pixels->h % pixelsPerPoint != 0) {
    return nullptr;
  }
  const Size size{pixels->w / pixelsPerPoint, pixels->h / pixelsPerPoint};
  return std::make_shared<Texture>(std::make_unique<Texture::Data>(
      Texture::Data{std::move(name), size, pixelsPerPoint, std::string(encoded), std::move(pixels), {}}));
}

/// Threads that decode pictures for the main thread, which takes each one's pixels when it first needs them.
class Decoders {
 public:
  Decoders() {
    // Gives one to four threads: eight cores give 4, two give 1, and an unknown count, reported as
    // 0, gives 1 as well.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, MostDecoders + 1) - 1;
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }

  /// A picture in bands is inflated a band a job, so that a large one does not keep the main thread waiting alone.
  std::future<PlainPixels> decode(PlainPng png) {
    // Each job holds a share of the work, so it lives until the last band is done, even if the
    // future has been thrown away by then.
    auto work = std::make_shared<Work>(std::move(png));
    const std::size_t parts = std::max<std::size_t>(work->png.bands.size(), 1);
    work->partsLeft = parts;
    if (parts > 1) {
      // All bands write into one buffer, so it has to exist before the first job is queued. If the
      // allocation fails, every band marks the work as failed.
      const std::size_t length = static_cast<std::size_t>(work->png.width) * work->png.height * 4;
      work->pixels = {{static_cast<std::uint8_t*>(SDL_malloc(length)), SDL_free}, work->png.width, work->png.height};
    }
    {
      const std::lock_guard lock(mutex_);
      for (std::size_t part = 0; part < parts; ++part) jobs_.emplace_back([work, part] { work->inflate(part); });
    }
    parts > 1 ? ready_.notify_all() : ready_.notify_one();
    return work->done.get_future();
  }

 private:
  /// A phone has more cores than this, and the main thread wants one of them.
  static constexpr unsigned MostDecoders = 4;
  using Job = std::function<void()>;

  /// One picture, whose bands may be inflated on several threads. The last to finish hands the pixels over.
  struct Work {
    explicit Work(PlainPng compressed) : png(std::move(compressed)) {}

    // The main thread is spared one more pass over the pixels: they come turned blue first.
    void inflate(std::size_t part) {
      if (png.bands.empty()) {
        pixels = engine::inflate(png);
        if (pixels.bytes) inks.at(0) = turnToBlueFirst(rowsFrom(0), png.width, png.height);
      } else if (pixels.bytes && inflateBand(png, part, pixels.bytes.get())) {
        // With bands that begin at rows 0 and 64 in a picture 100 rows high, the second has rows
        // 64 to 99. Its ink is found relative to row 64 and then moved down by 64. A job writes
        // just its own rows and its own ink, so the bands need no lock.
        const int first = png.bands[part].first;
        const int end = part + 1 < png.bands.size() ? png.bands[part + 1].first : png.height;
        Ink& ink = inks.at(part) = turnToBlueFirst(rowsFrom(first), png.width, end - first);
        ink.top += first;
        ink.bottom += first;
      } else {
        failed = true;
      }
      // The atomic countdown lets exactly one job pass, after the others have finished writing, so
      // it may read all the ink and move the pixels.
      if (--partsLeft > 0) return;
      // The promise is kept on failure too, with empty pixels, because the thread that waits would
      // otherwise get an exception.
      if (failed || !pixels.bytes) return done.set_value({});
      pixels.blueFirst = true;
      for (const Ink& ink : inks) pixels.ink += ink;
      done.set_value(std::move(pixels));
    }

    Color* rowsFrom(int row) {
      return reinterpret_cast<Color*>(pixels.bytes.get()) + static_cast<std::size_t>(row) * png.width;
    }

    const PlainPng png;
    PlainPixels pixels;
    // Sized from `png`, which therefore must be declared before it, with one slot a job so that no
    // job resizes it.
    std::vector<Ink> inks = std::vector<Ink>(std::max<std::size_t>(png.bands.size(), 1));
    std::atomic<std::size_t> partsLeft = 0;
    std::atomic<bool> failed = false;
    std::promise<PlainPixels> done;
  };

  void work(const std::stop_token& stop) {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        // After a stop request this still returns true while jobs are queued, so a thread ends
        // only once the queue is empty.
        if (!ready_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs without the lock, so that other threads can take jobs meanwhile.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any ready_;
  std::deque<Job> jobs_;
  std::vector<std::jthread> threads_;  // last, so that they are stopped and joined before the rest goes
};

Decoders& decoders() {
  static Decoders threads;
  return threads;
}

Image blankImage(int width, int height) {
  return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
}

}  // namespace

// The surface borrows the pixels: the image must outlive it, and writing to the surface would
// change the image.
SurfacePtr surfaceOver(const Image& image) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                       image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

Image imageOf(SDL_Surface& surface) {
  const SurfacePtr rgba = copyOf(&surface);
  if (!rgba) return {};
  // Rows of four-byte pixels have no padding.
  const auto* first = static_cast<const Color*>(rgba->pixels);
  return {rgba->w, rgba->h, {first, first + static_cast<std::size_t>(rgba->w) * rgba->h}};
}

SurfacePtr takePixels(Texture::Data& data) {
  // Taking the result makes the future invalid, so this waits at most once for each background
  // decode.
  if (data.decoding.valid()) {
    PlainPixels decoded = data.decoding.get();
    data.decodedInk = decoded.ink;
    data.pixels = surfaceOf(std::move(decoded));
    if (!data.pixels) log("No picture ", data.name, ": it does not decode");
  }
  // Without encoded bytes these pixels are the only ones, so a copy goes out. Otherwise they are
  // moved out, and the next call decodes them anew.
  if (data.encoded.empty()) return copyOf(data.pixels.get());
  return data.pixels ? std::move(data.pixels) : decodePixels(data.encoded);
}

Ink& Ink::operator+=(const Ink& below) {
  // Comes before the test for emptiness, because rows that are wholly transparent have no bounds
  // but still make the whole not opaque.
  opaque = opaque && below.opaque;
  if (below.empty()) return *this;
  // The bounds of empty ink are not real positions; taking the minimum with their zeros would
  // stretch the result to the top left corner.
  if (empty()) {
    *this = {opaque, below.left, below.right, below.top, below.bottom};
    return *this;
  }
  left = std::min(left, below.left);
  right = std::max(right, below.right);
  top = std::min(top, below.top);
  bottom = std::max(bottom, below.bottom);
  return *this;
}

// Ink in columns 10 to 19 has left 10 and right 20, which gives x 9 and width 12, cut off at the
// picture's edges.
Rect Ink::around(int width, int height) const {
  return empty() ? Rect{}
                 : Rect(left - 1, top - 1, right - left + 2, bottom - top + 2).intersection(Rect(Size{width, height}));
}

// The AND of all alphas stays at its highest only if every pixel is opaque; the OR over a row is
// zero only if the row has no ink.
Ink turnToBlueFirst(Color* pixels, int width, int rows) {
  std::uint8_t alphaOfAll = Opaque;
  Ink ink;
  for (int y = 0; y < rows; ++y) {
    const std::span row(pixels + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width));
    std::uint8_t alphaOfAny = 0;
    for (Color& pixel : row) {
      std::swap(pixel.r, pixel.b);
      alphaOfAll &= pixel.a;
      alphaOfAny |= pixel.a;
    }
    if (alphaOfAny == 0) continue;
    const auto inked = [](Color pixel) { return pixel.a != 0; };
    const int left = static_cast<int>(std::find_if(row.begin(), row.end(), inked) - row.begin());
    // One past the last inked column: in a row of 8 with ink in columns 2 to 5, this is 6.
    const int right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), inked));
    ink += Ink{true, left, right, y, y + 1};
  }
  ink.opaque = alphaOfAll == Opaque;
  return ink;
}

// Odd sides round up and the last row or column is used twice: a width of 5 gives 3, whose last
// pixel reads column 4 both times.
Image halved(const Image& image) {
  Image half = blankImage((image.width + 1) / 2, (image.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      int red = 0, green = 0, blue = 0, alpha = 0, weights = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const Color pixel =
            image.at(std::min(2 * x + corner % 2, image.width - 1), std::min(2 * y + corner / 2, image.height - 1));
        // A transparent pixel counts a little, which keeps the colour that was bled into it.
        const int weight = pixel.a + 1;
        // One opaque pixel with red 255 beside three transparent black ones gives 255 * 256 / 259
        // = 252, not a darkened 63, while the alpha becomes 63.
        red += pixel.r * weight;
        green += pixel.g * weight;
        blue += pixel.b * weight;
        alpha += pixel.a;
        weights += weight;
      }
      const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
      half.at(x, y) = {byte(red / weights), byte(green / weights), byte(blue / weights), byte(alpha / 4)};
    }
  }
  return half;
}

void cutToCircle(Image& image, float radius) {
  const Point center = Size{image.width, image.height}.center();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Measured from the pixel's middle. Alpha fades over one pixel: whole from half a pixel
      // inside the radius, halved on it, and zero from half a pixel outside.
      const float inside = radius - (Point{x + 0.5, y + 0.5} - center).length();
      Color& pixel = image.at(x, y);
      pixel.a = static_cast<std::uint8_t>(pixel.a * std::clamp(inside + 0.5F, 0.0F, 1.0F));
    }
  }
}

bool Image::savePng(const std::filesystem::path& file) const {
  const SurfacePtr surface = surfaceOver(*this);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool releaseUndrawn(int sweeps) {
  bool released = false;
  for (Texture::Data* data = firstLive; data; data = data->nextLive) {
    // Reading the flag also clears it for the next sweep. With `sweeps` at 3, a texture goes in
    // the third sweep in a row that finds it undrawn.
    if (std::exchange(data->drawnSinceSweep, false)) {
      data->sweepsUndrawn = 0;
    } else if (++data->sweepsUndrawn >= sweeps && !data->encoded.empty() &&
               (data->pixels || data->decoding.valid() || !data->uploads.empty())) {
      data->pixels.reset();
      // Dropping the future does not stop its jobs; they finish and their pixels are discarded.
      data->decoding = {};
      data->uploads.clear();
      released = true;
    }
  }
  return released;
}

Texture::Texture(std::unique_ptr<Data> data) : data_(std::move(data)) {
  ++liveTextures;
  data_->nextLive = std::exchange(firstLive, data_.get());
  if (data_->nextLive) data_->nextLive->previousLive = data_.get();
}

// Unlinks before the data is destroyed, so no neighbour is left pointing at freed memory.
Texture::~Texture() {
  --liveTextures;
  (data_->previousLive ? data_->previousLive->nextLive : firstLive) = data_->nextLive;
  if (data_->nextLive) data_->nextLive->previousLive = data_->previousLive;
}

std::size_t Texture::liveCount() { return liveTextures; }

const std::string& Texture::name() const { return data_->name; }
Size Texture::size() const { return data_->size; }
int Texture::pixelsPerPoint() const { return data_->pixelsPerPoint; }

Image Texture::image() const {
  const SurfacePtr pixels = takePixels(*data_);
  return pixels ? imageOf(*pixels) : Image{};
}

TexturePtr Texture::fromImage(const Image& image, std::string name) {
  // The surface over the image only borrows its pixels, so the texture gets a copy of its own.
  return image.pixels.empty() ? nullptr : textureOf(copyOf(surfaceOver(image).get()), std::move(name), {});
}

TexturePtr Texture::decode(std::string_view bytes, std::string name, int pixelsPerPoint) {
  return textureOf(decodePixels(bytes), std::move(name), bytes, pixelsPerPoint);
}

TexturePtr Texture::decodeInBackground(std::string_view bytes, std::string name, int pixelsPerPoint) {
  auto png = readPlainPng(bytes);
  if (!png || pixelsPerPoint < 1 || png->width % pixelsPerPoint != 0 || png->height % pixelsPerPoint != 0) {
    return decode(bytes, std::move(name), pixelsPerPoint);
  }
  // The size comes from the header, so it is known before any pixel is decoded, and must be read
  // before `png` is moved away.
  const Size size{png->width / pixelsPerPoint, png->height / pixelsPerPoint};
  auto data = std::make_unique<Data>(Data{std::move(name), size, pixelsPerPoint, std::string(bytes), nullptr, {}});
  data->decoding = decoders().decode(std::move(*png));
  return std::make_shared<Texture>(std::move(data));
}

TexturePtr Texture::cached(std::string_view key, const std::function<TexturePtr()>& load) {
  if (const auto found = cache().find(key); found != cache().end()) return found->second;
  TexturePtr texture = load();
  // A failed load is not stored, so the next call with this key tries again.
  if (texture) cache().emplace(key, texture);
  return texture;
}

void Texture::dropUnused() {
  // A count of one means that the cache alone still holds the texture.
  std::erase_if(cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

Frames cutFrames(const TexturePtr& sheet, Size cell, int columns, int count) {
  Frames frames;
  for (int i = 0; i < count; ++i) {
    // Cells are counted row by row: with 4 columns, frame 6 is in column 2 of row 1. `columns`
    // must not be zero unless `count` is.
    const Point place{i % columns, i / columns};
    frames.push_back({sheet, {place.x * cell.width, place.y * cell.height, cell.width, cell.height}});
  }
  return frames;
}

}  // namespace engine

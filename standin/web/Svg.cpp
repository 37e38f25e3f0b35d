/*
 * Gathers SVG fragments as text, fills in their marks and renders the result to PNG in memory with
 * librsvg and cairo. Callers add pieces, set the marks in them and finish with toPng, which leaves
 * the Svg unchanged and can be called again.
 */
#include "standin/web/Svg.h"

#include <memory>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace standin {
namespace {

// Ties a C object to its release function. A unique_ptr skips the release for null, so a failed
// creation needs no special case.
template <class Object, class Release>
auto own(Object* object, Release release) {
  return std::unique_ptr<Object, Release>(object, release);
}

// Cairo delivers the file in pieces, hence the append. The explicit count matters because PNG data
// contains zero bytes.
cairo_status_t appendTo(void* file, const unsigned char* bytes, unsigned count) {
  static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Svg& Svg::add(std::string_view shapes) {
  shapes_ += shapes;
  return *this;
}

// Marks are matched as plain text, so no name may be the beginning of another one in the same
// picture.
Svg& Svg::set(std::string_view name, std::string_view value) {
  const auto mark = "$" + std::string(name);
  // The search goes on behind the inserted value, so a value that contains its own mark cannot
  // cause an endless loop.
  for (auto at = shapes_.find(mark); at != std::string::npos; at = shapes_.find(mark, at + value.size())) {
    shapes_.replace(at, mark.size(), value);
  }
  return *this;
}

// The view box is in units and the surface in pixels: 230 x 92 at scale 3 fills 690 x 276.
std::string Svg::toPng() const {
  const auto source = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" + std::to_string(width_) + " " +
                      std::to_string(height_) + R"(" stroke-linecap="round" stroke-linejoin="round">)" + shapes_ +
                      "</svg>";
  const auto document =
      own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), nullptr),
          g_object_unref);
  const auto surface =
      own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_ * scale_, height_ * scale_), cairo_surface_destroy);
  const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, 1.0 * width_ * scale_, 1.0 * height_ * scale_};

  std::string file;
  // The null test must come first, since rendering needs a parsed document. Cairo reports a failed
  // surface through its status, which the last step catches.
  if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, nullptr) ||
      cairo_surface_write_to_png_stream(surface.get(), appendTo, &file) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("a picture cannot be drawn");
  }
  return file;
}

}  // namespace standin

// Fontconfig, which draws the banner's text, holds its patterns by offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

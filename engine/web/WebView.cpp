/*
 * Shows a web page as ordinary engine nodes: litehtml parses and measures the HTML, and Page
 * answers its callbacks by adding fills, labels and sprites to the scroll view's content.
 * WebView::load fetches the HTML and hands it to show(), which builds a Page, parses, lays out and
 * scrolls to the start. Pictures are requested along the way, and each one that decodes triggers a
 * full new layout.
 */
#include "engine/WebView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <litehtml/litehtml.h>

#include "engine/Drawing.h"
#include "engine/Http.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/services/Curl.h"

namespace engine {
namespace {

constexpr std::size_t LargestPage = 256 << 10;
constexpr std::size_t MostPictures = 32;

// litehtml treats elements as inline until a stylesheet says otherwise, so without these rules
// paragraphs and headings would run together.
constexpr const char* DefaultStyle = R"(
  html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, form, figure, figcaption,
  header, footer, main, nav, section, article, aside { display: block }
  head, title, meta, link, style, script, template { display: none }
  body { margin: 8px }
  p, ul, ol, dl, pre, blockquote, figure { margin: 1em 0 }
  h1, h2, h3, h4, h5, h6 { font-weight: bold; margin: 0.7em 0 }
  h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em } small { font-size: 0.83em }
  b, strong, th { font-weight: bold }
  a { color: #00c }
  br { display: inline-block }
  img { display: inline-block }
  hr { margin: 0.5em 0; border-top: 1px solid #999 }
  pre { white-space: pre }
  center, th { text-align: center }
  ul, ol, dd, blockquote { padding-left: 40px }
  li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
  table { display: table; border-spacing: 2px } tr { display: table-row }
  thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
  td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

constexpr const char* FailurePage = R"(<p style="text-align: center; margin-top: 160px">Không tải được trang.</p>)";

/// Empty when either is no address, or when libcurl cannot be loaded.
std::string resolve(const std::string& base, const char* reference) {
  const http::Curl* curl = http::curl();
  if (!curl) return {};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl->url(), curl->urlCleanup);
  char* text = nullptr;
  // Setting a URL on a handle that already holds one resolves the second against the first: base
  // path /a/b.html with reference c.png gives /a/c.png on the same host, while a full URL replaces
  // the base.
  if (curl->urlSet(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl->urlSet(url.get(), CURLUPART_URL, reference, 0) != CURLUE_OK ||
      curl->urlGet(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
    return {};
  }
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl->free);
  return text;
}

Color colorOf(const litehtml::web_color& color) { return {color.red, color.green, color.blue, color.alpha}; }
int whole(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

/// A parsed page. It lays itself out as ordinary nodes in the view's content, and again as each picture arrives.
class WebView::Page final : public litehtml::document_container, public std::enable_shared_from_this<Page> {
 public:
  Page(WebView& view, std::string address) : view_(view), address_(std::move(address)) {}
  virtual ~Page() = default;

  void parse(const std::string& html) {
    // The context must hold the default style before the document is created, because litehtml
    // applies it while building the elements.
    context_.load_master_stylesheet(DefaultStyle);
    document_ = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
  }

  void layOut() {
    // Remembered relative to minOffset(), which is read again after the content size changes, so
    // the reader stays equally far from the top when a picture arrives.
    const float fromTop = view_.offset().y - view_.minOffset().y;
    document_->render(whole(view_.width()));
    // Must follow render(), which determines the document's height, and precede draw(), because
    // placeOf() flips coordinates with the content height.
    view_.setContentSize({view_.width(), std::max(view_.height(), static_cast<float>(document_->height()))});
    view_.content().removeChildren();
    const litehtml::position all(0, 0, whole(view_.width()), whole(view_.contentSize().height));
    document_->draw(0, 0, 0, &all);
    view_.setOffset(view_.clampOffset(view_.minOffset() + Point{0, fromTop}));
  }

 private:
  // litehtml measures y down from the top, the content up from the bottom. With a content height
  // of 1000, a box at y 20 that is 30 high ends at 50 and lands at y 950.
  Rect placeOf(const litehtml::position& box) const {
    return {box.x, view_.contentSize().height - static_cast<float>(box.bottom()), box.width, box.height};
  }

  void fill(Rect rect, const litehtml::web_color& color) {
    if (color.alpha > 0 && !rect.empty()) view_.content().add(make<Drawing>())->fillRect(rect, colorOf(color));
  }

  TexturePtr pictureAt(const char* source) const {
    const auto found = pictures_.find(resolve(address_, source));
    return found == pictures_.end() ? nullptr : found->second;
  }

  // Text

  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                                 litehtml::font_metrics* metrics) override {
    // Weights from 600 become bold; the family, italics and decoration asked for are ignored.
    const Font font{weight >= 600 ? Typeface::Bold : Typeface::Regular, static_cast<float>(std::clamp(size, 1, 200))};
    metrics->height = whole(font.lineHeight());
    metrics->ascent = whole(font.ascent());
    // Taken as the remainder so that ascent and descent add up to the height after rounding: 23.4
    // and 17.6 give 23, 18 and 5, whereas rounding 5.8 would give 6.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = whole(font.size / 2);
    metrics->draw_spaces = false;
    // A handle is the position in fonts_ plus one, so entries must not be removed or reordered
    // while the document lives.
    fonts_.push_back(font);
    return fonts_.size();  // 0 is no font
  }

  int text_width(const char* text, litehtml::uint_ptr font) override {
    return font == 0 ? 0 : whole(fonts_[font - 1].widthOf(text));
  }

  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override {
    if (font == 0) return;
    view_.content().add(make<Label>(text, fonts_[font - 1])).at(placeOf(box).center()).colored(colorOf(color));
  }

  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    fill(placeOf(marker.pos), marker.color);
  }

  // Integer arithmetic at 96 pixels to 72 points: 12 becomes 16, and 10 becomes 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 20; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Boxes and pictures

  void load_image(const char* source, const char*, bool) override {
    const std::string address = resolve(address_, source);
    // The null entry marks an address as requested, so a picture used twice is fetched once.
    // Pending and failed pictures count towards the limit too.
    if (pictures_.size() >= MostPictures || !pictures_.try_emplace(address).second) return;
    // Holds the page weakly: if another page has replaced it when the response arrives, lock()
    // gives null and nothing is touched. This needs a Page that a shared_ptr already owns, so
    // parsing cannot move into the constructor.
    http::get(address, [weak = weak_from_this(), address](const http::Response& response) {
      const auto page = weak.lock();
      if (page && response.ok() && (page->pictures_[address] = Texture::decode(response.body, address))) page->layOut();
    });
  }

  void get_image_size(const char* source, const char*, litehtml::size& size) override {
    // A picture that has not arrived measures zero; the layout after its arrival asks again and
    // gets the real size.
    const TexturePtr picture = pictureAt(source);
    size.width = picture ? whole(picture->size().width) : 0;
    size.height = picture ? whole(picture->size().height) : 0;
  }

  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
    // The root's colour covers the full content, including the space below a short page. litehtml
    // also sends img elements here, as backgrounds with an image.
    fill(paint.is_root ? Rect(view_.contentSize()) : placeOf(paint.clip_box), paint.color);
    const TexturePtr picture = paint.image.empty() ? nullptr : pictureAt(paint.image.c_str());
    if (!picture) return;
    // The picture is stretched to the size litehtml computed and placed once; paint.repeat is not
    // read.
    const Rect place = placeOf({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
    view_.content().add(make<Sprite>(picture)).sized(place.size()).at(place.center());
  }

  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override {
    const auto side = [this](const litehtml::border& border, const litehtml::position& place) {
      // Styles above hidden, dotted and dashed among them, come out as solid bars.
      if (border.style > litehtml::border_style_hidden) fill(placeOf(place), border.color);
    };
    side(borders.top, {box.x, box.y, box.width, borders.top.width});
    side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
    side(borders.left, {box.x, box.y, borders.left.width, box.height});
    side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
  }

  // The surroundings

  void get_client_rect(litehtml::position& client) const override {
    client = {0, 0, whole(view_.width()), whole(view_.height())};
  }

  void get_media_features(litehtml::media_features& media) const override {
    media = {};
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = whole(view_.width());
    media.height = media.device_height = whole(view_.height());
  }

  void set_base_url(const char* base) override {
    if (base) address_ = resolve(address_, base);
  }

  // What a single still page has no use for.
  void delete_font(litehtml::uint_ptr) override {}
  void set_caption(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void import_css(std::string&, const std::string&, std::string&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    return nullptr;
  }

  WebView& view_;
  std::string address_;
  std::vector<Font> fonts_;
  std::map<std::string, TexturePtr> pictures_;
  litehtml::context context_;
  // Declared last and so destroyed first, while the context it was created with still exists.
  litehtml::document::ptr document_;
};

WebView::WebView(Size size) : ScrollView(size) {
  setBounces(false);
  add(make<ColorLayer>(Color{}, size), -1);
}

WebView::~WebView() = default;

void WebView::load(const std::string& address) {
  http::get(http::Request{.url = address, .maxBodyBytes = LargestPage},
            guarded(this, [this, address, load = ++latestLoad_](const http::Response& response) {
              // The number was taken when the request started. If load() has run again since, a
              // slow answer for the earlier page must not replace the newer one.
              if (load != latestLoad_) return;
              if (!response.ok())
                log("Cannot show the page ", address, ": status ", response.status, ' ', response.error);
              show(address, response.ok() ? response.body : FailurePage);
            }));
}

void WebView::show(const std::string& address, const std::string& html) {
  page_ = std::make_shared<Page>(*this, address);
  page_->parse(html);
  page_->layOut();
  // layOut() carries over the scroll distance of the previous page, so a new page has to be sent
  // to its top explicitly.
  scrollToStart();
}

}  // namespace engine

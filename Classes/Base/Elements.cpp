#include "Base/Elements.h"

#include <algorithm>

#include "Base/PicturePacks.h"

namespace {
constexpr int CoverOpacity = 100;

engine::TexturePtr textureOf(Picture picture) { return picture ? Util::getTexture(picture) : nullptr; }
}  // namespace

Handle<Sprite> sprite(Picture picture) { return make<Sprite>(textureOf(picture)); }

Handle<Sprite> sprite(Picture picture, Rect part) { return make<Sprite>(textureOf(picture), part); }

Handle<NineSlice> nineSlice(Picture picture, Size size) {
  const auto [x, y, width, height] = picture.centre;
  return make<NineSlice>(textureOf(picture), Rect(x, y, width, height)).sized(size);
}

Handle<Label> label(std::string text, float size, Color color) {
  return make<Label>(std::move(text), font::regular(size)).colored(color);
}

Handle<Label> boldLabel(std::string text, float size, Color color) {
  return make<Label>(std::move(text), font::bold(size)).colored(color);
}

Handle<ColorLayer> colorBox(Color color, Size size) { return make<ColorLayer>(color, size); }

Handle<NineSlice> captioned(Picture picture, Size size, const Handle<Label>& caption) {
  auto face = nineSlice(picture, size);
  face->add(caption).at(size.center());
  return face;
}

Handle<Sprite> backdrop(Picture picture) {
  auto ground = sprite(picture).at(Canvas.center());
  if (ground->texture()) ground->setScale(Canvas.width / ground->width(), Canvas.height / ground->height());
  return ground;
}

Handle<ColorLayer> dimLayer() {
  return colorBox(color::Black.withAlpha(CoverOpacity), Canvas).tagged(tag::Cover).z(z::Cover);
}

Callback withClick(Callback act) {
  return [act = std::move(act)] {
    playClick();
    if (act) act();
  };
}

void Presence::track(Node* node) {
  std::erase_if(nodes_, [](const Weak<Node>& tracked) { return !tracked; });
  nodes_.emplace_back(node);
}

Presence::operator bool() const {
  return std::ranges::any_of(nodes_, [this](const Weak<Node>& node) {
    return node && node->inScene() && (rule_ == While::InScene || node->visible());
  });
}

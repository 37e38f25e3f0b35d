#pragma once

#include <functional>
#include <string>

#include "Assets.h"
#include "Base/SceneOrder.h"
#include "Base/Sound.h"
#include "engine/Drawing.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

// The engine's names that every screen uses.
namespace action = engine::action;
namespace anchor = engine::anchor;
using engine::Action;
using engine::Align;
using engine::Canvas;
using engine::Color;
using engine::ColorLayer;
using engine::Drawing;
using engine::guarded;
using engine::Handle;
using engine::Label;
using engine::Layer;
using engine::make;
using engine::Menu;
using engine::MenuItem;
using engine::NineSlice;
using engine::Node;
using engine::Opaque;
using engine::Point;
using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Sprite;
using engine::TableCell;
using engine::TableSource;
using engine::TableView;
using engine::Touch;
using engine::VerticalAlign;
using engine::Weak;

namespace color {
inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 255, 0};
inline constexpr Color Yellow{255, 255, 0};
inline constexpr Color Title{255, 246, 140};
inline constexpr Color BrightGold{255, 254, 112};
inline constexpr Color PaleGold{230, 212, 126};
inline constexpr Color Divider{155, 95, 32};
inline constexpr Color ConfirmCaption{95, 4, 2};
}  // namespace color

namespace font {
inline constexpr std::string_view RegularFile = "UTM Swiss Condensed.ttf";
inline constexpr std::string_view BoldFile = "UTM Alter Gothic.ttf";

inline engine::Font regular(float size) { return engine::Font::named(RegularFile, size); }
inline engine::Font bold(float size) { return engine::Font::named(BoldFile, size); }
}  // namespace font

// Each of these makes an element for `add`, whose result chains: add(label("Bạn bè", 18)).at({264, 459}).z(2).

Handle<Sprite> sprite(Picture picture);
/// `part` counts from the picture's top left.
Handle<Sprite> sprite(Picture picture, Rect part);
/// Stretches the centre that the picture's constant carries.
Handle<NineSlice> nineSlice(Picture picture, Size size);
Handle<Label> label(std::string text, float size, Color color = color::White);
Handle<Label> boldLabel(std::string text, float size, Color color = color::White);
/// A filled rectangle, placed by its lower-left corner; the colour's alpha counts.
Handle<ColorLayer> colorBox(Color color, Size size);
/// A nine-slice with a caption at its middle, as the face of a button.
Handle<NineSlice> captioned(Picture picture, Size size, const Handle<Label>& caption);
/// The picture scaled to fill the canvas, already placed.
Handle<Sprite> backdrop(Picture picture = picture::LobbyBackground);
/// The cover under a dialog, with its tag and z. It only dims: touches pass through.
Handle<ColorLayer> dimLayer();

using Callback = std::function<void()>;

/// A member function as a callback, which does nothing once `target` has gone. `bound` are its first arguments.
template <class Target, class Member, class... Bound>
auto handler(Target* target, Member member, Bound... bound) {
  return guarded(target, std::bind_front(member, target, std::move(bound)...));
}

/// Plays the click, then acts.
Callback withClick(Callback act);
template <class Target, class Member, class... Bound>
Callback withClick(Target* target, Member member, Bound... bound) {
  return withClick(handler(target, member, std::move(bound)...));
}

/// A class's `static inline Presence isShow;`, which reads true while one of its nodes is in the scene, so that no way
/// of leaving can forget to clear it. The constructor says `isShow.track(this)`.
class Presence {
 public:
  /// Visible is for a panel that stays in the scene, hidden, while it is closed.
  enum class While { InScene, Visible };

  Presence() = default;
  explicit Presence(While rule) : rule_(rule) {}

  void track(Node* node);
  operator bool() const;  // NOLINT(google-explicit-constructor)

 private:
  While rule_ = While::InScene;
  std::vector<Weak<Node>> nodes_;
};

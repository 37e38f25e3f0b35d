/*
 * Throws a number of spinning flakes from the node's position and takes the node away when the
 * last has worn out. A Recipe read from JSON gives the ranges from which each flake draws its
 * values. A timer calls advance in each frame, which moves and drops flakes, throws those that are
 * due and asks for a drawing. Flakes are kept in the coordinates of the parent, so they do not
 * follow the node when it moves.
 */
#include "engine/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <rapidjson/document.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

float numberOf(const rapidjson::Value& value) { return value.IsNumber() ? value.GetFloat() : 0; }

// An absent list, a short one or an entry that is no number reads as 0, so a range that is left
// out becomes 0 to 0.
float numberAt(const rapidjson::Value& list, rapidjson::SizeType index) {
  return list.IsArray() && index < list.Size() ? numberOf(list[index]) : 0;
}

float anyIn(ParticleBurst::Range range) { return std::lerp(range.from, range.to, randomFloat()); }

}  // namespace

ParticleBurst::Recipe ParticleBurst::Recipe::load(std::string_view asset) {
  rapidjson::Document json;
  json.Parse(files::read(files::assetsPath() / asset).value_or("").c_str());
  if (json.HasParseError() || !json.IsObject()) {
    log("Cannot read the particles ", asset);
    return {};
  }

  // Stands in for absent members, because RapidJSON asserts when a constant object is asked for a
  // name that it does not have.
  const rapidjson::Value missing;
  const auto member = [&](const char* name) -> const rapidjson::Value& {
    return json.HasMember(name) ? json[name] : missing;
  };
  const auto range = [&](const char* name) { return Range{numberAt(member(name), 0), numberAt(member(name), 1)}; };
  // The count must be written as a whole number; 20.0 is not an int to RapidJSON and gives 0.
  // Gravity uses the pair reader for its x and y.
  Recipe recipe{.count = member("count").IsInt() ? member("count").GetInt() : 0,
                .duration = numberOf(member("duration")),
                .life = range("life"),
                .speed = range("speed"),
                .angle = range("angle"),
                .gravity = {range("gravity").from, range("gravity").to},
                .size = range("size"),
                .spin = range("spin")};
  if (member("colors").IsArray()) {
    for (const auto& color : member("colors").GetArray()) {
      // Clamped before the cast, since converting a float outside the range of the integer type is
      // undefined; 300 becomes 255.
      const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(numberAt(color, i), 0.F, 255.F)); };
      recipe.colors.push_back({channel(0), channel(1), channel(2)});
    }
  }
  return recipe;
}

ParticleBurst::ParticleBurst(Recipe recipe) : recipe_(std::move(recipe)) {
  // throwPiece takes the index modulo the number of colors, which must not be zero.
  if (recipe_.colors.empty()) recipe_.colors.emplace_back();
  every("burst", 0, [this](float seconds) { advance(seconds); });
}

void ParticleBurst::advance(float seconds) {
  // Flakes in flight move before new ones are thrown, so a new flake is first drawn at age 0 where
  // it started.
  for (Piece& piece : pieces_) {
    piece.age += seconds;
    piece.velocity = piece.velocity + recipe_.gravity * seconds;
    piece.position = piece.position + piece.velocity * seconds;
  }
  std::erase_if(pieces_, [](const Piece& piece) { return piece.age >= piece.life; });

  elapsed_ += seconds;
  // A duration of 0 goes straight to 1, which throws everything at once and avoids the division.
  const float share = elapsed_ < recipe_.duration ? elapsed_ / recipe_.duration : 1;
  // Throws up to the share that is due: with a count of 10 and a quarter of the duration gone, 2.5
  // are due and thrown_ reaches 3.
  for (; static_cast<float>(thrown_) < share * static_cast<float>(recipe_.count); ++thrown_) throwPiece();

  changed();
  if (share == 1 && pieces_.empty()) removeFromParent();
}

void ParticleBurst::throwPiece() {
  // This angle runs counterclockwise from the x axis, unlike a node's rotation.
  const float angle = anyIn(recipe_.angle) * RadiansPerDegree;
  pieces_.push_back({.position = position(),
                     .velocity = Point{std::cos(angle), std::sin(angle)} * anyIn(recipe_.speed),
                     .spin = anyIn(recipe_.spin) * RadiansPerDegree,
                     .life = anyIn(recipe_.life),
                     .color = recipe_.colors[thrown_ % recipe_.colors.size()]});
}

void ParticleBurst::draw(Painter& painter) {
  for (const Piece& piece : pieces_) {
    // Runs from 0 at the start to 1 at the end of the life and drives both size and opacity.
    const float worn = piece.life > 0 ? piece.age / piece.life : 1;
    const float angle = piece.spin * piece.age;
    const Point along =
        Point{std::cos(angle), std::sin(angle)} * (std::lerp(recipe_.size.from, recipe_.size.to, worn) / 2);
    // Both vectors are half sides, so a size of 10 gives a flake of 10 by 6.
    const Point across = Point{-along.y, along.x} * 0.6F;
    const Point at = piece.position - position();
    // The square keeps a flake strong for long: halfway through its life it still has three
    // quarters of its opacity.
    painter.fillFan({at - along - across, at + along - across, at + along + across, at - along + across},
                    piece.color.withAlpha(static_cast<int>(Opaque * (1 - worn * worn))));
  }
}

}  // namespace engine

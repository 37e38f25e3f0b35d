#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Node.h"

namespace engine {

/// One burst of confetti that removes itself when the last piece has faded. Pieces stay where they were thrown, so a
/// burst that moves leaves a trail.
class ParticleBurst : public Node {
 public:
  struct Range {
    float from = 0;
    float to = 0;
  };

  /// What a burst looks like. The keys of its JSON file have the same names.
  struct Recipe {
    int count = 0;
    float duration = 0;  ///< Seconds over which the pieces are thrown.
    Range life;
    Range speed;
    Range angle;  ///< Degrees, counter-clockwise from the right.
    Point gravity;
    Range size;  ///< At birth and at the end.
    Range spin;
    std::vector<Color> colors;

    /// Reads a file under the assets folder. One that cannot be read gives a log line and a recipe without pieces.
    static Recipe load(std::string_view asset);
  };

  explicit ParticleBurst(Recipe recipe);

 protected:
  void draw(Painter& painter) override;

 private:
  struct Piece {
    Point position;  // in the parent's space
    Point velocity;
    float spin = 0;
    float life = 0;
    float age = 0;
    Color color;
  };

  void advance(float seconds);
  void throwPiece();

  Recipe recipe_;
  std::vector<Piece> pieces_;
  float elapsed_ = 0;
  int thrown_ = 0;
};

}  // namespace engine

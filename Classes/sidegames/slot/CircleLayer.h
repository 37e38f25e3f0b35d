#pragma once

#include <array>

#include "Base/Elements.h"
#include "sidegames/slot/SlotRules.h"

namespace slot {
inline constexpr std::array<Picture, SymbolCount> SymbolPictures{
    picture::SlotCherries, picture::SlotLemon,   picture::SlotGrapes, picture::SlotWatermelon,
    picture::SlotBell,     picture::SlotDiamond, picture::SlotSeven};
}  // namespace slot

/// One reel: a window, three symbols high, onto an endless strip that turns downwards.
class CircleLayer : public Node {
 public:
  explicit CircleLayer(const slot::SymbolOrder& symbolOrder);

  /// Turns until the strip is that many steps from where it stood when it was built. Only for a reel at rest.
  void startCircle(int steps);
  bool isAnimation() const { return scrollNode_->hasActions(); }
  /// The symbol that the last turn leaves in a row, counted from the bottom.
  int symbolAt(int row) const;

 private:
  void updateAllSprite();

  slot::SymbolOrder symbolOrder_;
  std::array<Handle<Sprite>, slot::SymbolCount> symbols_;
  Handle<Node> scrollNode_;  // shows nothing: its x is how far the strip has turned
  int lastSteps_ = 0;
};

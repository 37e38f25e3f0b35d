#pragma once

#include "Base/Avatar.h"
#include "Base/BaseLayer.h"
#include "controller/Entities.h"

/// A player's avatars and other assets, in two strips. On the own account, a tap on the chosen avatar puts it in use.
class AssetsLayer : public BaseLayer {
 public:
  /// `info` must outlive the tab's time in the scene.
  AssetsLayer(const Entity::MainInfo& info, bool own);

 private:
  class Strip;

  void addHeader(bool own);
  TableSource avatarRows();
  TableSource fundsRows() const;
  /// The funds come after the reply that opens the popup, so both strips are filled anew each time the tab shows.
  void onEnter() override;
  void reloadData();
  void onAvatarTouched(int index);

  static constexpr int None = -1;

  const Entity::MainInfo& info_;
  int selected_ = None;  // the row that a first tap chose
  int inUse_ = None;     // the row with the mark, which moves before the server has answered
  Handle<Avatar> avatar_;
  Handle<Strip> avatarStrip_;
  Handle<Strip> fundsStrip_;
};

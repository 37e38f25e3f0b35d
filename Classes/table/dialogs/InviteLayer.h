#pragma once

#include <vector>

#include "Base/BaseDialog.h"
#include "Base/MultiColumnTableView.h"
#include "controller/Entities.h"

/// Lets the player tick people of the waiting room, or friends, and invite them to his table. It shows the controller's
/// two lists, which fill while it is open, and empties them as it goes.
class InviteLayer : public BaseDialog {
 public:
  InviteLayer();

  /// A list has been replaced.
  void onUpdate() { grid_->reload(); }

 private:
  struct Tab {
    std::vector<InviteUser>& players;
    float highlightX;
    int ticks = 0;
  };

  void addTabs();
  void addGrid();
  bool onTouchBegan(const Touch& touch) override;
  void onExit() override;

  void showTab(Tab& tab);
  void tableCellTouched(int index);
  void onMoichoiClicked();
  void onSendInvite() const;

  Tab waitingRoom_;
  Tab friends_;
  Tab* shown_ = &waitingRoom_;
  Handle<Sprite> highlight_;
  Handle<MultiColumnTableView> grid_;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Base/BaseDialog.h"

/// The announcements that the server sends after a login: a strip of tabs, and a text for each.
class TabLoginDialog : public BaseDialog {
 public:
  struct Tab {
    std::string title;
    std::string content;
  };

  /// There is at least one tab.
  explicit TabLoginDialog(std::vector<Tab> tabs);

  /// An index beyond either end selects the tab at that end.
  void setContentTab(int index);
  void setTouch(bool enabled) override;

 private:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  float tabCentre(int index) const;
  /// Nothing off the strip's row; beside the tabs, an index beyond their ends.
  std::optional<int> tabAt(Point point) const;
  void updateScrolling();

  std::vector<Tab> tabs_;
  float tabWidth_;
  float tabsLeft_;
  Handle<Sprite> tabBar_;
  Handle<Sprite> tabHighlight_;
  Handle<ScrollView> scrollView_;
  Handle<Label> contentLabel_;
  int currentTab_ = -1;
};

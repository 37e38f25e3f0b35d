#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Base/BaseLayer.h"
#include "controller/Entities.h"
#include "controller/SessionValue.h"

/// One player's profile, statistics and owned items, in tabs; on the own account also the password change.
class UserInfo : public BaseLayer {
 public:
  /// A profile has been asked for, or is open.
  static inline SessionValue<bool> isShow;

  /// Asks the server for a player's profile, unless `isShow` is set.
  static void request(const std::string& nick);
  /// For a screen that closes before the profile which it asked for has come.
  static void forgetRequest();
  /// Shows the profile that `opener` asked for. It is dropped when something else has taken over the screen meanwhile.
  /// For the player's own nick it asks for the full record instead.
  static void openRequested(Entity::Player player, BaseLayer& opener, int z);
  /// Shows the logged-in player's own record over the current screen, unless `isShow` is set.
  static void openOwn();

  /// Without a player it shows, and edits, the logged-in player's own record.
  explicit UserInfo(std::optional<Entity::Player> player = std::nullopt);

  void disableControl() override;
  void enableControl() override;

 private:
  void openOver(BaseLayer& opener, int z);
  void addTab(Picture normal, Picture pressed, std::string title, Handle<BaseLayer> layer);
  void onMenuClicked(std::size_t tab);
  void switchScreen(std::size_t tab);
  float tabX(std::size_t tab) const;
  void onBack() override;
  void onExit() override;

  std::optional<Entity::Player> player_;
  float firstTabX_ = 0;
  std::vector<Handle<BaseLayer>> tabs_;  // only the shown one is in the scene
  std::size_t currentTab_ = 0;
  Handle<ButtonManager> buttons_;
  Handle<Menu> tabTitles_;
  Handle<Sprite> tabMarker_;
};

#pragma once

#include <string>
#include <vector>

#include "Base/BaseLayer.h"
#include "lobby/GameModel.h"

class EarnMoneyDialog;
class NotificationDialog;
class PlayerHeader;

/// The lobby: the player's header, the list of games and the menu. It is built once for each login and stays in the
/// scene under whatever it opens. It starts reduced, and `showSupportPurchase` makes it full.
///
/// MainLayer.cpp builds it and keeps it up to date; LobbyMenu.cpp has what its buttons and games open.
class MainLayer : public BaseLayer {
 public:
  /// The numbers by which the server puts a badge on a button.
  enum class MenuId { Back = 0, News, Mail, Leaderboard, Friends, Shop, FreeChips, TopUp };

  /// Also asks the server for the top-up lists, whose answer decides whether the lobby becomes full.
  MainLayer();
  ~MainLayer() override;

  // For the replies.

  void showSupportPurchase();
  void addAvatar();
  void onNewMessage();
  /// Does nothing for a number that is no MenuId.
  void alertButton(int id);
  /// Loads the page into the news dialog, if that is open.
  void onNews(const std::string& address);
  void showEarnMenu();
  /// The banner takes touches only while the lobby does.
  void addBanner(NotificationDialog* banner);

  // Actions that the banner and the controller share with the menu.

  void onPurchaseClicked();
  void onClickNotice();
  void onClickEarn();
  void goToXSOrFootball(SideGame game);
  void onClickView();

 private:
  class GameCell;

  void onEnter() override;
  void onExit() override;
  void onBack() override;
  void loop();
  bool isCurrent() const;

  void addGameList();
  void initGameModel();
  void tableCellTouched(GameCell& cell);
  void endSelection();
  void onClick(const GameModel& game);

  void addMenu();
  void addFeedbackButton();
  void applyMode();
  void stopAlert(MenuId id);
  void markMailSeen();

  void onClickGame(GameId game);
  void onBackClicked();
  void onInboxClicked();
  void onClickGopY();
  void onBangXepHangClicked();
  void onBanBeClick();
  void onSHOPClicked();
  void onSoundClicked();
  void onChuyenTienClick();
  void onCanhanClicked();
  void onLuckyBonusClicked();

  void showEarn();
  void onConfirmLike();
  void onGuiTangClicked();
  void onClickRate();

  bool isFull_;
  bool hasMailBadge_;
  bool isCellBusy_ = false;
  bool soundToggleRequested_ = false;
  std::vector<GameModel> games_;

  Handle<TableView> gameTable_;
  Handle<PlayerHeader> header_;
  Handle<ButtonManager> buttons_;
  std::vector<Handle<BaseButton>> fullModeButtons_;
  Handle<BaseButton> leaderboardButton_;
  Handle<BaseButton> soundOnButton_;
  Handle<BaseButton> soundOffButton_;
  Handle<Sprite> mailBadge_;
  Handle<EarnMoneyDialog> earnMenu_;
};

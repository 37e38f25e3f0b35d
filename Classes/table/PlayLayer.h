#pragma once

#include <memory>
#include <optional>

#include "Base/BaseLayer.h"
#include "controller/Entities.h"
#include "games/logic/CardBytes.h"
#include "table/UserChart.h"

class ContinueLayer;
class EmotionMenu;
class InfoTable;
class InviteLayer;
class Message;
class MoneyFinishLayer;
class SubMenuDialog;

/// What lies over what on a table. Cards lie between the seats and the chips.
namespace z {
inline constexpr int Seat = 1;
inline constexpr int ChatField = 100;
inline constexpr int FlyingChip = 200;
inline constexpr int TurnTimer = 300;
inline constexpr int Emoticon = 900;
inline constexpr int ResultDim = 999;
inline constexpr int Result = 1000;
inline constexpr int TableMenu = 1000;
inline constexpr int ContinueLabel = 1001;
inline constexpr int ChatBubble = 1000;  ///< On the controller.
}  // namespace z

/// What the join reply says about the table itself.
struct TableSetup {
  std::string name;
  int tableId = 0;
  int minBet = 0;
  int tableBet = 0;
};

enum class GameState { Waiting, Playing, Finished, Declaring };

/// The screen of a card table, with everything but the game: seats, header, chat, emoticons, menus, the display of a
/// result, and leaving. The controller hands it the table's messages. Games derive from it through CardTable.
class PlayLayer : public BaseLayer, public TextWatcher {
 public:
  /// The table that takes game events: null without a table, and once the player has been put out of it.
  static PlayLayer* seatedTable();
  /// Hands a game event to that table, if there is one.
  static void forward(void (PlayLayer::*event)(Message&), Message& message);
  /// A route that does so.
  static auto route(void (PlayLayer::*event)(Message&)) { return std::bind_front(forward, event); }

  const int tableId;
  const int betFloor;
  int tableBet;
  std::string masterNick;
  bool solo = false;
  bool startPending = false;  ///< A start or ready request waits for its answer.
  GameState gameState = GameState::Waiting;
  Handle<ButtonManager> buttons;
  /// Has the next frame redraw the information strip.
  void redrawTitle();

  // ---- Seats (PlayLayerSeats.cpp)

  /// Each gives null for an empty seat; `seatAt` also for seat::None.
  UserChart* seatAt(int viewSeat) const;
  UserChart* ownSeat() const { return seatAt(seat::Own); }
  UserChart* seatOf(std::string_view nick) const;
  /// The occupied seats, from the own one anticlockwise.
  std::vector<UserChart*> seated() const;
  /// The smallest balance at the table; 0 when nobody sits there.
  std::int64_t smallestBalance() const;
  /// A point below another player's seat; nothing for any other nick.
  std::optional<Point> getposUser(std::string_view nick) const;

  /// Takes the place of whoever has the record's nick or view seat.
  virtual void addUser(const SeatRecord& record);
  void removePlayer(std::string_view nick);
  void removeAllArray();
  virtual void onChangeMaster(const std::string& nick);
  void onReady(Message& message);
  /// The table bet has changed.
  virtual void onResetAllReady();
  void onExtraGamePlay(SeatEvent event, std::string_view nick) const;
  /// The own balance as the server has just stated it.
  void showOwnMoney(std::int64_t money) const;

  // ---- Game events. A message is read on from where the controller left it.

  virtual void startTableOkNew(Message&) {}
  /// The player has sat down during a game.
  virtual void startTableOkView(Message&) {}
  virtual void setTurn(Message&) {}
  virtual void onAllCardPlayerFinish(const std::string& /*nick*/, const CardBytes& /*cards*/) {}
  virtual void onFinishGame(Message&) { startPending = false; }

  // Tiến lên and Sâm
  virtual void onFireCardNew(Message&) {}
  virtual void onBaoXamNew(Message&) {}
  virtual void onHuyBao(const std::string& /*nick*/) {}

  // Phỏm
  virtual void onFireCardPhom(Message&) {}
  virtual void onGetCardNocSuccessPhom(Message&) {}
  virtual void onEatCardSuccess(Message&) {}
  virtual void onDropPhomSuccess(Message&) {}
  virtual void onDropPhomFail() {}
  virtual void onBalanceCard(Message&) {}
  virtual void onAttachCard(Message&) {}
  virtual void onInfoMom(Message&) {}
  virtual void onInfoU(Message&) {}
  virtual void onArrangeCardPhom(Message&) {}
  virtual void onCheckPhom(Message&) {}
  virtual void onCheckEatPhom(Message&) {}
  virtual void onExtraHaPhom(Message&) {}
  virtual void onCheckPhomTay(Message&) {}

  // Ba Cây and Bài Cào
  virtual void onAllCardUserNew(Message&) {}
  virtual void onOpenCardNew(Message&) {}
  virtual void onUpdateBetMoneyPlayer(const std::string& /*nick*/, std::int64_t /*stake*/) {}

  // Liêng and Xì tố
  virtual void onGetCardNocSuccessNew(Message&) {}
  virtual void onNickCuocNew(Message&) {}
  virtual void onNickSkipNew(Message&) {}
  virtual void onNickTheoNew(Message&) {}
  virtual void onAddMoreMoneyNew(Message&) {}

  // ---- Leaving (PlayLayer.cpp)

  /// The player has been put out. The table stays, empty, until the table list comes.
  virtual void onKick();

  // ---- Header (PlayLayerHeader.cpp)

  void onSolo(bool isSolo);
  void changeWifiState();

  // ---- Chat and emoticons (PlayLayerSocial.cpp)

  void onChat(std::string_view nick, std::string text);
  void onClickAvatar(int viewSeat);
  /// Sends the emoticon to the seat whose avatar was tapped last.
  void onClickEmItem(int id);
  void onShowEmotion(Message& message);

  // ---- The dialogs that the table opens (PlayLayerDialogs.cpp)

  void onDetailUser(Entity::Player player);
  void onListInvite();

  // ---- Results (PlayLayerResults.cpp)

  void onExtraEatMoney(Message& message);

 protected:
  explicit PlayLayer(const TableSetup& setup);
  ~PlayLayer() override;

  int winnerSeat = seat::None;
  Handle<Sprite> feltLogo;
  Handle<ContinueLayer> continueLayer;
  /// A game's control that lies where the information strip slides out, and is hidden when it does.
  Handle<Node> gameOverlay;

  void onEnter() override;
  void onExit() override;
  void onBack() override;
  void disableControl() override;

  /// Runs just before a seat is emptied, for whatever reason: the game takes the player's things off the table.
  virtual void onSeatLeaving(UserChart& /*seat*/) {}
  /// The server has reported whether that seat is ready.
  virtual void processReadyClient(int viewSeat);

  bool isInfoOpen() const;
  /// A slide of the information strip has ended.
  virtual void processEndAniInfo() {}

  /// Whether the point is on the own avatar, which then acts as tapped.
  bool onClickMyNick(Point point);

  /// Dims the table and shows the result of each seat that is not waiting. Afterwards nobody waits.
  void runActionMoneyFinishLayer();
  void clearMoneyFinishLayer();

 private:
  /// What a handler leaves for the next frame. There is one slot, and a later action replaces an earlier one.
  enum class PendingAction { None, ShowChat, MarkMaster, ClearReady, RefreshInvitations, ShowDetails };

  struct ObjectChat {
    int viewSeat;
    std::string text;
  };

  // PlayLayer.cpp
  void defer(PendingAction action);
  void update();
  void askToLeave();
  void backListTable() const;

  // PlayLayerSeats.cpp
  void addInviteButtons();
  void emptySeat(int viewSeat);
  void markMaster() const;

  // PlayLayerHeader.cpp
  void addFelt();
  void addInfoStrip();
  void addHeader();
  void addNetworkIcons();
  void setPosittionBt(bool master);
  void updateSoloMark();
  void onInfoClick();
  void showInfo();
  void hideInfo();
  void slideInfo(bool open);
  void updateTitleTable();
  void onMenuClicked();
  void onClickSoso();
  void onClickChangeTable();

  // PlayLayerSocial.cpp
  void addChatField();
  void onClickChat();
  void onReturn(EditText* field, ReturnType code) override;
  void editTextEditingDidEnd(EditText* field) override;
  void showChatLines();
  void onBuzzClicked();
  void onClickEm();
  void onInviClicked();
  void showEmotion(std::string_view from, std::string_view to, int id);
  void stopEmotion(int viewSeat);

  // PlayLayerDialogs.cpp
  void addSeatMenu();
  void setSeatMenuMaster(bool master);
  void showSeatMenu(const UserChart& seat);
  void closeSeatMenu();
  void onclicView();
  void onclickKick();
  void openEmotionList();
  void openInviteDialog();
  void refreshInviteDialog();
  void openDetailUser();
  void onDatCuocClicked();
  void onDatCuocOk(std::int64_t amount);
  void onDatMatKhauClicked();

  // PlayLayerResults.cpp
  void addResultCover();
  Handle<MoneyFinishLayer> initMoneyFinishLayer(int viewSeat, bool win, std::int64_t amount);
  void removeMoneyFigure(int viewSeat);
  void showAnimationExtraEatCard(std::string_view eater, std::string_view payer, std::int64_t amount);
  void flyChips(Point from, Point to);
  void endAnimationExtraCard(int eaterSeat, int payerSeat);

  PendingAction pendingAction_ = PendingAction::None;
  bool titleDirty_ = false;

  std::string tableName_;
  int feltIndex_;
  Handle<Sprite> feltSprite_;
  Handle<InfoTable> infoStrip_;
  Handle<CircleButton> infoButton_;
  Handle<CircleButton> chatButton_;
  Handle<CircleButton> buzzButton_;
  Handle<CircleButton> topUpButton_;
  Handle<CircleButton> feltButton_;
  Handle<CircleButton> menuButton_;
  Handle<CircleButton> soloButton_;
  Handle<Sprite> soloMark_;
  Handle<SubMenuDialog> menu_;
  Handle<Sprite> networkGoodIcon_;
  Handle<Sprite> networkSlowIcon_;
  Handle<NineSlice> slowNetworkBubble_;

  Handle<EditText> chatField_;
  std::vector<ObjectChat> chatQueue_;
  int selectedSeat_ = seat::Own;
  std::int64_t lastEmotionTime_ = 0;
  BySeat<Handle<Sprite>> emotionSprites_;
  BySeat<Handle<CircleButton>> inviteButtons_;  // none for the own seat
  Handle<EmotionMenu> seatMenu_;
  Weak<InviteLayer> inviteLayer_;
  std::optional<Entity::Player> detailPlayer_;

  Handle<ColorLayer> resultDim_;
  BySeat<Handle<MoneyFinishLayer>> moneyFigures_;
  Handle<Node> chipSprites_;

  BySeat<std::unique_ptr<UserChart>> seats_;  // last, because a seat uses the table as it goes
};

#pragma once

#include <initializer_list>

#include "table/CardPool.h"
#include "table/PlayLayer.h"

/// Where the games differ in what they share.
struct TableRules {
  CardOrder cardOrder = CardOrder::Plain;
  float figureSeconds = 5;      ///< How long the money figures of a result stay.
  float shownCardSeconds = 40;  ///< How long the cards stay after a result.
  float waitLabelRight = 790;
  bool startClicks = true;            ///< The start, ready and continue buttons play the click.
  bool startWaitsForRequest = true;   ///< They do nothing while `isRequestServer` is set.
  bool continueDeclaresReady = true;  ///< "Tiếp tục" also says that the player is ready, unless he is the master.
};

/// One player's line of a result message.
struct GameResult {
  std::string nick;
  ResultCode code = ResultCode::None;
  std::int64_t change = 0;
};

/// Reads a nick, a result code and a change.
GameResult readGameResult(Message& message);
/// Reads a count of one byte and that many of them.
std::vector<GameResult> readGameResults(Message& message);

/// What all nine games do alike: the card pool, the action buttons, start, ready and continue, and the steps that begin
/// a game, pass the turn, settle a result and clear the table. README.md shows how a game uses them.
class CardTable : public PlayLayer {
 public:
  explicit CardTable(const TableSetup& setup, const TableRules& rules = {});

  CardPool cardPool;

  /// Also offers the own player the first button.
  void addUser(const SeatRecord& record) override;
  void onChangeMaster(const std::string& nick) override;
  void onResetAllReady() override;
  void onKick() override;

 protected:
  static constexpr float TurnSeconds = 30;
  static constexpr float ActionRowY = 28;
  static constexpr float ActionRowRight = 780;

  BySeat<std::int64_t> seatMoney{};  ///< The balances at the deal, to which a result's changes are added.
  BySeat<CardList> seatShownCards;   ///< The hands announced for the end of the game.
  bool gameEnded = false;            ///< From a result to the next deal or view.

  // ---- The action buttons, in a row at the bottom right

  Handle<CircleButton> btStart;
  Handle<CircleButton> btReady;
  Handle<CircleButton> btUnready;
  Handle<CircleButton> btContinue;
  Handle<Label> lbWait;

  /// A hidden button at the row's right end, which `showOnly` switches from now on. It plays no sound.
  Handle<CircleButton> addAction(Picture normal, Picture pressed, std::string title, Callback onTap);
  static void placeAtRight(CircleButton* button, float right = ActionRowRight);
  static void placeLeftOf(CircleButton* button, const CircleButton* neighbour);
  /// Shows these, and hides every other action button and the wait label.
  void showOnly(std::initializer_list<Node*> controls);

  void showBtStart() { showOnly({btStart}); }
  void showBtWait() { showOnly({lbWait}); }
  /// "Sẵn sàng" when `offerReady`, else "K.Sẵn sàng".
  virtual void showBtReady(bool offerReady) { showOnly({offerReady ? btReady : btUnready}); }
  virtual void showBtContinue() { showOnly({btContinue}); }

  // ---- The course of a game

  /// `resetAllUser`, then `resetAllCard`: the first step of a deal or a view, once the message has been read.
  void resetTable();
  /// Takes the result off the table and empties the seats' card lists. "Tiếp tục" runs it too.
  virtual void resetAllUser();
  virtual void resetAllCard() { cardPool.reset(); }

  /// The state becomes Playing; the master and those who were ready take part, and the others wait. Each other player
  /// who takes part is shown holding `cardCount` cards. It plays no sound and changes no button.
  void beginGame(int cardCount = 0);
  /// Starts the timers of all who take part, for a phase in which they act at the same time.
  void startTimers(float seconds);
  /// Starts that player's timer and stops the others'. Gives his seat, or null.
  UserChart* passTurn(std::string_view nick, float seconds = TurnSeconds);
  /// A game is being played, the player takes part and the turn is his.
  bool isOwnTurn() const;
  /// Stops the seat's timer and adds the cards to its `seatShownCards`; null does nothing.
  void keepShownCards(UserChart* seat, const CardBytes& cards);

  /// Books a result and plays its sound: balances, result codes, the winner and the timers; those whom it does not name
  /// are waiting. The labels keep the old balances until `countResultMoney` or the seat's `setMoney`.
  void settleResults(const std::vector<GameResult>& results);
  /// Redraws the seats, and counts each balance from what it was before `settleResults`.
  void countResultMoney();
  /// The state becomes Finished, "Tiếp tục" is offered, and the figures show. `loop` takes them and the cards away.
  void showResults();
  /// While it is true a new table bet leaves the buttons alone.
  virtual bool showsResult() const { return gameState == GameState::Finished; }
  /// Since `showResults`, as `loop` counts; nothing once the cards are hidden or the table is reset.
  std::optional<float> secondsSinceResult() const { return finishHideElapsed_; }

  /// Every 0.8 seconds: `countDownFigures`, then `countDownCards`.
  virtual void loop(float seconds);
  void countDownFigures(float seconds);
  /// True when it has just hidden the cards.
  bool countDownCards(float seconds);

  /// Hides the seat's cards.
  void onSeatLeaving(UserChart& seat) override;
  void processReadyClient(int viewSeat) override;
  /// The table hears every touch, even while its controls are disabled. This one only looks for the own avatar.
  bool onTouchBegan(const Touch& touch) override;

 private:
  void onStartClick();
  void continueAfterResult(UserChart& own);
  void requestStartOrReady(const UserChart& own);
  void offerStartOrReady(const UserChart& own);

  TableRules rules_;
  std::vector<Handle<Node>> actionControls_;
  BySeat<std::int64_t> moneyBeforeResult_{};
  std::optional<float> finishCountdown_;
  std::optional<float> finishHideElapsed_;
};

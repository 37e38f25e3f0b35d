#pragma once

#include "Base/Buttons.h"
#include "table/Cards.h"
#include "table/ResultCode.h"
#include "table/SeatRecord.h"

class PlayLayer;
class TurnTimer;

/// An occupied seat: what the table shows of a player, and his part of the game. It puts its nodes on the table when it
/// is made, and takes them with it when it goes.
class UserChart : public SeatRecord {
 public:
  /// A seat's chat bubble is the controller's child with this tag plus the view seat.
  static constexpr int FirstBubbleTag = 321;

  UserChart(const SeatRecord& record, PlayLayer& owner);
  UserChart(const UserChart&) = delete;
  UserChart& operator=(const UserChart&) = delete;
  ~UserChart();

  bool ready = false;
  bool hasTurn = false;
  float turnSeconds = 0;
  int cardCount = 0;    ///< Shown by `update`.
  bool folded = false;  ///< Shown by `update`, as a card icon without a count, for a hand that nobody has seen.
  ResultCode resultCode = ResultCode::None;
  std::int64_t finishChange = 0;  ///< What the last game won or lost.

  CardList handCards;
  CardList thrownCards;
  CardList eatenCards;  ///< The melds laid down at Phỏm.

  bool isOwn() const { return viewSeat == seat::Own; }
  Point position() const { return seat::Anchors.at(viewSeat); }
  /// The middle of the card-count icon, on the table.
  Point cardIconPosition() const { return position() + cardCountIcon_->position(); }

  /// Redraws the level and the card count, which shows while the player takes part and holds cards.
  void update();
  void setUserName() { showCaption(displayName); }
  /// Shows a text in place of the name, until `setUserName`.
  void showCaption(std::string text) { nameLabel_->setText(std::move(text)); }
  void setReady(bool on);
  void setRoomKey(bool on);
  void chat(const std::string& text) const;
  /// Adds the card to `thrownCards`. An own card leaves the hand; another player's is put on his card icon.
  void throwCard(Cards* card);

  /// Shows `money` at once.
  void setMoney();
  /// Adds to `money`, which stops at 0, and counts the label there.
  void showMoney(std::int64_t delta);
  /// Counts the label from `start` to `money`.
  void showFinishMoney(std::int64_t start);

  /// Runs the ring for `turnSeconds`, from the start.
  void startTimeCount();
  void stopTimeCount();
  bool isTimerShown() const;

  /// The pictures of `resultCode` at the end of a game.
  void showRank(bool isWinnerSeat);
  /// Only the badge of `resultCode`, on any seat.
  void showRank();
  void inVisibleRank();

  /// A seat has one event badge. That of `showExtra` fades after a while, and that of `showSam` stays.
  void showExtra(SeatEvent event);
  void showSam(SeatEvent event);
  void clearSam();

 private:
  void addAvatar();
  void addCardCount();
  void countMoney(std::int64_t from, std::int64_t change);
  void moneyAnimation();
  void showBanner(bool won);
  /// Puts a picture over the table's results, in place of the one that `slot` held.
  Handle<Sprite> replace(Handle<Sprite>& slot, Picture picture, Point place);
  void drop(Handle<Sprite>& slot);

  PlayLayer& owner_;
  Handle<Node> rootLayer_;
  Handle<CircleButton> avatarButton_;
  Handle<TurnTimer> timer_;
  Handle<Label> nameLabel_;
  Handle<Label> levelLabel_;
  Handle<Label> moneyLabel_;
  Handle<Label> cardCountLabel_;
  Handle<Sprite> cardCountIcon_;
  Handle<Sprite> keyMark_;
  Handle<Sprite> readyGlow_;
  Handle<Sprite> readyMark_;

  Handle<Sprite> winnerGlow_;
  Handle<Sprite> resultBadge_;
  Handle<Sprite> banner_;
  Handle<Sprite> bannerWord_;
  Handle<Sprite> eventBadge_;

  std::int64_t shownMoney_ = 0;
  std::int64_t moneyStep_ = 0;
};

/*
 * Runs a small card game in which the player and the house get three cards each and the better
 * score wins. The stage moves from Waiting through Playing to Result and back, and decides which
 * of the three buttons is visible. The player turns cards by touch, which also turns the house's
 * card at the same index, or turns them all by button. Both ways end in scheduleResult, whose
 * timer calls finishGame. The cards are created once and reused, and resetTable prepares them for
 * the next round.
 */
#include "controller/review/SlotMachineStart.h"

#include "engine/Random.h"
#include "lobby/login/PolicyScreen.h"

namespace {

using Hand = std::vector<Handle<CardReview>>;

constexpr std::size_t HandSize = 3;
constexpr int BestScore = 10;
constexpr float PlayerRowY = 70;
constexpr float HouseRowY = 313;
constexpr float LinkRowY = 28;
constexpr float MoveSeconds = 0.2F;
constexpr float ResultDelaySeconds = 0.5F;
constexpr std::string_view ResultTimer = "result";
constexpr int ResultZ = 1000;

enum class Pace { OneByOne, Together };

// Removes what it draws from the caller's deck, so a second hand drawn from the same deck cannot
// repeat a card. The deck must hold at least three cards.
Hand drawHand(Hand& deck) {
  Hand hand;
  while (hand.size() < HandSize) {
    const auto drawn = deck.begin() + engine::randomInt(0, static_cast<int>(deck.size()) - 1);
    // The handle is copied before erase() invalidates the iterator.
    hand.push_back(*drawn);
    deck.erase(drawn);
  }
  return hand;
}

/// The last digit of the sum, of which 0 is the best.
int scoreOf(const Hand& hand) {
  int sum = 0;
  for (const auto& card : hand) sum += card->points();
  // Points of 7, 9 and 4 add up to 20, whose last digit 0 becomes 10; 8, 6 and 3 add up to 17 and
  // score 7.
  return sum % BestScore == 0 ? BestScore : sum % BestScore;
}

void layOutRow(const Hand& hand, float y, Pace pace) {
  for (int i = 0; const auto& card : hand) {
    const Point place{299 + CardReview::CardSize.width * static_cast<float>(i), y};
    // One by one, the cards set off after 0.2, 0.4 and 0.6 seconds; together, all after 0.2.
    const float wait = MoveSeconds * static_cast<float>(pace == Pace::OneByOne ? i + 1 : 1);
    // The index grows only here, after the place and the wait have used it. Each card thus lies
    // above the one to its left.
    card.shown(true).z(++i)->run(action::sequence({action::delay(wait), action::moveTo(MoveSeconds, place)}));
  }
}

// Both ends are excluded, so a touch exactly on the border of two cards hits neither.
bool isInside(float value, float start, float length) { return value > start && value < start + length; }

}  // namespace

SlotMachineStart::SlotMachineStart() {
  setTouchEnabled(true);
  add(backdrop(picture::ReviewBackground));
  for (int rank = 0; rank < CardReview::Ranks; ++rank) {
    for (int suit = 0; suit < CardReview::Suits; ++suit) cards_.push_back(add(make<CardReview>(rank, suit)));
  }
  addLinks();
  add(sprite(picture::ReviewPlayer)).at({400, 55}).unstretched();
  add(sprite(picture::ReviewHouse)).at({400, 425}).unstretched();
  winPicture_ = add(sprite(picture::ReviewWin), ResultZ).at({400, 240}).unstretched();
  losePicture_ = add(sprite(picture::ReviewLose), ResultZ).at({400, 240}).unstretched();
  // Comes last because it needs the cards, the buttons and both result pictures.
  resetTable();
}

void SlotMachineStart::addLinks() {
  const auto menu = add(make<Menu>(), 1);
  const auto policy = menu->addItem(label(PolicyScreen::Title, 20), handler(this, &SlotMachineStart::onPolicyClick));
  policy.at({20 + policy->width() / 2, LinkRowY});
  add(PolicyScreen::underline(*policy));

  const auto addButton = [&](const char* caption, auto onClick) {
    const auto button = menu->addItem(label(caption, 24), withClick(this, onClick));
    // Places the button by its middle so that its right edge is at 780 whatever the caption's
    // width. The three buttons can share this spot because one shows at a time.
    return button.at({780 - button->width() / 2, LinkRowY});
  };
  startButton_ = addButton(" Bắt đầu ", &SlotMachineStart::onStartClick);
  flipAllButton_ = addButton(" Lật hết ", &SlotMachineStart::onFlipAllClick);
  continueButton_ = addButton(" Tiếp tục ", &SlotMachineStart::resetTable);
}

void SlotMachineStart::setStage(Stage stage) {
  stage_ = stage;
  startButton_->setVisible(stage == Stage::Waiting);
  flipAllButton_->setVisible(stage == Stage::Playing);
  continueButton_->setVisible(stage == Stage::Result);
}

void SlotMachineStart::resetTable() {
  // A result still pending would otherwise be worked out from the emptied hands.
  cancelTimer(ResultTimer);
  playerHand_.clear();
  houseHand_.clear();
  turnedCount_ = 0;
  for (const auto& card : cards_) card.hidden().at({366, 197})->reset();
  winPicture_->setVisible(false);
  losePicture_->setVisible(false);
  setStage(Stage::Waiting);
}

void SlotMachineStart::onStartClick() {
  // Copies the handles, not the cards: drawing shortens this list, while cards_ stays complete for
  // the next reset.
  auto deck = cards_;
  playerHand_ = drawHand(deck);
  houseHand_ = drawHand(deck);
  layOutRow(playerHand_, PlayerRowY, Pace::OneByOne);
  layOutRow(houseHand_, HouseRowY, Pace::OneByOne);
  setStage(Stage::Playing);
  playSoundEffect(sound::DealShortHand);
}

void SlotMachineStart::onFlipAllClick() {
  // Cards that are already face up ignore this, so the button also works after some were turned by
  // hand.
  for (const auto& card : playerHand_) card->flip();
  for (const auto& card : houseHand_) card->flip();
  scheduleResult();
}

void SlotMachineStart::onPolicyClick() {
  // The hidden screen stays alive under its parent and is handed to the policy screen. While
  // hidden it takes no touches.
  setVisible(false);
  parent()->add(make<PolicyScreen>(this));
}

void SlotMachineStart::scheduleResult() {
  // A card may still be under the finger when the result shows.
  if (stage_ != Stage::Playing || hasTimer(ResultTimer)) return;
  // The named timer lets the guard above see a pending result, so the button and the last touch
  // cannot schedule two.
  after(ResultTimer, ResultDelaySeconds, [this] { finishGame(); });
}

void SlotMachineStart::finishGame() {
  setStage(Stage::Result);
  // Only a lower score loses, so a tie of 7 against 7 counts as a win.
  const auto result = scoreOf(playerHand_) < scoreOf(houseHand_) ? losePicture_ : winPicture_;
  const auto swell = action::scaleBy(0.14F, 1.2F);
  result.shown(true)->run(action::sequence({swell, swell.reversed()}));
}

bool SlotMachineStart::onTouchBegan(const Touch& touch) {
  const auto [x, y] = touch.location;
  if (!showing() || stage_ != Stage::Playing || !isInside(y, PlayerRowY, CardReview::CardSize.height)) return false;
  // Goes from the last card to the first, since later cards lie on top where a moving one
  // overlaps. The test comes before the decrement, so the unsigned index stops at 0.
  for (auto i = playerHand_.size(); i-- > 0;) {
    if (isInside(x, playerHand_[i]->x(), CardReview::CardSize.width)) {
      selectedIndex_ = i;
      return true;
    }
  }
  return false;
}

void SlotMachineStart::onTouchMoved(const Touch& touch) {
  // A card's position is its lower-left corner, so about half its 67 by 87 size is taken off to
  // keep its middle under the finger.
  playerHand_.at(selectedIndex_)->setPosition(touch.location - Point{33, 43});
}

void SlotMachineStart::onTouchEnded(const Touch& /*touch*/) {
  playerHand_.at(selectedIndex_)->flip();
  houseHand_.at(selectedIndex_)->flip();
  if (++turnedCount_ >= playerHand_.size()) scheduleResult();
  // Brings the dragged card back to its place in the row.
  layOutRow(playerHand_, PlayerRowY, Pace::Together);
}

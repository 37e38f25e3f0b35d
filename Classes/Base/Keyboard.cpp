#include "Base/Keyboard.h"

#include <algorithm>
#include <array>

#include "Base/NumberUtil.h"
#include "engine/Log.h"

namespace input {

/// A cell of the keyboard. A character key types one character on each page.
struct Keyboard::Key {
  enum class Kind { Letter, Punctuation, Space, Shift, Delete, Switch, Enter };

  Kind kind;
  Rect cell;
  char letter = 0;
  char symbol = 0;

  bool showsCharacter() const { return kind == Kind::Letter || kind == Kind::Punctuation; }
  Rect face() const;
};

namespace {

using Key = Keyboard::Key;
using Kind = Key::Kind;
using Page = EditText::InputType;

constexpr Size KeyArea{800, 230};
constexpr float TopBorder = 5;
constexpr float HiddenY = -240;
constexpr Size KeySize{KeyArea.width / 10, KeyArea.height / 4};
constexpr Point KeyMargin{6, 3};
constexpr Color ActionColor{255, 255, 155};

constexpr std::string_view RepeatTimer = "repeat";
constexpr float RepeatSeconds = 0.1F;
constexpr std::int64_t RepeatDelayMilliseconds = 500;
constexpr std::string_view BubbleTimer = "bubble";
constexpr float BubbleSeconds = 0.1F;

/// Rows count from the bottom; the left edge and the width are in keys.
Rect cellAt(float row, float left, float width = 1) {
  return {left * KeySize.width, row * KeySize.height, width * KeySize.width, KeySize.height};
}

std::vector<Key> layOutKeys() {
  std::vector<Key> keys{
      {Kind::Shift, cellAt(1, 0, 1.5)},
      {Kind::Delete, cellAt(1, 8.5, 1.5)},
      {Kind::Switch, cellAt(0, 0, 1.5)},
      {Kind::Punctuation, cellAt(0, 1.5), '@', '@'},
      {Kind::Punctuation, cellAt(0, 2.5), ',', ','},
      {Kind::Space, cellAt(0, 3.5, 4), ' ', ' '},
      {Kind::Punctuation, cellAt(0, 7.5), '.', '.'},
      {Kind::Enter, cellAt(0, 8.5, 1.5)},
  };
  const auto addRow = [&](float row, float left, std::string_view letters, std::string_view symbols) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      keys.push_back({Kind::Letter, cellAt(row, left + static_cast<float>(i)), letters[i], symbols[i]});
    }
  };
  addRow(3, 0, "qwertyuiop", "1234567890");
  addRow(2, 0.5, "asdfghjkl", "-=:;()&_\"");
  addRow(1, 1.5, "zxcvbnm", "#$?!/*^");
  return keys;
}

const std::vector<Key>& allKeys() {
  static const std::vector<Key> keys = layOutKeys();
  return keys;
}

/// An edge between two keys belongs to the upper or right one; in the bottom row, to the left one.
const Key* keyAt(Point point) {
  const Key* found = nullptr;
  for (const Key& key : allKeys()) {
    if (!key.cell.contains(point)) continue;
    const bool toTheRight = found && key.cell.y == found->cell.y && key.cell.y > 0 && key.cell.x > found->cell.x;
    if (!found || key.cell.y > found->cell.y || toTheRight) found = &key;
  }
  return found;
}

Point centreOf(Kind kind) { return std::ranges::find(allKeys(), kind, &Key::kind)->cell.center(); }

std::string captionOf(ReturnType type) {
  constexpr std::array Captions{"", "Done", "Go", "Search", "Send", "Next"};
  return Captions.at(static_cast<std::size_t>(type));
}

}  // namespace

Rect Keyboard::Key::face() const {
  return {cell.x + KeyMargin.x, cell.y + KeyMargin.y, cell.width - 2 * KeyMargin.x, cell.height - 2 * KeyMargin.y};
}

void Keyboard::createKeyboard(Node* scene) {
  if (!mInstance || mInstance->parent() != scene) mInstance = scene->add(make<Keyboard>(), z::Keyboard);
}

Size Keyboard::getRealContentSize() { return {KeyArea.width, KeyArea.height + TopBorder}; }

Keyboard::Keyboard() {
  setY(HiddenY);
  setVisible(false);
  setBlocksTouches(true);
  setKeysEnabled(true);

  add(nineSlice(picture::KeyboardBackground, getRealContentSize())).anchored(anchor::BottomLeft);
  for (const Key& key : allKeys()) addKey(key);
  highlight_ = add(nineSlice(picture::FunctionKeyPressed, {})).anchored(anchor::BottomLeft).hidden();
  add(sprite(picture::KeyShift)).at(centreOf(Kind::Shift));
  add(sprite(picture::KeyDelete)).at(centreOf(Kind::Delete));
  add(label("Space", 22, color::Black)).at(centreOf(Kind::Space));
  switchLabel_ = add(label("", 22)).at(centreOf(Kind::Switch));
  enterPicture_ = add(sprite(picture::KeyEnter)).at(centreOf(Kind::Enter));
  actionLabel_ = add(label("", 26, ActionColor)).at(centreOf(Kind::Enter));
  bubble_ = add(sprite(picture::KeyBubble)).anchored(anchor::Bottom).hidden();
  bubbleLabel_ = bubble_->add(label("", 44, color::Black)).at({34, 70});
  relabel();
}

void Keyboard::addKey(const Key& key) {
  const Rect face = key.face();
  add(nineSlice(key.letter != 0 ? picture::CharacterKey : picture::FunctionKey, face.size())).at(face.center());
  if (!key.showsCharacter()) return;
  const bool isLetter = key.kind == Kind::Letter;
  const auto text = add(label("", isLetter ? 32 : 30, color::Black)).at(face.center() + Point(0, isLetter ? 2 : 0));
  characterLabels_.emplace_back(&key, text);
}

void Keyboard::onExit() {
  hideKeyboard();
  if (mInstance == this) mInstance = nullptr;
}

void Keyboard::showKeyboard(EditText* field) {
  if (!field) return;
  if (field_ != field) hideKeyboard();
  engine::log("Keyboard: show0");
  field_ = field;
  field->onShowKeyboard();
  setTouchEnabled(true);
  setVisible(true);
  stopActions();
  run(action::moveTo(SlideSeconds, {0, 0}));
  engine::log("Keyboard: show1");
}

void Keyboard::hideKeyboard(ReturnType code) {
  if (!isShown()) return;
  engine::log("Keyboard: hide0");
  setTouchEnabled(false);
  cancelTimer(RepeatTimer);
  highlight_->setVisible(false);
  bubble_->setVisible(false);
  stopActions();
  run(action::sequence({action::moveTo(SlideSeconds, {0, HiddenY}), action::call([this] { setVisible(false); })}));
  if (EditText* field = std::exchange(field_, nullptr)) field->onHideKeyboard(code);
  engine::log("Keyboard: hide1");
}

void Keyboard::setImeiAction(ReturnType type) {
  returnType_ = type;
  actionLabel_->setText(captionOf(type));
  enterPicture_->setVisible(type == ReturnType::None);
}

void Keyboard::changeType(Page page) {
  page_ = page;
  relabel();
}

void Keyboard::setCap(bool upper) {
  upperCase_ = upper;
  relabel();
}

void Keyboard::relabel() {
  for (const auto& [key, text] : characterLabels_) text->setText(textOf(*key));
  switchLabel_->setText(page_ == Page::Letters ? "123" : "ABC");
}

std::string Keyboard::textOf(const Key& key) const {
  if (page_ == Page::Digits) return {key.symbol};
  return {upperCase_ && key.kind == Kind::Letter ? static_cast<char>(key.letter - 'a' + 'A') : key.letter};
}

bool Keyboard::onTouchBegan(const Touch& touch) {
  const Point point = touch.location;
  beganOnKeys_ = point.y <= KeyArea.height;
  if (point.y > getRealContentSize().height) {
    if (!field_ || !field_->covers(point)) hideKeyboard();
  } else if (const Key* key = keyAt(point)) {
    showFeedback(*key);
    if (key->kind == Kind::Delete) startDeleting();
  }
  return true;
}

void Keyboard::onTouchMoved(const Touch& touch) {
  const Key* key = keyAt(touch.location);
  if (key) showFeedback(*key);
  if (!key || key->kind != Kind::Delete) cancelTimer(RepeatTimer);
}

void Keyboard::onTouchEnded(const Touch& touch) {
  cancelTimer(RepeatTimer);
  highlight_->setVisible(false);
  const Key* key = std::exchange(beganOnKeys_, false) ? keyAt(touch.location) : nullptr;
  if (!key) return bubble_->setVisible(false);
  after(BubbleTimer, BubbleSeconds, [this] { bubble_->setVisible(false); });
  act(*key);
}

void Keyboard::showFeedback(const Key& key) {
  cancelTimer(BubbleTimer);
  highlight_.at(key.face().origin()).sized(key.face().size()).shown(!key.showsCharacter());
  bubble_.at({key.cell.center().x, key.cell.y + KeySize.height * 2 / 3}).shown(key.showsCharacter());
  if (key.showsCharacter()) bubbleLabel_->setText(textOf(key));
}

void Keyboard::startDeleting() {
  every(RepeatTimer, RepeatSeconds, [this, pressedAt = Util::systemCurrentMilisecond()] {
    if (field_ && Util::systemCurrentMilisecond() - pressedAt > RepeatDelayMilliseconds) field_->delCharacter();
  });
  if (field_) field_->delCharacter();
}

void Keyboard::act(const Key& key) {
  switch (key.kind) {
    case Kind::Letter:
    case Kind::Punctuation:
    case Kind::Space:
      if (field_) field_->insertCharacter(textOf(key));
      break;
    case Kind::Shift:
      if (page_ == Page::Letters) setCap(!upperCase_);
      break;
    case Kind::Switch: changeType(page_ == Page::Letters ? Page::Digits : Page::Letters); break;
    case Kind::Enter: hideKeyboard(returnType_); break;
    case Kind::Delete:  // it acted when it was pressed
      break;
  }
}

}  // namespace input

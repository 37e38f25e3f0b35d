/*
 * Edits one line of UTF-8 text with the on-screen keyboard. Every change goes through
 * `insertCharacter` or `delCharacter` to `textChanged`, which updates the label, lays the line out
 * and tells the watcher; `setText` feeds its text in character by character the same way. While
 * the keyboard is attached the cursor blinks, and the owner is slid up by a `Lift` child as far as
 * the field needs to clear the keyboard.
 */
#include "Base/EditText.h"

#include "Base/Keyboard.h"

namespace {

constexpr float Margin = 5;
constexpr float TextY = 2;
constexpr float DotY = 5;
constexpr float DotScale = 0.85F;
constexpr int FaintOpacity = 150;
constexpr Rect CursorPart{6, 6, 2, 4};
constexpr float CursorOverhang = 4;
constexpr std::string_view BlinkTimer = "blink";
constexpr float BlinkSeconds = 0.6F;
constexpr float GapAboveKeyboard = 5;

// UTF-8 bytes after the first of a character have the form 10xxxxxx. "Đ" is C4 90: C4 masks to C0
// and starts a character, 90 masks to 80 and continues it.
bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

/// Remembers where its parent rests for as long as that is lifted over the keyboard. All fields of one owner share it,
/// so going from one field to the next in mid-slide does not lose the place.
class Lift : public Node {
 public:
  explicit Lift(Node* owner) : owner_(owner), restingY_(owner->y()) {}

  /// How far the owner is from its rest just now.
  static float heightOf(const Node& owner) {
    const auto* lift = owner.childOfType<Lift>();
    return lift ? owner.y() - lift->restingY_ : 0;
  }

  static void slide(Node& owner, float height) {
    auto* lift = owner.childOfType<Lift>();
    // A lift records the resting place when it is made, so it is made only for a slide upwards and
    // before the owner moves. Sliding to 0 without one does nothing.
    if (!lift && height > 0) lift = owner.add(make<Lift>(&owner));
    if (lift && lift->inScene()) lift->slideTo(height);
  }

 private:
  static constexpr int SlideAction = 2350;

  void slideTo(float height) {
    std::vector steps{action::moveTo(input::Keyboard::SlideSeconds, {owner_->x(), restingY_ + height})};
    // The lift removes itself once the owner is down. If another field slides up before that,
    // `stopAction` drops this removal with the rest of the sequence, and the resting place is
    // kept.
    if (height <= 0) steps.push_back(action::call(handler(this, &Node::removeFromParent, engine::Cleanup::Yes)));
    owner_->stopAction(SlideAction);
    owner_->run(action::sequence(std::move(steps)), SlideAction);
  }

  // An owner that leaves the scene loses its slide, and would come back lifted.
  void onExit() override {
    if (!owner_) return;
    owner_->stopAction(SlideAction);
    owner_->setY(restingY_);
  }

  Weak<Node> owner_;
  float restingY_;
};

}  // namespace

EditText::EditText(Node* owner, const FieldSpec& spec)
    : owner_(owner),
      background_(add(nineSlice(spec.background, spec.size)).anchored(anchor::BottomLeft)),
      hint_(add(label(spec.hint, spec.fontSize, color::White.withAlpha(FaintOpacity))).z(1)),
      line_(add(make<Node>())),
      label_(line_->add(label("", spec.fontSize)).anchored(anchor::BottomLeft)),
      cursor_(line_->add(sprite(picture::CharacterKey, CursorPart)).anchored(anchor::BottomLeft).hidden()),
      watcher_(spec.watcher),
      maxLength_(spec.maxLength),
      gravity_(spec.centred ? Gravity::Center : Gravity::Left),
      inputType_(spec.digits ? InputType::Digits : InputType::Letters),
      returnType_(spec.returnType),
      password_(spec.password) {
  line_->setClipsChildren(true);
  // The cursor is a cut-out 4 high, stretched to overhang the line: with a line height of 22 its
  // scale is (22 + 4) / 4 = 6.5.
  cursor_.scaled(1, (label_->font().lineHeight() + CursorOverhang) / CursorPart.height).faded(FaintOpacity);
  // This must follow the creation of the children, because it sizes and places them.
  EditText::setSize(spec.size);
  setTouchEnabled(true);
}

void EditText::setSize(Size size) {
  Layer::setSize(size);
  const float lineHeight = label_->font().lineHeight();
  background_->setSize(size);
  line_.sized({size.width - 2 * Margin, lineHeight}).at({Margin, (size.height - lineHeight) / 2});
  layOut();
}

void EditText::setGravity(Gravity gravity) {
  gravity_ = gravity;
  layOut();
}

void EditText::setInputType(InputType type) {
  inputType_ = type;
  if (attached_) setUpKeyboard();
}

void EditText::setReturnType(ReturnType type) {
  returnType_ = type;
  if (auto* keyboard = input::Keyboard::getInstance(); keyboard && attached_) keyboard->setImeiAction(type);
}

void EditText::setText(std::string text) {  // NOLINT(performance-unnecessary-value-param): it may be the field's own
  text_.clear();
  label_->setText("");
  for (const auto& dot : std::exchange(dots_, {})) line_->remove(dot);
  // The loop below lays out only when it inserts something, so an empty text needs this call to
  // bring the hint back. The watcher is not told in that case.
  layOut();

  // The line is laid out anew for each character, so the longest text that a server can send would freeze the client.
  constexpr std::size_t MostBytes = 1000;
  // The limit applies to where a character starts, so the last one is still taken whole. In "aĐ"
  // the ranges are 0 to 1 and 1 to 3.
  for (std::size_t start = 0, end = 0; start < std::min(text.size(), MostBytes); start = end) {
    for (end = start + 1; end < text.size() && continuesCharacter(text[end]);) ++end;
    insertCharacter(std::string_view(text).substr(start, end - start));
  }
}

void EditText::insertCharacter(std::string_view character) {
  // The limit is compared with the length in bytes before the character goes in; zero or less
  // means no limit.
  if (maxLength_ > 0 && std::cmp_greater_equal(text_.size(), maxLength_)) return;
  text_ += character;
  if (password_) {
    dots_.push_back(
        line_->add(sprite(picture::PasswordDot)).anchored(anchor::BottomLeft).scaled(DotScale).unstretched());
  }
  textChanged();
}

// Takes off the continuation bytes and then the first byte, so "Đ" goes in one call. On an empty
// text nothing is removed, yet the watcher still hears of it.
void EditText::delCharacter() {
  while (text_.size() > 1 && continuesCharacter(text_.back())) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
  if (!dots_.empty()) {
    line_->remove(dots_.back());
    dots_.pop_back();
  }
  textChanged();
}

void EditText::textChanged() {
  // A password never reaches the label; its dots, one for each inserted character, stand for it
  // and also give the width.
  if (!password_) label_->setText(text_);
  layOut();
  if (watcher_) watcher_->onTextChanged(this, std::string(text_));
  // The watcher is tested again because the call above may have cleared it.
  if (watcher_) watcher_->onTextWidthChanged(this, textWidth());
}

float EditText::textWidth() const {
  return dots_.empty() ? label_->width() : dots_.front()->width() * static_cast<float>(dots_.size());
}

void EditText::layOut() {
  const bool centred = gravity_ == Gravity::Center;
  hint_.anchored(centred ? anchor::Center : anchor::Left).at({centred ? width() / 2 : Margin, height() / 2});
  hint_->setVisible(text_.empty());

  // A text that is too wide shows its end, with room for the cursor.
  const float spare = line_->width() - textWidth();
  const bool fits = spare >= 0;
  float x = !fits ? spare - Margin : centred ? spare / 2 : 0;
  label_->setPosition({x, TextY});
  cursor_->setPosition({x + textWidth() + (fits ? 0.0F : 1.0F), TextY});
  for (const auto& dot : dots_) {
    dot->setPosition({x, DotY});
    x += dot->width();
  }
}

bool EditText::onTouchBegan(const Touch& touch) { return visible() && owner_ && covers(touch.location); }

void EditText::onTouchEnded(const Touch& touch) {
  if (covers(touch.location)) showKeyboard();
}

void EditText::showKeyboard() {
  if (auto* keyboard = input::Keyboard::getInstance(); keyboard && owner_ && inScene()) keyboard->showKeyboard(this);
}

void EditText::setUpKeyboard() const {
  auto* keyboard = input::Keyboard::getInstance();
  if (!keyboard) return;
  keyboard->setImeiAction(returnType_);
  keyboard->changeType(inputType_);
  if (inputType_ == InputType::Letters) keyboard->setCap(false);
}

void EditText::onShowKeyboard() {
  attached_ = true;
  setUpKeyboard();
  cursor_->setVisible(true);
  every(BlinkTimer, BlinkSeconds, [this] { cursor_->setVisible(!cursor_->visible()); });

  if (!owner_) return;
  // The field's bottom is reckoned as if the owner were at rest, so moving between fields in
  // mid-slide gives the right height. A bottom at 60 with the owner lifted by 40 gives 60 - 40 - 5
  // = 15, and a keyboard 200 high then needs a lift of 185.
  const float restingBottom = canvasBounds().y - Lift::heightOf(*owner_) - GapAboveKeyboard;
  Lift::slide(*owner_, std::max(0.0F, input::Keyboard::getRealContentSize().height - restingBottom));
}

void EditText::onHideKeyboard(ReturnType code) {
  // Cleared before the watcher is called, so `hideKeyboard` from within its callbacks does
  // nothing.
  attached_ = false;
  cancelTimer(BlinkTimer);
  cursor_->setVisible(false);

  if (!owner_) return;
  Lift::slide(*owner_, 0);
  if (watcher_) watcher_->editTextEditingDidEnd(this);
  if (watcher_) watcher_->onReturn(this, code);
}

void EditText::hideKeyboard() {
  // Only the attached field may close the keyboard; otherwise a field leaving the scene would
  // close it for another one.
  if (auto* keyboard = input::Keyboard::getInstance(); keyboard && attached_) keyboard->hideKeyboard(ReturnType::None);
}

void EditText::onExit() { hideKeyboard(); }

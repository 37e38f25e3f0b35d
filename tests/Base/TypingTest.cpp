/*
 * Drives the on-screen keyboard and the text fields it types into with simulated touches, checking
 * what lands in the text, what the field's watcher hears and how far the owner of the field is
 * lifted. The fixture is itself the watcher of the fields it makes, so typed texts and the end of
 * editing gather in one event list, while the return code and the text width are kept beside it. A
 * test usually adds a field, taps it, lets the keyboard settle and only then touches keys at fixed
 * canvas points. The keyboard is one shared instance, so a second field takes it over from the
 * first.
 */
#include "Base/Keyboard.h"
#include "tests/Base/ToolkitTest.h"

namespace {

constexpr Point KeyA{80, 143};
constexpr Point KeyS{160, 143};
constexpr Point Shift{60, 86};
constexpr Point Delete{740, 86};
constexpr Point Switch{60, 28};
constexpr float Settled = 0.3F;

// Button notes and watcher calls share the inherited event list, so their order can be checked;
// takeEvents empties it between steps.
class Typing : public ToolkitTest, public TextWatcher {
 protected:
  // Size, background and watcher are overwritten whatever the spec says. The field spans x 262 to
  // 538, which puts its centre at 400, the middle of the canvas.
  Handle<EditText> addField(float y, FieldSpec spec = {}) {
    spec.size = {276, 44};
    spec.background = picture::FormField;
    spec.watcher = this;
    return screen->addField({262, y}, spec);
  }

  // The wait after the tap matters: later touches aim at fixed key positions, which hold only once
  // the keyboard has come to rest.
  Handle<EditText> edit(Handle<EditText> field) {
    player.tap(field->canvasBounds().center());
    player.advance(Settled);
    return field;
  }

  static bool keyboardIsUp() { return input::Keyboard::getInstance()->isShown(); }

  void onTextChanged(EditText*, const std::string& text) override { events.push_back(text); }
  void onTextWidthChanged(EditText*, float width) override { textWidth = width; }
  void editTextEditingDidEnd(EditText*) override { events.emplace_back("end"); }
  // On Next the keyboard moves straight to the following field, from inside the callback; with no
  // such field, or one already gone, only the code is recorded.
  void onReturn(EditText*, ReturnType code) override {
    returned = code;
    if (code == ReturnType::Next && nextField) nextField->showKeyboard();
  }

  float textWidth = -1;
  std::optional<ReturnType> returned;
  Weak<EditText> nextField;
};

TEST_F(Typing, EveryKeyOfBothPagesTypesWhatItShows) {
  const auto field = edit(addField(300, {.hint = "Tài khoản", .centred = true}));
  player.screenshot("keyboard-empty");
  const std::string letters = "qwertyuiopasdfghjklzxcvbnm@, .QZ";
  const std::string symbols = "1234567890-=:;()&_\"#$?!/*^@, .";

  player.type(letters);
  // S is held for the picture, but the finger slides to the page switch before it lifts. That
  // turns the page and types no s, so the final text is exactly the two strings.
  player.press(KeyS);
  player.screenshot("keyboard-letters");
  player.moveTo(Switch);
  player.release();
  player.type(symbols);
  player.press(Shift);
  player.screenshot("keyboard-digits");
  player.release();

  EXPECT_EQ(field->getText(), letters + symbols);
  EXPECT_FALSE(player.sees("Tài khoản"));
}

TEST_F(Typing, TheKeyUnderTheReleaseCounts) {
  const auto field = edit(addField(300));
  struct Row {
    Point from, to;
    std::string typed;
  };
  // The finger must start on a key and lift on one. Key rows lie about 57 points apart, so y 200
  // above A is w, and y 115 still belongs to S because the midpoint between the rows at 143 and 86
  // is 114.5.
  const std::vector<Row> rows{
      {KeyA, KeyS, "s"},      {{400, 320}, KeyA, ""},  {{400, 233}, KeyA, ""}, {KeyA, {20, 143}, ""},
      {KeyA, {-90, 200}, ""}, {KeyA, {900, 200}, ""},  {KeyA, {400, -20}, ""}, {KeyA, {80, 200}, "w"},
      {KeyA, {200, 28}, "@"}, {KeyA, {160, 115}, "s"},
  };

  for (const auto& [from, to, typed] : rows) {
    field->setText("");
    player.drag(from, to);
    player.advance(Settled);
    EXPECT_EQ(field->getText(), typed) << to.x << ", " << to.y;
    EXPECT_FALSE(player.seesPicture(picture::KeyBubble));
    ASSERT_TRUE(keyboardIsUp());
  }
}

TEST_F(Typing, TheCaseSurvivesTheDigitsPageButNotANewField) {
  const auto field = edit(addField(300));
  player.tap(Shift);
  player.tap(Switch);
  field->setInputType(EditText::InputType::Digits);
  // On the digits page this tap leaves the case alone: the capitals set before the switch are
  // still there afterwards. The A position types a hyphen on this page, hence "-A".
  player.tap(Shift);
  player.tap(KeyA);
  player.tap("ABC");
  EXPECT_TRUE(player.sees("Q"));
  player.tap(KeyA);
  EXPECT_EQ(field->getText(), "-A");

  player.pressEnter();
  const auto other = edit(addField(400));
  player.tap(KeyA);
  EXPECT_EQ(other->getText(), "a");
}

TEST_F(Typing, HeldDeleteRepeatsAfterHalfASecondUntilTheFingerSlidesOff) {
  const auto field = edit(addField(300));
  field->setText(std::string(30, 'x'));

  player.press(Delete);
  player.advance(0.45F);
  // The press itself removes one character at once, 30 to 29, and at 0.45 seconds the repeat has
  // not begun.
  EXPECT_EQ(field->getText().size(), 29U);
  player.advance(1.1F);
  const auto left = field->getText().size();
  // By now 1.55 seconds have passed, 1.05 of them after the half second. At about ten characters a
  // second that takes 29 down to 19, give or take one.
  EXPECT_NEAR(static_cast<double>(left), 19, 1);

  // Sliding off ends the repeat for this touch. Coming back to the key neither resumes it nor
  // makes the release delete.
  player.moveTo(KeyA);
  player.moveTo(Delete);
  player.advance(1);
  player.release();
  EXPECT_EQ(field->getText().size(), left);
}

TEST_F(Typing, EnterShowsAndReportsTheFieldsAction) {
  const std::vector<std::pair<ReturnType, std::string>> rows{{ReturnType::Done, "Done"},     {ReturnType::Go, "Go"},
                                                             {ReturnType::Search, "Search"}, {ReturnType::Send, "Send"},
                                                             {ReturnType::Next, "Next"},     {ReturnType::None, ""}};
  const auto field = addField(300);

  for (const auto& [type, caption] : rows) {
    field->setReturnType(type);
    edit(field);
    // The key shows either the enter picture or a caption, never both; the picture belongs to the
    // type without a caption.
    EXPECT_EQ(player.seesPicture(picture::KeyEnter), caption.empty());
    EXPECT_TRUE(caption.empty() || player.sees(caption)) << caption;
    player.pressEnter();
    EXPECT_EQ(returned, type);
    EXPECT_EQ(takeEvents(), Events{"end"});
    EXPECT_FALSE(player.sees("Space"));
  }
}

TEST_F(Typing, ATapAboveTheKeyboardOnlyClosesItAndSoDoesBack) {
  screen->addButtons()->addConfirm({80, 440}, "Nút", note("button"));
  const auto field = edit(addField(300, {.returnType = ReturnType::Go}));

  player.tap(field->canvasBounds().center());
  EXPECT_TRUE(keyboardIsUp());
  // The button lies above the keyboard, so the first tap is spent on closing it and the button
  // hears nothing until the second. The field reports None rather than its own Go, since Enter was
  // not pressed.
  player.tap("Nút");
  EXPECT_EQ(takeEvents(), Events{"end"});
  EXPECT_EQ(returned, ReturnType::None);
  player.tap("Nút");
  EXPECT_EQ(takeEvents(), Events{"button"});

  edit(field);
  player.back();
  EXPECT_FALSE(keyboardIsUp());
  screen->disableControl();
  player.tap(field->canvasBounds().center());
  EXPECT_FALSE(keyboardIsUp());
}

TEST_F(Typing, TheLimitCountsBytesAndTheWatcherHearsEachCharacter) {
  const auto field = addField(300, {.hint = "Tên", .maxLength = 3});

  field->setText("aếbc");
  // The limit is checked before a character is added, and characters are not split. After "a" one
  // byte is used, so the three-byte "ế" still goes in and makes four; "b" is then refused, though
  // it would be only the third character.
  EXPECT_EQ(takeEvents(), (Events{"a", "aế"}));
  EXPECT_EQ(textWidth, font::regular(18).widthOf("aế"));

  for (int i = 0; i < 3; ++i) field->delCharacter();
  // Each deletion takes a whole character, not a byte. The third finds the field empty and is
  // reported all the same.
  EXPECT_EQ(takeEvents(), (Events{"a", "", ""}));
  EXPECT_EQ(textWidth, 0);
  EXPECT_TRUE(player.sees("Tên"));
}

TEST_F(Typing, APasswordShowsOnlyDots) {
  const auto field = edit(addField(300, {.centred = true, .password = true}));
  player.type("secret");
  player.tap(Delete);
  player.screenshot("keyboard-password");
  EXPECT_EQ(field->getText(), "secre");
  EXPECT_EQ(player.countPictures(picture::PasswordDot), 5);
  EXPECT_FALSE(player.seesPartOfText("secre"));

  field->setText("");
  EXPECT_EQ(field->getText(), "");
  EXPECT_EQ(player.countPictures(picture::PasswordDot), 0);
}

TEST_F(Typing, ACentredTextThatOutgrowsTheFieldShowsItsEnd) {
  const auto field = addField(300, {.centred = true});
  const std::string longText(80, 'm');

  field->setText(longText);
  // The part that shows runs from 5 points inside the field's left edge at 262 to 10 points inside
  // its right edge at 538.
  EXPECT_NEAR(player.findText(longText)->where.x, 267, 0.01);
  EXPECT_NEAR(player.findText(longText)->where.right(), 528, 0.01);

  field->setText("mm");
  EXPECT_NEAR(player.findText("mm")->where.center().x, 400, 0.01);
}

TEST_F(Typing, TheOwnerIsLiftedFromItsRestAlsoFromOneFieldToTheNext) {
  edit(addField(300));
  EXPECT_EQ(screen->y(), 0);
  player.pressEnter();

  nextField = addField(40, {.digits = true});
  edit(addField(100, {.returnType = ReturnType::Next}));
  // The lift brings the field's height to 240: 100 + 140 here, and 40 + 200 for the next field.
  // The second lift is measured from the screen's rest; added to the first it would give 340. A
  // field at 300 needs none.
  EXPECT_EQ(screen->y(), 140);
  player.pressEnter();
  EXPECT_EQ(screen->y(), 200);
  EXPECT_TRUE(player.sees("ABC"));

  player.pressEnter();
  EXPECT_EQ(screen->y(), 0);
}

TEST_F(Typing, AFieldThatLeavesTakesTheKeyboardDownAndItsOwnerBack) {
  edit(addField(100))->removeFromParent();
  EXPECT_FALSE(keyboardIsUp());
  EXPECT_EQ(returned, ReturnType::None);
  player.advance(Settled);
  EXPECT_EQ(screen->y(), 0);

  // The fixture holds the screen weakly, so this handle keeps it alive once it leaves its parent
  // and lets it be shown again.
  const Handle<BlankScreen> kept = screen.get();
  edit(addField(100));
  kept->removeFromParent();
  EXPECT_FALSE(keyboardIsUp());
  EXPECT_EQ(show(kept)->y(), 0);
}

TEST_F(Typing, ADialogsFieldIsTypedIntoAboveTheKeyboard) {
  struct CodeDialog : BaseDialog {
    explicit CodeDialog(Events& codes) : BaseDialog({0, 353}, {800, 225}) {
      addPanel();
      addTitle("NHẬP MẬT KHẨU");
      const auto field = addLineField("Nhập mật khẩu", 4);
      addChoice(closing([field, &codes] { codes.push_back(field->getText()); }), closing());
    }
  };
  const auto dialog = make<CodeDialog>(events);
  screen->openDialog(dialog);
  player.screenshot("field-dialog");

  player.tap("Nhập mật khẩu");
  player.type("ab123");
  EXPECT_EQ(dialog->y(), 5);
  // This tap only closes the keyboard. The wait lets the lifted dialog come down before its button
  // is looked for.
  player.tap(Point{400, 450});
  player.advance(Settled);
  player.tap("Đồng ý");

  // The limit of four drops the 3 of "ab123". The text is read when the button is pressed, not
  // when the dialog is built.
  EXPECT_EQ(events, Events{"ab12"});
}

}  // namespace

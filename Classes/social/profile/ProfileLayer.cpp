/*
 * Fills the card from the referenced record and, on the own account, writes the edited fields back
 * into that same record before sending them to the server. The constructor builds the header, the
 * fields, the edit buttons and the confirm button in turn, and attaches the text watcher at the
 * end. Another player's card takes the same path with its fields and edit buttons disabled, and
 * its confirm button sends a friend request instead of saving.
 */
#include "social/profile/ProfileLayer.h"

#include <algorithm>

#include "Base/TextUtil.h"
#include "controller/GameController.h"
#include "network/wire/SendData.h"
#include "social/SocialElements.h"

namespace {

constexpr float NameSize = 22;
constexpr float EntrySize = 18;
constexpr int LongestName = 30;
constexpr int LongestStatus = 80;
constexpr int LongestDetail = 15;
constexpr const char* StatusHint = "Trạng thái";

// The server expects two more texts, which the player cannot edit.
constexpr const char* Country = "Viet Nam";
constexpr const char* FixedCode = "305328";

/// Just left of a centred text.
float pencilX(float textWidth) { return 400 - textWidth / 2 - 25; }

// Builds a label just to measure the text. The field's width caps the result, so a long text
// cannot push the pencil further out: for the name field, 300 wide, the smallest x is 400 - 150 -
// 25 = 225.
float pencilX(const EditText& field, const std::string& text, float fontSize) {
  return pencilX(std::min(label(text, fontSize)->width(), field.width()));
}

}  // namespace

// A gender other than "Nữ", an empty one included, counts as male. An empty one is therefore shown
// as "Nam", and saved as that unless the player toggles it.
ProfileLayer::ProfileLayer(Entity::MainInfo& info, bool own) : info_(info), own_(own), isFemale_(info.gender == "Nữ") {
  addHeader();
  nameField_ = addEntry({250, 423, 300, 36}, NameSize, own ? info.shownName() : info.nick, "", LongestName);
  statusField_ = addEntry({200, 242, 400, 36}, EntrySize, info.status, StatusHint, LongestStatus);
  birthdayField_ = addEntry({325, 153, 150, 26}, EntrySize, info.birthday, "Ngày sinh", LongestDetail);
  phoneField_ = addEntry({495, 153, 150, 26}, EntrySize, info.phone, "Số điện thoại", LongestDetail);
  genderLabel_ = add(label(info.gender.empty() ? gender() : info.gender, EntrySize)).at({230, 166});

  // Must exist before addEditButtons(), which puts its buttons into this manager.
  buttons_ = addButtons();
  addEditButtons();
  buttons_->addConfirm({400, 108}, own ? "Lưu" : "Thêm bạn",
                       withClick(this, own ? &ProfileLayer::save : &ProfileLayer::onAddFriend));

  // Last, because the watcher moves the buttons.
  nameField_->addTextWatcher(this);
  statusField_->addTextWatcher(this);
}

void ProfileLayer::addHeader() {
  avatar_ = add(make<Avatar>(60)).at({400, 355});
  add(avatarCradle(6.0F / 7)).at({399, 357});
  add(label("Level: " + std::to_string(info_.level), 20)).anchored(anchor::Right).at({327, 340});
  const auto chip = add(sprite(picture::SmallChip)).anchored(anchor::Left).at({473, 340}).unstretched();
  add(label(Util::convertMoneyToString(info_.money), 20)).anchored(anchor::Left).at({480 + chip->width(), 340});
}

Handle<EditText> ProfileLayer::addEntry(Rect place, float fontSize, const std::string& text, std::string hint,
                                        int maxLength) {
  const FieldSpec spec{.size = place.size(),
                       .fontSize = fontSize,
                       .hint = std::move(hint),
                       .centred = true,
                       .returnType = ReturnType::Done};
  auto field = add(make<EditText>(this, spec)).at(place.origin());
  // The limit is for typing: a longer text from the server must be saved again whole.
  field->setText(text);
  field->setMaxLenght(maxLength);
  // On another player's card the field is a mere display: it is disabled and not registered as a
  // control.
  field->setEnabled(own_);
  if (own_) registerControl(field);
  return field;
}

void ProfileLayer::addEditButtons() {
  // The buttons are made on both kinds of card. Another player's card keeps the gender, birthday
  // and phone buttons visible but deaf to touches, while the two pencils are hidden further down.
  const auto addButton = [this](Point position, Picture normal, Picture pressed, Callback onTap) {
    auto button = buttons_->addCircle(position, normal, pressed, std::move(onTap));
    button->setEnableTouch(own_);
    return button;
  };
  const auto edit = [](EditText* field) { return withClick(field, &EditText::showKeyboard); };

  const float nameX = pencilX(*nameField_, nameField_->getText(), NameSize);
  // An empty field displays its hint, so the pencil is placed by the hint's width.
  const float statusX = pencilX(*statusField_, info_.status.empty() ? StatusHint : info_.status, EntrySize);
  nameEditButton_ = addButton({nameX, 442}, picture::EditButton, picture::EditButtonPressed, edit(nameField_));
  statusEditButton_ = addButton({statusX, 260}, picture::EditButton, picture::EditButtonPressed, edit(statusField_));
  nameEditButton_->setVisible(own_);
  statusEditButton_->setVisible(own_);
  addButton({230, 205}, picture::GenderButton, picture::GenderButtonPressed,
            withClick(this, &ProfileLayer::toggleGender));
  addButton({400, 205}, picture::BirthdayButton, picture::BirthdayButtonPressed, edit(birthdayField_));
  addButton({570, 205}, picture::PhoneButton, picture::PhoneButtonPressed, edit(phoneField_));
}

// Follows the text while it is edited: a width of 100 puts the pencil at 400 - 50 - 25 = 325. Once
// the text is wider than the field, the pencil stays where it was.
void ProfileLayer::onTextWidthChanged(EditText* field, float width) {
  constexpr float BesideHint = 340;
  if (width > field->width()) return;
  if (field == nameField_) nameEditButton_->setX(pencilX(width));
  // For an emptied status the formula would give 375, in the middle of the centred hint, so a
  // fixed x is used.
  if (field == statusField_) statusEditButton_->setX(width < 1 ? BesideHint : pencilX(width));
}

// Changes the flag and the label; the record gets the new gender in save().
void ProfileLayer::toggleGender() {
  isFemale_ = !isFemale_;
  genderLabel_->setText(gender());
}

// Updates the shared record at once, without waiting for an answer. The edited name goes into
// displayName, and the nick stays as it is.
void ProfileLayer::save() {
  info_.displayName = nameField_->getText();
  info_.gender = gender();
  info_.birthday = birthdayField_->getText();
  info_.phone = phoneField_->getText();
  info_.status = statusField_->getText();
  // The texts carry no field names, so their order has to stay as it is.
  const std::vector<std::string> texts{info_.displayName, info_.gender, info_.birthday, Country,
                                       FixedCode,         info_.phone,  info_.status};
  SendData::onUpdateProfile(texts, static_cast<int>(texts.size()));
}

// Sends the request just while the screen that holds this tab is still the controller's current
// one; otherwise the tap is ignored.
void ProfileLayer::onAddFriend() {
  if (controller().current.get() == parent()) SendData::onSendAddFriend(info_.nick);
}

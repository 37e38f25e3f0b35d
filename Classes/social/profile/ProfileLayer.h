#pragma once

#include <string>

#include "Base/Avatar.h"
#include "Base/BaseLayer.h"
#include "controller/Entities.h"

/// The profile card: an editor on the own account, and otherwise read-only, with a button that adds a friend.
class ProfileLayer : public BaseLayer, public TextWatcher {
 public:
  /// `info` must outlive the card's time in the scene.
  ProfileLayer(Entity::MainInfo& info, bool own);

 private:
  void addHeader();
  Handle<EditText> addEntry(Rect place, float fontSize, const std::string& text, std::string hint, int maxLength);
  void addEditButtons();
  /// Puts the pencil of the name or the status beside a text of this width.
  void onTextWidthChanged(EditText* field, float width) override;
  void onEnter() override { avatar_->load(info_); }

  void toggleGender();
  std::string gender() const { return isFemale_ ? "Nữ" : "Nam"; }
  void save();
  void onAddFriend();

  Entity::MainInfo& info_;
  bool own_;
  bool isFemale_;
  Handle<Avatar> avatar_;
  Handle<EditText> nameField_;
  Handle<EditText> statusField_;
  Handle<EditText> birthdayField_;
  Handle<EditText> phoneField_;
  Handle<Label> genderLabel_;
  Handle<ButtonManager> buttons_;
  Handle<CircleButton> nameEditButton_;
  Handle<CircleButton> statusEditButton_;
};

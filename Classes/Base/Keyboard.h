#pragma once

#include <vector>

#include "Base/EditText.h"

namespace input {

/// The one on-screen keyboard. It slides up to type into a text field, and takes every touch while it is up.
class Keyboard : public Layer {
 public:
  static constexpr float SlideSeconds = 0.2F;

  /// Gives the scene the keyboard, unless it has it already.
  static void createKeyboard(Node* scene);
  /// Null before `createKeyboard`, and once the keyboard has left its scene.
  static Keyboard* getInstance() { return mInstance; }
  /// The keys with the border above them.
  static Size getRealContentSize();

  Keyboard();

  void showKeyboard(EditText* field);
  /// Lets go of the field before telling it the code, so that its watcher may go on to another field.
  void hideKeyboard(ReturnType code = ReturnType::None);
  bool isShown() const { return touchEnabled(); }

  void setImeiAction(ReturnType type);
  void changeType(EditText::InputType page);
  /// The letters' case, which is kept while the digits show.
  void setCap(bool upper);

  struct Key;

 protected:
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onBack() override { hideKeyboard(); }

 private:
  void addKey(const Key& key);
  void relabel();
  std::string textOf(const Key& key) const;
  void showFeedback(const Key& key);
  void startDeleting();
  void act(const Key& key);

  static inline Weak<Keyboard> mInstance;

  Weak<EditText> field_;
  std::vector<std::pair<const Key*, Handle<Label>>> characterLabels_;
  Handle<Label> switchLabel_;
  Handle<Label> actionLabel_;
  Handle<Sprite> enterPicture_;
  Handle<NineSlice> highlight_;
  Handle<Sprite> bubble_;
  Handle<Label> bubbleLabel_;
  EditText::InputType page_ = EditText::InputType::Letters;
  ReturnType returnType_ = ReturnType::None;
  bool upperCase_ = false;
  bool beganOnKeys_ = false;
};

}  // namespace input

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Base/Elements.h"

class EditText;

/// What the keyboard's Enter key says, and how editing ended: None also stands for Back and a tap elsewhere.
enum class ReturnType { None, Done, Go, Search, Send, Next };

/// Hears of a text field's changes. It must outlive the field, as the screen that holds the field does.
class TextWatcher {
 public:
  virtual ~TextWatcher() = default;

  /// Both come after each character, those of `setText` too.
  virtual void onTextChanged(EditText* /*field*/, const std::string& /*text*/) {}
  virtual void onTextWidthChanged(EditText* /*field*/, float /*width*/) {}
  /// Both come when the keyboard lets go of the field.
  virtual void editTextEditingDidEnd(EditText* /*field*/) {}
  virtual void onReturn(EditText* /*field*/, ReturnType /*code*/) {}
};

/// Describes a text field; name only what differs, in this order.
struct FieldSpec {
  Size size{};
  Picture background{};
  float fontSize = 18;
  std::string hint{};
  /// In bytes; 0 or less is no limit.
  int maxLength = 0;
  bool centred = false;
  bool password = false;
  /// The keyboard opens on its digits page.
  bool digits = false;
  ReturnType returnType = ReturnType::None;
  TextWatcher* watcher = nullptr;
};

/// A one-line text field that is typed into with the on-screen keyboard. It is placed by its lower-left corner.
class EditText : public Layer {
 public:
  enum class Gravity { Left, Center };
  enum class InputType { Letters, Digits };

  /// `owner` is the ancestor that slides up while the keyboard would cover the field.
  EditText(Node* owner, const FieldSpec& spec);

  const std::string& getText() const { return text_; }
  /// Types the text afresh: the limit applies, and the watcher hears of each character.
  void setText(std::string text);
  void setHint(std::string hint) { hint_->setText(std::move(hint)); }
  void setTextColor(Color color) { label_->setColor(color); }
  void setHintColor(Color color) { hint_->setColor(color); }
  void setGravity(Gravity gravity);
  void setMaxLenght(int bytes) { maxLength_ = bytes; }
  /// Whether a tap starts editing; editing that has begun goes on.
  void setEnabled(bool enabled) { setTouchEnabled(enabled); }
  void setInputType(InputType type);
  void setReturnType(ReturnType type);
  void addTextWatcher(TextWatcher* watcher) { watcher_ = watcher; }
  void setSize(Size size) override;

  /// Starts editing, as a tap does.
  void showKeyboard();
  /// Ends editing, if it goes on, as a tap beside the keyboard does.
  void hideKeyboard();

  // For the keyboard.

  void insertCharacter(std::string_view character);
  void delCharacter();
  void onShowKeyboard();
  void onHideKeyboard(ReturnType code);

 protected:
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  float textWidth() const;
  void layOut();
  void textChanged();
  void setUpKeyboard() const;

  Weak<Node> owner_;
  Handle<NineSlice> background_;
  Handle<Label> hint_;
  Handle<Node> line_;
  Handle<Label> label_;
  Handle<Sprite> cursor_;
  std::vector<Handle<Sprite>> dots_;
  std::string text_;
  TextWatcher* watcher_;
  int maxLength_;
  Gravity gravity_;
  InputType inputType_;
  ReturnType returnType_;
  bool password_;
  bool attached_ = false;
};

#pragma once

#include <string>

#include "Base/BaseLayer.h"

/// What the friends screen and the mail box share: a list on the right, a reading panel on the left and, under that, a
/// field from which a message is sent. It lies over the screen that opened it.
class MessageScreen : public BaseLayer, public TextWatcher {
 protected:
  /// Where the reading panel, the message field and the send button lie.
  struct Layout {
    float left;  ///< of the panel and the field
    float panelWidth;
    float fieldWidth;
    float sendX;
  };

  MessageScreen(std::string listTitle, float titleSize, const Layout& layout);

  /// Adds the list, whose entries rest at the bottom while they are few.
  Handle<TableView> addList(Rect place, TableSource source);

  /// Whether a message would have anybody to go to.
  virtual bool hasRecipient() const = 0;
  virtual void send(const std::string& text) = 0;
  virtual void onRowTouched(int index) = 0;
  void onBack() override;

  Handle<ButtonManager> buttons_;

 private:
  void onSendClicked();
  void onReturn(EditText* field, ReturnType code) override;

  Handle<EditText> message_;
};

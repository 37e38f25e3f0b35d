/*
 * Lays out the shared frame and routes its events to the subclass: row touches go to
 * `onRowTouched`, while the send button and the keyboard's Send key both end in `onSendClicked`.
 */
#include "social/MessageScreen.h"

#include "controller/GameController.h"

MessageScreen::MessageScreen(std::string listTitle, float titleSize, const Layout& layout) {
  add(backdrop());
  add(nineSlice(picture::ListPanel, {layout.panelWidth, 278})).anchored(anchor::BottomLeft).at({layout.left, 74});
  add(sprite(picture::ListTitlePlate)).anchored(anchor::Top).at({668, 65}).z(1);
  add(label(std::move(listTitle), titleSize)).at({668, 33}).z(1);
  message_ = addField({layout.left, 10}, {.size = {layout.fieldWidth, 47},
                                          .background = picture::ListPanel,
                                          .hint = "Message",
                                          .returnType = ReturnType::Send,
                                          .watcher = this});

  buttons_ = addButtons();
  // `onBack` is virtual, so the button runs a subclass's override, which can tidy up before it
  // calls this one.
  buttons_->addBack({35, 445}, handler(this, &MessageScreen::onBack));
  buttons_->addRect({layout.sendX, 34}, picture::SendButton, picture::SendButtonPressed,
                    withClick(this, &MessageScreen::onSendClicked));
}

Handle<TableView> MessageScreen::addList(Rect place, TableSource source) {
  auto list = addControl(make<TableView>(place.size(), std::move(source))).at(place.origin());
  list->setGravity(engine::Gravity::Bottom);
  list->cellTouched = [this](const TableCell& row) {
    playClick();
    onRowTouched(row.index());
  };
  return list;
}

// Subclasses may count on a non-empty text and a recipient when `send` is called. The field is
// emptied only after sending, so a refused message stays there to be completed.
void MessageScreen::onSendClicked() {
  if (message_->getText().empty() || !hasRecipient()) {
    return controller().addDialog("Bạn chưa có địa chỉ người nhận hoặc chưa có thông tin tin nhắn.");
  }
  send(message_->getText());
  message_->setText("");
}

void MessageScreen::onReturn(EditText* field, ReturnType code) {
  if (field == message_ && code == ReturnType::Send) onSendClicked();
}

void MessageScreen::onBack() {
  playClick();
  closeScreen();
}

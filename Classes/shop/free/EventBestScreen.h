#pragma once

#include "Base/SideScreen.h"

class Message;

/// The daily numbers event: a player pays a fee to enter a two-digit number, and those who match the lottery share the
/// pot. There is nothing to enter until the server has said how the event stands.
class EventBestScreen : public SideScreen {
 public:
  EventBestScreen();

  void onReceiverGetInfoBestEvent(Message& message);
  /// The entry has been answered, one way or the other.
  void onReceiverBestEvent() { joinPending_ = false; }

 private:
  struct Info;

  void createLayerInfo(const Info& info);
  void addRules(const Info& info, float top);
  void addEntryForm();
  void onJoinClicked();
  void onEnter() override;

  Handle<ButtonManager> buttons_;
  Handle<Label> waitLabel_;
  Handle<Node> infoPanel_;
  Handle<EditText> numberField_;
  int fee_ = 0;
  bool joinPending_ = false;
};

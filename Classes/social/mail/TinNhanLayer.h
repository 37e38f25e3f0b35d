#pragma once

#include <string>
#include <vector>

#include "controller/Entities.h"
#include "social/MessageScreen.h"

/// The mail box: the received and the sent mails, and a tab for writing a new one.
class TinNhanLayer : public MessageScreen {
 public:
  /// Shows one over `opener`: on a new mail to `recipient` when `compose` is set, else on the inbox. It asks for no
  /// list.
  static void open(BaseLayer& opener, bool compose = false, const std::string& recipient = {});
  /// Asks for the received mails, with the loading overlay.
  static void requestInbox();

  TinNhanLayer(bool compose, const std::string& recipient);

  /// Takes the inbox or the sent box, whichever has come.
  void onUpdateMessage(std::vector<Entity::InboxMessage> mails);

 private:
  enum class Tab { Inbox, Sent, Compose };

  bool hasRecipient() const override;
  void send(const std::string& text) override;
  void onRowTouched(int index) override;
  void onBack() override;

  void addTabs();
  void onTabInbox(Tab tab);
  void setTab(Tab tab);
  void onDeleteClicked();
  void onTransMoney();

  /// Null when the selection lies outside the list.
  const Entity::InboxMessage* selectedMail() const;
  /// Null empties the content and the recipient.
  void showMail(const Entity::InboxMessage* mail);

  static constexpr int NoneLeft = -1;

  std::vector<Entity::InboxMessage> mails_;
  int selected_ = 0;  // outlasts a change of list
  Tab tab_ = Tab::Inbox;
  Handle<Label> content_;
  Handle<EditText> recipient_;
  Handle<Sprite> tabMarker_;
  Handle<TableView> list_;
};

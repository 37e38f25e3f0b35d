#pragma once

#include <string>
#include <vector>

#include "Base/Avatar.h"
#include "controller/Entities.h"
#include "social/MessageScreen.h"

class BanBeChatLayer;

/// A friend, with the lines exchanged since the list came.
struct BanBeItem {
  Entity::Player player;
  std::vector<std::string> chatLines;
};

/// The friends screen. A first tap on a friend shows the chat with them, and a second one their profile.
class BanBelayer : public MessageScreen {
 public:
  /// Shows one over `opener`, and asks for the list.
  static void open(BaseLayer& opener);

  BanBelayer();

  void addFriendList(std::vector<Entity::Player> players);
  void onDetailUser(Entity::Player player);
  /// A line from somebody who is not in the list is dropped.
  void onChatMessageReceived(std::string text, const std::string& nick);

 private:
  bool hasRecipient() const override { return !friends_.empty(); }
  void send(const std::string& text) override;
  void onRowTouched(int index) override;
  void onBack() override;

  void onChuyenTienClick();
  void onDeleteClicked();
  void onOKDelete(const std::string& nick);
  void onThemBanClicked();
  void onChatClicked();

  std::vector<BanBeItem>::iterator findFriend(const std::string& nick);
  /// Empty while there are no friends.
  std::string selectedNick() const;
  /// Shows the selected friend in the header and the chat panel.
  void updateSelect();

  std::vector<BanBeItem> friends_;
  int selected_ = 0;  // inside the list, unless that is empty
  Handle<Label> name_;
  Handle<Avatar> avatar_;
  Handle<Sprite> mailBadge_;
  Handle<TableView> list_;
  Handle<BanBeChatLayer> chat_;
};

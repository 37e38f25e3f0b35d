#pragma once

#include "standin/Session.h"

namespace standin {

/// The friend list, and giving chips to another player.
class Friends : public Feature {
 public:
  explicit Friends(Session& session);

 private:
  void onFriendList(Reader& request);
  void onEditFriend(Reader& request);
  void onTransfer(Reader& request);
  void answerEdit(bool isAdding, bool isDone, const std::string& text);

  Session& session_;
};

}  // namespace standin

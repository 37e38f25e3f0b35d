/*
 * Builds a one-field form whose confirming choice reads the nick at the tap and hands it to the
 * callback.
 */
#include "social/dialogs/AddFriend.h"

AddFriend::AddFriend(std::function<void(const std::string&)> onOk) : BaseDialog({0, StandardTop}, {800, 225}) {
  constexpr int LongestNick = 30;
  addPanel();
  addTitle("KẾT BẠN");
  const auto nick = addLineField("Nhập tên bạn bè", LongestNick);
  addChoice(closing([nick, onOk = std::move(onOk)] { onOk(nick->getText()); }), closing(), ButtonRowY, 480);
}

#pragma once

#include <algorithm>
#include <string>

#include "lobby/MainLayer.h"
#include "tests/support/ClientTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Starts in the full lobby, as "me", with a scripted server that has heard nothing yet.
class SocialTest : public ClientTest {
 protected:
  static constexpr Point ProfileButton{50, 50};

  void SetUp() override {
    ClientTest::SetUp();
    logIn();
    controller().imageUrlBase = "http://pictures.test/";
    controller().isShowBetting = true;
    controller().mainScreen = show(make<MainLayer>());
    tick();
    server.takeRequests();
  }

  static bool inLobby() { return controller().isLobbyCurrent() && !controller().current->controlDisabled; }
  int count(const std::string& text) const { return static_cast<int>(std::ranges::count(player.texts(), text)); }

  /// Types into the field that shows this hint or text.
  void fill(const std::string& field, const std::string& text) {
    player.tap(field);
    player.type(text);
    player.pressEnter();
  }

  /// Waits for an OK dialog with this text, and closes it.
  bool isTold(const std::string& text) {
    if (!player.waitsFor(text)) return false;
    player.tap("Đóng");
    tick();
    return true;
  }

  /// Another player's profile, without statistics or items.
  static Payload detailOf(const std::string& nick) {
    Payload detail;
    detail.text(nick).text("Tên " + nick).i64(5000).i16(3).i8(0).i32(9).text("Nữ").text("Đang vui");
    return detail.i8(0).i8(0).i32(0);
  }
};

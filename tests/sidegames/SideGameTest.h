#pragma once

#include <string>
#include <string_view>

#include "Base/Ui.h"
#include "lobby/MainLayer.h"
#include "tests/support/ClientTest.h"
#include "tests/support/Contrast.h"

/// A player in the lobby, with a scripted server that has nothing left to hear.
class SideGameTest : public ClientTest {
 protected:
  static constexpr int Accepted = 1;
  static constexpr int Refused = -1;

  void SetUp() override {
    ClientTest::SetUp();
    logIn();
    controller().isShowBetting = true;
    controller().mainScreen = show(make<MainLayer>());
    server.takeRequests();
  }

  static std::int64_t& balance() { return controller().ownInfo().money; }

  /// The text of the toast that shows, which is then taken away; empty when there is none.
  std::string takeToast() {
    auto* toast = player.find<ToastCustom>();
    if (!toast) return "";
    toast->removeFromParent();
    return toast->childOfType<Label>()->text();
  }

  /// Fills a field that shows, counted in the order they were added.
  void fill(std::size_t field, std::string text) { player.all<EditText>().at(field)->setText(std::move(text)); }

  /// Closes the OK dialog that says this, by a tap beside it.
  void dismiss(std::string_view text, Point beside = {400, 470}) {
    ASSERT_TRUE(player.waitsFor(text));
    tick();
    player.tap(beside);
    tick();
    EXPECT_FALSE(player.sees(text));
  }

  void expectLobby() {
    EXPECT_TRUE(controller().isLobbyCurrent());
    EXPECT_TRUE(controller().mainScreen->showing());
    EXPECT_EQ(controller().screenId, ScreenId::Lobby);
  }
};

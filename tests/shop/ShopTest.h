#pragma once

#include "tests/support/ClientTest.h"

/// A logged-in player on an empty screen, from which the shop's screens are opened.
class ShopTest : public ClientTest {
 protected:
  static constexpr std::int64_t Balance = 50'000;

  void SetUp() override {
    ClientTest::SetUp();
    logIn("me", Balance);
    controller().deviceId = "device";
    home = show(make<BaseLayer>());
  }

  bool isBackHome() const { return controller().current.get() == home && home->visible() && !home->controlDisabled; }

  /// Expects an OK dialog with this text, and closes it.
  void closeMessage(std::string_view text) {
    ASSERT_TRUE(player.waitsFor(text)) << text;
    player.tap("Đóng");
    tick();
  }

  /// Expects a toast with this text, and waits until it has gone.
  void expectToast(std::string_view text) {
    EXPECT_TRUE(player.waitsFor(text, 1)) << text;
    player.advance(3);
  }

  Weak<BaseLayer> home;
};

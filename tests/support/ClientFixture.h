#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Base/BaseLayer.h"
#include "controller/GameController.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/Player.h"
#include "tests/support/RecordingHost.h"

namespace support {

/// A fresh controller as the running scene, with no screen yet, on a stepped clock and an empty data folder. A test
/// uses one of the two fixtures that add a server to it: ClientTest or StandInTest.
class ClientFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Adds a screen to the controller and makes it current.
  template <class Screen>
  engine::Handle<Screen> show(engine::Handle<Screen> screen) {
    controller().current = screen;
    controller().add(screen);
    player.frame();
    return screen;
  }

  /// Steps until the controller has ticked that often.
  void tick(int count = 1);
  /// Ends the client and starts a fresh controller on the same data folder, as a second run would.
  void restart();

  RecordingHost host;
  Player player;
  FakeHttp http;

 private:
  void startClient();
  void endClient();

  int ticks_ = 0;
};

}  // namespace support

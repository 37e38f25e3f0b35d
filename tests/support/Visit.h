#pragma once

#include "tests/support/TableTest.h"

namespace support {

/// A whole client against the stand-in, from its login screen on. Unlike a fixture it can be made anywhere, one after
/// another: in a loop, a fuzzer or a benchmark.
class Visit final : public StandInTableTest {
 public:
  /// Frames of this length keep every step of the client's tick, at a sixth of the cost.
  static constexpr float LongFrameSeconds = 0.1F;

  explicit Visit(float frameSeconds = LongFrameSeconds, const standin::Options& options = {});
  ~Visit() override;

  using StandInTableTest::host;
  using StandInTableTest::http;
  using StandInTableTest::player;
  using StandInTableTest::server;

  using StandInTableTest::backToTheLobby;
  using StandInTableTest::openRoomList;
  using StandInTableTest::openTableList;
  using StandInTableTest::serverTable;
  using StandInTableTest::signIn;
  using StandInTableTest::sitDown;
  using StandInTableTest::tick;

  /// Starts the client again on the same data folder; `meanwhile` runs before its login screen is built.
  void relaunch(const std::function<void()>& meanwhile = nullptr);
  /// Taps a caption, a picture or a point, and waits for what comes of it.
  void tap(auto target) {
    player.tap(target);
    server.settle();
  }
  /// Sends a message that the stand-in would not, and waits for what comes of it. It connects if need be.
  void receive(Kind kind, const Payload& fields = {});

  /// Presses Back, and agrees to leave a table, until the login screen shows with nothing over it.
  void backOut();
  /// What must be possible whatever has happened: to back out, to sign in again and to sit down at a table.
  void expectWorkingClient();

 private:
  void TestBody() override {}
  bool isAtBareLogin() const;
};

}  // namespace support

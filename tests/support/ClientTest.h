#pragma once

#include <string>
#include <vector>

#include "tests/support/ClientFixture.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/Request.h"

namespace support {

/// A server that says only what the test tells it to.
class ScriptedServer {
 public:
  explicit ScriptedServer(Driver& driver);
  ~ScriptedServer();

  /// Opens the connection without a login.
  void connect();
  /// Sends a message and steps until the controller has handled it.
  void sends(Kind kind, const Payload& fields = {});
  /// Sends a message and does not step.
  void queues(Kind kind, const Payload& fields = {});
  /// Closes the connection.
  void drop() { transport.drop(); }

  /// The oldest request not yet taken; it steps up to two seconds for one, and fails the test if none comes.
  Request nextRequest();
  /// Every request not yet taken, without stepping.
  std::vector<Request> takeRequests();

  /// For refusing or stalling a connect (`dial`), counting them (`connects`) and for what was sent offline.
  FakeTransport transport;
  /// The server time on the frames.
  std::int64_t time = 0;
  /// A ping after 15 silent seconds keeps the disconnect dialog away. Tests of the time-outs turn it off.
  bool pings = true;

 private:
  void keepAlive();

  Driver& driver_;
};

/// The fixture of the screen tests.
///
///     logIn();
///     show(make<BanBelayer>());
///     EXPECT_THAT(server.nextRequest(), IsRequest(Command::FriendList));
///     server.sends(Command::FriendList, Payload().i32(0));
///     player.tap("Thêm bạn");
class ClientTest : public ClientFixture {
 protected:
  /// Connects, and fills the player record as a login would, with the password "secret". The screen number becomes the
  /// lobby's, but no screen is shown.
  void logIn(const std::string& nick = "me", std::int64_t money = 1'000'000);

  ScriptedServer server{player};
};

}  // namespace support

using support::ClientTest;
using support::IsRequest;
using support::Payload;

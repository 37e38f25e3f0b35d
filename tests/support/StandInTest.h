#pragma once

#include <memory>
#include <vector>

#include "standin/Session.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/Request.h"

namespace support {

/// The stand-in server at the other end of the client's connection, in this process and on the stepped clock.
class StandInServer {
 public:
  StandInServer(Driver& driver, FakeHttp& http, const standin::Options& options);
  ~StandInServer();

  /// The conversation with the client, once it has connected: `session().account().balance`.
  standin::Session& session() { return *session_; }
  /// Steps until neither side has anything more to say for now; false when that takes more than `limit` seconds.
  bool settle(float limit = 20);
  /// Closes the connection; the session waits for a reconnect.
  void drop() { transport.drop(); }

  standin::Portal portal;
  FakeTransport transport;
  /// Everything that the client has sent.
  std::vector<Request> requests;

 private:
  void exchange(float seconds);

  Driver& driver_;
  std::unique_ptr<standin::Session> session_;
  int connects_ = 0;
  float unspentMilliseconds_ = 0;
};

/// The fixture of tests that play against the stand-in, its web pages and pictures included.
class StandInTest : public ClientFixture {
 protected:
  explicit StandInTest(const standin::Options& options = {}) : server(player, http, options) {}

  StandInServer server;
};

}  // namespace support

using support::IsRequest;
using support::Payload;
using support::StandInTest;

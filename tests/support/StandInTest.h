#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "standin/Switchboard.h"
#include "tests/support/ClientFixture.h"
#include "tests/support/FakeTransport.h"
#include "tests/support/LoopbackLine.h"
#include "tests/support/Request.h"

namespace support {

/// The stand-in server at the other end of the client's connection, in this process and on the stepped clock.
class StandInServer {
 public:
  StandInServer(Driver& driver, FakeHttp& http, const standin::Options& options);
  ~StandInServer();

  /// From now on the client connects over a real socket, with its real threads, and `transport` is not used. The clock
  /// is still stepped: each frame waits until what is under way has arrived.
  void useSocket();

  /// The accounts: `portal().open("an").money`.
  standin::Portal& portal() { return switchboard_.portal(); }
  /// That of the open connection.
  standin::Session& session() { return switchboard_.session(line_.value()); }
  /// Steps until both sides have been quiet for a moment; false when that takes more than `limit` seconds.
  bool settle(float limit = 20);
  /// Closes the connection; the player's session waits for a reconnect.
  void drop();

  FakeTransport transport;
  /// Everything that the client has sent.
  std::vector<Request> requests;
  /// Sees each message on its way to the client, and may change it. Not over a socket.
  std::function<void(Message&)> onReply;

 private:
  void exchange(float seconds);
  void followConnection();
  void carryRequests();
  void carryReplies();
  void readSocket();
  void writeSocket();
  void hangUp();

  Driver& driver_;
  standin::Switchboard switchboard_;
  std::optional<standin::Switchboard::LineId> line_;
  int connects_ = 0;
  std::optional<LoopbackLine> socket_;
  Bytes socketInput_;
  std::chrono::duration<double> unspent_{};
  float quietSeconds_ = 0;
};

/// The fixture of tests that play against the stand-in, its web pages and pictures included.
class StandInTest : public ClientFixture {
 protected:
  explicit StandInTest(const standin::Options& options = {}) : server(player, http, options) {}

  /// Shows the login screen, types the account into it, and steps until the lobby has all that it asks for. A dialog
  /// that the server opens meanwhile is closed.
  void signIn(const std::string& nick = "an");
  /// Goes by taps from the lobby to the rooms of a game, and signs in first if nobody has.
  void openRoomList(GameId game = GameId::TienLenMienNam);
  /// The same, and on to the tables of the first room. The first table is selected, so one tap on it joins.
  void openTableList(GameId game = GameId::TienLenMienNam);

  StandInServer server;
};

}  // namespace support

using support::IsRequest;
using support::Payload;
using support::StandInTest;

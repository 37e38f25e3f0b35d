/*
 * Plays the server's side for a client under test: it delivers messages, collects the client's
 * requests and pings when the line has been silent. The driver calls keepAlive before a frame, so
 * long waits do not look like a lost connection.
 */
#include "tests/support/ClientTest.h"

#include "engine/Clock.h"

namespace support {

ScriptedServer::ScriptedServer(Driver& driver) : driver_(driver) {
  driver_.beforeFrame = [this](float) { keepAlive(); };
}

// The hook captures `this` and must not outlive the server.
ScriptedServer::~ScriptedServer() { driver_.beforeFrame = nullptr; }

void ScriptedServer::connect() { Service::ProcessHandler::getInstance()->init(); }

void ScriptedServer::queues(Kind kind, const Payload& fields) {
  EXPECT_TRUE(transport.deliver(messageOf(kind, fields), time)) << "no connection is open";
}

void ScriptedServer::sends(Kind kind, const Payload& fields) {
  constexpr float Patience = 60;
  queues(kind, fields);
  // Steps the client until its queue is empty, so the message has been taken up on return;
  // queues() does not wait.
  EXPECT_TRUE(driver_.advanceUntil([] { return !controller().hasQueuedMessages(); }, Patience));
}

Request ScriptedServer::nextRequest() {
  constexpr float Patience = 2;
  if (!driver_.advanceUntil([this] { return !transport.requests.empty(); }, Patience)) {
    throw std::runtime_error("the client has sent no request");
  }
  const Request request(transport.requests.front());
  transport.requests.pop_front();
  return request;
}

std::vector<Request> ScriptedServer::takeRequests() {
  const auto messages = std::exchange(transport.requests, {});
  return {messages.begin(), messages.end()};
}

void ScriptedServer::keepAlive() {
  constexpr std::int64_t PingAfterMs = 15'000;
  // The existence check comes before controller() is used, as frames also run while no controller
  // exists.
  if (!pings || !transport.socketReady() || !Controller::GameController::exists()) return;
  const bool silent = engine::clock::wallMilliseconds() - controller().lastReceiveTime > PingAfterMs;
  if (silent && !controller().hasQueuedMessages()) queues(Command::Ping, Payload().i8(0));
}

// Fills in the account directly, without an exchange of login messages.
void ClientTest::logIn(const std::string& nick, std::int64_t money) {
  server.connect();
  auto& info = controller().ownInfo();
  info.nick = nick;
  info.password = "secret";
  info.money = money;
  controller().screenId = ScreenId::Lobby;
}

}  // namespace support

#include "tests/support/StandInTest.h"

#include "lobby/GameModel.h"
#include "lobby/login/MenuLayer.h"
#include "standin/web/Site.h"
#include "tests/support/Eventually.h"

namespace support {
namespace {

/// Longer than the stand-in's gap between frames and the client's tick together.
constexpr float SettledSeconds = 0.8F;

engine::http::Response fetchFromSite(const std::string& url) {
  const auto path = url.find('/', url.find("//") + 2);
  auto page = standin::Site().get(path == std::string::npos ? "/" : url.substr(path));
  return {page.status, std::move(page.body)};
}

// A short payload is padded with zeros to 32 bytes and the length counts the padding: 3 bytes of
// fields make a frame of 4 + 1 + 32 = 37 bytes.
Bytes frameOf(const Message& request) {
  constexpr std::size_t ShortestPayload = 32;
  auto payload = request.getBuffer().getData();
  payload.resize(std::max(payload.size(), ShortestPayload));
  return Payload().i32(std::ssize(payload)).i8(static_cast<int>(request.getCommand())).raw(payload).bytes();
}

Service::ProcessHandler& client() { return *Service::ProcessHandler::getInstance(); }

}  // namespace

StandInServer::StandInServer(Driver& driver, FakeHttp& http, const standin::Options& options)
    : driver_(driver), switchboard_(options) {
  http.serveRest(fetchFromSite);
  driver_.beforeFrame = [this](float seconds) { exchange(seconds); };
}

// The callback holds a pointer to this object, so it must go before the object does; the driver
// has to outlive both.
StandInServer::~StandInServer() { driver_.beforeFrame = nullptr; }

void StandInServer::useSocket() {
  SocketHandler::address = "127.0.0.1";
  SocketHandler::port = socket_.emplace().port();
  client().setTransport(nullptr);
}

void StandInServer::drop() {
  if (!socket_) return transport.drop();
  hangUp();
  // Closing the socket reaches the client at some later moment, so this waits until it has noticed
  // or has a log-out pending.
  EXPECT_TRUE(eventually(
      [] { return CSocketClient::statusConnectSocket != ConnectionStatus::Connected || controller().pendingLogout; }));
}

// Any message carried either way puts the quiet time back to zero, so this needs an unbroken
// silence as well as an empty queue in the client. False means that the limit came first.
bool StandInServer::settle(float limit) {
  quietSeconds_ = 0;
  return driver_.advanceUntil([this] { return quietSeconds_ > SettledSeconds && !controller().hasQueuedMessages(); },
                              limit);
}

void StandInServer::exchange(float seconds) {
  quietSeconds_ += seconds;
  if (socket_) {
    readSocket();
  } else {
    // Before the close is noticed, since a log-out is written just ahead of it.
    if (transport.connects == connects_) carryRequests();
    // After a redial the waiting requests belong to the new connection, so the earlier carrying is
    // skipped and they go out here, once the old line is closed and the new one open.
    followConnection();
    carryRequests();
  }

  unspent_ += std::chrono::duration<double>(seconds);
  // Rounded down to whole units of the server's clock; the remainder is kept for the next frame,
  // so short frames lose no time.
  const auto elapsed = std::chrono::floor<standin::Duration>(unspent_);
  unspent_ -= elapsed;
  switchboard_.advance(elapsed);
  socket_ ? writeSocket() : carryReplies();
}

void StandInServer::followConnection() {
  // Comparing the counts catches a client that dropped and dialled again between two frames, when
  // the transport looks ready both times.
  const bool redialled = std::exchange(connects_, transport.connects) != transport.connects;
  if (line_ && (redialled || !transport.socketReady())) switchboard_.disconnect(*std::exchange(line_, std::nullopt));
  if (!line_ && transport.socketReady()) line_ = switchboard_.connect();
}

void StandInServer::carryRequests() {
  if (!line_) return;
  for (const auto& request : std::exchange(transport.requests, {})) {
    requests.emplace_back(request);
    switchboard_.receive(*line_, frameOf(request));
    quietSeconds_ = 0;
  }
}

void StandInServer::carryReplies() {
  if (!line_) return;
  const auto output = switchboard_.takeOutput(*line_);
  for (standin::Reader frames(output); frames.remaining() > 0; quietSeconds_ = 0) {
    const auto length = static_cast<std::size_t>(frames.i32());
    const auto command = static_cast<Command>(frames.i8());
    const auto time = frames.i64();
    Message reply(command, frames.raw(length));
    if (onReply) onReply(reply);
    transport.deliver(std::move(reply), time);
  }
  // Checked after delivery, so that what the server wrote just before closing still reaches the
  // client.
  if (!switchboard_.isOpen(*line_)) transport.drop();
}

void StandInServer::readSocket() {
  const auto takeRequests = [this] {
    socket_->receive(socketInput_);
    constexpr std::size_t HeaderSize = 5;
    while (line_ && socketInput_.size() >= HeaderSize) {
      standin::Reader frame(socketInput_);
      const auto length = static_cast<std::size_t>(frame.i32());
      const auto command = static_cast<Command>(frame.i8());
      // An incomplete frame stays in the buffer for the next read: with a length of 32, nothing is
      // taken until 37 bytes are there.
      if (frame.remaining() < length) break;
      requests.emplace_back(Message(command, frame.raw(length)));
      switchboard_.receive(*line_, std::span(socketInput_).first(HeaderSize + length));
      socketInput_.erase(socketInput_.begin(), socketInput_.begin() + static_cast<std::ptrdiff_t>(HeaderSize + length));
      quietSeconds_ = 0;
    }
    return requests.size();
  };

  ASSERT_TRUE(eventually([] { return !client().hasUnwrittenRequests(); }));
  takeRequests();
  // Looked at after reading, so that requests sent just before the client closed are still
  // handled.
  if (!socket_->isOpen()) hangUp();
  if (line_ || !(controller().isConnecting || controller().isReconnecting || client().socketReady())) return;

  // Every connection opens with the hello, the provider and a login.
  constexpr std::size_t OpeningRequests = 3;
  ASSERT_TRUE(eventually([this] { return socket_->accept(); }));
  line_ = switchboard_.connect();
  // The target is fixed when the lambda is made: with 4 requests seen before, it waits for 7. The
  // line must already be open, because frames are not taken without one.
  ASSERT_TRUE(eventually([&, all = requests.size() + OpeningRequests] { return takeRequests() >= all; }));
}

void StandInServer::writeSocket() {
  if (!line_) return;
  const auto output = switchboard_.takeOutput(*line_);
  // Counts what the client's queue should reach: 2 messages waiting and 3 frames to send make 5.
  // Waiting for that below keeps the result of a frame from depending on how fast the socket is
  // read.
  std::size_t expected = controller().queuedMessageCount();
  for (standin::Reader frames(output); frames.remaining() > 0; ++expected, quietSeconds_ = 0) {
    constexpr std::size_t CommandAndTime = 9;
    frames.raw(static_cast<std::size_t>(frames.i32()) + CommandAndTime);
  }
  if (!output.empty()) socket_->send(output);
  ASSERT_TRUE(eventually([&] { return controller().queuedMessageCount() >= expected; }));
  if (!switchboard_.isOpen(*line_)) drop();
}

void StandInServer::hangUp() {
  socket_->close();
  socketInput_.clear();
  if (line_) switchboard_.disconnect(*std::exchange(line_, std::nullopt));
}

void StandInTest::signIn(const std::string& nick) {
  if (!controller().menuScreen) MenuLayer::install();
  const auto fields = player.all<EditText>();
  ASSERT_EQ(fields.size(), 2U) << "the login screen does not show";
  fields[0]->setText(nick);
  fields[1]->setText("secret");
  player.tap("Đăng nhập");
  ASSERT_TRUE(server.settle());
  ASSERT_TRUE(controller().mainScreen) << "the login was refused";
  controller().removeAllDialog();
  tick();
}

void StandInTest::openRoomList(GameId game) {
  if (!controller().mainScreen) {
    ASSERT_NO_FATAL_FAILURE(signIn());
  }
  // More than half of the emblem's width has to be visible, so one peeping in at the edge does not
  // count.
  const auto emblemShows = [&] {
    const auto emblem = player.findPicture(gameIcon(game));
    return emblem && emblem->where.width > emblem->node->canvasBounds().width / 2;
  };
  // Along the strip of games and back, since it stays where an earlier visit has left it.
  for (const float pull : {-500.0F, -500.0F, -500.0F, 500.0F, 500.0F, 500.0F}) {
    if (emblemShows()) break;
    // A pull of -500 drags from x = 650 to x = 150, and one of 500 the other way.
    player.drag({400 - pull / 2, 260}, {400 + pull / 2, 260});
    player.advance(0.5F);
  }
  player.tap(gameIcon(game));
  ASSERT_TRUE(player.waitsFor("Phòng 1")) << "the room list does not show";
  ASSERT_TRUE(server.settle());
}

void StandInTest::openTableList(GameId game) {
  ASSERT_NO_FATAL_FAILURE(openRoomList(game));
  // The first tap selects the room and the second enters it.
  player.tap("Phòng 1");
  player.tap("Phòng 1");
  ASSERT_TRUE(player.advanceUntil([&] { return player.seesPicture(picture::ListTable); })) << "no table shows";
  ASSERT_TRUE(server.settle());
}

}  // namespace support

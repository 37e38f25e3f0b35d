#include <filesystem>

#include <gmock/gmock.h>

#include "network/wire/SendData.h"
#include "tests/network/wire/LoopbackServer.h"
#include "tests/network/wire/WireTesting.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeTransport.h"

namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Clock = std::chrono::steady_clock;

constexpr std::size_t ShortRequestSize = 37;

Bytes frame(int command, std::string_view payload, std::uint8_t serverTime = 0) {
  return Bytes{0, 0, 0, static_cast<std::uint8_t>(payload.size()), static_cast<std::uint8_t>(command)} + Bytes(7) +
         Bytes{serverTime} + Bytes(payload.begin(), payload.end());
}

std::ptrdiff_t entriesOf(const char* folder) {
  return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

class ConnectionTest : public testing::Test {
 protected:
  ConnectionTest() {
    SocketHandler::address = "127.0.0.1";
    SocketHandler::port = server.port();
  }
  ~ConnectionTest() override { connection.setTransport(nullptr); }

  void init() {
    connection.init([this](bool connected) { owner.note(connected ? "open" : "failed"); });
  }

  void open() {
    server.listen();
    init();
    server.accept();
    ASSERT_THAT(owner.takeThrough("open"), ElementsAre("started", "ended", "open"));
  }

  void expectAPromptShutdown() {
    const auto before = Clock::now();
    connection.shutdown();
    EXPECT_LT(Clock::now() - before, 1s);
  }

  Service::ProcessHandler& connection = *Service::ProcessHandler::getInstance();
  LoopbackServer server;
  RecordingOwner owner;
  SocketHandler hastySocket{1ms};
};

TEST_F(ConnectionTest, RequestsLeaveInOrderAndThoseMadeOfflineNever) {
  server.listen();
  SendData::onSendBuzz();
  connection.init([](bool) {
    SendData::onSendGameID(2);
    SendData::onExitRoom();
  });
  server.accept();
  EXPECT_EQ(server.receive(2 * ShortRequestSize), hex("00000020 39 02") + Bytes(31) + hex("00000020 11") + Bytes(32));
}

TEST_F(ConnectionTest, ALogOutThatIsWrittenSurvivesTheShutdown) {
  open();
  SendData::onLogOut();
  ASSERT_TRUE(eventually([&] { return !connection.hasUnwrittenRequests(); }));
  connection.shutdown();

  EXPECT_THAT(owner.takeAll(), ElementsAre("lost"));
  EXPECT_FALSE(connection.socketReady());
  EXPECT_EQ(server.receive(100), hex("00000020 15 0002 006d 0065") + Bytes(26));
}

TEST_F(ConnectionTest, FramesArriveWholeAndInOrderHoweverTheyAreSplitOrJoined) {
  open();
  server.send(frame(-99, "a") + frame(1, "b") + frame(2, "c", 77));
  EXPECT_THAT(owner.takeThrough("2 c"), ElementsAre("first frame", "-99 a", "1 b", "2 c"));
  EXPECT_EQ(owner.serverTime, 77);

  // The whole frame in front shows that the first piece has been read before the second is sent.
  const auto split = frame(4, "split");
  for (auto cut = split.begin() + 1; cut != split.end(); ++cut) {
    server.send(frame(3, "whole") + Bytes(split.begin(), cut));
    ASSERT_THAT(owner.takeThrough("3 whole"), ElementsAre("3 whole"));
    server.send(Bytes(cut, split.end()));
    ASSERT_THAT(owner.takeThrough("4 split"), ElementsAre("4 split"));
  }
}

TEST_F(ConnectionTest, HalfAFrameIsLostWithItsConnectionAndDoesNotRearmTheReconnect) {
  open();
  const auto whole = frame(1, "never finished");
  server.send(std::span(whole).first(20));
  server.hangUp();
  EXPECT_THAT(owner.takeThrough("lost"), ElementsAre("lost"));

  open();
  server.send(frame(2, "fresh"));
  EXPECT_THAT(owner.takeThrough("2 fresh"), ElementsAre("first frame", "2 fresh"));
}

TEST_F(ConnectionTest, AnImpossibleLengthClosesTheConnection) {
  open();
  server.send(frame(1, "good") + frame(2, "") + frame(3, "after"));
  EXPECT_THAT(owner.takeThrough("lost"), ElementsAre("first frame", "1 good", "lost"));
  EXPECT_THAT(server.receive(1), IsEmpty());
}

TEST_F(ConnectionTest, ARefusalFollowedAtOnceByACloseIsDeliveredBeforeTheLoss) {
  for (int round = 0; round < 30; ++round) {
    open();
    server.send(frame(0, "refused") + frame(81, "bye"));
    round % 2 == 0 ? server.hangUp() : server.abort();
    SendData::onSendBuzz();
    ASSERT_THAT(owner.takeThrough("lost"), ElementsAre("first frame", "0 refused", "81 bye", "lost"));
  }
}

TEST_F(ConnectionTest, APeerThatStopsReadingBlocksNeitherTheCallerNorTheShutdown) {
  open();
  const auto sendMoreThanTheSystemBuffers = [&] {
    connection.sendMessage(std::make_unique<Message>(Command::TableChat, Bytes(16 << 20)));
  };
  sendMoreThanTheSystemBuffers();
  ASSERT_EQ(server.receive(1).size(), 1U);

  SendData::onSendBuzz();
  server.send(frame(1, "still heard"));
  EXPECT_THAT(owner.takeThrough("1 still heard"), Contains("1 still heard"));
  EXPECT_TRUE(connection.hasUnwrittenRequests());
  expectAPromptShutdown();
  EXPECT_THAT(owner.takeAll(), ElementsAre("lost"));

  open();
  SendData::onLeftGame();
  EXPECT_EQ(server.receive(ShortRequestSize), hex("00000020 4e") + Bytes(32)) << "nothing is ever resent";
}

TEST_F(ConnectionTest, ARefusedConnectIsTriedThreeTimesAndReportedOnce) {
  connection.setTransport(&hastySocket);
  init();
  EXPECT_THAT(owner.takeThrough("failed"), ElementsAre("started", "ended", "lost", "failed"));
  const auto refusal = "Cannot connect to 127.0.0.1 port " + std::to_string(server.port()) + " over IPv4: Refused";
  EXPECT_THAT(owner.takeLog(), Contains(refusal).Times(3));
}

TEST_F(ConnectionTest, AShutdownCancelsThePauseBetweenAttempts) {
  init();
  ASSERT_TRUE(eventually([&] { return !owner.takeLog().empty(); }));
  expectAPromptShutdown();
  EXPECT_THAT(owner.takeAll(), ElementsAre("started", "ended", "lost"));
}

TEST_F(ConnectionTest, AShutdownCancelsAConnectThatGetsNoAnswer) {
  server.listen(0);
  CSocketClient fillsTheBacklog("127.0.0.1", server.port());
  ASSERT_TRUE(fillsTheBacklog.Connect());

  init();
  ASSERT_TRUE(eventually([] { return CSocketClient::statusConnectSocket == ConnectionStatus::Connecting; }));
  expectAPromptShutdown();
  EXPECT_THAT(owner.takeAll(), ElementsAre("started", "ended", "lost"));
}

TEST_F(ConnectionTest, ManyConnectsAndDropsLeaveNoDescriptorOrThread) {
  const auto endAll = [&] {
    connection.shutdown();
    server.hangUp();
    owner.takeAll();
  };
  open();  // a sanitizer starts a thread of its own along with the program's first
  const auto threadsWhileOpen = entriesOf("/proc/self/task");
  endAll();
  const auto descriptors = entriesOf("/proc/self/fd");

  open();
  for (int round = 0; round < 150; ++round) {
    SendData::onSendBuzz();
    if (round % 3 == 0) server.hangUp();
    if (round % 3 == 1) connection.shutdown();
    init();
    server.accept();
    ASSERT_THAT(owner.takeThrough("open"), ElementsAre("lost", "started", "ended", "open"));
  }
  endAll();

  constexpr int ThreadsOfAConnection = 3;
  EXPECT_EQ(entriesOf("/proc/self/fd"), descriptors);
  EXPECT_TRUE(eventually([&] { return entriesOf("/proc/self/task") <= threadsWhileOpen - ThreadsOfAConnection; }));
}

TEST_F(ConnectionTest, AnOwnerThatLeavesHearsNothingMore) {
  open();
  connection.setOwner(nullptr);
  EXPECT_THAT(server.receive(1), IsEmpty());
  EXPECT_THAT(owner.takeAll(), IsEmpty());
  EXPECT_EQ(CSocketClient::statusConnectSocket, ConnectionStatus::Idle);
}

TEST_F(ConnectionTest, TheFakeTransportTellsTheSameStoryWithoutWaiting) {
  FakeTransport fake;
  init();
  fake.deliver(Message(Command::Login, {'x'}));
  fake.drop();
  EXPECT_THAT(owner.takeAll(), ElementsAre("started", "ended", "open", "first frame", "0 x", "lost"));

  fake.dial = FakeTransport::Dial::Refuse;
  init();
  EXPECT_THAT(owner.takeAll(), ElementsAre("started", "ended", "lost", "failed"));

  fake.dial = FakeTransport::Dial::Hang;
  init();
  connection.shutdown();
  EXPECT_THAT(owner.takeAll(), ElementsAre("started", "ended", "lost"));
}

}  // namespace

/*
 * Tests the socket client against a real server on the loopback address: refused and lost
 * connections, and writes that fail or are interrupted. The fixture's connect helper pairs client
 * and server, and tests then act on either end and check return values, error codes and the status
 * shared by the clients.
 */
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <pthread.h>

#include "network/wire/CSocketClient.h"
#include "tests/network/wire/LoopbackServer.h"

namespace {

class SocketTest : public testing::Test {
 protected:
  // Listening is enough for the client's connect to complete, so one thread can connect first and
  // accept afterwards.
  void connect() {
    server.listen();
    ASSERT_TRUE(client.Connect());
    server.accept();
  }

  // Must be declared before the client, whose constructor asks it for the port. Until listen is
  // called, a connect to that port is refused.
  LoopbackServer server;
  CSocketClient client{"127.0.0.1", server.port()};
  Bytes buffer = Bytes(8);
};

TEST_F(SocketTest, ARefusedConnectEndsWithTheCodeOfTheIpv6Attempt) {
  EXPECT_FALSE(client.Connect());
  EXPECT_EQ(client.GetErrorCode(), SocketError::UnknownHost);
  EXPECT_EQ(CSocketClient::statusConnectSocket, ConnectionStatus::Connecting);
  EXPECT_FALSE(client.Send(buffer));
  EXPECT_EQ(client.Recv(buffer), 0);
  EXPECT_EQ(client.GetErrorCode(), SocketError::NeedsConnection);
}

TEST_F(SocketTest, AFailedConnectForgetsItsDescriptor) {
  ASSERT_FALSE(client.Connect());
  server.listen();
  CSocketClient heir("127.0.0.1", server.port());  // takes the number that the failure gave back
  ASSERT_TRUE(heir.Connect());

  // Must not close by the old number, which now belongs to heir, or the Send below would fail.
  client.Disconnect();
  EXPECT_TRUE(heir.Send(buffer));
}

TEST_F(SocketTest, ThePeersCloseIsNoticed) {
  connect();
  EXPECT_EQ(CSocketClient::statusConnectSocket, ConnectionStatus::Connected);
  server.hangUp();
  EXPECT_EQ(client.Recv(buffer), 0);
  EXPECT_EQ(client.GetErrorCode(), SocketError::ClosedByPeer);
  EXPECT_FALSE(client.IsReady());
}

TEST_F(SocketTest, AFailedWriteRaisesNoSignalAndKeepsThePeersLastWords) {
  connect();
  server.send(Bytes{1, 2, 3});
  server.abort();
  while (client.Send(buffer)) std::this_thread::yield();
  EXPECT_FALSE(client.Send(buffer));
  EXPECT_EQ(client.Recv(buffer), 3);
}

TEST_F(SocketTest, AWriteThatSignalsKeepInterruptingStillSendsEveryByte) {
  // Without that flag a signal makes a blocked write return early, with an error or a partial
  // count, and the client has to carry on with the rest.
  struct sigaction interrupt = {};  // without SA_RESTART
  struct sigaction previous = {};
  interrupt.sa_handler = [](int) {};
  sigaction(SIGUSR1, &interrupt, &previous);
  connect();

  constexpr std::size_t Piece = 1 << 19;
  Bytes sent(16 * Piece);
  // Marks one byte in every 1000 with its index modulo 256, so lost or repeated bytes would shift
  // the pattern.
  for (std::size_t at = 0; at < sent.size(); at += 1000) sent[at] = static_cast<std::uint8_t>(at / 1000);
  std::thread writer([&] {
    EXPECT_TRUE(client.Send(sent));
    client.Disconnect();
  });
  for (auto piece = sent.begin(); piece != sent.end(); piece += Piece) {
    EXPECT_TRUE(server.receive(Piece) == Bytes(piece, piece + Piece));
    pthread_kill(writer.native_handle(), SIGUSR1);
  }
  writer.join();
  // Done after the join, because the default action of SIGUSR1 would end the process.
  sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace

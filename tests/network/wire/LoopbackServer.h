#pragma once

#include <span>
#include <utility>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "network/wire/Message.h"

/// The far end of a real TCP connection, played step by step on the test's own thread. It refuses until it listens.
class LoopbackServer {
 public:
  static constexpr int PatienceMilliseconds = 20'000;

  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
  }

  ~LoopbackServer() {
    hangUp();
    close(listener_);
  }

  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t port() const { return port_; }
  void listen(int backlog = 8) const { EXPECT_EQ(::listen(listener_, backlog), 0); }

  void accept() {
    hangUp();
    ASSERT_TRUE(readable(listener_)) << "nobody connects";
    peer_ = ::accept(listener_, nullptr, nullptr);
    const int on = 1;
    setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }

  void send(std::span<const std::uint8_t> bytes) const {
    EXPECT_EQ(::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  /// That many bytes, or fewer when the client closes first.
  Bytes receive(std::size_t count) const {
    Bytes bytes(count);
    std::size_t filled = 0;
    while (filled < count && readable(peer_)) {
      const auto got = recv(peer_, bytes.data() + filled, count - filled, 0);
      if (got <= 0) break;
      filled += got;
    }
    bytes.resize(filled);
    return bytes;
  }

  void hangUp() {
    if (peer_ != -1) close(std::exchange(peer_, -1));
  }

  /// Closes with a reset in place of an orderly end.
  void abort() {
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(peer_, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    hangUp();
  }

 private:
  static bool readable(int descriptor) {
    pollfd watched{.fd = descriptor, .events = POLLIN};
    return poll(&watched, 1, PatienceMilliseconds) == 1;
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int peer_ = -1;
  std::uint16_t port_ = 0;
};

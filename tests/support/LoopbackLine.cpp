/*
 * Plays the server's end of a TCP connection within a test: it listens on a loopback port, takes
 * one client at a time and moves bytes until either side closes.
 */
#include "tests/support/LoopbackLine.h"

#include <array>
#include <system_error>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {

LoopbackLine::LoopbackLine() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // No port was set, so bind lets the system choose a free one, and getsockname reads it back.
  if (bind(listener_, generic, size) != 0 || listen(listener_, 4) != 0 || getsockname(listener_, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "cannot listen");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackLine::~LoopbackLine() {
  close();
  ::close(listener_);
}

bool LoopbackLine::accept() {
  const int newcomer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
  if (newcomer < 0) return false;
  close();
  peer_ = newcomer;
  const int yes = 1;
  setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  return true;
}

void LoopbackLine::receive(Bytes& input) {
  std::array<std::uint8_t, 4096> chunk{};
  while (isOpen()) {
    const auto count = recv(peer_, chunk.data(), chunk.size(), MSG_DONTWAIT);
    // EAGAIN means nothing is waiting; zero, the client's close, and other errors shut the line.
    if (count < 0 && errno == EAGAIN) return;
    if (count <= 0) return close();
    input.insert(input.end(), chunk.begin(), chunk.begin() + count);
  }
}

// MSG_NOSIGNAL keeps a client's close from killing the process with SIGPIPE.
void LoopbackLine::send(std::span<const std::uint8_t> bytes) const {
  ::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void LoopbackLine::close() {
  if (isOpen()) ::close(std::exchange(peer_, -1));
}

}  // namespace support

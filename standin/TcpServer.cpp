/*
 * Runs a switchboard over non-blocking loopback sockets on a single thread. Each pass of run()
 * waits for input or the tick, moves the switchboard's clock by the real time gone by, takes in at
 * most one new connection and lets every client exchange bytes. A client's socket and its
 * switchboard line share an id, and both are dropped when exchange() returns false.
 */
#include "standin/TcpServer.h"

#include <system_error>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace standin {
namespace {

constexpr Duration Tick{20};
constexpr int SocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// Returns the port that it got.
int listenOnLoopback(int descriptor, int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  const int yes = 1;
  // getsockname() comes last, since with port 0 the system's choice is known only after the socket
  // is bound.
  if (setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 || bind(descriptor, generic, size) != 0 ||
      listen(descriptor, SOMAXCONN) != 0 || getsockname(descriptor, generic, &size) != 0) {
    // errno is saved first, because building the message could change it.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot listen on port " + std::to_string(port));
  }
  return ntohs(address.sin_port);
}

auto steadyNow() { return std::chrono::floor<Duration>(std::chrono::steady_clock::now()); }

}  // namespace

TcpServer::Socket::~Socket() {
  if (descriptor_ >= 0) close(descriptor_);
}

// The thread starts last, when everything that run() uses exists. Being the last member, it is
// also destroyed first, which stops and joins run() before the sockets close.
TcpServer::TcpServer(Options options, int port)
    : switchboard_(std::move(options)),
      listener_(socket(AF_INET, SOCK_STREAM | SocketFlags, 0)),
      port_(listenOnLoopback(listener_.get(), port)),
      thread_([this](const std::stop_token& stop) { run(stop); }) {}

void TcpServer::run(const std::stop_token& stop) {
  for (auto last = steadyNow(); !stop.stop_requested();) {
    waitForInput();
    const auto now = steadyNow();
    switchboard_.advance(now - std::exchange(last, now));

    const int newcomer = accept4(listener_.get(), nullptr, nullptr, SocketFlags);
    // A Socket can be neither copied nor moved, so the map builds it in place.
    if (newcomer >= 0) clients_.try_emplace(switchboard_.connect(), newcomer);
    for (auto client = clients_.begin(); client != clients_.end();) {
      if (exchange(client->first, client->second)) {
        ++client;
      } else {
        switchboard_.disconnect(client->first);
        client = clients_.erase(client);
      }
    }
  }
}

void TcpServer::waitForInput() const {
  std::vector<pollfd> watched{{listener_.get(), POLLIN, 0}};
  for (const auto& [line, socket] : clients_) watched.push_back({socket.get(), POLLIN, 0});
  poll(watched.data(), watched.size(), Tick.count());
}

bool TcpServer::exchange(Switchboard::LineId line, const Socket& socket) {
  std::array<std::uint8_t, 4096> input{};
  const auto count = recv(socket.get(), input.data(), input.size(), 0);
  // Zero means that the client closed its side; EAGAIN only means that nothing has arrived yet.
  if (count == 0 || (count < 0 && errno != EAGAIN)) return false;
  if (count > 0) switchboard_.receive(line, std::span(input).first(count));

  // At this pace only a client that stopped reading long ago has no room for a frame.
  const Bytes output = switchboard_.takeOutput(line);
  const bool isSent =
      output.empty() || send(socket.get(), output.data(), output.size(), MSG_NOSIGNAL) == std::ssize(output);
  return isSent && switchboard_.isOpen(line);
}

}  // namespace standin

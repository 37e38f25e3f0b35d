/*
 * Opens, uses and closes one TCP connection over POSIX sockets. Connect looks the host up for one
 * address family at a time, connects without blocking so that a stop request can end the wait, and
 * leaves a blocking descriptor for Send and Recv. Outcomes go through report, which stores the
 * error code and turns it into the returned bool. Disconnect only shuts the socket down, so the
 * descriptor number stays valid for threads still blocked on it; release is what closes it.
 */
#include "network/wire/CSocketClient.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "network/wire/HostLookup.h"
#include "network/wire/WireLog.h"

namespace {

SocketError errorOf(int systemError) {
  switch (systemError) {
    case 0: return SocketError::None;
    case EBADF:
    case ENOTSOCK: return SocketError::BadDescriptor;
    case ECONNRESET: return SocketError::Reset;
    case ENOMEM: return SocketError::NoMemory;
    case ECONNREFUSED: return SocketError::Refused;
    case ENOTCONN: return SocketError::NotConnected;
    case EACCES: return SocketError::Denied;
    case EAGAIN:
    case ETIMEDOUT: return SocketError::Timeout;
    default: return SocketError::Other;
  }
}

// Repeats a call that a signal interrupted, which is no failure of the socket. On any other
// failure errno is left for the caller to read.
template <typename SystemCall>
auto retryInterrupted(SystemCall call) {
  auto result = call();
  while (result == -1 && errno == EINTR) result = call();
  return result;
}

/// Connects a non-blocking socket, so that the wait can be cancelled, and leaves it blocking.
SocketError connectSocket(int descriptor, const SocketAddress& address, const std::stop_token& stop) {
  const auto* target = reinterpret_cast<const sockaddr*>(&address.storage);
  // EINPROGRESS is the normal answer of a non-blocking connect: the handshake goes on in the
  // background, and the poll below waits for its end.
  if (connect(descriptor, target, address.length) != 0 && errno != EINPROGRESS) return errorOf(errno);
  {
    // The shutdown makes the poll, which has no time-out, return. The inner scope ends the
    // registration before the descriptor can be closed, since the destructor waits for a callback
    // that is running on another thread.
    const std::stop_callback abortConnect(stop, [descriptor] { shutdown(descriptor, SHUT_RDWR); });
    pollfd watched{.fd = descriptor, .events = POLLOUT};
    if (retryInterrupted([&] { return poll(&watched, 1, -1); }) == -1) return errorOf(errno);
  }
  // A wake-up caused by the shutdown must count as Cancelled, not as whatever error the socket
  // holds.
  if (stop.stop_requested()) return SocketError::Cancelled;

  // A failed connect ends the poll as well as a successful one. SO_ERROR tells them apart, with 0
  // for success.
  int outcome = 0;
  socklen_t size = sizeof outcome;
  if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &outcome, &size) != 0) return errorOf(errno);
  // Recv relies on blocking: on a non-blocking socket a mere lack of data would give EAGAIN, which
  // it treats as a failed read and answers by disconnecting.
  if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0) return errorOf(errno);
  return errorOf(outcome);
}

}  // namespace

std::string_view describe(SocketError error) {
  switch (error) {
    case SocketError::None: return "No error.";
    case SocketError::UnknownHost: return "No address";
    case SocketError::BadDescriptor: return "Invalid socket";
    case SocketError::Reset: return "Reset by the peer";
    case SocketError::NoMemory: return "Out of memory";
    case SocketError::Refused: return "Refused";
    case SocketError::NotConnected:
    case SocketError::NeedsConnection: return "Not connected";
    case SocketError::Denied: return "Permission denied";
    case SocketError::ClosedByPeer: return "Closed by the peer";
    case SocketError::Timeout: return "Timeout";
    case SocketError::Cancelled: return "Cancelled";
    case SocketError::Other: break;
  }
  return "Network error";
}

std::atomic<ConnectionStatus> CSocketClient::statusConnectSocket = ConnectionStatus::Idle;

CSocketClient::CSocketClient(std::string host, std::uint16_t port) : host_(std::move(host)), port_(port) {}

CSocketClient::~CSocketClient() { release(); }

bool CSocketClient::Connect(const std::stop_token& stop) {
  release();
  for (const int family : {AF_INET, AF_INET6}) {
    if (connectFamily(family, stop)) return true;
    // The next attempt overwrites descriptor_, so the failed socket must be closed first or it
    // would leak.
    release();
    // A cancelled look-up has been recorded as UnknownHost; this replaces it by the real reason.
    if (stop.stop_requested()) return report(SocketError::Cancelled);
    WireLog::write("Cannot connect to " + host_ + " port " + std::to_string(port_) +
                   (family == AF_INET ? " over IPv4: " : " over IPv6: ") + std::string(describe(error_)));
  }
  return false;
}

bool CSocketClient::connectFamily(int family, const std::stop_token& stop) {
  const auto address = lookUpHost(host_, port_, family, stop);
  if (!address) return report(SocketError::UnknownHost);
  statusConnectSocket = ConnectionStatus::Connecting;

  descriptor_ = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (descriptor_ == -1) return report(errorOf(errno));
  // Each request is written whole, and a move must not wait for the acknowledgement of the one before.
  const int yes = 1;
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  if (!report(connectSocket(descriptor_, *address, stop))) return false;

  connected_ = true;
  statusConnectSocket = ConnectionStatus::Connected;
  return true;
}

bool CSocketClient::Send(std::span<const std::uint8_t> bytes) {
  if (!connected_) return report(SocketError::NeedsConnection);
  // send may take only part of the bytes: if it writes 600 of 1000, the next pass sends the other
  // 400. An empty span sends nothing and succeeds.
  while (!bytes.empty()) {
    const auto written = retryInterrupted([&] { return send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (written == -1) {
      // Recorded before the shutdown, which may change errno.
      report(errorOf(errno));
      // Still marked connected: the server's last words, such as a refusal, may be waiting to be read.
      shutdown(descriptor_, SHUT_RDWR);
      return false;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return report(SocketError::None);
}

std::ptrdiff_t CSocketClient::Recv(std::span<std::uint8_t> buffer) {
  if (!connected_) {
    report(SocketError::NeedsConnection);
    return 0;
  }
  // The buffer must not be empty, because recv would then return 0, which is taken for a close by
  // the peer.
  const auto count = retryInterrupted([&] { return recv(descriptor_, buffer.data(), buffer.size(), 0); });
  if (count > 0) {
    report(SocketError::None);
  } else {
    // Worked out before Disconnect, which may change errno and stores an outcome of its own in
    // error_. The real cause is therefore reported after it.
    const auto error = count == 0 ? SocketError::ClosedByPeer : errorOf(errno);
    Disconnect();
    report(error);
  }
  return count;
}

bool CSocketClient::Disconnect() {
  connected_ = false;
  // Without an open descriptor the shutdown fails with EBADF, so the result is false and the error
  // BadDescriptor.
  return report(shutdown(descriptor_, SHUT_RDWR) == 0 ? SocketError::None : errorOf(errno));
}

void CSocketClient::release() {
  connected_ = false;
  // The number is forgotten at once, as the system may give it to another socket.
  if (descriptor_ != -1) close(std::exchange(descriptor_, -1));
}

bool CSocketClient::report(SocketError error) {
  error_ = error;
  return error == SocketError::None;
}

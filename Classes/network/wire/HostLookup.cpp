/*
 * Turns a host name into a socket address without letting a slow resolver delay a cancellation. A
 * numeric address is parsed on the spot; a name goes to a helper thread, while the caller waits
 * for the answer or a stop request. The two share a Lookup, whose mutex guards the answer.
 */
#include "network/wire/HostLookup.h"

#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <netdb.h>

namespace {

std::optional<SocketAddress> resolve(const std::string& host, std::uint16_t port, int family, int flags) {
  const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = family, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;

  SocketAddress address{.length = found->ai_addrlen};
  std::memcpy(&address.storage, found->ai_addr, found->ai_addrlen);
  freeaddrinfo(found);
  return address;
}

/// Shared with the thread that asks the resolver, which may outlive the one that wanted to know.
struct Lookup {
  std::mutex mutex;
  std::condition_variable_any answered;
  bool done = false;
  std::optional<SocketAddress> address;
};

}  // namespace

std::optional<SocketAddress> lookUpHost(const std::string& host, std::uint16_t port, int family,
                                        const std::stop_token& stop) {
  // Tests for either family, so that an IPv4 literal asked for as IPv6 fails at once instead of
  // going to the resolver.
  const bool numeric = resolve(host, port, AF_UNSPEC, AI_NUMERICHOST).has_value();
  if (numeric) return resolve(host, port, family, AI_NUMERICHOST);

  const auto lookup = std::make_shared<Lookup>();
  // Everything is captured by value, because a detached thread may run on after the caller's
  // strings have gone.
  std::thread resolver([lookup, host, port, family] {
    const auto address = resolve(host, port, family, 0);
    const std::lock_guard lock(lookup->mutex);
    lookup->address = address;
    lookup->done = true;
    lookup->answered.notify_one();
  });

  std::unique_lock lock(lookup->mutex);
  if (!lookup->answered.wait(lock, stop, [&] { return lookup->done; })) {
    resolver.detach();  // the resolver cannot be interrupted, and may take half a minute on a dead network
    return std::nullopt;
  }
  lock.unlock();
  resolver.join();
  return lookup->address;
}

#include "engine/Http.h"

#include <cstdint>
#include <map>
#include <mutex>

#include "engine/MainThread.h"
#include "engine/services/CurlTransport.h"
#include "engine/services/Replaceable.h"

namespace engine::http {
namespace {

/// The callbacks that wait for an answer. They stay here, and only their tickets travel, because a callback may hold
/// handles to nodes, which no other thread may copy or release.
class WaitingCallbacks {
 public:
  using Ticket = std::uint64_t;

  Ticket add(Callback callback) {
    const std::lock_guard lock(mutex_);
    callbacks_.emplace(++lastTicket_, std::move(callback));
    return lastTicket_;
  }

  Callback take(Ticket ticket) {
    const std::lock_guard lock(mutex_);
    auto entry = callbacks_.extract(ticket);
    return entry ? std::move(entry.mapped()) : Callback();
  }

  void clear() {
    std::map<Ticket, Callback> dropped;
    const std::lock_guard lock(mutex_);
    dropped.swap(callbacks_);
  }

 private:
  std::mutex mutex_;
  Ticket lastTicket_ = 0;
  std::map<Ticket, Callback> callbacks_;
};

WaitingCallbacks waiting;
Replaceable<Transport> currentTransport(makeCurlTransport);

}  // namespace

void get(Request request, Callback onDone) {
  const auto ticket = waiting.add(std::move(onDone));
  currentTransport.get()->fetch(std::move(request), [ticket](Response answer) {
    runOnMainThread([ticket, response = std::move(answer)] {
      if (const Callback callback = waiting.take(ticket)) callback(response);
    });
  });
}

void get(std::string url, Callback onDone) { get(Request{.url = std::move(url)}, std::move(onDone)); }

void setTransport(std::shared_ptr<Transport> transport) {
  waiting.clear();
  currentTransport.replace(std::move(transport));
}

void shutDown() { setTransport(nullptr); }

}  // namespace engine::http

#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

/// Holds a process-wide service that any thread may use while another replaces it. The default one is made on first
/// use, and a call in progress keeps the service it began with.
template <class Service>
class Replaceable {
 public:
  using Factory = std::function<std::shared_ptr<Service>()>;

  explicit Replaceable(Factory makeDefault) : makeDefault_(std::move(makeDefault)) {}

  std::shared_ptr<Service> get() {
    const std::lock_guard lock(mutex_);
    if (!service_) service_ = makeDefault_();
    return service_;
  }

  /// The service if there is one already, else null.
  std::shared_ptr<Service> existing() {
    const std::lock_guard lock(mutex_);
    return service_;
  }

  /// Null goes back to the default. The old service ends outside the lock, since it may have a thread to join.
  void replace(std::shared_ptr<Service> service) {
    const std::lock_guard lock(mutex_);
    service_.swap(service);
  }

 private:
  Factory makeDefault_;
  std::mutex mutex_;
  std::shared_ptr<Service> service_;
};

}  // namespace engine

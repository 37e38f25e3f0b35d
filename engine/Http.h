#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

/// HTTP GET over http and https, and no other scheme, redirects included.
namespace engine::http {

struct Request {
  std::string url;
  std::size_t maxBodyBytes = 8 << 20;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(15);
  std::chrono::milliseconds totalTimeout = std::chrono::seconds(60);
};

struct Response {
  /// The HTTP status, or 0 when no whole answer came; then the body is empty and `error` says why.
  int status = 0;
  std::string body;
  std::string error;

  bool ok() const { return status == 200; }
};

using Callback = std::function<void(const Response&)>;

/// Starts a request, from any thread. `onDone` is called once, on the main thread and never inside this call.
void get(Request request, Callback onDone);
void get(std::string url, Callback onDone);

/// What carries requests: the network, or a test's answers.
class Transport {
 public:
  using Reply = std::function<void(Response)>;

  virtual ~Transport() = default;

  /// Called on the requesting thread. `reply` may be called at once or later, on any thread.
  virtual void fetch(Request request, Reply reply) = 0;
};

/// Sends requests to `transport` from now on; null restores the network. Requests not yet answered never will be.
void setTransport(std::shared_ptr<Transport> transport);

/// Abandons every request at once; no callback is called any more. A later request starts afresh.
void shutDown();

}  // namespace engine::http

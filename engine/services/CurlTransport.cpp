/*
 * Fetches over HTTP on one thread. fetch queues a request under the lock and wakes the thread,
 * which turns it into a Transfer, lets libcurl drive all of them together and answers those that
 * finish. Replies run on that thread, except that fetch itself answers once libcurl is known to be
 * unavailable. Requests still running at shutdown get no reply.
 */
#include "engine/services/CurlTransport.h"

#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/services/Curl.h"

namespace engine::http {
namespace {

constexpr const char* AllowedSchemes = "http,https";
constexpr long MaxRedirects = 5;
constexpr const char* NoLibrary = "libcurl cannot be loaded";

/// A request as it was asked for, before the transport's thread takes it up.
struct Arrival {
  Request request;
  Transport::Reply reply;
};

/// One request, from its start to its answer.
class Transfer {
 public:
  // libcurl keeps `this` for the write callback, so a Transfer must not move; startArrivals puts
  // each on the heap.
  Transfer(const Curl& curl, Arrival arrival)
      : curl_(curl), request_(std::move(arrival.request)), reply_(std::move(arrival.reply)) {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, AllowedSchemes);
    set(CURLOPT_REDIR_PROTOCOLS_STR, AllowedSchemes);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MaxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.totalTimeout.count()));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // or abandoning a request would wait for its name look-up
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
  }

  CURL* handle() const { return handle_.get(); }

  // Call once, as it moves the body out. An HTTP status such as 404 is still CURLE_OK here and is
  // answered with its status and body.
  void finish(CURLcode result) {
    if (result != CURLE_OK) {
      reply_({.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_.easyStrerror(result)});
      return;
    }
    long status = 0;
    curl_.easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    reply_({.status = static_cast<int>(status), .body = std::move(body_)});
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_.easySetopt(handle(), option, value);
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // body_ never exceeds the limit, so the difference cannot fall below zero. With a limit of
    // 1000 and 900 stored, 100 more bytes fit and 101 fail the transfer.
    if (count > transfer.request_.maxBodyBytes - transfer.body_.size()) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  const Curl& curl_;
  Request request_;
  Transport::Reply reply_;
  std::string body_;
  // Last, so that it is cleaned up first, while the members that libcurl points to still exist.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_.easyInit(), curl_.easyCleanup};
};

/// Runs all transfers side by side on one thread, which sleeps while there are none. That thread also loads libcurl,
/// so that no frame waits for it.
class CurlTransport : public Transport {
 public:
  void fetch(Request request, Reply reply) override {
    std::unique_lock lock(mutex_);
    if (unavailable_) {
      // Unlocked first, so that the reply may call fetch again.
      lock.unlock();
      reply({.error = NoLibrary});
      return;
    }
    arrivals_.push_back({std::move(request), std::move(reply)});
    // Before start has set multi_ no wake is needed, since serve takes the queue before it first
    // sleeps. A wake that comes just before multiPoll makes that poll return at once.
    if (multi_) curl_->multiWakeup(multi_.get());
  }

 private:
  void serve(const std::stop_token& stop) {
    if (!start()) return;
    // Without this, a stop request could wait for the poll's very long timeout.
    const std::stop_callback wakeOnStop(stop, [this] { curl_->multiWakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      startArrivals();
      int stillRunning = 0;
      curl_->multiPerform(multi_.get(), &stillRunning);
      answerFinished();
      if (!stop.stop_requested()) curl_->multiPoll(multi_.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
    // Handles must leave the multi handle before either is cleaned up.
    for (const auto& [handle, transfer] : running_) curl_->multiRemoveHandle(multi_.get(), handle);
  }

  /// False, with every request so far answered, when libcurl cannot be had.
  bool start() {
    // Loaded before the lock is taken, so fetch does not wait for it.
    const Curl* library = curl();
    std::unique_lock lock(mutex_);
    if (library) {
      curl_ = library;
      multi_ = {library->multiInit(), library->multiCleanup};
      return true;
    }
    // Set under the same lock that empties the queue, so a request is refused either here or in
    // fetch, and none is left behind.
    unavailable_ = true;
    const auto refused = std::exchange(arrivals_, {});
    lock.unlock();
    for (const Arrival& arrival : refused) arrival.reply({.error = NoLibrary});
    return false;
  }

  void startArrivals() {
    std::vector<Arrival> taken;
    {
      const std::lock_guard lock(mutex_);
      taken.swap(arrivals_);
    }
    for (Arrival& arrival : taken) {
      auto transfer = std::make_unique<Transfer>(*curl_, std::move(arrival));
      CURL* handle = transfer->handle();
      if (curl_->multiAddHandle(multi_.get(), handle) == CURLM_OK) {
        running_.emplace(handle, std::move(transfer));
      } else {
        // Also reached when easyInit gave null, which libcurl refuses to add.
        transfer->finish(CURLE_FAILED_INIT);
      }
    }
  }

  void answerFinished() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_->multiInfoRead(multi_.get(), &messagesLeft)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto finished = running_.extract(message->easy_handle);
      // The result is read before the handle is removed, because removal invalidates the message.
      // `finished` keeps the Transfer alive until after that.
      finished.mapped()->finish(message->data.result);
      curl_->multiRemoveHandle(multi_.get(), finished.key());
    }
  }

  std::mutex mutex_;
  /// These three change under the lock, and only once.
  const Curl* curl_ = nullptr;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, nullptr};
  bool unavailable_ = false;
  std::vector<Arrival> arrivals_;
  /// Only the thread uses these.
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  // Last, so that the thread starts when the other members are ready and is joined before they are
  // destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

}  // namespace

std::shared_ptr<Transport> makeCurlTransport() { return std::make_shared<CurlTransport>(); }

}  // namespace engine::http

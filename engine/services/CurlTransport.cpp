#include "engine/services/CurlTransport.h"

#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

namespace engine::http {
namespace {

constexpr const char* AllowedSchemes = "http,https";
constexpr long MaxRedirects = 5;

/// One request, from its start to its answer.
class Transfer {
 public:
  Transfer(Request request, Transport::Reply reply) : request_(std::move(request)), reply_(std::move(reply)) {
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

  void finish(CURLcode result) {
    if (result != CURLE_OK) {
      reply_({.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)});
      return;
    }
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    reply_({.status = static_cast<int>(status), .body = std::move(body_)});
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (count > transfer.request_.maxBodyBytes - transfer.body_.size()) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  Request request_;
  Transport::Reply reply_;
  std::string body_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

/// Runs all transfers side by side on one thread, which sleeps while there are none.
class CurlTransport : public Transport {
 public:
  void fetch(Request request, Reply reply) override {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(reply));
    const std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_.get());
  }

 private:
  void serve(const std::stop_token& stop) {
    const std::stop_callback wakeOnStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      startArrivals();
      int stillRunning = 0;
      curl_multi_perform(multi_.get(), &stillRunning);
      answerFinished();
      if (!stop.stop_requested()) curl_multi_poll(multi_.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
  }

  void startArrivals() {
    const std::lock_guard lock(mutex_);
    for (auto& transfer : std::exchange(arrivals_, {})) {
      CURL* handle = transfer->handle();
      if (curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
        running_.emplace(handle, std::move(transfer));
      } else {
        transfer->finish(CURLE_FAILED_INIT);
      }
    }
  }

  void answerFinished() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &messagesLeft)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto finished = running_.extract(message->easy_handle);
      finished.mapped()->finish(message->data.result);
      curl_multi_remove_handle(multi_.get(), finished.key());
    }
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::mutex mutex_;
  std::vector<std::unique_ptr<Transfer>> arrivals_;
  std::map<CURL*, std::unique_ptr<Transfer>> running_;
  std::jthread thread_{[this](const std::stop_token& stop) { serve(stop); }};
};

}  // namespace

std::shared_ptr<Transport> makeCurlTransport() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return std::make_shared<CurlTransport>();
}

}  // namespace engine::http

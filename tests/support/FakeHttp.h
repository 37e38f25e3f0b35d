#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace support {

/// Answers the client's web requests for as long as it lives. An address that nothing serves gets a 404.
class FakeHttp final : public engine::http::Transport {
 public:
  using Site = std::function<engine::http::Response(const std::string& url)>;

  FakeHttp() {
    engine::http::setTransport(std::shared_ptr<Transport>(this, [](Transport*) {}));
  }
  FakeHttp(const FakeHttp&) = delete;
  FakeHttp& operator=(const FakeHttp&) = delete;
  ~FakeHttp() override { engine::http::setTransport(nullptr); }

  void serve(const std::string& url, std::string body, int status = 200) {
    const std::lock_guard lock(mutex_);
    pages_[url] = {status, std::move(body)};
  }

  /// Lets `site` answer every address that has no page of its own.
  void serveRest(Site site) {
    const std::lock_guard lock(mutex_);
    site_ = std::move(site);
  }

  /// The addresses asked for so far, in order.
  std::vector<std::string> requested() const {
    const std::lock_guard lock(mutex_);
    return requested_;
  }

  void fetch(engine::http::Request request, Reply reply) override { reply(answer(request.url)); }

 private:
  engine::http::Response answer(const std::string& url) {
    const std::lock_guard lock(mutex_);
    requested_.push_back(url);
    if (const auto page = pages_.find(url); page != pages_.end()) return page->second;
    return site_ ? site_(url) : engine::http::Response{404};
  }

  mutable std::mutex mutex_;
  std::map<std::string, engine::http::Response> pages_;
  Site site_;
  std::vector<std::string> requested_;
};

}  // namespace support

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "network/wire/Transport.h"

/// The TCP connection to the game server. One thread connects and then receives; a second writes the send queue.
/// The client reaches it through Service::ProcessHandler.
class SocketHandler final : public Transport {
 public:
  static constexpr std::uint16_t DefaultPort = 1001;
  static constexpr int ConnectAttempts = 3;
  static constexpr std::chrono::milliseconds DefaultRetryPause{2000};

  /// Where the server is: settings, read on the main thread at each start.
  static std::string address;
  static std::uint16_t port;

  explicit SocketHandler(std::chrono::milliseconds retryPause = DefaultRetryPause) : retryPause_(retryPause) {}
  ~SocketHandler() override { shutdown(); }

  void start(SocketDelegate& delegate) override;
  void shutdown() override;
  bool socketReady() const override;
  void sendMessage(std::unique_ptr<Message> message) override;
  bool hasUnwrittenRequests() const override;
  bool usesThreads() const override { return true; }

 private:
  SocketError run(const std::string& host, std::uint16_t hostPort, SocketDelegate& delegate,
                  const std::stop_token& stop);
  bool connect(CSocketClient& client, const std::stop_token& stop) const;
  void sender(CSocketClient& client);
  void setOpen(bool open);

  std::chrono::milliseconds retryPause_;

  mutable std::mutex mutexSend_;
  std::condition_variable threadCondition_;
  std::deque<std::unique_ptr<Message>> sendQueue_;
  bool open_ = false;
  bool writing_ = false;

  std::jthread connection_;
};

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "network/wire/ConnectionOwner.h"
#include "network/wire/SocketHandler.h"
#include "network/wire/Transport.h"

namespace Service {

/// The client's one way to the server: opens and closes the connection, and dispatches what arrives to its owner.
/// Everything but sendMessage, socketReady and hasUnwrittenRequests belongs to the main thread.
class ProcessHandler final : private SocketDelegate {
 public:
  static ProcessHandler* getInstance();
  ~ProcessHandler() override;

  /// Ends any connection without a report, and starts afresh with this owner. An owner that goes passes null.
  void setOwner(ConnectionOwner* owner);
  ConnectionOwner* owner() const { return owner_; }
  /// Ends any connection and carries on over another transport; null goes back to the TCP one.
  void setTransport(Transport* transport);

  /// Shuts down what is open and begins to connect; it does not wait, so a caller needs no thread of its own.
  /// `then` runs on the connect thread and should hold copies: this is where the login requests are sent. After a
  /// failure it runs behind the owner's onDisConnect, and for a connect that was cancelled it does not run at all.
  void init(std::function<void(bool connected)> then = {});
  /// Closes the connection or cancels the connect, promptly. When it returns the threads have ended, the owner has had
  /// its onDisConnect, and nothing more is sent or received. Does nothing when there is neither.
  void shutdown();
  bool socketReady() const;

  void sendMessage(std::unique_ptr<Message> message);
  /// Whether a request still waits to be written. The log-out waits for this before it closes the connection.
  bool hasUnwrittenRequests() const;

 private:
  ProcessHandler() = default;

  void onConnected() override;
  void onReceiverMessage(std::unique_ptr<Message> message, std::int64_t serverTime) override;
  void onDisconnect(SocketError code) override;

  void receiver(const std::stop_token& stop);
  void passOn(std::unique_ptr<Message> message);

  SocketHandler socket_;
  std::atomic<Transport*> transport_ = &socket_;
  std::atomic<ConnectionOwner*> owner_ = nullptr;

  // Of the current connection, and touched only by its thread while that runs.
  enum class Stage { Connecting, Open, Heard };
  Stage stage_ = Stage::Connecting;
  std::function<void(bool)> then_;

  std::mutex mutexRev_;
  std::condition_variable_any threadCondition_;
  std::deque<std::unique_ptr<Message>> queue_;
  std::jthread dispatcher_;
};

}  // namespace Service

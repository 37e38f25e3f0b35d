#pragma once

#include <cstdint>
#include <memory>

#include "network/wire/CSocketClient.h"
#include "network/wire/Message.h"

/// Hears what happens to one connection: perhaps onConnected and then messages, and in the end one onDisconnect.
/// The calls never overlap.
class SocketDelegate {
 public:
  virtual ~SocketDelegate() = default;

  virtual void onConnected() = 0;
  virtual void onReceiverMessage(std::unique_ptr<Message> message, std::int64_t serverTime) = 0;
  virtual void onDisconnect(SocketError code) = 0;
};

/// What carries messages to and from the server: SocketHandler, or an in-memory one in a test.
class Transport {
 public:
  virtual ~Transport() = default;

  /// Begins to connect, and does not wait. The previous connection has been shut down.
  virtual void start(SocketDelegate& delegate) = 0;
  /// Closes the connection or cancels the connect. The delegate has heard the last of it when this returns.
  virtual void shutdown() = 0;
  virtual bool socketReady() const = 0;

  /// Queues a request, or drops it when no connection is open. Safe on any thread.
  virtual void sendMessage(std::unique_ptr<Message> message) = 0;
  virtual bool hasUnwrittenRequests() const = 0;

  /// Without threads of the transport's, the dispatcher starts none either.
  virtual bool usesThreads() const = 0;
};
